// The pages of the advanced options left without their OK (Escape, the close box), and stored links
// shown again and stored again: what COLLEGA then stores and what programming sends for it.
#include "links/ui/link_editor_harness.h"
#include "support/programmed_links.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace quendel;
using test::LinkEditorHarness;
using test::column;
using enum test::LinkColumn;

namespace {

// The sensors of the window walk: "Sonda clima" a temperature probe in quarter degrees, "Corrente
// forno" a current sensor.
const QStringList sensors{QStringLiteral("window_walk_sensors.sql")};

enum class Way { Escape, CloseBox, Ok };

void leave(AVANZATE& dialog, Way way) {
    switch (way) {
    case Way::Escape:
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Escape);
        break;
    case Way::CloseBox:
        dialog.close(); // what the window manager's close box does
        break;
    case Way::Ok:
        test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_0")));
        break;
    }
}

// The rows of the links table without their IDs, which a link stored again takes anew.
QStringList withoutIds(const QStringList& rows) {
    QStringList out;
    for (const QString& row : rows) {
        out.append(row.section(u'|', 1));
    }
    return out;
}

// The on and off bytes of a programmed link record (characters 24 to 27).
QString onOffBytes(const QString& record) {
    return record.mid(23, 2) + u' ' + record.mid(25, 2);
}

} // namespace

Q_DECLARE_METATYPE(Way)

class TestAdvancedOptionsLeft : public QObject {
    Q_OBJECT
private slots:
    void thresholdPageLeftKeepsWhatItShowed_data();
    void thresholdPageLeftKeepsWhatItShowed();
    void thresholdsConfirmedShowAgainAndStayWhenLeft();
    void sourcePageLeftStoresNothingWithoutASource_data();
    void sourcePageLeftStoresNothingWithoutASource();
    void storedLinkStoredAgainKeepsEveryValue_data();
    void storedLinkStoredAgainKeepsEveryValue();
    void effectUserInAThresholdModeTakesThePageDefaults_data();
    void effectUserInAThresholdModeTakesThePageDefaults();
};

void TestAdvancedOptionsLeft::thresholdPageLeftKeepsWhatItShowed_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("option");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("act"); // what the person does on the page first
    QTest::addColumn<QString>("shown"); // the upper and lower rows at the opening
    QTest::addColumn<QString>("stored"); // on_ and off_
    QTest::addColumn<QString>("sent");   // their bytes in the programmed record

    // "Attiva al superamento di un valore fisso di potenza": 2000 W each at 220 V, raw 89.
    QTest::newRow("power, Escape") << "Corrente forno" << 1 << Way::Escape << "" << "2000 2000" << "89 89" << "59 59";
    QTest::newRow("power, close box") << "Corrente forno" << 1 << Way::CloseBox << "" << "2000 2000" << "89 89" << "59 59";
    QTest::newRow("power, + pressed, Escape") << "Corrente forno" << 1 << Way::Escape << "plus" << "2000 2000" << "89 89"
                                              << "59 59";
    // A voltage typed and given up (Yes to the question) leaves the page as it opened, at 220 V.
    QTest::newRow("power, 230 V typed, close box") << "Corrente forno" << 1 << Way::CloseBox << "voltage"
                                                   << "2000 2000" << "89 89" << "59 59";
    QTest::newRow("power, OK") << "Corrente forno" << 1 << Way::Ok << "" << "2000 2000" << "89 89" << "59 59";
    // "Riscaldamento in base ad un valore fisso": 20 degrees each in quarter degrees, raw 129.
    QTest::newRow("temperature, Escape") << "Sonda clima" << 1 << Way::Escape << "" << "20 20" << "129 129"
                                         << "81 81";
    QTest::newRow("temperature, close box") << "Sonda clima" << 1 << Way::CloseBox << "plus" << "20 20"
                                            << "129 129" << "81 81";
    QTest::newRow("temperature, OK") << "Sonda clima" << 1 << Way::Ok << "" << "20 20" << "129 129" << "81 81";
}

// A mode that opens a threshold page by itself: the page left any way, COLLEGA stores the
// thresholds the page showed, never values no page sets (0 W would switch at any load).
void TestAdvancedOptionsLeft::thresholdPageLeftKeepsWhatItShowed() {
    QFETCH(QString, command);
    QFETCH(int, option);
    QFETCH(Way, way);
    QFETCH(QString, act);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    QFETCH(QString, sent);
    LinkEditorHarness h(QStringLiteral("link_editor.sql"), nullptr, sensors);
    QString shownAtOpening;
    bool left = false;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        if (left) {
            return;
        }
        left = true;
        shownAtOpening = dialog.findChild<QLineEdit*>(QStringLiteral("Text7"))->text() + u' ' +
                         dialog.findChild<QLineEdit*>(QStringLiteral("Text8"))->text();
        if (act == u"plus") {
            test::click(dialog.findChild<QPushButton*>(QStringLiteral("Command1_0")));
            test::click(dialog.findChild<QPushButton*>(QStringLiteral("Command1_0")));
        } else if (act == u"voltage") {
            test::retype(dialog.findChild<QLineEdit*>(QStringLiteral("Text3")), QStringLiteral("230"));
            h.dialogs.queueAnswer(DialogService::Answer::Yes);
        }
        leave(dialog, way);
    };
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(command);
    h.clickOption(option);
    QTRY_VERIFY(left && !QApplication::activeModalWidget());
    QCOMPARE(shownAtOpening, shown);
    QCOMPARE(h.dialogs.shownTexts(), act == u"voltage" ? QStringList{h.texts.text(128)} : QStringList{});
    QVERIFY(h.control<QTimer>("Timer1")->isActive());
    h.store();

    const QStringList rows = h.linkRows();
    QCOMPARE(rows.size(), 4); // the window walk's stored link, and this one's two rows
    QCOMPARE(column(rows.at(2), On) + u' ' + column(rows.at(2), Off), stored);
    const QStringList records = test::programmedLinkRecords(h.database, h.state.modules);
    QCOMPARE(records.size(), 2);
    QCOMPARE(onOffBytes(records.last()), sent);
}

// Thresholds confirmed with OK show again when OPZIONI opens the page once more; left with Escape,
// the page keeps them.
void TestAdvancedOptionsLeft::thresholdsConfirmedShowAgainAndStayWhenLeft() {
    LinkEditorHarness h(QStringLiteral("link_editor.sql"), nullptr, sensors);
    QStringList shown;
    Way way = Way::Ok;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        if (shown.size() == 2) {
            return;
        }
        shown.append(dialog.findChild<QLineEdit*>(QStringLiteral("Text7"))->text());
        if (way == Way::Ok) {
            test::click(dialog.findChild<QPushButton*>(QStringLiteral("Command1_0")));
            test::click(dialog.findChild<QPushButton*>(QStringLiteral("Command1_0")));
        }
        leave(dialog, way);
    };
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Corrente forno"));
    h.clickOption(1);
    QTRY_VERIFY(shown.size() == 1 && !QApplication::activeModalWidget());
    way = Way::Escape;
    h.clickControl(QStringLiteral("Label29_0"));
    QTRY_VERIFY(shown.size() == 2 && !QApplication::activeModalWidget());
    QCOMPARE(shown, (QStringList{"2000", "2050"}));
    h.store();
    const QStringList rows = h.linkRows();
    QCOMPARE(column(rows.at(2), On) + u' ' + column(rows.at(2), Off), QString("91 89"));
}

void TestAdvancedOptionsLeft::sourcePageLeftStoresNothingWithoutASource_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("option");
    QTest::addColumn<Way>("way");
    // "Riscaldamento in base ad un valore regolabile", "Attiva al superamento di un valore regolabile di potenza".
    QTest::newRow("temperature, Escape") << "Sonda clima" << 2 << Way::Escape;
    QTest::newRow("temperature, close box") << "Sonda clima" << 2 << Way::CloseBox;
    QTest::newRow("power, Escape") << "Corrente forno" << 2 << Way::Escape;
    QTest::newRow("power, close box") << "Corrente forno" << 2 << Way::CloseBox;
}

// The page of the reference value's source left without a source chosen: COLLEGA says that none
// was chosen and stores nothing.
void TestAdvancedOptionsLeft::sourcePageLeftStoresNothingWithoutASource() {
    QFETCH(QString, command);
    QFETCH(int, option);
    QFETCH(Way, way);
    LinkEditorHarness h(QStringLiteral("link_editor.sql"), nullptr, sensors);
    bool left = false;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        left = true;
        leave(dialog, way);
    };
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(command);
    h.clickOption(option);
    QTRY_VERIFY(left && !QApplication::activeModalWidget());
    const QStringList before = h.linkRows();
    h.store();
    QCOMPARE(h.dialogs.shownTexts(), QStringList{h.texts.text(223)});
    QCOMPARE(h.linkRows(), before);
}

void TestAdvancedOptionsLeft::storedLinkStoredAgainKeepsEveryValue_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("opened"); // OPZIONI opened again
    QTest::addColumn<Way>("way");
    QTest::newRow("relay: OPZIONI not opened") << "Puls sala" << false << Way::Ok;
    QTest::newRow("relay: OPZIONI left with Escape") << "Puls sala" << true << Way::Escape;
    QTest::newRow("relay: OPZIONI left by the close box") << "Puls sala" << true << Way::CloseBox;
    QTest::newRow("relay: OPZIONI confirmed") << "Puls sala" << true << Way::Ok;
    // The threshold page opens by itself on the stored thresholds.
    QTest::newRow("power: page left with Escape") << "Corrente forno" << false << Way::Escape;
    QTest::newRow("power: page left by the close box") << "Corrente forno" << false << Way::CloseBox;
    QTest::newRow("temperature: page left with Escape") << "Sonda clima" << false << Way::Escape;
}

// A relay link stored with "Lampeggio", the event and an AND condition (or a threshold link with
// thresholds moved off the defaults), then shown again in its own mode and stored again unchanged:
// its rows and the record programming sends are as they were.
void TestAdvancedOptionsLeft::storedLinkStoredAgainKeepsEveryValue() {
    QFETCH(QString, command);
    QFETCH(bool, opened);
    QFETCH(Way, way);
    LinkEditorHarness h(QStringLiteral("link_editor.sql"), nullptr, sensors);
    const bool relay = command == u"Puls sala";
    bool stored = false;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        if (stored) {
            leave(dialog, way);
            return;
        }
        if (relay) {
            test::click(dialog.findChild<QCheckBox*>(QStringLiteral("Check2")));   // Lampeggio
            test::click(dialog.findChild<QCheckBox*>(QStringLiteral("Check5")));   // the event
            test::click(dialog.findChild<QCheckBox*>(QStringLiteral("Check4_2"))); // AND output 2
        } else {
            test::click(dialog.findChild<QPushButton*>(QStringLiteral("Command1_0")));
            test::click(dialog.findChild<QPushButton*>(QStringLiteral("Command1_2")));
            test::click(dialog.findChild<QPushButton*>(QStringLiteral("Command1_0")));
        }
        leave(dialog, Way::Ok);
    };
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(command);
    h.clickOption(1);
    if (relay) {
        h.clickControl(QStringLiteral("Label29_0"));
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    h.store();
    const QStringList first = h.linkRows();
    QCOMPARE(first.size(), 4);
    if (relay) {
        QCOMPARE(column(first.at(2), And), QString("01000000"));
        QCOMPARE(first.at(2).section(u'|', 20, 20), QString("10000000")); // settimana: the blink
    } else {
        QVERIFY(column(first.at(2), On) != column(first.at(2), Off));
    }
    const QStringList sent = test::programmedLinkRecords(h.database, h.state.modules);
    stored = true;

    h.pickCommand(command); // the stored pair chosen again
    QTRY_VERIFY(h.option(1)->isVisible());
    h.clickOption(1);
    if (opened) {
        h.clickControl(QStringLiteral("Label29_0"));
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    h.dialogs.clear();
    h.store(); // Yes to the update
    QCOMPARE(h.dialogs.shownTexts(), QStringList{h.texts.text(297)});
    QCOMPARE(withoutIds(h.linkRows()), withoutIds(first));
    QCOMPARE(test::programmedLinkRecords(h.database, h.state.modules), sent);
}

void TestAdvancedOptionsLeft::effectUserInAThresholdModeTakesThePageDefaults_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<qint64>("key");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("stored");
    QTest::newRow("dimmer, heating with a fixed value") << "Dimmer sala" << qint64(-1) << "Sonda clima" << 1 << "129 129";
    QTest::newRow("dimmer, heating with a value set") << "Dimmer sala" << qint64(-1) << "Sonda clima" << 2 << "129 129";
    QTest::newRow("dimmer, cooling with a fixed value") << "Dimmer sala" << qint64(-1) << "Sonda clima" << 3 << "129 129";
    QTest::newRow("dimmer, power") << "Dimmer sala" << qint64(-1) << "Corrente forno" << 1 << "89 89";
    QTest::newRow("RGB, heating") << "RGB --->  Rosso  Verde  Blu" << qint64(-1) << "Sonda clima" << 1 << "129 129";
}

// A temperature or current mode of a dimmer or RGB user opens the light effects only: the link
// takes the thresholds its threshold page would show, not 0 and 0.
void TestAdvancedOptionsLeft::effectUserInAThresholdModeTakesThePageDefaults() {
    QFETCH(QString, user);
    QFETCH(qint64, key);
    QFETCH(QString, command);
    QFETCH(int, option);
    QFETCH(QString, stored);
    LinkEditorHarness h(QStringLiteral("link_editor.sql"), nullptr, sensors);
    h.pickUser(user, key);
    h.pickCommand(command);
    h.clickOption(option);
    QTRY_VERIFY(h.control<QTimer>("Timer1")->isActive() && !QApplication::activeModalWidget());
    h.store();
    const QStringList rows = h.linkRows().mid(2);
    QVERIFY(rows.size() >= 2);
    for (qsizetype main = 0; main < rows.size(); main += 2) { // main rows, each before its parameter row
        QCOMPARE(column(rows.at(main), On) + u' ' + column(rows.at(main), Off), stored);
    }
}

QTEST_MAIN(TestAdvancedOptionsLeft)
#include "tst_advanced_options_left.moc"
