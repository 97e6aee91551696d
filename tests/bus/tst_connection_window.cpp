#include "bus/port_search.h"
#include "bus/ui/connection_window.h"
#include "bus_fixture.h"
#include "common/own_texts.h"
#include "common/ui/enter_presses_buttons.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/text_box_guard.h"
#include "support/focus_audit.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quendel;

namespace {

// The window on fake ports; `answering` echoes the probe at once.
struct WindowFixture : test::BusFixture {
    explicit WindowFixture(int portCount, int answering = 0) : BusFixture(portCount) {
        transport.onWrite = [this, answering](const QString& path, const QByteArray& bytes) {
            if (answering != 0 && path == port(answering) && bytes == "0123") {
                transport.receive("0123");
            }
        };
    }

    template <typename T> T* child(const char* name) { return window.findChild<T*>(QString::fromLatin1(name)); }

    PortSearch search{state.bus, state.programmingRun, link, clock, dialogs, folder.folder(), texts};
    SERIALE window{state.bus, state.display, search, catalogue, texts};
};

} // namespace

class TestConnectionWindow : public QObject {
    Q_OBJECT
private slots:
    void automaticSearchFindsThePortAndEndsTheModalShowing();
    void fillsTheScreenInFullScreen();
    void automaticSearchWithoutAnswerStaysOpenOffLine();
    void reopenedOnLineShowsTheLineAndAPulledAdapter();
    void listShowsOnlyDevicesThatExist();
    void choosingADeviceConnectsToIt();
    void keysOnTheClosedDeviceListConnectToNone();
    void addedDevicesJoinTheList();
    void addedDeviceIsKeptWhileMissingAndRemovedOnlyByRimuovi();
    void aPathTypedAndNotAddedIsThereAtTheNextOpening_data();
    void aPathTypedAndNotAddedIsThereAtTheNextOpening();
    void deviceListSpeaksTheUsersLanguage();
    void aClickOnAShownValueSaysSoAndKeysChangeNothing();
    void aClickOnAHeadingOnLineKeepsTheLineShown();
    void enterPressesEveryButton_data();
    void enterPressesEveryButton();
    void screenshot();
};

void TestConnectionWindow::automaticSearchFindsThePortAndEndsTheModalShowing() {
    WindowFixture f(3, 2);
    QTimer::singleShot(0, &f.window, [&] { test::click(f.child<QPushButton>("Command4")); });
    f.window.exec();
    QVERIFY(f.window.isHidden());
    QCOMPARE(f.child<QLabel>("Label1")->text(), QString("ON_LINE  su comm    2"));
    QCOMPARE(f.state.bus.PORTA_COM, 2);
    QCOMPARE(f.child<QProgressBar>("ProgressBar6")->value(), 3);
    QVERIFY(f.link.isOpen());
    QVERIFY(f.child<QPushButton>("Command4")->isEnabled());
}

void TestConnectionWindow::automaticSearchWithoutAnswerStaysOpenOffLine() {
    WindowFixture f(2);
    f.window.show();
    test::click(f.child<QPushButton>("Command4"));
    QVERIFY(f.window.isVisible());
    QCOMPARE(f.child<QLabel>("Label1")->text(), QString("OFF_LINE "));
    QCOMPARE(f.state.bus.PORTA_COM, 0);
    QCOMPARE(f.dialogs.shownTexts(), QStringList{"PROGRAMMATORE NON TROVATO "});
    test::click(f.child<QPushButton>("Command1"));
    QVERIFY(f.window.isHidden());
}

void TestConnectionWindow::reopenedOnLineShowsTheLineAndAPulledAdapter() {
    WindowFixture f(3, 2);
    f.window.show();
    test::click(f.child<QPushButton>("Command4"));
    QVERIFY(f.window.isHidden());

    f.window.show();
    auto* status = f.child<QLabel>("Label1");
    QCOMPARE(status->text(), QString("ON_LINE  su comm    2"));
    // The list shows the port in use chosen.
    auto* ports = f.child<QComboBox>("ComboCOM");
    QCOMPARE(ports->currentData().toInt(), 2);
    test::saveScreenshot(f.window, QStringLiteral("SERIALE-reopened-on-line"));

    // The adapter is pulled out while the window is open: it says so at once.
    f.transport.pullOut();
    QCOMPARE(status->text(), QString("OFF_LINE "));
    QCOMPARE(f.dialogs.shown().size(), 1);
    QVERIFY(f.dialogs.shown().first().text.startsWith("PROGRAMMATORE SCOLLEGATO"));
    test::click(f.child<QPushButton>("Command1"));

    // Reopened off line, the status starts empty and no port is chosen.
    f.window.show();
    QCOMPARE(status->text(), QString());
    QCOMPARE(ports->currentIndex(), -1);
}

void TestConnectionWindow::listShowsOnlyDevicesThatExist() {
    WindowFixture f(1);
    QVERIFY(f.catalogue.addDevicePath("/dev/pts/42"));
    QVERIFY(f.catalogue.addDevicePath("/dev/pts/43"));
    f.goneDevices = QStringList{"/dev/pts/42", "/dev/pts/50"};
    f.window.show();
    auto* combo = f.child<QComboBox>("ComboCOM");
    QCOMPARE(combo->count(), 2);
    QVERIFY(combo->itemText(1).startsWith("COM2   /dev/pts/43"));

    // A typed path with nothing behind it is not added, and the window says why.
    auto* path = f.child<QLineEdit>("devicePath");
    test::click(path);
    QTest::keyClicks(path, "/dev/pts/50");
    test::click(f.child<QPushButton>("addDevice"));
    QCOMPARE(combo->count(), 2);
    QVERIFY(f.child<QLabel>("Label1")->text().startsWith("DISPOSITIVO NON AGGIUNTO"));
    QCOMPARE(path->text(), QString("/dev/pts/50"));
}

void TestConnectionWindow::choosingADeviceConnectsToIt() {
    WindowFixture f(3);
    f.transport.mayOpen = [](const QString& path) { return path != test::BusFixture::port(1); };
    f.window.show();
    auto* combo = f.child<QComboBox>("ComboCOM");
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->placeholderText(), QString("Seleziona manualmente la connessione"));
    QVERIFY(combo->itemText(1).startsWith("COM2"));

    test::chooseEntry(combo, 0);
    QVERIFY(f.window.isVisible());
    QCOMPARE(f.dialogs.shownTexts(), QStringList{"Controlla il sistema"});
    QCOMPARE(f.child<QLabel>("Label1")->text(), QString("OFF_LINE "));

    test::chooseEntry(combo, 2);
    QVERIFY(f.window.isHidden());
    QCOMPARE(f.state.bus.STATO_LINEA, QString("ON_LINE  su comm    3"));
    QCOMPARE(f.link.openDevicePath(), test::BusFixture::port(3));
}

// Choosing a device connects to it, so the closed list chooses none from a key on the way to another
// one (an arrow, End, a letter that finds a device) or from the wheel: the key is told, and the
// device is chosen from the open list.
void TestConnectionWindow::keysOnTheClosedDeviceListConnectToNone() {
    WindowFixture f(3);
    f.window.show();
    test::backInFront(&f.window);
    auto* combo = f.child<QComboBox>("ComboCOM");
    QVERIFY(test::tabTo(combo));

    for (const int key : {int(Qt::Key_Down), int(Qt::Key_End), int(Qt::Key_C)}) {
        QTest::keyClick(combo, Qt::Key(key));
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(test::refusalTip(&f.window), ownText(OwnText::ChooseFromTheList, Language::Italian));
    }
    test::turnWheel(combo, -1);
    QCOMPARE(combo->currentIndex(), -1);
    QVERIFY(f.window.isVisible());
    QVERIFY(f.link.openDevicePath().isEmpty());

    test::chooseEntryByKeys(combo, combo->itemText(1));
    QTRY_VERIFY(f.window.isHidden());
    QCOMPARE(f.link.openDevicePath(), test::BusFixture::port(2));
}

void TestConnectionWindow::addedDevicesJoinTheList() {
    WindowFixture f(1);
    f.window.show();
    auto* path = f.child<QLineEdit>("devicePath");
    test::click(path);
    QTest::keyClicks(path, "/dev/pts/42");
    test::click(f.child<QPushButton>("addDevice"));
    // The added path shows, chosen in the list; choosing it this way does not connect.
    auto* combo = f.child<QComboBox>("ComboCOM");
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentIndex(), 1);
    QVERIFY(combo->currentText().startsWith("COM2   /dev/pts/42"));
    QVERIFY(path->text().isEmpty());
    QCOMPARE(f.state.bus.PORTA_COM, 0);

    // Enter in the box adds as well.
    test::click(path);
    QTest::keyClicks(path, "/dev/pts/43");
    QTest::keyClick(path, Qt::Key_Return);
    QCOMPARE(combo->count(), 3);
    QVERIFY(combo->currentText().startsWith("COM3   /dev/pts/43"));

    test::click(f.child<QPushButton>("removeDevice"));
    QCOMPARE(combo->count(), 2);
    // The machine's ports stay (this one is chosen, and cannot be opened).
    f.transport.mayOpen = [](const QString&) { return false; };
    test::chooseEntry(combo, 0);
    QCOMPARE(combo->currentIndex(), 0);
    test::click(f.child<QPushButton>("removeDevice"));
    QCOMPARE(combo->count(), 2);
}

void TestConnectionWindow::aPathTypedAndNotAddedIsThereAtTheNextOpening_data() {
    QTest::addColumn<QString>("leaving");
    for (const char* leaving : {"Escape", "ESCI", "window closed", "device chosen"}) {
        QTest::newRow(leaving) << QString::fromLatin1(leaving);
    }
}

// A device path typed into the box and not yet added goes nowhere when the window goes away, however
// it goes: the window opened next holds it in the box, to be added or changed.
void TestConnectionWindow::aPathTypedAndNotAddedIsThereAtTheNextOpening() {
    QFETCH(QString, leaving);
    WindowFixture f(2);
    f.window.show();
    test::backInFront(&f.window);
    auto* path = f.child<QLineEdit>("devicePath");
    test::click(path);
    QTest::keyClicks(path, "/tmp/quendel-b");
    if (leaving == u"Escape") {
        QTest::keyClick(path, Qt::Key_Escape);
    } else if (leaving == u"ESCI") {
        test::click(f.child<QPushButton>("Command1"));
    } else if (leaving == u"window closed") {
        f.window.close();
    } else {
        test::chooseEntry(f.child<QComboBox>("ComboCOM"), 1);
        QCOMPARE(f.state.bus.PORTA_COM, 2);
    }
    QVERIFY(f.window.isHidden());
    QCOMPARE(f.catalogue.entries().size(), 2);

    SERIALE again{f.state.bus, f.state.display, f.search, f.catalogue, f.texts};
    again.show();
    auto* pathAgain = again.findChild<QLineEdit*>(QStringLiteral("devicePath"));
    QCOMPARE(pathAgain->text(), QString("/tmp/quendel-b"));
    // Added, it is gone from the box, and the window after holds an empty box.
    QTest::keyClick(pathAgain, Qt::Key_End);
    QTest::keyClicks(pathAgain, "us");
    QTest::keyClick(pathAgain, Qt::Key_Return);
    QVERIFY(pathAgain->text().isEmpty());
    again.hide();
    SERIALE third{f.state.bus, f.state.display, f.search, f.catalogue, f.texts};
    QVERIFY(third.findChild<QLineEdit*>(QStringLiteral("devicePath"))->text().isEmpty());
}

void TestConnectionWindow::enterPressesEveryButton_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Avvia connessione automatica") << "Command4";
    QTest::newRow("Aggiungi") << "addDevice";
    QTest::newRow("Rimuovi") << "removeDevice";
    QTest::newRow("ESCI") << "Command1";
}

// Tab reaches every button of the window, and Enter presses it as Space does.
void TestConnectionWindow::enterPressesEveryButton() {
    QFETCH(QString, button);
    const EnterPressesButtons enterPresses;
    WindowFixture f(2);
    f.window.show();
    test::backInFront(&f.window);
    auto* path = f.child<QLineEdit>("devicePath");
    auto* combo = f.child<QComboBox>("ComboCOM");
    if (button == u"addDevice" || button == u"removeDevice") {
        QVERIFY(test::tabTo(path));
        QTest::keyClicks(path, "/dev/pts/42");
    }
    if (button == u"removeDevice") {
        QVERIFY(test::tabTo(f.child<QPushButton>("addDevice")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(combo->count(), 3);
    }
    auto* pressed = f.child<QPushButton>(qPrintable(button));
    QVERIFY(test::tabTo(pressed));
    QTest::keyClick(pressed, Qt::Key_Return);
    if (button == u"Command4") {
        QCOMPARE(f.dialogs.shownTexts(), QStringList{"PROGRAMMATORE NON TROVATO "});
    } else if (button == u"addDevice") {
        QCOMPARE(combo->count(), 3);
        QVERIFY(combo->currentText().startsWith("COM3   /dev/pts/42"));
    } else if (button == u"removeDevice") {
        QCOMPARE(combo->count(), 2);
    } else {
        QVERIFY(f.window.isHidden());
    }
}

void TestConnectionWindow::addedDeviceIsKeptWhileMissingAndRemovedOnlyByRimuovi() {
    WindowFixture f(1);
    f.window.show();
    auto* path = f.child<QLineEdit>("devicePath");
    test::click(path);
    QTest::keyClicks(path, "/tmp/quendel-bus");
    QTest::keyClick(path, Qt::Key_Return);
    test::click(f.child<QPushButton>("Command1"));

    // The simulator stops: the window opened again does not list the device and keeps it saved.
    auto* combo = f.child<QComboBox>("ComboCOM");
    f.goneDevices = QStringList{"/tmp/quendel-bus"};
    f.window.show();
    QCOMPARE(combo->count(), 1);
    test::click(f.child<QPushButton>("Command1"));

    // It comes back under the same path: listed again without being added again.
    f.goneDevices.clear();
    f.window.show();
    QCOMPARE(combo->count(), 2);
    QVERIFY(combo->itemText(1).startsWith("COM2   /tmp/quendel-bus"));

    // Missing again, it is removed by typing its path and pressing "Rimuovi".
    f.goneDevices = QStringList{"/tmp/quendel-bus"};
    test::click(path);
    QTest::keyClicks(path, "/tmp/quendel-bus");
    test::click(f.child<QPushButton>("removeDevice"));
    QVERIFY(path->text().isEmpty());
    f.goneDevices.clear();
    test::click(f.child<QPushButton>("Command1"));
    f.window.show();
    QCOMPARE(combo->count(), 1);
}

void TestConnectionWindow::deviceListSpeaksTheUsersLanguage() {
    WindowFixture f(3, 2);
    f.texts.setLanguage(Language::German);
    SERIALE window{f.state.bus, f.state.display, f.search, f.catalogue, f.texts};
    QCOMPARE(window.findChild<QPushButton*>("addDevice")->text(), QString("Hinzufügen"));
    QCOMPARE(window.findChild<QPushButton*>("removeDevice")->text(), QString("Entfernen"));
    QVERIFY(window.findChild<QLineEdit*>("devicePath")->placeholderText().startsWith("Pfad eines Geräts"));

    // The adapter pulled out says so in German, under the catalogue's title.
    window.show();
    test::click(window.findChild<QPushButton*>("Command4"));
    f.transport.pullOut();
    QCOMPARE(f.dialogs.shown().size(), 1);
    QCOMPARE(f.dialogs.shown().first().title, QString("ACHTUNG"));
    QVERIFY(f.dialogs.shown().first().text.startsWith("PROGRAMMIERGERÄT GETRENNT"));
    QVERIFY(f.dialogs.shown().first().text.contains(test::BusFixture::port(2)));
}

// A click on the search's progress strip or on the status box says that it only shows a value and
// takes the keyboard from the device path typed in before: the keys typed next change no box.
void TestConnectionWindow::aClickOnAShownValueSaysSoAndKeysChangeNothing() {
    const TextBoxGuard guard;
    WindowFixture f(2);
    f.window.show();
    test::backInFront(&f.window);
    QCOMPARE(test::shownValueBoxFaults(f.window), QStringList{});

    auto* path = f.child<QLineEdit>("devicePath");
    for (const char* shown : {"ProgressBar6", "Label1"}) {
        QWidget* box = f.child<QWidget>(shown);
        test::click(path);
        QTest::keyClicks(path, "/dev/");
        test::click(box);
        QCOMPARE(f.window.focusWidget(), nullptr);
        QTRY_COMPARE(tipShownAt(*box), ownText(OwnText::ShownValueOnly, Language::Italian));
        QTest::keyClicks(&f.window, "pts");
        QCOMPARE(path->text(), QString("/dev/"));
        path->clear();
    }
}

// On line, a click on either heading reads the device list again and gives the keyboard to what the
// heading names: the port in use stays chosen, the status still says ON_LINE, and the line stays
// open on it.
void TestConnectionWindow::aClickOnAHeadingOnLineKeepsTheLineShown() {
    const TextBoxGuard guard;
    WindowFixture f(3, 2);
    QVERIFY(f.search.CONNETTI());
    f.window.show();
    test::backInFront(&f.window);

    auto* ports = f.child<QComboBox>("ComboCOM");
    auto* status = f.child<QLabel>("Label1");
    const std::pair<const char*, QWidget*> headings[]{{"Label3_0", ports},
                                                       {"Label3_1", f.child<QPushButton>("Command4")}};
    for (const auto& [heading, named] : headings) {
        test::click(f.child<QLabel>(heading));
        QCOMPARE(QApplication::focusWidget(), named);
        QCOMPARE(ports->currentData().toInt(), 2);
        QVERIFY(ports->currentText().startsWith("COM2"));
        QCOMPARE(status->text(), QString("ON_LINE  su comm    2"));
        QCOMPARE(f.child<QLabel>("Label3_0")->text(), QString("ELENCO PORTE SERIALI"));
        QCOMPARE(f.state.bus.PORTA_COM, 2);
        QCOMPARE(f.link.openDevicePath(), test::BusFixture::port(2));
    }
    QVERIFY(f.window.isVisible());
}

void TestConnectionWindow::screenshot() {
    const QString target = qEnvironmentVariable("QUENDEL_SCREENSHOTS");
    if (target.isEmpty()) {
        QSKIP("set QUENDEL_SCREENSHOTS to write the window's picture");
    }
    WindowFixture f(2);
    f.catalogue.addDevicePath("/dev/pts/3");
    f.window.show();
    test::click(f.child<QPushButton>("Command4"));
    QVERIFY(f.window.grab().save(target + "/SERIALE.png"));
}

QTEST_MAIN(TestConnectionWindow)
// In full screen the window fills the screen's work area with its list and buttons, their texts
// grown with it.
void TestConnectionWindow::fillsTheScreenInFullScreen() {
    WindowFixture f(2);
    const qreal designPoints = f.child<QPushButton>("Command4")->font().pointSizeF();
    f.state.display.SCHERMO_INTERO = true;
    f.state.display.SCALA_X = 133;
    f.state.display.SCALA_Y = 123;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QTRY_VERIFY(f.window.isMaximized());
    QTRY_COMPARE(f.window.frameGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
    auto* list = f.child<QComboBox>("ComboCOM");
    QVERIFY(list);
    QVERIFY(list->mapTo(&f.window, QPoint(list->width(), 0)).x() > f.window.width() * 9 / 10);
    QVERIFY(f.child<QPushButton>("Command4")->font().pointSizeF() > designPoints);
    test::saveScreenshot(f.window, QStringLiteral("SERIALE-full-screen"));
}

#include "tst_connection_window.moc"
