#include "common/scaling.h"
#include "common/ui/focus_return.h"
#include "common/ui/full_screen.h"
#include "../shell_harness.h"
#include "bus/bus_link.h"
#include "bus/bus_scan.h"
#include "bus/bus_test_requests.h"
#include "bus/frame.h"
#include "bus/port_catalogue.h"
#include "support/fake_transport.h"
#include "modules/serial_check.h"
#include "shell/service_mode.h"
#include "common/ui/help_marker.h"
#include "shell/ui/project_window.h"
#include "common/ui/text_box_guard.h"
#include "store/project_database.h"
#include "store/project_opener.h"
#include "common/language.h"
#include "support/fixtures.h"
#include "support/layout_audit.h"
#include "support/second_process.h"
#include "support/viewing_only_check.h"
#include "support/window_test_support.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QDir>
#include <QScopeGuard>

#include <memory>

#include <unistd.h>

using namespace quendel;

namespace {

// What the project window needs besides the shell: the service mode and a bus line on a fake port.
struct WindowBus {
    explicit WindowBus(test::ShellHarness& shell)
        : shell(shell), serviceMode{shell.state.serviceMode, shell.clock},
          catalogue{shell.folder.folder(), [] { return QList<PortCatalogue::MachinePort>{}; },
                    // Every device path exists here: the transport is a fake.
                    [](const QString&) { return true; }},
          link{shell.state.bus, shell.state.session, transport, catalogue},
          scan{shell.state.bus, shell.state.programmingRun, link, shell.clock},
          busTests{shell.state.bus, link, shell.clock} {}

    Form3* projectWindow() { return new Form3(shell.services, serviceMode, scan, busTests); }

    test::ShellHarness& shell;
    ServiceMode serviceMode;
    test::FakeTransport transport;
    PortCatalogue catalogue;
    BusLink link;
    BusScan scan;
    BusTestRequests busTests;
};

// A project window on a project built from a fixture, opened the way the start window opens it.
struct ProjectWindow : test::ShellHarness {
    // `readOnly`: the project is already open, on a connection that cannot write it.
    explicit ProjectWindow(const QString& fixture = QStringLiteral("every_module_type.sql"), bool readOnly = false) {
        state.project.NOME_PROGETTO = QStringLiteral("Casa");
        state.project.PERCORSO_PROGETTO = folder.filePath("Casa.MRB");
        state.interface.LIVELLO_PROGRAMMAZIONE = 3;
        state.interface.AIUTO_ATTIVO = 1;
        state.bus.STATO_LINEA = QStringLiteral("OFF_LINE ");
        test::buildProjectFromFixture(state.project.PERCORSO_PROGETTO, fixture);
        if (readOnly) {
            database.openReadOnly(state.project.PERCORSO_PROGETTO);
            state.project.DATABASE_APERTO = QStringLiteral("SI");
        }
        window = bus.projectWindow();
        window->show();
    }
    ~ProjectWindow() { delete window.data(); }

    template <typename T = QWidget> T* control(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (!found) {
            qFatal("no control %s", name);
        }
        return found;
    }
    QString text(const char* name) const { return control<QLabel>(name)->text(); }
    void typeSerial(const QString& serial) {
        test::click(control("Image1_0"));
        QTest::keyClicks(control<QLineEdit>("Text3"), serial);
    }

    WindowBus bus{*this};
    ServiceMode& serviceMode = bus.serviceMode;
    test::FakeTransport& transport = bus.transport;
    PortCatalogue& catalogue = bus.catalogue;
    BusLink& link = bus.link;
    BusScan& scan = bus.scan;
    QPointer<Form3> window;

    // On line, with the modules of `bus` (address, type) answering the scan's frames.
    void onLineWith(const QMap<QByteArray, QByteArray>& bus) {
        state.bus.STATO_LINEA = QStringLiteral("ON_LINE  su comm    1");
        state.bus.PORTA_COM = 1;
        catalogue.addDevicePath(QStringLiteral("/dev/ttyFAKE"));
        link.setPortNumber(1);
        transport.onWrite = [this, bus](const QString&, const QByteArray& bytes) {
            const QByteArray address = bytes.mid(4, 4);
            if (bytes.startsWith('[') && bus.contains(address)) {
                transport.receive(withChecksum("(8" + address + "FF" + bus.value(address) + "]"));
            }
        };
    }

    // Runs a whole scan on line in which modules 0001 (in the project), 0020 and 0022 (not in it)
    // answer.
    void scanFindingTwoNewModules() {
        onLineWith({{"0001", "05"}, {"0020", "15"}, {"0022", "12"}});
        scan.setLastAddress(0x22);
        test::click(control("Image1_3"));
        test::click(control("Image1_12"));
        clock.runUntilIdle();
    }
};

QStringList listTexts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) {
        texts.append(list.item(i)->text());
    }
    return texts;
}

QString serial(const QString& code) {
    return code + CALCOLA_CHECKSUM_CODICE(code);
}

} // namespace

class TestProjectWindow : public QObject {
    Q_OBJECT
private slots:
    void loadListsEveryModuleOfAProjectWrittenElsewhere();
    void entryPanelsLeaveTheMenuCaptionsClear();
    void emptyProjectLeavesTheModuleEntriesOff();
    void serialCodeOpensTheEditorAndUnloadsTheWindow();
    void wrongSerialIsRefusedUntilTheServiceModeIsOn();
    void serialBoxTakesHexadecimalOnlyAndStopsAtEight();
    void listsChooseAModule();
    void listsOpenFromTheirTextAndChooseByKeys();
    void escapeClosesTheEntryPanels();
    void escapeOnTheModuleListsKeepsTheSerialCodeHalfTyped();
    void pointListShowsAModuleAddedAfterLoad();
    void menuRefusedDuringProgrammingAndBackToTheStart();
    void helpAndHover();
    void notAProjectGoesBackToTheStartWindow();
    void aDamagedProjectIsRefusedInTheUsersLanguage_data();
    void aDamagedProjectIsRefusedInTheUsersLanguage();
    void aProjectThatFailsItsFirstReadingIsNotOpened();
    void databaseFailureIsShownAndTheWindowStays();
    void fullScreenScalesTheControlsOnce();
    void scanFindsModulesAndInsertsTheMissingOnesOneByOne();
    void scanStoppedByTheUserAndRefusedProgramming();
    void scanPanelKeepsTheHelpAway();
    void theScanListsCaptionsGiveThemTheKeyboard();
    void theScansEndHandsTheKeyboardToTheUtilityEntry_data();
    void theScansEndHandsTheKeyboardToTheUtilityEntry();
    void optoCodeToggleFollowsWhatWasSent();
    void aProjectThatCannotBeWrittenOpensWithANotice();
    void aProjectOpenInAnotherCopyOpensReadOnlyWithANotice();
    void scanInsertionOnAFailingProject_data();
    void scanInsertionOnAFailingProject();
};

void TestProjectWindow::loadListsEveryModuleOfAProjectWrittenElsewhere() {
    ProjectWindow w;
    // 24 bus modules, the display module, the four door-phone pages and the web bridge; not the
    // deleted module.
    QCOMPARE(w.window->windowTitle(), QStringLiteral("WINDOW 3  Progetto : Casa    moduli presenti  30"));
    auto* modules = w.control<QComboBox>("Combo1");
    QCOMPARE(modules->count(), 30);
    QCOMPARE(modules->itemText(0), QStringLiteral("000105  Dimmer sala"));
    QCOMPARE(modules->itemText(29), QStringLiteral("FFFEFF  WEB BRIDGE"));
    QStringList codes;
    for (int k = 0; k < modules->count(); ++k) {
        codes << modules->itemText(k).left(6);
    }
    QVERIFY(codes.contains(QStringLiteral("00181E")));
    QVERIFY(codes.contains(QStringLiteral("00303C")));
    QVERIFY(codes.contains(QStringLiteral("FFF323")));
    QVERIFY(!codes.contains(QStringLiteral("0040FF")));
    QCOMPARE(modules->currentText(), QStringLiteral("Seleziona n°"));

    // The point picker is filled when its panel opens.
    test::click(w.control("Image1_1"));
    auto* points = w.control<QComboBox>("Combo2");
    QCOMPARE(points->currentText(), QStringLiteral("Seleziona un nome"));
    const int kitchen = points->findText(QStringLiteral("000411/1   Rele cucina ingresso"));
    QVERIFY(kitchen >= 0);
    QCOMPARE(points->itemData(kitchen).toLongLong(), 0x1000411LL);
    QVERIFY(points->findText(QStringLiteral("Vecchio rele"), Qt::MatchContains) < 0);
    QVERIFY(points->findText(QStringLiteral("FFFEFF/1   Temperatura esterna")) >= 0);

    QCOMPARE(w.text("Label1"), QStringLiteral("Casa"));
    QCOMPARE(w.text("Label8"), QStringLiteral("PROGETTO :"));
    QCOMPARE(w.text("Label2"), QStringLiteral("Aggiungi modulo"));
    QCOMPARE(w.text("Label7"), QStringLiteral("Torna all'inizio"));
    QCOMPARE(w.text("Label11"), QStringLiteral("CONNESSIONE"));
    QCOMPARE(w.text("Label26"), QStringLiteral("Wizard"));
    QCOMPARE(w.text("Label23"), QStringLiteral("OFF_LINE "));
    QCOMPARE(w.text("Label20"), QStringLiteral("3"));
    QCOMPARE(w.state.interface.AIUTO_ATTIVO, 0);
    QVERIFY(!w.control("Frame1")->isVisible());
    QCOMPARE(w.state.project.DATABASE_APERTO, QStringLiteral("SI"));
    QCOMPARE(w.state.session.USCITA_PERMESSA, QStringLiteral("NO"));
    // The mains modulator got its command input at load.
    QCOMPARE(w.database.query("SELECT nick FROM nick WHERE codice = '000C1F' AND campo = '8'").first().text("nick"),
             QStringLiteral("(COMANDO) Modulatore uscita"));

    test::click(w.control("Image1_3"));
    test::hover(w.control("Image1_0"));
    test::saveScreenshot(*w.window, QStringLiteral("project_window"));
    test::click(w.control("Image1_1"));
    QVERIFY(w.control("Frame3")->isVisible());
    test::saveScreenshot(*w.window, QStringLiteral("project_window_lists"));
}

void TestProjectWindow::entryPanelsLeaveTheMenuCaptionsClear() {
    ProjectWindow w;
    for (const Language language : allLanguages) {
        w.texts.setLanguage(language);
        delete w.window.data();
        w.window = w.bus.projectWindow();
        w.window->show();
        if (language == Language::French) {
            // The title follows the language where the catalogue has its words.
            QCOMPARE(w.window->windowTitle(), QStringLiteral("WINDOW 3  Projet : Casa    moduli presenti  30"));
        }
        for (const char* panel : {"Frame2", "Frame3"}) {
            const QRect place = w.control(panel)->geometry();
            for (int entry = 0; entry <= 5; ++entry) {
                auto* caption = w.control<QLabel>(qPrintable(QStringLiteral("Label%1").arg(entry + 2)));
                const QRect text(caption->pos(),
                                 QSize(caption->fontMetrics().horizontalAdvance(caption->text()), caption->height()));
                QVERIFY2(!text.intersects(place), qPrintable(QStringLiteral("%1 over \"%2\"").arg(panel, caption->text())));
            }
        }
    }
}

void TestProjectWindow::emptyProjectLeavesTheModuleEntriesOff() {
    ProjectWindow w(QStringLiteral("empty.sql"));
    QCOMPARE(w.window->windowTitle(), QStringLiteral("WINDOW 3  Progetto : Casa    moduli presenti  0"));
    QCOMPARE(w.control<QComboBox>("Combo1")->count(), 0);
    test::click(w.control("Image1_1"));
    QVERIFY(!w.control("Frame3")->isVisible());
    test::click(w.control("Image1_4"));
    QCOMPARE(w.navigator.calls, (QStringList{"closeReportWindow", "closeReportWindow"}));
    test::click(w.control("Image1_0"));
    QVERIFY(w.control("Frame2")->isVisible());
    test::saveScreenshot(*w.window, QStringLiteral("project_window_empty"));
}

void TestProjectWindow::serialCodeOpensTheEditorAndUnloadsTheWindow() {
    ProjectWindow w;
    QString codeAtOpening;
    w.navigator.onModuleEditor = [&] { codeAtOpening = w.state.module.CODICE_MODULO; };
    w.typeSerial(serial(QStringLiteral("00A015")).toLower());
    QCOMPARE(w.control<QLineEdit>("Text3")->text(), serial(QStringLiteral("00A015")));
    test::saveScreenshot(*w.window, QStringLiteral("project_window_serial"));
    w.clock.advance(ModuleEntry::editorDelayMs - 1);
    QVERIFY(w.navigator.calls.endsWith(QStringLiteral("closeReportWindow")));
    w.clock.advance(1);
    QVERIFY(w.navigator.calls.endsWith(QStringLiteral("showModuleEditor")));
    QCOMPARE(codeAtOpening, QStringLiteral("00A015"));
    QCOMPARE(w.state.moduleEntry.TIPO_MODULO, QStringLiteral("15"));
    QTRY_VERIFY(w.window.isNull());
    QCOMPARE(w.state.session.USCITA_PERMESSA, QStringLiteral("SI"));
}

void TestProjectWindow::wrongSerialIsRefusedUntilTheServiceModeIsOn() {
    ProjectWindow w;
    QString wrong = serial(QStringLiteral("00A015"));
    wrong[7] = wrong.at(7) == u'0' ? u'1' : u'0';
    w.typeSerial(wrong);
    QCOMPARE(w.dialogs.shownTexts(), QStringList{"Codice inserito non corretto"});
    QVERIFY(w.control<QLineEdit>("Text3")->text().isEmpty());
    w.clock.advance(1000);
    QVERIFY(!w.navigator.calls.contains(QStringLiteral("showModuleEditor")));

    auto* area = w.control<QLabel>("Label25");
    for (int i = 0; i < 5; ++i) {
        QTest::mouseDClick(area, Qt::LeftButton);
        w.clock.advance(500);
    }
    QCOMPARE(area->text(), QStringLiteral("******************"));
    QCOMPARE(w.state.serviceMode.CONTROLLO_CODICE, QStringLiteral("NO"));
    test::saveScreenshot(*w.window, QStringLiteral("project_window_service_mode"));
    w.clock.advance(2000);
    QVERIFY(area->text().isEmpty());

    QTest::keyClicks(w.control<QLineEdit>("Text3"), wrong);
    w.clock.advance(ModuleEntry::editorDelayMs);
    QVERIFY(w.navigator.calls.endsWith(QStringLiteral("showModuleEditor")));
    QCOMPARE(w.dialogs.shown().size(), 1);
}

void TestProjectWindow::serialBoxTakesHexadecimalOnlyAndStopsAtEight() {
    ProjectWindow w;
    w.typeSerial(QStringLiteral("0g7x-A"));
    auto* box = w.control<QLineEdit>("Text3");
    QCOMPARE(box->text(), QStringLiteral("07A"));
    // A code whose address a module of another type uses: refused, the box is emptied at the tick.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    const QString taken = serial(QStringLiteral("000716"));
    QTest::keyClicks(box, taken);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("9"));
    QCOMPARE(box->text(), taken);
    w.clock.advance(ModuleEntry::editorDelayMs);
    QCOMPARE(w.dialogs.shownTexts(), QStringList{"Codice già in uso in questo progetto"});
    QVERIFY(box->text().isEmpty());
    QVERIFY(!w.window.isNull() && w.window->isVisible());
}

void TestProjectWindow::databaseFailureIsShownAndTheWindowStays() {
    ProjectWindow w;
    QVERIFY(w.dialogs.shown().isEmpty());
    {
        // The file changes under the open project: its table of points is no longer there.
        ProjectDatabase other;
        other.open(w.state.project.PERCORSO_PROGETTO);
        other.execute("ALTER TABLE nick RENAME TO altro");
    }
    // Opening the lists panel reads the points: the error is shown and the panel stays usable.
    test::click(w.control("Image1_1"));
    QCOMPARE(w.dialogs.shown().size(), 1);
    QVERIFY(w.control("Frame3")->isVisible());
    w.navigator.calls.clear();
    auto* modules = w.control<QComboBox>("Combo1");
    test::chooseEntry(modules, 0);
    w.clock.advance(ModuleEntry::editorDelayMs);
    QCOMPARE(w.dialogs.shown().size(), 2);
    for (const QString& shown : w.dialogs.shownTexts()) {
        QVERIFY2(shown.contains("nick"), qPrintable(shown));
    }

    w.window->CERCA_MODULI();
    QCOMPARE(w.dialogs.shown().size(), 3);
    QVERIFY(w.window->isVisible());
    QVERIFY2(w.navigator.calls.isEmpty(), qPrintable(w.navigator.calls.join(',')));
}

void TestProjectWindow::pointListShowsAModuleAddedAfterLoad() {
    // The lists panel opened after the module was added, and the panel already open when it was.
    for (const bool panelOpenFirst : {false, true}) {
        ProjectWindow w;
        if (panelOpenFirst) {
            test::click(w.control("Image1_1"));
        }
        w.database.execute("INSERT INTO nick (ID, codice, campo, numero_filo, nick, note, nick_numerico, modo, "
                           "tipologia, riserva) SELECT max(ID) + 1, '00A011', '1', '1', 'Luce garage', 'Garage', "
                           "99, '', 'RELE', '' FROM nick");
        w.window->CERCA_MODULI();
        if (!panelOpenFirst) {
            test::click(w.control("Image1_1"));
        }
        auto* points = w.control<QComboBox>("Combo2");
        const int garage = points->findText(QStringLiteral("00A011/1   Luce garage"));
        QVERIFY2(garage >= 0, panelOpenFirst ? "panel open first" : "panel opened after");
        QCOMPARE(points->itemData(garage).toLongLong(), 0x100A011LL);
        QVERIFY(points->findText(QStringLiteral("000411/1   Rele cucina ingresso")) >= 0);
        QCOMPARE(points->currentIndex(), -1);
        QCOMPARE(points->currentText(), QStringLiteral("Seleziona un nome"));
        QVERIFY(w.control<QComboBox>("Combo1")->findText(QStringLiteral("00A011  Garage")) >= 0);
    }
}

void TestProjectWindow::listsChooseAModule() {
    ProjectWindow w;
    test::click(w.control("Image1_1"));
    auto* modules = w.control<QComboBox>("Combo1");
    const int display = modules->findText(QStringLiteral("00181E  Display ingresso"));
    QVERIFY(display >= 0);

    w.state.moduleEntry.CONFRONTO_IN_CORSO = true;
    test::chooseEntry(modules, display);
    w.clock.advance(1000);
    QVERIFY(!w.navigator.calls.contains(QStringLiteral("showSerialOutputEditor")));
    w.state.moduleEntry.CONFRONTO_IN_CORSO = false;

    auto* points = w.control<QComboBox>("Combo2");
    test::chooseEntry(points, 0); // the first entry is a group header
    QCOMPARE(points->currentIndex(), -1);
    QCOMPARE(points->currentText(), QStringLiteral("Seleziona un nome"));
    w.clock.advance(1000);
    QVERIFY(w.window->isVisible());

    // Typing into a list's edit field puts the prompt back, and says how the list is chosen from.
    QTest::keyClicks(modules->lineEdit(), QStringLiteral("xy"));
    QCOMPARE(modules->currentText(), QStringLiteral("Seleziona n°"));
    QCOMPARE(test::refusalTip(w.window), ownText(OwnText::ChooseFromTheList, Language::Italian));

    test::chooseEntry(modules, display);
    w.clock.advance(ModuleEntry::editorDelayMs);
    QVERIFY(w.navigator.calls.endsWith(QStringLiteral("showSerialOutputEditor")));
    QCOMPARE(w.state.module.CODICE_MODULO, QStringLiteral("00181E"));
    QTRY_VERIFY(w.window.isNull());
}

// A click on the prompt of a module list opens it, as a click on its arrow does; Escape closes it
// and the arrow keys choose.
void TestProjectWindow::listsOpenFromTheirTextAndChooseByKeys() {
    ProjectWindow w;
    test::click(w.control("Image1_1"));
    for (const char* name : {"Combo2", "Combo1"}) {
        auto* list = w.control<QComboBox>(name);
        test::click(list->lineEdit());
        QTRY_VERIFY(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_Escape);
        QTRY_VERIFY(!list->view()->isVisible());
    }
    auto* modules = w.control<QComboBox>("Combo1");
    modules->setFocus(Qt::TabFocusReason);
    QTest::keyClick(modules, Qt::Key_Down);
    QCOMPARE(modules->currentIndex(), 0);
    w.clock.advance(ModuleEntry::editorDelayMs);
    QCOMPARE(w.state.module.CODICE_MODULO, modules->itemText(0).left(6));
}

// Escape leaves the serial-code panel (its code half typed is dropped) and the module lists, and the
// keyboard is back on the entry that opened them. The module lists and the utility panel take the
// keyboard when they open, as the serial-code box does.
void TestProjectWindow::escapeClosesTheEntryPanels() {
    ProjectWindow w;
    const FocusReturn focusReturn;
    test::backInFront(w.window);
    w.typeSerial(QStringLiteral("0A0B"));
    QTest::keyClick(w.control("Text3"), Qt::Key_Escape);
    QVERIFY(!w.control("Frame2")->isVisible());
    QVERIFY(w.control<QLineEdit>("Text3")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), w.control("Image1_0"));

    QTest::keyClick(w.control("Image1_0"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.control("Image1_1"));
    QTest::keyClick(w.control("Image1_1"), Qt::Key_Return);
    auto* modules = w.control<QComboBox>("Combo1");
    QVERIFY(modules->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == modules);
    // The prompt is not offered as a text to replace.
    QTRY_COMPARE(modules->lineEdit()->cursorPosition(), 0);
    QVERIFY(!modules->lineEdit()->hasSelectedText());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w.control("Frame3")->isVisible());
    QVERIFY(w.window->isVisible());
    QCOMPARE(QApplication::focusWidget(), w.control("Image1_1"));

    test::click(w.control("Image1_3"));
    QVERIFY(w.control("Frame4")->isVisible());
    QCOMPARE(QApplication::focusWidget(), w.control("Image1_6"));
}

// A serial code half typed, then the module lists opened and left by Escape: the code waits in its
// panel, which shows it again with the keyboard, and the next characters carry on from it.
void TestProjectWindow::escapeOnTheModuleListsKeepsTheSerialCodeHalfTyped() {
    ProjectWindow w;
    test::backInFront(w.window);
    w.typeSerial(QStringLiteral("0A0B"));
    test::click(w.control("Image1_1"));
    QVERIFY(w.control("Frame3")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w.control("Frame3")->isVisible());
    test::click(w.control("Image1_0"));
    auto* serialBox = w.control<QLineEdit>("Text3");
    QCOMPARE(serialBox->text(), QStringLiteral("0A0B"));
    QCOMPARE(QApplication::focusWidget(), serialBox);
    QTest::keyClicks(serialBox, QStringLiteral("05"));
    QCOMPARE(serialBox->text(), QStringLiteral("0A0B05"));
}

void TestProjectWindow::menuRefusedDuringProgrammingAndBackToTheStart() {
    ProjectWindow w;
    test::click(w.control("Image1_0"));
    QVERIFY(w.control("Frame2")->isVisible());
    w.state.programmingRun.PROGRAMMAZIONE_IN_CORSO = QStringLiteral("IN CORSO");
    w.navigator.calls.clear();
    for (int entry = 0; entry < 16; ++entry) {
        test::click(w.control(qPrintable(QStringLiteral("Image1_%1").arg(entry))));
    }
    QVERIFY(w.navigator.calls.isEmpty());
    QVERIFY(!w.control("Frame2")->isVisible());
    QVERIFY(w.window->isVisible());

    w.state.programmingRun.PROGRAMMAZIONE_IN_CORSO.clear();
    w.navigator.onConnectionDialog = [&] {
        w.state.bus.PORTA_COM = 1;
        w.state.bus.STATO_LINEA = QStringLiteral("ON_LINE  su comm   1");
    };
    test::click(w.control("Image1_3"));
    test::click(w.control("Image1_11"));
    QCOMPARE(w.text("Label11"), QStringLiteral("ON_LINE  su comm   1"));
    QCOMPARE(w.text("Label23"), QStringLiteral("ON_LINE  su comm   1"));

    test::click(w.control("Image1_5"));
    QVERIFY(w.navigator.calls.endsWith(QStringLiteral("showStartWindow")));
    QTRY_VERIFY(w.window.isNull());
    QCOMPARE(w.state.session.USCITA_PERMESSA, QStringLiteral("SI"));
}

void TestProjectWindow::helpAndHover() {
    ProjectWindow w;
    auto* help = w.control("Frame1");
    test::hover(w.control("Image1_0"));
    QVERIFY(!help->isVisible());
    test::click(w.control("Image13"));
    QCOMPARE(w.window->findChild<HelpMarker*>()->shapeColour(), QColor(0xff, 0xff, 0x00));
    test::hover(w.control("Image1_0"));
    QVERIFY(help->isVisible());
    QVERIFY(w.text("Label10").startsWith(QStringLiteral("Premendo questo pulsante")));
    test::hover(w.control("Image4"));
    QCOMPARE(w.text("Label10"), QStringLiteral("Seleziona uno dei bottoni a sinistra"));
    test::click(w.control("Image13"));
    QVERIFY(!help->isVisible());
    // The utility entries explain themselves with help off; the clone entry hides the panel.
    test::click(w.control("Image1_3"));
    test::hover(w.control("Image1_6"));
    QVERIFY(help->isVisible());
    QVERIFY(!w.text("Label10").isEmpty());
    test::hover(w.control("Image1_15"));
    QVERIFY(!help->isVisible());
    QVERIFY(!w.window->close());
}

void TestProjectWindow::notAProjectGoesBackToTheStartWindow() {
    test::ShellHarness h;
    h.state.project.NOME_PROGETTO = QStringLiteral("Testo");
    h.state.project.PERCORSO_PROGETTO = h.folder.filePath("Testo.mdb");
    QFile file(h.state.project.PERCORSO_PROGETTO);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("just some text, not a database");
    file.close();
    WindowBus bus{h};
    QPointer<Form3> window = bus.projectWindow();
    window->show();
    QCOMPARE(h.dialogs.shown().size(), 1);
    QTRY_VERIFY(window.isNull());
    QCOMPARE(h.navigator.calls, QStringList{"showStartWindow"});
    QVERIFY(h.state.project.DATABASE_APERTO.isEmpty());
}

void TestProjectWindow::aDamagedProjectIsRefusedInTheUsersLanguage_data() {
    QTest::addColumn<QString>("languageCode");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("details");
    QTest::newRow("Italian") << "" << "Il file %1 non è un progetto valido. Il file non è stato modificato."
                             << "Il file è danneggiato o non è un database."
                             << "Dettagli tecnici: ";
    QTest::newRow("German") << "TED" << "Die Datei %1 ist kein gültiges Projekt. Die Datei wurde nicht verändert."
                            << "Die Datei ist beschädigt oder keine Datenbank."
                            << "Technische Details: ";
}

// A project whose header and size are sound but whose table of tables is not: SQLite refuses to read
// it, and the user is told so in the program's words and language, SQLite's words only as the detail.
void TestProjectWindow::aDamagedProjectIsRefusedInTheUsersLanguage() {
    QFETCH(QString, languageCode);
    QFETCH(QString, refusal);
    QFETCH(QString, reason);
    QFETCH(QString, details);
    test::ShellHarness h;
    h.state.interface.LINGUA = languageCode;
    // The database speaks the interface's language, as the program sets it up.
    h.database.setMessageLanguage(&h.state.interface);
    h.state.project.NOME_PROGETTO = QStringLiteral("Casa");
    h.state.project.PERCORSO_PROGETTO = h.folder.filePath("Casa.MRB");
    test::buildProjectFromFixture(h.state.project.PERCORSO_PROGETTO, "every_module_type.sql");
    {
        QFile file(h.state.project.PERCORSO_PROGETTO);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray header = file.read(100);
        const int pageSize = (quint8(header.at(16)) << 8) | quint8(header.at(17));
        file.write(QByteArray(pageSize - 100, '\x7f'));
    }
    WindowBus bus{h};
    QPointer<Form3> window = bus.projectWindow();
    // A failed check must not leave the window to unload itself after the harness is gone.
    const auto unload = qScopeGuard([&] { delete window.data(); });
    window->show();
    QCOMPARE(h.dialogs.shownTexts().size(), 1);
    const QStringList lines = h.dialogs.shownTexts().first().split(u'\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), refusal.arg(QDir::toNativeSeparators(h.state.project.PERCORSO_PROGETTO)));
    QCOMPARE(lines.at(1), reason);
    QVERIFY2(lines.at(2).startsWith(details), qPrintable(lines.at(2)));
    QTRY_VERIFY(window.isNull());
    QCOMPARE(h.navigator.calls, QStringList{"showStartWindow"});
}

// A project that passed its check when it was last opened and was damaged since, its size, header
// and time unchanged: the check is not run again, and the window's first reading fails. The project
// is not opened, and its file is left as it is.
void TestProjectWindow::aProjectThatFailsItsFirstReadingIsNotOpened() {
    test::ShellHarness h;
    h.state.project.NOME_PROGETTO = QStringLiteral("Casa");
    const QString path = h.folder.filePath("Casa.MRB");
    h.state.project.PERCORSO_PROGETTO = path;
    test::buildProjectFromFixture(path, "every_module_type.sql");
    // Saved an hour ago, then opened and checked.
    const QDateTime saved = QDateTime::currentDateTime().addSecs(-3600);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(saved, QFileDevice::FileModificationTime));
    }
    QCOMPARE(APRI_DATABASE_NICK(h.database, h.state.project), QString());
    const qint64 pointsPage =
        h.database.query("SELECT rootpage FROM sqlite_master WHERE name = 'nick'").first().integer("rootpage");
    h.database.close();
    QCOMPARE(QFileInfo(path).lastModified(), saved);
    QByteArray damaged;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray header = file.read(100);
        const int pageSize = (quint8(header.at(16)) << 8) | quint8(header.at(17));
        QVERIFY(file.seek((pointsPage - 1) * pageSize));
        file.write(QByteArray(pageSize, '\0'));
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(saved, QFileDevice::FileModificationTime));
        QVERIFY(file.seek(0));
        damaged = file.readAll();
    }

    WindowBus bus{h};
    QPointer<Form3> window = bus.projectWindow();
    const auto unload = qScopeGuard([&] { delete window.data(); });
    window->show();
    QVERIFY(!h.dialogs.shownTexts().isEmpty());
    QVERIFY2(h.dialogs.shownTexts().first().startsWith("Il progetto non è stato letto"),
             qPrintable(h.dialogs.shownTexts().first()));
    QTRY_VERIFY(window.isNull());
    QCOMPARE(h.navigator.calls, QStringList{"showStartWindow"});
    QVERIFY(h.state.project.DATABASE_APERTO.isEmpty());
    QVERIFY(!h.database.isOpen());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), damaged);
    QVERIFY(!QFileInfo::exists(path + "-wal"));
}

void TestProjectWindow::fullScreenScalesTheControlsOnce() {
    test::ShellHarness h;
    h.state.project.NOME_PROGETTO = QStringLiteral("Casa");
    h.state.project.PERCORSO_PROGETTO = h.folder.filePath("Casa.MRB");
    test::buildProjectFromFixture(h.state.project.PERCORSO_PROGETTO, QStringLiteral("every_module_type.sql"));
    h.state.display.SCHERMO_INTERO = true;
    h.state.display.SCALA_X = 125;
    h.state.display.SCALA_Y = 133;
    WindowBus bus{h};
    std::unique_ptr<Form3> owned(bus.projectWindow());
    Form3& window = *owned;
    auto* serialPanel = window.findChild<QWidget*>("Frame2");
    const QRect design = serialPanel->geometry();
    const QSize designSize = window.size();
    window.show();
    // The run's factors, or less where the window would reach past the screen's work area.
    const QSize room = maximisedContents(window).size();
    const qint32 scaleX = fittedScale(125, room.width(), designSize.width());
    const qint32 scaleY = fittedScale(133, room.height(), designSize.height());
    const ControlGeometry expected =
        scaleControl({design.x(), design.y(), design.width(), design.height(), 0}, scaleX, scaleY);
    const QRect scaled(expected.left, expected.top, expected.width, expected.height);
    QCOMPARE(serialPanel->geometry(), scaled);
    window.hide();
    window.show();
    QCOMPARE(serialPanel->geometry(), scaled);
    test::click(window.findChild<QWidget*>("Image1_3"));
    test::saveScreenshot(window, QStringLiteral("project_window_full_screen"));
}

void TestProjectWindow::optoCodeToggleFollowsWhatWasSent() {
    ProjectWindow w;
    auto* opto = w.control<QPushButton>("Command1");
    // Off line nothing can be sent: the toggle stays up.
    test::click(opto);
    QVERIFY(!opto->isChecked());
    QVERIFY(w.transport.writes().isEmpty());

    w.catalogue.addDevicePath(QStringLiteral("/dev/ttyFAKE"));
    w.link.setPortNumber(1);
    QVERIFY(w.link.open());
    test::click(opto);
    QVERIFY(opto->isChecked());
    w.clock.advance(100);
    test::click(opto);
    QVERIFY(!opto->isChecked());
    QStringList sent;
    for (const test::FakeTransport::Write& write : w.transport.writes()) {
        sent.append(QString::fromLatin1(write.bytes.chopped(1)));
    }
    QCOMPARE(sent, (QStringList{"(3D6000000FC]", "(406000000FF]", "(3F6000000FE]"}));
}

void TestProjectWindow::scanFindsModulesAndInsertsTheMissingOnesOneByOne() {
    ProjectWindow w;
    // Off line, and the connection window closed without connecting: only the status is shown again.
    w.navigator.onConnectionDialog = [&w] { w.state.bus.STATO_LINEA = QStringLiteral("OFF_LINE "); };
    test::click(w.control("Image1_3"));
    test::click(w.control("Image1_12"));
    QCOMPARE(w.navigator.calls.count(QStringLiteral("showConnectionDialog")), 1);
    QVERIFY(!w.control("Frame5")->isVisible());
    QVERIFY(w.transport.writes().isEmpty());

    // Connected: modules answer from 0001 (in the project), 0020 and 0022 (not in it).
    w.navigator.onConnectionDialog = {};
    w.onLineWith({{"0001", "05"}, {"0020", "15"}, {"0022", "12"}});
    QStringList editorCodes;
    w.navigator.onModuleEditor = [&] {
        if (editorCodes.isEmpty()) {
            test::saveScreenshot(*w.window, QStringLiteral("scan-panel-both-lists"));
        }
        editorCodes.append(w.state.module.CODICE_MODULO);
    };
    w.dialogs.queueAnswer(DialogService::Answer::Yes); // insert them
    w.dialogs.queueAnswer(DialogService::Answer::No);  // do not stop after the first
    w.scan.setLastAddress(0x22);
    test::click(w.control("Image1_12"));
    QVERIFY(w.control("Frame5")->isVisible());
    QCOMPARE(w.text("Label33"), QStringLiteral("SOSPENDI SCANSIONE"));
    QCOMPARE(w.text("Label9"), QStringLiteral("SCANSIONE  IN  CORSO . . . . . . . "));
    w.clock.advance(BusScan::firstTickMs + 0x1F * 350 + 150);
    QCOMPARE(w.control<QProgressBar>("ProgressBar7")->value(), 0x20);
    test::saveScreenshot(*w.window, QStringLiteral("scan-panel-during-sweep"));
    w.clock.runUntilIdle();

    auto* found = w.control<QListWidget>("List1");
    auto* missing = w.control<QListWidget>("List2");
    QCOMPARE(listTexts(*found), (QStringList{"000105", "002015", "002212"}));
    QCOMPARE(listTexts(*missing), (QStringList{"002015", "002212"}));
    QCOMPARE(w.dialogs.shownTexts(), (QStringList{"RILEVATI MODULI NON INSERITI NEL PROGETTO\r\nVUOI INSERIRLI ?",
                                                   "VUOI SOSPENDERE L'INSERIMENTO ?"}));
    // Enter or Escape at the question to insert inserts nothing; at the question to suspend, suspends.
    QCOMPARE(w.dialogs.shown().first().safeAnswer, DialogService::Answer::No);
    QCOMPARE(w.dialogs.shown().last().safeAnswer, DialogService::Answer::Yes);
    QCOMPARE(editorCodes, (QStringList{"002015", "002212"}));
    QCOMPARE(w.text("Label33"), QStringLiteral("SCANSIONE IMPIANTO"));
    QCOMPARE(w.text("Label9"), QStringLiteral("SCANSIONE  TERMINATA"));
    QVERIFY(!w.control("Frame5")->isVisible());
    QVERIFY(w.transport.writes().last().bytes.startsWith(SystemFrame::end));
}

// While the sweep runs, a click on a list's caption gives that list the keyboard, from the scan entry
// clicked before: the arrow keys typed next move through the modules found, not on the entry.
void TestProjectWindow::theScanListsCaptionsGiveThemTheKeyboard() {
    const TextBoxGuard guard;
    ProjectWindow w;
    test::backInFront(w.window);
    w.onLineWith({{"0001", "05"}, {"0002", "15"}});
    w.scan.setLastAddress(0x22);
    test::click(w.control("Image1_3"));
    test::click(w.control("Image1_12"));
    w.clock.advance(BusScan::firstTickMs + 0x08 * 350);
    auto* found = w.control<QListWidget>("List1");
    QCOMPARE(listTexts(*found), (QStringList{"000105", "000215"}));
    QCOMPARE(QApplication::focusWidget(), w.control("Image1_12"));

    QTest::mouseClick(w.control("foundCaption"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), found);
    QTest::keyClick(found, Qt::Key_Up);
    QCOMPARE(found->currentRow(), 0);
    QTest::mouseClick(w.control("missingCaption"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.control("List2"));
    w.dialogs.queueAnswer(DialogService::Answer::No);
    w.clock.runUntilIdle();
}

void TestProjectWindow::theScansEndHandsTheKeyboardToTheUtilityEntry_data() {
    QTest::addColumn<QString>("keyboardIn");
    QTest::newRow("the scan entry") << "Image1_12";
    QTest::newRow("a list of the scan") << "List1";
}

// The scan ends and its panel closes, the utility panel with it: the keyboard, on the scan entry or in
// a list of the scan, goes to the entry that opens the utility panel, not on to "Monitor" at the
// foot of the window, which the Space typed next would press.
void TestProjectWindow::theScansEndHandsTheKeyboardToTheUtilityEntry() {
    QFETCH(QString, keyboardIn);
    const FocusReturn focusReturn;
    ProjectWindow w;
    test::backInFront(w.window);
    w.onLineWith({{"0001", "05"}});
    w.scan.setLastAddress(0x08);
    test::click(w.control("Image1_3"));
    test::click(w.control("Image1_12"));
    w.clock.advance(BusScan::firstTickMs + 0x02 * 350);
    test::click(w.control(qPrintable(keyboardIn)));
    w.clock.runUntilIdle();
    QVERIFY(!w.control("Frame5")->isVisible());
    QCOMPARE(QApplication::focusWidget(), w.control("Image1_3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!w.navigator.calls.contains(QStringLiteral("showLineMonitor")));
    QVERIFY(w.control("Frame4")->isVisible());
}

void TestProjectWindow::scanStoppedByTheUserAndRefusedProgramming() {
    ProjectWindow w;
    w.onLineWith({});
    test::click(w.control("Image1_3"));
    test::click(w.control("Image1_12"));
    w.clock.advance(BusScan::firstTickMs + 39 * 350 + 150);
    QCOMPARE(w.state.bus.INDIRIZZO_SCANSIONE, 40);

    // The programming entry waits for the scan to end.
    test::click(w.control("Image1_4"));
    QVERIFY(!w.navigator.calls.contains(QStringLiteral("showProgrammingWindow")));
    QVERIFY(w.dialogs.shownTexts().last().startsWith(QStringLiteral("SCANSIONE IMPIANTO IN CORSO")));

    // Stopped by the entry: no end frame, nothing found, no question, the panel goes.
    const qsizetype dialogsShown = w.dialogs.shown().size();
    test::click(w.control("Image1_3"));
    test::click(w.control("Image1_12"));
    QVERIFY(!w.scan.active());
    QVERIFY(!w.transport.writes().last().bytes.contains("AA]"));
    QCOMPARE(w.dialogs.shown().size(), dialogsShown);
    QVERIFY(!w.control("Frame5")->isVisible());
    test::click(w.control("Image1_4"));
    QVERIFY(w.navigator.calls.contains(QStringLiteral("showProgrammingWindow")));
}

// The scan panel lies where the help panel shows: while the scan runs and its result is asked
// about, no help shows through it, whatever the pointer passes over; the panel's lists fit.
void TestProjectWindow::scanPanelKeepsTheHelpAway() {
    ProjectWindow w;
    auto* help = w.control("Frame1");
    test::click(w.control("Image13"));
    test::hover(w.control("Image1_0"));
    QVERIFY(help->isVisible());

    bool helpHiddenAtTheQuestion = false;
    QStringList faultsAtTheQuestion;
    w.navigator.onModuleEditor = [&] {
        if (w.text("Label9") == QStringLiteral("SCANSIONE  TERMINATA") && w.control("Frame5")->isVisible()) {
            test::hover(w.control("Image1_0"));
            helpHiddenAtTheQuestion = !help->isVisible();
            // The panel's own faults and the controls it would cover.
            faultsAtTheQuestion = test::layoutFaults(*w.window).filter(QStringLiteral("Frame5"));
            test::saveScreenshot(*w.window, QStringLiteral("scan-panel-over-help"));
        }
    };
    w.dialogs.queueAnswer(DialogService::Answer::Yes); // insert them
    w.dialogs.queueAnswer(DialogService::Answer::Yes); // and stop after the first
    w.onLineWith({{"0020", "15"}});
    w.scan.setLastAddress(0x22);
    test::click(w.control("Image1_3"));
    test::click(w.control("Image1_12"));
    QVERIFY(w.control("Frame5")->isVisible());
    QVERIFY(!help->isVisible());
    const QStringList faultsDuringTheSweep = test::layoutFaults(*w.window).filter(QStringLiteral("Frame5"));
    QVERIFY2(faultsDuringTheSweep.isEmpty(), qPrintable(faultsDuringTheSweep.join(u'\n')));
    // The utility entries explain themselves even with help off: not over the scan.
    for (const char* entry : {"Image1_12", "Image1_0"}) {
        test::hover(w.control(entry));
        QVERIFY2(!help->isVisible(), entry);
    }
    w.clock.runUntilIdle();
    QVERIFY(helpHiddenAtTheQuestion);
    QVERIFY2(faultsAtTheQuestion.isEmpty(), qPrintable(faultsAtTheQuestion.join(u'\n')));
    QVERIFY(!w.control("Frame5")->isVisible());
}

void TestProjectWindow::aProjectThatCannotBeWrittenOpensWithANotice() {
    if (geteuid() == 0) {
        QSKIP("file permissions do not stop the superuser from writing");
    }
    test::ShellHarness shell;
    const QString folder = shell.folder.filePath("sola_lettura");
    QVERIFY(QDir().mkpath(folder));
    shell.state.project.NOME_PROGETTO = QStringLiteral("Casa");
    shell.state.project.PERCORSO_PROGETTO = folder + "/Casa.MRB";
    test::buildProjectFromFixture(shell.state.project.PERCORSO_PROGETTO, "every_module_type.sql");
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    WindowBus bus{shell};
    std::unique_ptr<Form3> owned(bus.projectWindow());
    Form3& window = *owned;
    window.show();
    QVERIFY(shell.database.isReadOnly());
    QCOMPARE(shell.dialogs.shownTexts().size(), 1);
    QVERIFY2(shell.dialogs.shownTexts().first().contains("è in sola lettura"), qPrintable(shell.dialogs.shownTexts().first()));
    QVERIFY(window.findChild<QComboBox*>("Combo1")->count() > 0);
}

void TestProjectWindow::aProjectOpenInAnotherCopyOpensReadOnlyWithANotice() {
    test::ShellHarness shell;
    shell.state.interface.LINGUA = QStringLiteral("SPA");
    shell.state.project.NOME_PROGETTO = QStringLiteral("Casa");
    shell.state.project.PERCORSO_PROGETTO = shell.folder.filePath("Casa.MRB");
    test::buildProjectFromFixture(shell.state.project.PERCORSO_PROGETTO, "every_module_type.sql");
    const test::ProjectOpenInAnotherProcess otherCopy(shell.state.project.PERCORSO_PROGETTO);
    QVERIFY(otherCopy.isOpen());
    WindowBus bus{shell};
    std::unique_ptr<Form3> owned(bus.projectWindow());
    Form3& window = *owned;
    window.show();
    QVERIFY(shell.database.isReadOnly());
    QCOMPARE(shell.dialogs.shownTexts().size(), 1);
    QVERIFY2(shell.dialogs.shownTexts().first().startsWith("El proyecto " + shell.state.project.PERCORSO_PROGETTO +
                                                           " ya está abierto en otra copia del programa."),
             qPrintable(shell.dialogs.shownTexts().first()));
    QVERIFY(window.findChild<QComboBox*>("Combo1")->count() > 0);
    // The window says so as long as it is shown, as the editors do.
    test::verifyViewingOnlyNotice(window, shell.dialogs.shownTexts().first());
    test::saveScreenshot(window, QStringLiteral("project_window_viewing_only"));
}

void TestProjectWindow::scanInsertionOnAFailingProject_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message");
    // A project that cannot be written is said to be so instead of the question to insert.
    QTest::newRow("read-only project") << true << QString() << "è in sola lettura";
    // The first insertion fails: its reason is shown and the next modules are not tried.
    QTest::newRow("module table gone") << false << "ALTER TABLE nick RENAME TO altro" << "nick";
}

void TestProjectWindow::scanInsertionOnAFailingProject() {
    QFETCH(bool, readOnly);
    QFETCH(QString, failure);
    QFETCH(QString, message);
    ProjectWindow w(QStringLiteral("every_module_type.sql"), readOnly);
    QVERIFY2(w.dialogs.shown().isEmpty(), qPrintable(w.dialogs.shownTexts().join(u'|')));
    const QString path = w.state.project.PERCORSO_PROGETTO;
    if (!failure.isEmpty()) {
        ProjectDatabase other;
        other.open(path);
        other.execute(failure);
    }
    const QByteArray before = test::projectRowHash(path);
    QStringList editorCodes;
    w.navigator.onModuleEditor = [&] { editorCodes.append(w.state.module.CODICE_MODULO); };
    w.dialogs.queueAnswer(DialogService::Answer::Yes); // insert them, when asked
    w.scanFindingTwoNewModules();

    QCOMPARE(listTexts(*w.control<QListWidget>("List2")), (QStringList{"002015", "002212"}));
    const QStringList shown = w.dialogs.shownTexts();
    QVERIFY2(editorCodes.isEmpty(), qPrintable(shown.join(u'|')));
    QVERIFY2(!shown.contains("VUOI SOSPENDERE L'INSERIMENTO ?"), qPrintable(shown.join(u'|')));
    QVERIFY2(shown.last().contains(message), qPrintable(shown.join(u'|')));
    QCOMPARE(test::projectRowHash(path), before);
    // The window is still there and answers: the scan panel went, the menu opens the code entry.
    QVERIFY(w.window->isVisible());
    QVERIFY(!w.control("Frame5")->isVisible());
    QCOMPARE(w.text("Label33"), QStringLiteral("SCANSIONE IMPIANTO"));
    test::click(w.control("Image1_0"));
    QVERIFY(w.control("Text3")->isVisible());
}

QTEST_MAIN(TestProjectWindow)
#include "tst_project_window.moc"
