#include "bus/frame.h"
#include "bus/regulator_tuning.h"
#include "bus/ui/byte_graph_window.h"
#include "bus/ui/regulator_window.h"
#include "common/own_texts.h"
#include "common/ui/text_box_guard.h"
#include "bus_fixture.h"
#include "store/project_database.h"
#include "support/fixtures.h"
#include "support/recording_navigator.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace quendel;

namespace {

template <typename T = QWidget> T* child(QWidget& window, const char* name) {
    auto* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        qFatal("no control %s", name);
    }
    return found;
}

// The regulator 0A1B19 of the fixture project on the fake line.
struct RegulatorRig : test::BusFixture {
    RegulatorRig() : test::BusFixture(1) {
        const QString project = folder.folder().filePath(QStringLiteral("Regolatori.MRB"));
        test::buildProjectFromFixture(project, QStringLiteral("regulator.sql"));
        database.open(project);
        link.setPortNumber(1);
        link.open();
        state.bus.PORTA_COM = 1;
        state.programmingRun.INDIRIZZO_REGOLATORE = QStringLiteral("0A1B19");
    }
    RegulatorWindowServices services() { return {state, database, link, clock, navigator, dialogs, texts}; }
    QString storedDesired() {
        return database.query(QStringLiteral("SELECT riserva3 FROM nick WHERE codice = ? ORDER BY ID"), {"0A1B19"})
            .row(0)
            .text("riserva3")
            .mid(17, 3);
    }

    ProjectDatabase database;
    test::RecordingNavigator navigator;
};

} // namespace

class TestBusWindows : public QObject {
    Q_OBJECT
private slots:
    void regulatorWindowShowsTheReportsAndStoresAtOk();
    void regulatorWindowCancelStoresNothing();
    void regulatorOkRefusedByTheProject_data();
    void regulatorOkRefusedByTheProject();
    void regulatorSliderIsUsedByKeyboard();
    void regulatorBarsTakeNoKeyboard_data();
    void regulatorBarsTakeNoKeyboard();
    void aClickOnTheDesiredBrightnessGivesTheSliderTheKeyboard();
    void regulatorClosesAsAskedWhileASetPointGoesOut_data();
    void regulatorClosesAsAskedWhileASetPointGoesOut();
    void regulatorMarkersKeepTheirPlaceOnTheBarsInFullScreen();
    void graphRedrawsTheBufferAndPlacesDots();
    void graphIsUsedByKeyboard();
};

void TestBusWindows::regulatorWindowShowsTheReportsAndStoresAtOk() {
    RegulatorRig rig;
    AVANZATE2 window(rig.services());
    window.show();
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    auto* slider = child<QSlider>(window, "Slider1");
    QCOMPARE(slider->value(), 49);
    QCOMPARE(child<QLabel>(window, "Label7")->text(), QStringLiteral("125"));
    QCOMPARE(child<QLabel>(window, "Label4")->text(), RegulatorTuning::normalText);
    QVERIFY(child(window, "Shape6B")->isHidden());

    test::dragSlider(slider, 10);
    QCOMPARE(child<QLabel>(window, "Label7")->text(), QStringLiteral("26"));
    const QPoint sensorStart = child(window, "Shape3")->pos();
    rig.transport.receive(withChecksum("(C0A1B64100000000000000]"));
    QCOMPARE(child<QLabel>(window, "Label6")->text(), QStringLiteral("100"));
    QCOMPARE(child(window, "Shape3")->x() - sensorStart.x(), (30 + 2230) / 15 - 30 / 15);
    rig.transport.receive(withChecksum("(80A1B091E]")); // command value 30, below the minimum 40
    QVERIFY(!child(window, "Shape6B")->isHidden());
    QCOMPARE(child(window, "Shape6B")->width(), 900 / 15);
    QCOMPARE(child<QLabel>(window, "Label4")->text(), RegulatorTuning::minimumText);
    QCOMPARE(child(window, "Shape4")->x() - child(window, "Shape6")->x(), 30 * 23 / 15);
    test::saveScreenshot(window, QStringLiteral("regulator-window"));

    QTest::mouseClick(child(window, "Label1"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(rig.storedDesired(), QStringLiteral("026"));
    QVERIFY(!rig.state.bus.REGOLATORE_APERTO);
}

void TestBusWindows::regulatorWindowCancelStoresNothing() {
    RegulatorRig rig;
    AVANZATE2 window(rig.services());
    window.show();
    auto* slider = child<QSlider>(window, "Slider1");
    test::dragSlider(slider, 90);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QCOMPARE(rig.storedDesired(), QStringLiteral("125"));
    QVERIFY(!rig.state.bus.REGOLATORE_APERTO);
    QVERIFY(rig.transport.writtenTo(test::BusFixture::port(1)).endsWith(
        wrapFrame(withChecksum("(30A1B6581]"), WireWrapping::Full)));
}

void TestBusWindows::regulatorOkRefusedByTheProject_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message");
    QTest::newRow("refused by the database") << "trigger" << "modifica rifiutata";
    QTest::newRow("locked by another program") << "lock" << "locked";
    QTest::newRow("read only") << "read only" << "è in sola lettura";
}

void TestBusWindows::regulatorOkRefusedByTheProject() {
    QFETCH(QString, failure);
    QFETCH(QString, message);
    RegulatorRig rig;
    const QString path = rig.database.path();
    if (failure == u"trigger") {
        rig.database.execute("CREATE TRIGGER refuse BEFORE UPDATE ON nick BEGIN "
                             "SELECT RAISE(ABORT, 'modifica rifiutata'); END");
    } else if (failure == u"read only") {
        rig.database.openReadOnly(path);
    }
    const QByteArray before = test::projectRowHash(path);
    AVANZATE2 window(rig.services());
    window.show();
    auto* slider = child<QSlider>(window, "Slider1");
    test::dragSlider(slider, 10);

    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    if (failure == u"lock") {
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }
    QTest::mouseClick(child(window, "Label1"), Qt::LeftButton);
    if (failure == u"lock") {
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));

    QCOMPARE(rig.dialogs.shown().size(), 1);
    QVERIFY2(rig.dialogs.shownTexts().first().contains(message), qPrintable(rig.dialogs.shownTexts().first()));
    QCOMPARE(test::projectRowHash(path), before);
    // The tuning goes on: the window stays, the module still reports, Escape ends it as usual.
    QVERIFY(window.isVisible());
    QVERIFY(rig.state.bus.REGOLATORE_APERTO);
    rig.transport.receive(withChecksum("(C0A1B64100000000000000]"));
    QCOMPARE(child<QLabel>(window, "Label6")->text(), QStringLiteral("100"));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QVERIFY(!rig.state.bus.REGOLATORE_APERTO);
}

// Each key step is a whole press and release: the brightness is shown and sent at once. Enter is OK.
void TestBusWindows::regulatorSliderIsUsedByKeyboard() {
    RegulatorRig rig;
    AVANZATE2 window(rig.services());
    window.show();
    auto* slider = child<QSlider>(window, "Slider1");
    const struct {
        Qt::Key key;
        int position;
        const char* shown;
        const char* setPoint;
    } steps[] = {{Qt::Key_Right, 50, "127", "(30A1B137F]"},
                 {Qt::Key_PageUp, 60, "153", "(30A1B1399]"},
                 {Qt::Key_Down, 59, "150", "(30A1B1396]"},
                 {Qt::Key_End, 100, "255", "(30A1B13FF]"}};
    for (const auto& step : steps) {
        const qsizetype written = rig.transport.writtenTo(test::BusFixture::port(1)).size();
        QTest::keyClick(slider, step.key);
        QCOMPARE(slider->value(), step.position);
        QCOMPARE(child<QLabel>(window, "Label7")->text(), QString::fromLatin1(step.shown));
        const QByteArray sent = rig.transport.writtenTo(test::BusFixture::port(1)).mid(written);
        QCOMPARE(sent, wrapFrame(withChecksum("(30A1B6501]"), WireWrapping::Full) +
                           wrapFrame(withChecksum(step.setPoint), WireWrapping::NoPrefix));
    }
    // A held key: the next press arrives while the set point is on its way, and is sent after it.
    QCoreApplication::postEvent(slider, new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(slider->value(), 98);
    QCOMPARE(child<QLabel>(window, "Label7")->text(), QStringLiteral("250"));
    QVERIFY(rig.transport.writtenTo(test::BusFixture::port(1))
                .endsWith(wrapFrame(withChecksum("(30A1B13FA]"), WireWrapping::NoPrefix)));

    QTest::keyClick(slider, Qt::Key_Return);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(rig.storedDesired(), QStringLiteral("250"));
}

void TestBusWindows::regulatorBarsTakeNoKeyboard_data() {
    QTest::addColumn<QString>("bar");
    QTest::newRow("command bar") << QStringLiteral("Shape6");
    QTest::newRow("command marker") << QStringLiteral("Shape4");
    QTest::newRow("sensor bar") << QStringLiteral("Shape2");
    QTest::newRow("sensor reading") << QStringLiteral("Label6");
    QTest::newRow("command bar's caption") << QStringLiteral("Label3");
    QTest::newRow("sensor bar's caption") << QStringLiteral("Label5");
}

// The bars, and the sensor's reading under its bar, only show what the module reports: a click on
// one (or on a bar's caption), after the slider was used, says so and takes the keyboard from the slider, so that the arrows
// and digits typed next send no set point.
void TestBusWindows::regulatorBarsTakeNoKeyboard() {
    QFETCH(QString, bar);
    const TextBoxGuard guard;
    RegulatorRig rig;
    AVANZATE2 window(rig.services());
    window.show();
    test::backInFront(&window);
    auto* slider = child<QSlider>(window, "Slider1");
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(window.focusWidget(), slider);
    const int position = slider->value();
    const QByteArray written = rig.transport.writtenTo(test::BusFixture::port(1));

    QWidget* shape = window.findChild<QWidget*>(bar);
    QVERIFY(shape && shape->isVisible());
    test::clickOnScreen(shape->mapToGlobal(QPoint(shape->width() / 2, shape->height() / 2)));
    QCOMPARE(window.focusWidget(), nullptr);
    QTest::keyClick(&window, Qt::Key_Right);
    QTest::keyClicks(&window, "5");
    QCOMPARE(slider->value(), position);
    QCOMPARE(rig.transport.writtenTo(test::BusFixture::port(1)), written);
    QTRY_COMPARE(test::refusalTip(&window), ownText(OwnText::ShownValueOnly, Language::Italian));
}

// The brightness shown under the slider is the slider's: a click on it, with the keyboard on a
// button, says so and gives the slider the keyboard, whose arrows then set the brightness.
void TestBusWindows::aClickOnTheDesiredBrightnessGivesTheSliderTheKeyboard() {
    const TextBoxGuard guard;
    RegulatorRig rig;
    AVANZATE2 window(rig.services());
    window.show();
    test::backInFront(&window);
    auto* slider = child<QSlider>(window, "Slider1");
    auto* cancel = window.findChild<QWidget*>(QStringLiteral("Annulla"));
    cancel->setFocus(Qt::TabFocusReason);
    const int position = slider->value();

    auto* desired = window.findChild<QLabel*>(QStringLiteral("Label7"));
    test::clickOnScreen(desired->mapToGlobal(QPoint(desired->width() / 2, desired->height() / 2)));
    QCOMPARE(window.focusWidget(), slider);
    QTRY_COMPARE(test::refusalTip(&window), ownText(OwnText::ShownValueSetBeside, Language::Italian));
    QTest::keyClick(window.focusWidget(), Qt::Key_Right);
    QCOMPARE(slider->value(), position + 1);
    QCOMPARE(desired->text(), QStringLiteral("127"));
    QVERIFY(rig.transport.writtenTo(test::BusFixture::port(1)).endsWith(
        wrapFrame(withChecksum("(30A1B137F]"), WireWrapping::NoPrefix)));
}

namespace {

// A click of the left button on `control`, queued as the window system queues it: it reaches the
// control when the program next lets events run.
void queueClick(QWidget* control) {
    const QPointF at = control->rect().center();
    const QPointF global = control->mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(control, new QMouseEvent(type, at, global, Qt::LeftButton, held, Qt::NoModifier));
    }
}

} // namespace

void TestBusWindows::regulatorClosesAsAskedWhileASetPointGoesOut_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("stored");
    QTest::newRow("OK clicked after a key") << true << "Label1" << "127";
    QTest::newRow("OK clicked after a drag") << false << "Label1" << "026";
    QTest::newRow("ANNULLA clicked after a key") << true << "Annulla" << "125";
}

// A set point takes 0.4 s to go out; OK or ANNULLA clicked meanwhile is done once it has gone.
void TestBusWindows::regulatorClosesAsAskedWhileASetPointGoesOut() {
    QFETCH(bool, byKey);
    QFETCH(QString, closing);
    QFETCH(QString, stored);
    RegulatorRig rig;
    AVANZATE2 window(rig.services());
    window.show();
    auto* slider = child<QSlider>(window, "Slider1");
    // The click comes as the new brightness starts on its way.
    QWidget* button = child(window, qPrintable(closing));
    QObject::connect(&window.tuning(), &RegulatorTuning::desiredChanged, button, [button] { queueClick(button); },
                     Qt::SingleShotConnection);
    if (byKey) {
        QTest::keyClick(slider, Qt::Key_Right);
    } else {
        test::dragSlider(slider, 10);
    }
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(closing == u"Label1" ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(rig.storedDesired(), stored);
    QVERIFY(!rig.state.bus.REGOLATORE_APERTO);
    // The set point went out whole, then the end of the tuning.
    QVERIFY(rig.transport.writtenTo(test::BusFixture::port(1))
                .endsWith(wrapFrame(withChecksum("(30A1B6581]"), WireWrapping::Full)));
}

// In full screen the markers and the minimum zone stand at the same part of their bars as at design
// size: the window places them at its scale.
void TestBusWindows::regulatorMarkersKeepTheirPlaceOnTheBarsInFullScreen() {
    RegulatorRig rig;
    // Where each marker and the minimum zone start and end along their bars, as parts of the bar's
    // width, once the regulator has reported its sensor and its command (30, below the minimum 40).
    const auto placesAlongTheBars = [&rig] {
        AVANZATE2 window(rig.services());
        window.show();
        window.activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(&window)); }();
        rig.transport.receive(withChecksum("(C0A1B64100000000000000]"));
        rig.transport.receive(withChecksum("(80A1B091E]"));
        QList<double> places;
        for (const auto& [control, bar] :
             {std::pair{"Shape3", "Shape2"}, {"Shape4", "Shape6"}, {"Shape6B", "Shape6"}}) {
            const QRect place = child(window, control)->geometry();
            const QRect barPlace = child(window, bar)->geometry();
            places << double(place.left() - barPlace.left()) / barPlace.width()
                   << double(place.right() - barPlace.left()) / barPlace.width();
        }
        places << child(window, "Shape2")->width();
        return places;
    };
    const QList<double> design = placesAlongTheBars();
    rig.state.display.SCHERMO_INTERO = true;
    rig.state.display.SCALA_X = 160;
    rig.state.display.SCALA_Y = 150;
    const QList<double> full = placesAlongTheBars();
    // Scaled to fit the screen, whatever its size: the bars are not as long as at design size.
    QVERIFY(qAbs(full.last() - design.last()) > 40);
    for (qsizetype at = 0; at + 1 < design.size(); ++at) {
        QVERIFY2(qAbs(full[at] - design[at]) < 0.01,
                 qPrintable(QStringLiteral("edge %1: %2 of its bar at design size, %3 in full screen")
                                .arg(at)
                                .arg(design[at])
                                .arg(full[at])));
    }
}

void TestBusWindows::graphRedrawsTheBufferAndPlacesDots() {
    test::BusFixture rig;
    QPointer<GRAFICO> window = new GRAFICO(rig.state.bus, rig.state.display, rig.clock);
    window->show();
    QCOMPARE(window->drawnLines().first(), QLine(1060, 7000, 1120, 7000));
    for (int i = 0; i < 200; ++i) {
        rig.link.receiver().receive(static_cast<quint8>(40 + (i * 7) % 80));
    }
    QCOMPARE(window->drawnLines().first().y2(), 7000); // until the next tick
    rig.clock.advance(300);
    QCOMPARE(window->drawnLines().first(), QLine(1060, 7000 - 50 * 40, 1120, 7000 - 50 * 47));
    test::click(child<QPushButton>(*window, "Command1"));
    QCOMPARE(window->drawnDots().size(), 255);
    test::saveScreenshot(*window, QStringLiteral("byte-graph"));
    rig.clock.advance(300);
    QVERIFY(window->drawnDots().isEmpty());
    window->close();
    QTRY_VERIFY(window.isNull());
    rig.clock.advance(1000); // no tick after the window has gone
}

// The button has the focus: Enter or Space places the dots, Escape closes the window.
void TestBusWindows::graphIsUsedByKeyboard() {
    test::BusFixture rig;
    QPointer<GRAFICO> window = new GRAFICO(rig.state.bus, rig.state.display, rig.clock);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), child(*window, "Command1"));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(window->drawnDots().size(), 255);
        rig.clock.advance(300);
        QVERIFY(window->drawnDots().isEmpty());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(window.isNull());
}

QTEST_MAIN(TestBusWindows)
#include "tst_bus_windows.moc"
