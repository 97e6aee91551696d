#include "common/own_texts.h"
#include "common/ui/text_box_guard.h"
#include "links/ui/link_editor_harness.h"
#include "store/web_bridge_channels.h"

#include "support/programmed_links.h"
#include "support/full_disk.h"
#include "support/window_test_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <tuple>

using namespace quendel;
using test::LinkEditorHarness;

namespace {

const QString userPoint = QStringLiteral("Luce sala ");
const QString firstSensor = QStringLiteral("Sonda luce");
const QString secondSensor = QStringLiteral("Sonda luce 2");

// "Luce sala " of the link editor project, whose reference values can come from two light sensors;
// in service mode, where the channel of the bridge is shown and typed.
struct BridgeLinks : LinkEditorHarness {
    BridgeLinks()
        : LinkEditorHarness(QStringLiteral("link_editor.sql"), nullptr,
                            {QStringLiteral("window_walk_sensors.sql"), QStringLiteral("bridge_links.sql")}) {
        state.serviceMode.MODO_ASSISTENZA = QStringLiteral("SI");
        test::backInFront(window);
    }

    // What the advanced options showed of the bridge: its entry in the source list and the channel box.
    struct Shown {
        QString entry;
        QString channel;
    };

    // The link between `sensor` and the user point, made or shown again: its mode chosen, OPZIONI,
    // the bridge picked from the source list, `typed` typed over its channel (nothing typed when
    // empty), OK. Returns what the dialog showed of the bridge before the typing.
    Shown chooseBridge(const QString& sensor, const QString& typed = {}, const QString& user = userPoint,
                       qint64 userKey = 9) {
        std::optional<Shown> shown;
        onAdvancedOptions = [&](AVANZATE& dialog) {
            if (!shown) {
                auto* sources = dialog.findChild<QComboBox*>(QStringLiteral("Combo2"));
                auto* channel = dialog.findChild<QLineEdit*>(QStringLiteral("Text4"));
                shown.emplace(Shown{sources->itemText(0), {}});
                test::chooseEntry(sources, 0);
                shown->channel = channel->text();
                if (!typed.isEmpty()) {
                    test::retype(channel, typed);
                }
            }
            test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_0")));
        };
        pickUser(user, userKey);
        pickCommand(sensor);
        clickOption(2);
        clickControl(QStringLiteral("Label29_0"));
        [&] { QTRY_VERIFY(shown && !QApplication::activeModalWidget()); }();
        onAdvancedOptions = nullptr;
        test::backInFront(window);
        return shown.value_or(Shown{});
    }

    // The link between `sensor` and the user point with its value taken from the source the advanced
    // options list as `entry`.
    void chooseSource(const QString& sensor, const QString& entry) {
        bool chosen = false;
        onAdvancedOptions = [&](AVANZATE& dialog) {
            if (!chosen) {
                test::chooseEntry(dialog.findChild<QComboBox*>(QStringLiteral("Combo2")), entry);
                chosen = true;
            }
            test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_0")));
        };
        pickUser(userPoint, 9);
        pickCommand(sensor);
        clickOption(2);
        clickControl(QStringLiteral("Label29_0"));
        [&] { QTRY_VERIFY(chosen && !QApplication::activeModalWidget()); }();
        onAdvancedOptions = nullptr;
        test::backInFront(window);
    }

    // The link stored: COLLEGA, and Yes to the update of a stored link.
    void storeLink() {
        dialogs.clear();
        store();
    }

    // The link from `sensor` to the user point as stored, one row a line: main row, second page,
    // reference row, second page, each as "place|note|command", and "|channel" for a bridge row.
    QStringList rowsOf(const QString& sensor) const {
        const QueryResult main = database.query(
            QStringLiteral("SELECT ID FROM associazioni WHERE identificativoRX = '0A0111/1' AND nick_trasmittente = ?"),
            {sensor});
        if (main.count() != 1) {
            return {QStringLiteral("main rows: %1").arg(main.count())};
        }
        const qint64 id = main.first().integer(QStringLiteral("ID"));
        QStringList rows;
        for (const ResultRow row : database.query(
                 QStringLiteral("SELECT ID, note, nick_trasmittente, numero_ingresso FROM associazioni "
                                "WHERE ID BETWEEN ? AND ? ORDER BY ID"),
                 {id, id + 3})) {
            QStringList columns{QString::number(row.integer(QStringLiteral("ID")) - id),
                                row.text(QStringLiteral("note")), row.text(QStringLiteral("nick_trasmittente"))};
            if (columns.last() == nickWebBridge) {
                columns.append(row.text(QStringLiteral("numero_ingresso")));
            }
            rows.append(columns.join(u'|'));
        }
        return rows;
    }

    // The bridge channels whose rows are named as used.
    QStringList namedChannels() const {
        QStringList named;
        for (const ResultRow row : database.query(QStringLiteral(
                 "SELECT numero_filo, nick FROM nick WHERE codice = 'FFFEFF' AND nick <> '' ORDER BY ID"))) {
            const QString channel = row.text(QStringLiteral("numero_filo"));
            if (row.text(QStringLiteral("nick")) != QStringLiteral("CANALE  ") + channel) {
                return {QStringLiteral("misnamed: ") + row.text(QStringLiteral("nick"))};
            }
            named.append(channel);
        }
        return named;
    }

    // The channels (in hexadecimal) that programming presets on the bridge.
    QStringList presetChannels() {
        QStringList channels = test::bridgePresetChannels(database, state.modules);
        channels.sort();
        return channels;
    }

    // The lines of the links of the user point.
    QStringList userLinkLines() const { return lines(QStringLiteral("LISTA_COMANDANTI")); }
};

// The rows of a bridge link on `channel` from `sensor`, as rowsOf() gives them.
QStringList bridgeLink(const QString& sensor, int channel) {
    const QString number = QString::number(channel);
    return {QStringLiteral("0||") + sensor, QStringLiteral("1|SECONDA PAGINA|"),
            QStringLiteral("2|IMPOSTA IL VALORE DI RIFERIMENTO|TAVRO_BRIDGE|") + number,
            QStringLiteral("3|SECONDA PAGINA|")};
}

QString sogliaLine(int channel) {
    return QStringLiteral("Soglia  impostata  da TAVRO_BRIDGE  ") + QString::number(channel);
}

} // namespace

// Reference values of a user point taken from channels of the web bridge, each link with its own
// channel: made, shown again, changed, deleted, and what programming then presets.
class TestLinkEditorBridgeLinks : public QObject {
    Q_OBJECT
private slots:
    void eachLinkKeepsItsOwnChannel();
    void aChannelTypedStaysThroughAnotherSource();
    void okWithoutAChannelKeepsTheDialogOpen();
    void aFullDiskAtTheFirstChoiceIsToldAndUndone();
    void aChannelOfAnotherLinkOfThePointIsRefused_data();
    void aChannelOfAnotherLinkOfThePointIsRefused();
    void aChannelSharedByTwoUserPointsKeepsItsNameWhileUsed();
    void aSourceThatCommandsThePointIsRefused();

private:
    const TextBoxGuard guard_;
};

// Two sensors set the value of one relay through channels 9 and 2. Each review shows the link's own
// channel; an update rewrites that link's rows only; a channel typed over replaces the old row and
// frees its name; a deletion takes the link's bridge row and frees its channel.
void TestLinkEditorBridgeLinks::eachLinkKeepsItsOwnChannel() {
    BridgeLinks h;
    h.chooseBridge(firstSensor, QStringLiteral("9"));
    h.storeLink();
    h.chooseBridge(secondSensor, QStringLiteral("2"));
    h.storeLink();
    QCOMPARE(h.rowsOf(firstSensor), bridgeLink(firstSensor, 9));
    QCOMPARE(h.rowsOf(secondSensor), bridgeLink(secondSensor, 2));
    QCOMPARE(h.namedChannels(), (QStringList{"2", "9"}));

    // Each link, shown again and stored again as it is, keeps its channel; the other link's rows stay.
    for (const auto& [sensor, channel, other, otherChannel] :
         {std::tuple{firstSensor, 9, secondSensor, 2}, std::tuple{secondSensor, 2, firstSensor, 9}}) {
        const BridgeLinks::Shown shown = h.chooseBridge(sensor);
        QCOMPARE(shown.entry, bridgeEntryText(QString::number(channel)));
        QCOMPARE(shown.channel, QString::number(channel));
        h.storeLink();
        QCOMPARE(h.dialogs.shownTexts(), QStringList{h.texts.text(297)});
        QCOMPARE(h.rowsOf(sensor), bridgeLink(sensor, channel));
        QCOMPARE(h.rowsOf(other), bridgeLink(other, otherChannel));
        QCOMPARE(h.namedChannels(), (QStringList{"2", "9"}));
        QCOMPARE(h.presetChannels(), (QStringList{"02", "09"}));
    }

    // 9 typed over as 77: the row of 77 replaces that of 9, whose name is free again.
    const BridgeLinks::Shown shown = h.chooseBridge(firstSensor, QStringLiteral("77"));
    QCOMPARE(shown.channel, QStringLiteral("9"));
    h.storeLink();
    QCOMPARE(h.rowsOf(firstSensor), bridgeLink(firstSensor, 77));
    QCOMPARE(h.rowsOf(secondSensor), bridgeLink(secondSensor, 2));
    QCOMPARE(h.namedChannels(), (QStringList{"2", "77"}));
    QCOMPARE(h.presetChannels(), (QStringList{"02", "4D"}));

    // The second link deleted from its review: its four rows go, channel 2 is free, nothing of it is
    // listed or programmed.
    h.pickUser(userPoint, 9);
    QVERIFY(h.userLinkLines().contains(sogliaLine(2)));
    const qsizetype rowsBefore = h.database.query(QStringLiteral("SELECT ID FROM associazioni")).count();
    test::doubleClickLine(h.control<QListWidget>(QStringLiteral("LISTA_COMANDANTI")),
                          static_cast<int>(h.userLinkLines().indexOf(secondSensor)));
    QVERIFY(h.control("Frame6")->isVisible());
    h.dialogs.clear();
    h.clickControl(QStringLiteral("Label24_0"));
    QCOMPARE(h.dialogs.shownTexts(), QStringList{h.texts.text(305)});
    QCOMPARE(h.rowsOf(secondSensor), QStringList{"main rows: 0"});
    QCOMPARE(h.rowsOf(firstSensor), bridgeLink(firstSensor, 77));
    QCOMPARE(h.database.query(QStringLiteral("SELECT ID FROM associazioni")).count(), rowsBefore - 4);
    QCOMPARE(h.namedChannels(), QStringList{"77"});
    QCOMPARE(h.presetChannels(), QStringList{"4D"});
    h.pickUser(userPoint, 9);
    QCOMPARE(h.userLinkLines(), (QStringList{firstSensor, sogliaLine(77)}));
}

// 88 typed, another source chosen, then the bridge again: the box keeps 88, the list names it, and
// the link stores it.
void TestLinkEditorBridgeLinks::aChannelTypedStaysThroughAnotherSource() {
    BridgeLinks h;
    std::optional<QStringList> seen;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        if (!seen) {
            auto* sources = dialog.findChild<QComboBox*>(QStringLiteral("Combo2"));
            auto* channel = dialog.findChild<QLineEdit*>(QStringLiteral("Text4"));
            test::chooseEntry(sources, 0);
            const QString offered = channel->text();
            test::retype(channel, QStringLiteral("88"));
            test::chooseEntry(sources, 1);
            test::chooseEntry(sources, 0);
            seen = QStringList{offered, channel->text(), sources->currentText()};
        }
        test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_0")));
    };
    h.pickUser(userPoint, 9);
    h.pickCommand(firstSensor);
    h.clickOption(2);
    h.clickControl(QStringLiteral("Label29_0"));
    QTRY_VERIFY(seen && !QApplication::activeModalWidget());
    QCOMPARE(*seen, (QStringList{"1", "88", bridgeEntryText(QStringLiteral("88"))}));
    test::backInFront(h.window);
    h.storeLink();
    QCOMPARE(h.rowsOf(firstSensor), bridgeLink(firstSensor, 88));
    QCOMPARE(h.namedChannels(), QStringList{"88"});
}

// The bridge chosen with its channel box emptied: OK says so and the dialog stays open; the channel
// typed then is the one stored.
void TestLinkEditorBridgeLinks::okWithoutAChannelKeepsTheDialogOpen() {
    BridgeLinks h;
    std::optional<bool> stayedOpen;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        auto* channel = dialog.findChild<QLineEdit*>(QStringLiteral("Text4"));
        if (!stayedOpen) {
            test::chooseEntry(dialog.findChild<QComboBox*>(QStringLiteral("Combo2")), 0);
            test::click(channel);
            QTest::keyClick(channel, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(channel, Qt::Key_Delete);
            QVERIFY(channel->text().isEmpty());
            h.dialogs.clear();
            test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_0")));
            stayedOpen = dialog.isVisible();
            test::retype(channel, QStringLiteral("5"));
        }
        test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_0")));
    };
    h.pickUser(userPoint, 9);
    h.pickCommand(firstSensor);
    h.clickOption(2);
    h.clickControl(QStringLiteral("Label29_0"));
    QTRY_VERIFY(stayedOpen && !QApplication::activeModalWidget());
    QVERIFY(*stayedOpen);
    QCOMPARE(h.dialogs.shownTexts(), QStringList{ownText(OwnText::BridgeChannelMissing, Language::Italian)});
    test::backInFront(h.window);
    h.storeLink();
    QVERIFY(h.dialogs.shown().isEmpty());
    QCOMPARE(h.rowsOf(firstSensor), bridgeLink(firstSensor, 5));
}

// The first choice of the bridge writes its 255 channel rows; on a full disk the user is told in the
// program's words, the list is as before the choice, and the link is not stored with the bridge.
void TestLinkEditorBridgeLinks::aFullDiskAtTheFirstChoiceIsToldAndUndone() {
    BridgeLinks h;
    std::optional<test::FullDisk> disk;
    disk.emplace(h.database);
    QVERIFY(disk->isFull());
    std::optional<QStringList> seen;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        if (!seen) {
            auto* sources = dialog.findChild<QComboBox*>(QStringLiteral("Combo2"));
            h.dialogs.clear();
            test::chooseEntry(sources, 0);
            seen = h.dialogs.shownTexts();
            seen->append(QString::number(sources->currentIndex()));
            seen->append(dialog.findChild<QLineEdit*>(QStringLiteral("Text4"))->isVisible() ? "box" : "no box");
        }
        QWidget* keyboard = QApplication::focusWidget();
        QTest::keyClick(keyboard != nullptr ? keyboard : &dialog, Qt::Key_Escape);
    };
    h.pickUser(userPoint, 9);
    h.pickCommand(firstSensor);
    h.clickOption(2);
    h.clickControl(QStringLiteral("Label29_0"));
    QTRY_VERIFY(seen && !QApplication::activeModalWidget());
    QCOMPARE(seen->size(), 3);
    QVERIFY2(seen->at(0).contains(QStringLiteral("disco è pieno"), Qt::CaseInsensitive), qPrintable(seen->at(0)));
    QVERIFY2(!seen->at(0).startsWith(QStringLiteral("database or disk is full")), qPrintable(seen->at(0)));
    QCOMPARE(seen->mid(1), (QStringList{"-1", "no box"}));
    QCOMPARE(h.state.pendingLink.SORGENTE_ANALOGICA, 0.0);
    QCOMPARE(h.database.query(QStringLiteral("SELECT ID FROM nick WHERE codice = 'FFFEFF'")).count(), 0);
}

void TestLinkEditorBridgeLinks::aChannelOfAnotherLinkOfThePointIsRefused_data() {
    QTest::addColumn<bool>("secondStored");
    QTest::newRow("a new link") << false;
    QTest::newRow("a stored link changed") << true;
}

// The first sensor sets the value through channel 9. The second sensor's link, new or stored on
// channel 2, typed over as 9 is refused at COLLEGA: the user point would take one value twice. Neither
// link changes, and programming presets what it did before.
void TestLinkEditorBridgeLinks::aChannelOfAnotherLinkOfThePointIsRefused() {
    QFETCH(bool, secondStored);
    BridgeLinks h;
    h.chooseBridge(firstSensor, QStringLiteral("9"));
    h.storeLink();
    QStringList named{"9"};
    QStringList presets{"09"};
    QStringList secondRows{"main rows: 0"};
    if (secondStored) {
        h.chooseBridge(secondSensor, QStringLiteral("2"));
        h.storeLink();
        named = QStringList{"2", "9"};
        presets = QStringList{"02", "09"};
        secondRows = bridgeLink(secondSensor, 2);
    }
    const QStringList rowsBefore = h.linkRows();

    h.chooseBridge(secondSensor, QStringLiteral("9"));
    h.storeLink();
    QCOMPARE(h.dialogs.shownTexts(), QStringList{h.texts.text(224)});
    QCOMPARE(h.linkRows(), rowsBefore);
    QCOMPARE(h.rowsOf(firstSensor), bridgeLink(firstSensor, 9));
    QCOMPARE(h.rowsOf(secondSensor), secondRows);
    QCOMPARE(h.namedChannels(), named);
    QCOMPARE(h.presetChannels(), presets);
}

// Channel 77 typed for the value of two user points: both links take it, and the channel keeps its
// name until the last of them is deleted.
void TestLinkEditorBridgeLinks::aChannelSharedByTwoUserPointsKeepsItsNameWhileUsed() {
    BridgeLinks h;
    const QString kitchen = QStringLiteral("Luce cucina ");
    h.chooseBridge(firstSensor, QStringLiteral("77"));
    h.storeLink();
    h.chooseBridge(secondSensor, QStringLiteral("77"), kitchen, 10);
    h.storeLink();
    QVERIFY(h.dialogs.shown().isEmpty());
    QCOMPARE(h.rowsOf(firstSensor), bridgeLink(firstSensor, 77));
    QCOMPARE(h.presetChannels(), (QStringList{"4D", "4D"}));
    QCOMPARE(h.namedChannels(), QStringList{"77"});

    const auto deleteLink = [&h](const QString& user, qint64 key, const QString& sensor) {
        h.pickUser(user, key);
        test::doubleClickLine(h.control<QListWidget>(QStringLiteral("LISTA_COMANDANTI")),
                              static_cast<int>(h.userLinkLines().indexOf(sensor)));
        h.dialogs.clear();
        h.clickControl(QStringLiteral("Label24_0"));
        QCOMPARE(h.dialogs.shownTexts(), QStringList{h.texts.text(305)});
    };
    deleteLink(userPoint, 9, firstSensor);
    QCOMPARE(h.rowsOf(firstSensor), QStringList{"main rows: 0"});
    QCOMPARE(h.presetChannels(), QStringList{"4D"});
    QCOMPARE(h.namedChannels(), QStringList{"77"});
    deleteLink(kitchen, 10, secondSensor);
    QCOMPARE(h.presetChannels(), QStringList{});
    QCOMPARE(h.namedChannels(), QStringList{});
}

// The first sensor switches the user point by a value set through channel 77. A link of the second
// sensor whose value comes from the first sensor is refused at COLLEGA: the first sensor already
// commands the user point through a link of its own, which keeps all its rows, and nothing of the new
// link is written (no main row without its value).
void TestLinkEditorBridgeLinks::aSourceThatCommandsThePointIsRefused() {
    BridgeLinks h;
    h.chooseBridge(firstSensor, QStringLiteral("77"));
    h.storeLink();
    const QStringList rowsBefore = h.linkRows();

    h.chooseSource(secondSensor, QStringLiteral("Analogico ") + firstSensor);
    h.storeLink();
    QCOMPARE(h.dialogs.shownTexts(), QStringList{h.texts.text(224)});
    QCOMPARE(h.linkRows(), rowsBefore);
    QCOMPARE(h.rowsOf(firstSensor), bridgeLink(firstSensor, 77));
    QCOMPARE(h.rowsOf(secondSensor), QStringList{"main rows: 0"});
    QCOMPARE(h.namedChannels(), QStringList{"77"});
    QCOMPARE(h.presetChannels(), QStringList{"4D"});
}

QTEST_MAIN(TestLinkEditorBridgeLinks)
#include "tst_link_editor_bridge_links.moc"
