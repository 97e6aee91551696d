/*
 * Drives the start window, Form1, through a harness of fakes and checks what each load, click,
 * hover and key does to the shared program state, the navigator's recorded calls, the dialogs
 * shown and the bytes written to a fake transport. Harness builds one ProgramState and hands parts
 * of it to the texts, the bus link, the bus tests and the window's services, so what one window
 * leaves in that state is what the next load from the same harness finds. FakePort writes its
 * closing into the navigator's call list, so a single list shows whether the port closed before or
 * after a navigation. The helpers find children by object name, and settle flushes deferred
 * deletes so that a QPointer turns null once a window has unloaded itself. A test deletes its
 * window itself unless the window has already unloaded.
 */
#include "bus/line_status.h"
#include "bus/bus_link.h"
#include "bus/bus_test_requests.h"
#include "bus/frame.h"
#include "bus/port_catalogue.h"
#include "bus/port_search_marker.h"
#include "common/own_texts.h"
#include "common/serial_port_control.h"
#include "common/state/program_state.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/shape_control.h"
#include "common/ui/text_box_guard.h"
#include "shell/start_rules.h"
#include "common/ui/picture_button.h"
#include "shell/ui/start_window.h"
#include "store/project_database.h"
#include "support/fake_transport.h"
#include "support/recording_navigator.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/virtual_clock.h"
#include "texts/interface_texts.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>

using namespace quendel;

namespace {

// The serial port: open or not, and its closing recorded among the navigator's calls so that tests
// see the order of the two.
class FakePort final : public SerialPortControl {
public:
    // Holds a reference to the log, not a copy, so the list must outlive the port; in Harness the
    // navigator is declared before the port, so its call list exists when the port is built.
    explicit FakePort(QStringList& log) : log_(log) {}
    bool isOpen() const override { return open; }
    // Marks the port closed and appends "closePort" to the shared log, after any navigator call
    // recorded earlier in the same list.
    void close() override {
        open = false;
        log_.append(QStringLiteral("closePort"));
    }
    // Public so that tests and navigator callbacks can open the port by hand; it starts false, so
    // a fresh harness counts as having no open port.
    bool open = false;

private:
    QStringList& log_;
};

// Members are built in declaration order, and later members take references to earlier ones:
// texts, catalogue, link, busTests and services all need state, folder or programFolder already
// built. Reordering the fields would hand them unbuilt objects.
struct Harness {
    ProgramState state;
    test::TestFolder folder;
    ProgramFolder programFolder = folder.folder();
    test::ScriptedDialogService dialogs;
    test::RecordingNavigator navigator;
    // The texts read the language from state.interface, so a flag click that changes LINGUA also
    // changes what h.texts.text(n) returns; the tests compare captions against it for that reason.
    InterfaceTexts texts{state.interface};
    // The port logs into the navigator's own call list, so closings and navigations are ordered in
    // one list.
    FakePort port{navigator.calls};
    // The service tests write to a bus link of their own, on one fake port.
    test::FakeTransport transport;
    // The first lambda lists one machine port, "/dev/ttyFAKE1"; the second answers true for every
    // name it is given.
    PortCatalogue catalogue{programFolder, [] { return QList<PortCatalogue::MachinePort>{{"/dev/ttyFAKE1", {}}}; },
                            [](const QString&) { return true; }};
    // The link shares state.bus and state.session with the window, so opening it and receiving
    // answers update the bus fields the window shows.
    BusLink link{state.bus, state.session, transport, catalogue};
    test::VirtualClock clock;
    // The bus tests run on the virtual clock, so no real time passes while a test waits for an
    // answer.
    BusTestRequests busTests{state.bus, link, clock};
    ProjectDatabase database;
    // The same services bundle goes to every window this harness loads, which is how one load's
    // choices reach the next.
    StartWindowServices services{state, texts, programFolder, dialogs, navigator, port, busTests, database};

    // Loads and shows a start window, as the program does at start and on every return.
    QPointer<Form1> load() {
        // No parent owns the window: the test deletes it, or the window deletes itself on
        // unloading, and the returned QPointer turns null in either case.
        auto* window = new Form1(services);
        window->show();
        return window;
    }

    // Must run before load(), since the tests expect the window to act on the marker file as it
    // loads.
    void writeMarker(const QByteArray& content) {
        QFile marker(folder.filePath(QString::fromLatin1(FILE_RICERCA_PORTA)));
        // On failure QVERIFY returns from this helper only; the failure is still recorded against
        // the running test.
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write(content);
    }
};

QString caption(QWidget* window, const char* name) {
    auto* label = window->findChild<QLabel*>(QLatin1String(name));
    // A missing label gives a "<no Name>" text rather than a crash, so QCOMPARE reports it as a
    // mismatch and the test goes on.
    return label != nullptr ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Unlike caption, a missing control is fatal and ends the whole run, because the callers go on to
// use the widget.
QWidget* control(QWidget* window, const QString& name) {
    QWidget* found = window->findChild<QWidget*>(name);
    if (found == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

void click(QWidget* window, const QString& name) {
    test::click(control(window, name));
}

void hover(QWidget* window, const QString& name) {
    test::hover(control(window, name));
}

// Takes the text after "color: " up to the next ';'. For a style of "background: black; color:
// #00ff00;" the start index lands just past the seven characters of "color: " and the result is
// "#00ff00".
QString styleColour(QWidget* window, const char* name) {
    const QString style = control(window, QLatin1String(name))->styleSheet();
    const qsizetype start = style.indexOf(QLatin1String("color: ")) + 7;
    return style.mid(start, style.indexOf(u';', start) - start);
}

// Lets a window that unloads itself be deleted.
void settle() {
    // Runs the posted deleteLater calls; without this a window that unloaded itself would still
    // exist, and its QPointer would stay non-null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Registers Language with the meta-type system so values of it can be held in a QVariant.
Q_DECLARE_METATYPE(Language)

class TestStartWindow : public QObject {
    Q_OBJECT
private slots:
    void firstLoadOfTheRun();
    void returnWhileConnectedKeepsTheRunsChoices();
    void languageFlagsSwitchTheCaptions_data();
    void languageFlagsSwitchTheCaptions();
    void levelChoice();
    void helpMarkerAndHoverHelp();
    void levelHelpSkipsTheAreaWrittenLast();
    void openProject_data();
    void openProject();
    void openDialogCancelledChangesNothing();
    void templatesAreNeitherOfferedNorOpened();
    void newProjectHandsOver();
    void connectAndDisconnect();
    void connectionThatFindsNoPort();
    void exitClosesThePortFirst();
    void portSearchMarkerWarning_data();
    void portSearchMarkerWarning();
    void userCannotCloseTheWindow();
    void fullScreenScalesAndSwitchesOffAgain();
    void keyboardAloneReachesAndPressesEveryEntry();
    void busTestsAskARegisterAndSendTheTextRecords();
    void busTestsRefuseAShortAddressInTheUsersLanguage();
    void theAddressTypedStaysForTheStartWindowLoadedNext();
    void aClickOnTheAnswerBoxLeavesTheAddressAlone();
    void aClickOnALevelTakesTheKeyboardFromTheAddress();
};

// The first load of a run sets the defaults: Italian texts, text index "1", level 3, help on,
// monitor suspended, the line off line, and empty service-mode and database-open flags.
void TestStartWindow::firstLoadOfTheRun() {
    Harness h;
    // These two flags are set before the load so that the test can show the load clears them.
    h.state.serviceMode.MODO_ASSISTENZA = "SI";
    h.state.project.DATABASE_APERTO = "SI";
    QPointer<Form1> window = h.load();

    QCOMPARE(h.state.interface.LINGUA, QString("ITA"));
    QCOMPARE(h.state.interface.INDICE_TESTI, QString("1"));
    QCOMPARE(h.state.interface.LIVELLO_PROGRAMMAZIONE, 3);
    QCOMPARE(h.state.interface.AIUTO_ATTIVO, 1);
    QCOMPARE(h.state.bus.MONITOR_SOSPESO, QString("SI"));
    QCOMPARE(h.state.bus.STATO_LINEA, QString("OFF_LINE "));
    QCOMPARE(h.state.serviceMode.MODO_ASSISTENZA, QString());
    QCOMPARE(h.state.project.DATABASE_APERTO, QString());

    // The design size is divided by 15 with integer division: 15350 / 15 gives 1023 and 9000 / 15
    // gives 600.
    QCOMPARE(window->size(), QSize(15350 / 15, 9000 / 15));
    QCOMPARE(caption(window, "Label1"), QString("Apri progetto "));
    QCOMPARE(caption(window, "Label2"), QString("Crea nuovo progetto "));
    QCOMPARE(caption(window, "Label9"), QString("Connetti all'impianto "));
    QCOMPARE(caption(window, "Label3"), QString("Esci dal programma "));
    QCOMPARE(caption(window, "Label7"), QString("Livello"));
    QCOMPARE(caption(window, "Label10"), h.texts.text(12));
    QCOMPARE(caption(window, "Label8"), QString("SOFTWARE DI GESTIONE SISTEMA MARBOLT"));
    QCOMPARE(caption(window, "Label4"), QString("3"));
    QCOMPARE(caption(window, "label22"), QString("OFF_LINE "));
    QVERIFY(caption(window, "Label12").startsWith("V. "));
    QVERIFY(control(window, "Frame1")->isVisible());
    QCOMPARE(window->findChild<ShapeControl*>("Shape1")->fillColour(), QColor(0xff, 0xff, 0x00));
    QVERIFY(control(window, "Label11")->isVisible());
    auto* shown = window->findChild<QLabel*>("Image1_0");
    // Equal cache keys mean Image1_0 shows the same pixmap as Image1_3, the picture of level 3.
    QCOMPARE(shown->pixmap().cacheKey(), window->findChild<QLabel*>("Image1_3")->pixmap().cacheKey());
    // Entries 0 to 2 show their unlit pictures, Image2_0 to Image2_2, and hide the lit ones,
    // Image2_3 to Image2_5.
    for (int entry = 0; entry < 3; ++entry) {
        QVERIFY(control(window, QStringLiteral("Image2_%1").arg(entry))->isVisible());
        QVERIFY(!control(window, QStringLiteral("Image2_%1").arg(entry + 3))->isVisible());
    }
    QVERIFY(h.dialogs.shown().isEmpty());
    delete window;
}

// The first window picks Spanish, level 1 and switches help off; the window loaded next, while
// connected, keeps language and level, keeps the line state given to it, offers the disconnection,
// and has help on again.
void TestStartWindow::returnWhileConnectedKeepsTheRunsChoices() {
    Harness h;
    QPointer<Form1> first = h.load();
    click(first, "Image3_1");
    click(first, "Label6_0");
    click(first, "Label5");
    delete first;

    // These two lines set the bus as a connection on port 2 would leave it, before the second
    // load.
    h.state.bus.PORTA_COM = 2;
    h.state.bus.STATO_LINEA = "ON_LINE  su comm   2";
    QPointer<Form1> window = h.load();
    QCOMPARE(h.state.interface.LINGUA, QString("SPA"));
    QCOMPARE(caption(window, "Label1"), QString("Abrir proyecto "));
    QCOMPARE(caption(window, "Label9"), QString("Disconnetti "));
    QCOMPARE(caption(window, "label22"), QString("ON_LINE  su comm   2"));
    QCOMPARE(h.state.bus.STATO_LINEA, QString("ON_LINE  su comm   2"));
    QCOMPARE(caption(window, "Label8"), QString("SOFTWARE DE GESTIÓN DEL SISTEMA MARBOLT"));
    QCOMPARE(caption(window, "Label4"), QString("1"));
    // Help is on again after this load, although Label5 switched it off in the first window.
    QCOMPARE(h.state.interface.AIUTO_ATTIVO, 1);
    QVERIFY(control(window, "Frame1")->isVisible());
    delete window;
}

// Each row gives the flag index, the language code it sets, and the open caption, off-line word
// and subtitle expected; only the French row changes the off-line word.
void TestStartWindow::languageFlagsSwitchTheCaptions_data() {
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("offLine");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("Italian") << 0 << "ITA"
                             << "Apri progetto "
                             << "OFF_LINE "
                             << "SOFTWARE DI GESTIONE SISTEMA MARBOLT";
    QTest::newRow("Spanish") << 1 << "SPA"
                             << "Abrir proyecto "
                             << "OFF_LINE "
                             << "SOFTWARE DE GESTIÓN DEL SISTEMA MARBOLT";
    QTest::newRow("French") << 2 << "FRA"
                            << "Ouvrir projet "
                            << "Déconnecté "
                            << "LOGICIEL DE GESTION DU SYSTÈME MARBOLT";
    QTest::newRow("German") << 3 << "TED"
                            << "Projekt öffnen "
                            << "OFF_LINE "
                            << "VERWALTUNGSSOFTWARE FÜR DAS MARBOLT-SYSTEM";
}

void TestStartWindow::languageFlagsSwitchTheCaptions() {
    QFETCH(int, flag);
    QFETCH(QString, code);
    QFETCH(QString, open);
    QFETCH(QString, offLine);
    QFETCH(QString, subtitle);
    Harness h;
    QPointer<Form1> window = h.load();
    // A round through French first, so the off-line word has to come back from another language.
    click(window, "Image3_2");
    // For the French row this second click stays in French; the other rows leave French here.
    click(window, QStringLiteral("Image3_%1").arg(flag));

    QCOMPARE(h.state.interface.LINGUA, code);
    QCOMPARE(caption(window, "Label1"), open);
    // These captions are compared with the texts in the chosen language, so they check placement
    // rather than wording.
    QCOMPARE(caption(window, "Label2"), h.texts.text(14));
    QCOMPARE(caption(window, "Label3"), h.texts.text(16));
    QCOMPARE(caption(window, "Label7"), h.texts.text(38));
    QCOMPARE(caption(window, "Label10"), h.texts.text(12));
    QCOMPARE(caption(window, "Label9"), h.texts.text(15));
    QCOMPARE(caption(window, "Label8"), subtitle);
    QCOMPARE(h.state.bus.STATO_LINEA, offLine);
    QCOMPARE(caption(window, "label22"), offLine);

    // While connected the connect entry keeps offering the disconnection, and the on-line state
    // follows the language too.
    h.state.bus.PORTA_COM = 1;
    // The on-line state is built from the texts and port 1; the French flag then rewrites it as
    // "Connecté  sur comm    1", and the Italian flag brings back "ON_LINE  su comm    1".
    h.state.bus.STATO_LINEA = onLineStatus(h.texts, 1);
    click(window, "Image3_2");
    QCOMPARE(caption(window, "Label9"), QString("Disconnetti "));
    QCOMPARE(h.state.bus.STATO_LINEA, QString("Connecté  sur comm    1"));
    QCOMPARE(caption(window, "label22"), QString("Connecté  sur comm    1"));
    click(window, "Image3_0");
    QCOMPARE(caption(window, "label22"), QString("ON_LINE  su comm    1"));
    delete window;
}

// Clicking Label6_i sets level i + 1, shows that number in Label4 and puts the picture of
// Image1_{i+1} in Image1_0; the final 0 checks a change back down, from level 3 to level 1.
void TestStartWindow::levelChoice() {
    Harness h;
    QPointer<Form1> window = h.load();
    for (int index : {0, 1, 2, 0}) {
        click(window, QStringLiteral("Label6_%1").arg(index));
        QCOMPARE(h.state.interface.LIVELLO_PROGRAMMAZIONE, index + 1);
        QCOMPARE(caption(window, "Label4"), QString::number(index + 1));
        QCOMPARE(window->findChild<QLabel*>("Image1_0")->pixmap().cacheKey(),
                 window->findChild<QLabel*>(QStringLiteral("Image1_%1").arg(index + 1))->pixmap().cacheKey());
    }
    delete window;
}

// Hovering menu entry k hides the unlit Image2_k, shows the lit Image2_{k+3}, and writes help:
// text 17 for the first entry, text 18 for both the second and the third, and the exit caption for
// the last.
void TestStartWindow::helpMarkerAndHoverHelp() {
    Harness h;
    QPointer<Form1> window = h.load();
    auto* shape = window->findChild<ShapeControl*>("Shape1");

    hover(window, "Image4_0");
    QCOMPARE(caption(window, "Label10"), h.texts.text(17));
    QVERIFY(!control(window, "Image2_0")->isVisible());
    QVERIFY(control(window, "Image2_3")->isVisible());
    hover(window, "Image4_1");
    QCOMPARE(caption(window, "Label10"), h.texts.text(18));
    QVERIFY(control(window, "Image2_0")->isVisible());
    QVERIFY(!control(window, "Image2_3")->isVisible());
    QVERIFY(control(window, "Image2_4")->isVisible());
    hover(window, "Image4_2");
    QCOMPARE(caption(window, "Label10"), h.texts.text(18));
    QVERIFY(control(window, "Image2_5")->isVisible());
    // The exit entry leaves all three unlit pictures showing; only entries 0 to 2 have a lit
    // picture.
    hover(window, "Image4_3");
    QCOMPARE(caption(window, "Label10"), QString("Esci dal programma "));
    for (int entry = 0; entry < 3; ++entry) {
        QVERIFY(control(window, QStringLiteral("Image2_%1").arg(entry))->isVisible());
    }
    // Hovering the background, Image6, empties the help text.
    hover(window, "Image6");
    QCOMPARE(caption(window, "Label10"), QString());

    // Label5 switches help off: the frame hides and the shape turns grey.
    click(window, "Label5");
    QCOMPARE(h.state.interface.AIUTO_ATTIVO, 0);
    QVERIFY(!control(window, "Frame1")->isVisible());
    QCOMPARE(shape->fillColour(), QColor(0xc0, 0xc0, 0xc0));
    // With help off the pictures still follow the pointer, the text does not.
    hover(window, "Image4_0");
    QVERIFY(control(window, "Image2_3")->isVisible());
    QCOMPARE(caption(window, "Label10"), QString());
    QVERIFY(!control(window, "Frame1")->isVisible());
    // Off the entry, over the background or out of the window, it is no longer lit.
    hover(window, "Image6");
    QVERIFY(control(window, "Image2_0")->isVisible());
    QVERIFY(!control(window, "Image2_3")->isVisible());
    hover(window, "Image4_1");
    QVERIFY(control(window, "Image2_4")->isVisible());
    // A Leave event sent to the window unlights the entry last hovered, as the pointer going out
    // of the window would.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window, &leave);
    QVERIFY(control(window, "Image2_1")->isVisible());
    QVERIFY(!control(window, "Image2_4")->isVisible());

    // A second click on Label5 switches help on again, bringing back the frame and the yellow
    // fill.
    click(window, "Label5");
    QCOMPARE(h.state.interface.AIUTO_ATTIVO, 1);
    QVERIFY(control(window, "Frame1")->isVisible());
    QCOMPARE(shape->fillColour(), QColor(0xff, 0xff, 0x00));
    delete window;
}

// Hovering a level writes its help unless that level's help was the last level help written.
// Traced: level 1 starts as the last one, so it shows nothing; then level 2 writes 21 and level 1
// writes 20. After the background, level 1 is skipped again, and level 3 writes 22.
void TestStartWindow::levelHelpSkipsTheAreaWrittenLast() {
    Harness h;
    QPointer<Form1> window = h.load();
    hover(window, "Image6");
    // At the start of the run the SMART area counts as written last.
    hover(window, "Label6_0");
    QCOMPARE(caption(window, "Label10"), QString());
    hover(window, "Label6_1");
    QCOMPARE(caption(window, "Label10"), h.texts.text(21));
    hover(window, "Label6_0");
    QCOMPARE(caption(window, "Label10"), h.texts.text(20));
    hover(window, "Image6");
    hover(window, "Label6_0");
    QCOMPARE(caption(window, "Label10"), QString());
    hover(window, "Label6_2");
    QCOMPARE(caption(window, "Label10"), h.texts.text(22));
    delete window;

    // The area written last is remembered across loads of the window.
    QPointer<Form1> again = h.load();
    hover(again, "Image6");
    hover(again, "Label6_2");
    QCOMPARE(caption(again, "Label10"), QString());
    delete again;
}

// Both the .MRB and the .mdb file give the project name "Casa", without the extension.
void TestStartWindow::openProject_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");
    QTest::newRow("MRB") << "Casa.MRB"
                         << "Casa";
    QTest::newRow("mdb") << "Casa.mdb"
                         << "Casa";
}

// The service flags are set after the load, so the test shows that the open click itself clears
// them, even when the chosen file is refused.
void TestStartWindow::openProject() {
    QFETCH(QString, fileName);
    QFETCH(QString, name);
    Harness h;
    QPointer<Form1> window = h.load();
    h.state.serviceMode.MODO_ASSISTENZA = "SI";
    h.state.serviceMode.CONTROLLO_CODICE = "NO";

    // A file that is not there is refused and the window stays.
    const QString missing = h.folder.filePath("Assente.MRB");
    // The file dialog will hand back this path, which names no file.
    h.dialogs.queueFile(missing);
    click(window, "Image4_0");
    QCOMPARE(h.dialogs.fileRequests().size(), 1);
    QCOMPARE(h.dialogs.fileRequests().first().title, QString("Selezionare il file da aprire"));
    QCOMPARE(h.dialogs.fileRequests().first().filter, QString("*.mdb|*.mdb;*.MRB|*.MRB"));
    QCOMPARE(h.dialogs.fileRequests().first().folder, h.folder.path() + "/");
    QCOMPARE(h.dialogs.shown().size(), 1);
    QCOMPARE(h.dialogs.shown().first().text, QString(" Questo progetto non esiste"));
    QCOMPARE(h.dialogs.shown().first().title, QString());
    // The name and path are taken from the chosen file before it is found missing, and they stay
    // set after the refusal.
    QCOMPARE(h.state.project.NOME_PROGETTO, QString("Assente"));
    QCOMPARE(h.state.project.PERCORSO_PROGETTO, missing);
    QCOMPARE(h.state.serviceMode.MODO_ASSISTENZA, QString());
    QCOMPARE(h.state.serviceMode.CONTROLLO_CODICE, QString());
    settle();
    QVERIFY(window);
    QVERIFY(h.navigator.calls.isEmpty());

    // An empty file of the row's name is enough to be opened: the window sets name and path, asks
    // for the project window, and unloads itself.
    const QString path = h.folder.filePath(fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    h.dialogs.queueFile(path);
    click(window, "Image4_0");
    QCOMPARE(h.state.project.NOME_PROGETTO, name);
    QCOMPARE(h.state.project.PERCORSO_PROGETTO, path);
    QCOMPARE(h.navigator.calls, QStringList{"showProjectWindow"});
    settle();
    QVERIFY(!window);
}

// The two template files are created empty; only their names matter.
void TestStartWindow::templatesAreNeitherOfferedNorOpened() {
    Harness h;
    QPointer<Form1> window = h.load();
    const QStringList templates{h.folder.filePath("DATIBASE.BAW"), h.folder.filePath("domotica_base.MDB")};
    for (const QString& path : templates) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // The dialog leaves both out of its list; one typed in by name is refused and the window stays.
    for (const QString& path : templates) {
        h.dialogs.clear();
        h.dialogs.queueFile(path);
        click(window, "Image4_0");
        QCOMPARE(h.dialogs.fileRequests().size(), 1);
        // The dialog is given both templates to hide, in the order listed, on every request.
        QCOMPARE(h.dialogs.fileRequests().first().hiddenFiles, templates);
        QCOMPARE(h.dialogs.shown().size(), 1);
        QVERIFY(h.dialogs.shown().first().text.contains("modello dei nuovi progetti"));
        QCOMPARE(h.state.project.PERCORSO_PROGETTO, QString());
        settle();
        QVERIFY(window);
        QVERIFY(h.navigator.calls.isEmpty());
    }
    delete window;
}

// No file is queued before the click; the name set beforehand must survive, with no message, no
// navigation, and the window still loaded.
void TestStartWindow::openDialogCancelledChangesNothing() {
    Harness h;
    h.state.project.NOME_PROGETTO = "Prima";
    QPointer<Form1> window = h.load();
    click(window, "Image4_0");
    QCOMPARE(h.state.project.NOME_PROGETTO, QString("Prima"));
    QVERIFY(h.dialogs.shown().isEmpty());
    QVERIFY(h.navigator.calls.isEmpty());
    settle();
    QVERIFY(window);
    delete window;
}

// The new-project entry asks for its window and unloads the start window at once.
void TestStartWindow::newProjectHandsOver() {
    Harness h;
    QPointer<Form1> window = h.load();
    click(window, "Image4_1");
    QCOMPARE(h.navigator.calls, QStringList{"showNewProjectWindow"});
    settle();
    QVERIFY(!window);
}

void TestStartWindow::connectAndDisconnect() {
    Harness h;
    QPointer<Form1> window = h.load();
    // The callback plays the connection dialog's success: it opens the port and writes port 4 and
    // an on-line state, which the window must show after the dialog returns.
    h.navigator.onConnectionDialog = [&] {
        h.port.open = true;
        h.state.bus.PORTA_COM = 4;
        h.state.bus.STATO_LINEA = "ON_LINE  su comm   4";
    };
    click(window, "Image4_2");
    QCOMPARE(h.navigator.calls, QStringList{"showConnectionDialog"});
    QCOMPARE(caption(window, "Label9"), QString("Disconnetti "));
    QCOMPARE(caption(window, "label22"), QString("ON_LINE  su comm   4"));
    QCOMPARE(styleColour(window, "label22"), QString("#00ff00"));

    // A second click disconnects instead: it closes the port, logged after the dialog call, sets
    // port 0 and the off-line state, and turns the line caption yellow.
    click(window, "Image4_2");
    QCOMPARE(h.navigator.calls, (QStringList{"showConnectionDialog", "closePort"}));
    QVERIFY(!h.port.open);
    QCOMPARE(h.state.bus.PORTA_COM, 0);
    QCOMPARE(h.state.bus.STATO_LINEA, QString("OFF_LINE "));
    QCOMPARE(caption(window, "Label9"), QString("Connetti all'impianto"));
    QCOMPARE(caption(window, "label22"), QString("OFF_LINE "));
    QCOMPARE(styleColour(window, "label22"), QString("#ffff00"));
    delete window;
}

// With no callback set the connection dialog changes nothing, so the captions stay off line, yet
// label22 is still expected in #00ff00 after the dialog returns.
void TestStartWindow::connectionThatFindsNoPort() {
    Harness h;
    QPointer<Form1> window = h.load();
    click(window, "Image4_2");
    QCOMPARE(h.navigator.calls, QStringList{"showConnectionDialog"});
    QCOMPARE(caption(window, "Label9"), QString("Connetti all'impianto"));
    QCOMPARE(caption(window, "label22"), QString("OFF_LINE "));
    QCOMPARE(styleColour(window, "label22"), QString("#00ff00"));
    delete window;
}

void TestStartWindow::exitClosesThePortFirst() {
    Harness h;
    QPointer<Form1> window = h.load();
    // With the port open the exit entry closes the port before ending the program; the second
    // harness starts with the port closed, so only endProgram is logged.
    h.port.open = true;
    click(window, "Image4_3");
    QCOMPARE(h.navigator.calls, (QStringList{"closePort", "endProgram"}));
    delete window;

    Harness offLine;
    QPointer<Form1> other = offLine.load();
    click(other, "Image4_3");
    QCOMPARE(offLine.navigator.calls, QStringList{"endProgram"});
    delete other;
}

// The first row holds a quoted value followed by CR LF, the second a different unquoted value, the
// third an empty file; only the first row expects the warning.
void TestStartWindow::portSearchMarkerWarning_data() {
    QTest::addColumn<QByteArray>("marker");
    QTest::addColumn<bool>("warned");
    QTest::newRow("unfinished search") << QByteArray("\"ERRORE1\"\r\n") << true;
    QTest::newRow("other content") << QByteArray("ERRORE2\r\n") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void TestStartWindow::portSearchMarkerWarning() {
    QFETCH(QByteArray, marker);
    QFETCH(bool, warned);
    Harness h;
    // The marker is written before the load, so the window finds it as it loads.
    h.writeMarker(marker);
    QPointer<Form1> window = h.load();
    if (warned) {
        QCOMPARE(h.dialogs.shown().size(), 1);
        QVERIFY(h.dialogs.shown().first().text.startsWith(
            "Altre periferiche installate su questo PC non consentono"));
        QCOMPARE(h.dialogs.shown().first().title, QString("           M a r b o l t "));
        // The warning offers only the Ok button, and in every row the line state stays off line.
        QCOMPARE(h.dialogs.shown().first().buttons, DialogService::Buttons::Ok);
    } else {
        QVERIFY(h.dialogs.shown().isEmpty());
    }
    QCOMPARE(caption(window, "label22"), QString("OFF_LINE "));
    delete window;
}

// close() returns false and the window stays visible; unload() ends it, through a deferred delete
// that settle runs.
void TestStartWindow::userCannotCloseTheWindow() {
    Harness h;
    QPointer<Form1> window = h.load();
    QVERIFY(!window->close());
    settle();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    window->unload();
    settle();
    QVERIFY(!window);
}

void TestStartWindow::fullScreenScalesAndSwitchesOffAgain() {
    Harness h;
    QPointer<Form1> window = h.load();
    // The window must be exposed before its frame and screen geometry mean anything for the
    // factors below.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize design = window->size();
    const QSize before = control(window, "Label1")->size();
    // Label11 switches full screen on and stores the scale factors in the display state.
    click(window, "Label11");
    QVERIFY(h.state.display.SCHERMO_INTERO);
    // The factors follow the size of the maximised window: the screen's work area less the frame.
    const QSize maximised = window->screen()->availableGeometry().size() -
                            (window->frameGeometry().size() - window->geometry().size());
    // Sizes are multiplied by 15, the unit the design size 15350 by 9000 was divided by 15 from;
    // fullScreenScale turns them into percentages.
    const FullScreenScale expected = fullScreenScale(maximised.width() * 15.0, maximised.height() * 15.0);
    // A factor of 100 would make the scaled and unscaled sizes equal, so this test needs a screen
    // whose work area differs from the design size.
    QVERIFY(expected.SCALA_X != 100);
    QCOMPARE(h.state.display.SCALA_X, expected.SCALA_X);
    QCOMPARE(h.state.display.SCALA_Y, expected.SCALA_Y);
    const QSize after = control(window, "Label1")->size();
    // Children scale by percentage with integer division: a width of 200 with SCALA_X 150 becomes
    // 200 * 150 / 100 = 300.
    QCOMPARE(after.width(), before.width() * expected.SCALA_X / 100);
    QCOMPARE(after.height(), before.height() * expected.SCALA_Y / 100);
    delete window;

    // The next load scales itself by the same factors, and its entry switches full screen off again.
    QPointer<Form1> again = h.load();
    QVERIFY(QTest::qWaitForWindowExposed(again));
    QCOMPARE(control(again, "Label1")->size(), after);
    QVERIFY(control(again, "Label11")->isVisible());
    click(again, "Label11");
    QVERIFY(!h.state.display.SCHERMO_INTERO);
    // Switching off puts both factors back to 100.
    QCOMPARE(h.state.display.SCALA_X, 100);
    QCOMPARE(h.state.display.SCALA_Y, 100);
    // QTRY_COMPARE waits, since leaving the maximised state resizes the window through later
    // events.
    QTRY_COMPARE(again->size(), design);
    QCOMPARE(control(again, "Label1")->size(), before);
    QVERIFY(!again->isMaximized());
    delete again;

    // Windows loaded from then on keep their design size.
    QPointer<Form1> normal = h.load();
    QCOMPARE(normal->size(), design);
    QCOMPARE(control(normal, "Label1")->size(), before);
    delete normal;
}

// Tab walks the menu, the levels, the flags, full screen and the help marker in reading order, and
// Space or Enter presses the entry that has the focus.
void TestStartWindow::keyboardAloneReachesAndPressesEveryEntry() {
    Harness h;
    QPointer<Form1> window = h.load();
    // Keyboard focus needs an active window; without it focusWidget would be null.
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QStringList order{"Image4_0", "Image4_1", "Image4_2", "Image4_3", "Label6_0", "Label6_1", "Label6_2",
                            "Text1", "registerTest", "textRecordTest1", "textRecordTest2",
                            "Image3_0", "Image3_1", "Image3_2", "Image3_3", "Label11", "Label5"};
    // The walk starts with the widget focused on load, Image4_0; the 17 Tabs below bring focus
    // round to it again, 18 names in all.
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (qsizetype step = 1; step <= order.size(); ++step) {
        QWidget* focused = QApplication::focusWidget();
        // Along the way Space on the French flag, Return on level 1 and Space on the help marker
        // press them, so language, level and help show that keys press entries.
        if (focused->objectName() == "Image3_2") {
            QTest::keyClick(focused, Qt::Key_Space);
        } else if (focused->objectName() == "Label6_0") {
            QTest::keyClick(focused, Qt::Key_Return);
        } else if (focused->objectName() == "Label5") {
            QTest::keyClick(focused, Qt::Key_Space);
        }
        QTest::keyClick(focused, Qt::Key_Tab);
        walked.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(walked, order + QStringList{"Image4_0"});
    QCOMPARE(h.state.interface.LINGUA, QString("FRA"));
    QCOMPARE(caption(window, "Label1"), QString("Ouvrir projet "));
    QCOMPARE(h.state.interface.LIVELLO_PROGRAMMAZIONE, 1);
    QVERIFY(!control(window, "Frame1")->isVisible());
    test::saveScreenshot(*window, QStringLiteral("start-window-keyboard-focus"));

    // One more Tab moves from Image4_0 to Image4_1, and keypad Enter presses it, asking for the
    // new-project window and unloading the start window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(h.navigator.calls, QStringList{"showNewProjectWindow"});
    settle();
    QVERIFY(window.isNull());
}

void TestStartWindow::busTestsAskARegisterAndSendTheTextRecords() {
    Harness h;
    QPointer<Form1> window = h.load();
    // Text1 is the address box, Label16 shows the value read, and registerTest asks the module at
    // that address.
    auto* address = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* value = window->findChild<QLabel*>(QStringLiteral("Label16"));
    QWidget* ask = control(window, QStringLiteral("registerTest"));
    QVERIFY(address && value && ask);

    // Off line nothing is sent and the label stays as it was.
    QTest::keyClicks(address, "0a0b");
    QCOMPARE(address->text(), QString("0A0B"));
    test::click(ask);
    QVERIFY(h.transport.writes().isEmpty());
    QCOMPARE(value->text(), QString());

    // Opening the link on port 1 sends through the fake transport from here on.
    h.link.setPortNumber(1);
    QVERIFY(h.link.open());
    test::click(ask);
    // While the answer is awaited the label shows dashes, ATTESA_VALORE is "SI" and VALORE_LETTO
    // starts at "00".
    QCOMPARE(value->text(), QString("  - - - -"));
    QCOMPARE(h.state.bus.ATTESA_VALORE, QString("SI"));
    QCOMPARE(h.state.bus.VALORE_LETTO, QString("00"));
    QCOMPARE(h.transport.writes().size(), 1);
    // The expected bytes are built with the withChecksum and wrapFrame helpers, so the test checks
    // the payload text and leaves checksum and wrapping to them.
    QCOMPARE(h.transport.writes().first().bytes, wrapFrame(withChecksum("(40A0B693D]"), WireWrapping::Full));

    // The module's answer shows; a second answer is not awaited any more.
    h.transport.receive(withChecksum("(80A0BFE12]"));
    QCOMPARE(value->text(), QString("12"));
    QCOMPARE(h.state.bus.ATTESA_VALORE, QString("NO"));
    h.transport.receive(withChecksum("(80A0BFE34]"));
    QCOMPARE(value->text(), QString("12"));

    // The two text records for the same module.
    test::click(control(window, QStringLiteral("textRecordTest1")));
    test::click(control(window, QStringLiteral("textRecordTest2")));
    QCOMPARE(h.transport.writes().size(), 3);
    QCOMPARE(h.transport.writes()[1].bytes,
             wrapFrame(withChecksum("\x16" "10A0B01" "0TEST 1" "\x17"), WireWrapping::Full));
    QCOMPARE(h.transport.writes()[2].bytes,
             wrapFrame(withChecksum("\x16" "10A0B02" "0TEST 2" "\x17"), WireWrapping::Full));
    test::saveScreenshot(*window, QStringLiteral("form1-bus-tests"));
    // The raw window is deleted through data(); the QPointer then turns null.
    delete window.data();
}

// An address typed beside LEGGI, then the window left by an entry of its menu: the start window loaded
// on the return holds the address again, and LEGGI asks that module at once.
void TestStartWindow::theAddressTypedStaysForTheStartWindowLoadedNext() {
    Harness h;
    QPointer<Form1> window = h.load();
    auto* address = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(address);
    // Clicking the box first selects its contents, so the digits typed replace them.
    test::click(address);
    QTest::keyClicks(address, "0102");
    // Leaving by the new-project entry unloads the window, so the address must come from the
    // shared state, not from a widget that still exists.
    click(window, "Image4_1");
    settle();
    QVERIFY(!window);

    window = h.load();
    address = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(address);
    // The next load shows the address again, and the register test sends it without any retyping.
    QCOMPARE(address->text(), QString("0102"));
    h.link.setPortNumber(1);
    QVERIFY(h.link.open());
    click(window, "registerTest");
    QCOMPARE(h.transport.writes().size(), 1);
    QCOMPARE(h.transport.writes().first().bytes, wrapFrame(withChecksum("(40102693D]"), WireWrapping::Full));
    delete window.data();
}

// An address that is not four hexadecimal digits sends nothing and says why; the tests' captions
// and the message follow the flag the user clicks.
void TestStartWindow::busTestsRefuseAShortAddressInTheUsersLanguage() {
    Harness h;
    QPointer<Form1> window = h.load();
    h.link.setPortNumber(1);
    QVERIFY(h.link.open());
    auto* address = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QWidget* ask = control(window, QStringLiteral("registerTest"));
    // The button captions start in Italian and follow the flag; the German flag below turns them
    // into "LESEN" and "TEXT 2".
    QCOMPARE(ask->property("text").toString(), QString("LEGGI"));

    test::click(control(window, QStringLiteral("Image3_3")));
    QCOMPARE(h.state.interface.LINGUA, QString("TED"));
    QCOMPARE(ask->property("text").toString(), QString("LESEN"));
    QCOMPARE(control(window, QStringLiteral("textRecordTest2"))->property("text").toString(), QString("TEXT 2"));

    test::click(address);
    // A single digit, "1", is short of the four an address needs.
    QTest::keyClick(address, Qt::Key_1);
    struct Press {
        const char* control;
        bool byEnter;
    };
    // The address is refused the same way from the register button, from Enter in the box, and
    // from both text-record buttons: nothing is written and one dialog is shown each time.
    for (const Press press : {Press{"registerTest", false}, Press{"Text1", true}, Press{"textRecordTest1", false},
                              Press{"textRecordTest2", false}}) {
        if (press.byEnter) {
            QTest::keyClick(address, Qt::Key_Return);
        } else {
            test::click(control(window, QString::fromLatin1(press.control)));
        }
        QVERIFY2(h.transport.writes().isEmpty(), press.control);
        QCOMPARE(h.dialogs.shown().size(), 1);
        QCOMPARE(h.dialogs.shown().first().title, QString("ACHTUNG"));
        QVERIFY(h.dialogs.shown().first().text.contains("vier Hexadezimalziffern"));
        // Clearing the dialogs makes each press start from zero shown.
        h.dialogs.clear();
    }
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Label16"))->text(), QString());

    // Four digits go out.
    QTest::keyClicks(address, "02");
    QTest::keyClicks(address, "3");
    test::click(ask);
    QCOMPARE(h.dialogs.shown().size(), 0);
    QCOMPARE(h.transport.writes().size(), 1);

    // A click into the address selects it, so that the address typed next replaces it; a character no
    // address holds is refused with the range in a tip beside the box, in the user's language too, and
    // the digits typed next carry on the address.
    test::click(address);
    QTest::keyClicks(address, "0a");
    QTest::keyClicks(address, "g");
    QCOMPARE(address->text(), QString("0A"));
    QCOMPARE(test::refusalTip(window), QString("WERT NICHT ZULÄSSIG: EINE ZAHL VON 0 BIS FFFF EINGEBEN"));
    QCOMPARE(window->focusWidget(), address);
    QTest::keyClicks(address, "0b");
    QCOMPARE(address->text(), QString("0A0B"));
    QVERIFY(h.dialogs.shown().isEmpty());
    delete window.data();
}

// The answer box beside LEGGI shows the value read and takes no typing: a click on it takes the
// keyboard from the address box, says why in the user's language, and the digits typed next change
// no box.
void TestStartWindow::aClickOnTheAnswerBoxLeavesTheAddressAlone() {
    // The program's guard of every text box, as the application has it.
    TextBoxGuard guard;
    // The guard is given the interface state so its messages follow the language the user chooses.
    Harness h;
    guard.tellIn(h.state.interface);
    QPointer<Form1> window = h.load();
    test::click(control(window, QStringLiteral("Image3_2"))); // the French flag
    QCOMPARE(h.texts.language(), Language::French);
    auto* address = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* value = window->findChild<QLabel*>(QStringLiteral("Label16"));
    test::click(address);
    QTest::keyClicks(address, "0a0b");
    QCOMPARE(address->text(), QString("0A0B"));
    // Clicking the answer box leaves no widget with focus, and a French tip says the box only
    // shows the value; QTRY waits, since the tip can show after the click returns.
    test::click(value);
    QCOMPARE(window->focusWidget(), nullptr);
    QTRY_COMPARE(tipShownAt(*value), ownText(OwnText::ShownValueOnly, Language::French));
    // The keys go to the window itself, which has no focused widget, so neither box changes.
    QTest::keyClicks(window, "12");
    QCOMPARE(address->text(), QString("0A0B"));
    QCOMPARE(value->text(), QString());
    delete window.data();
}

// A level bar is pressed, not typed into: a click on one (or on the level's caption or number, which
// name the level chosen) chooses or names the level and takes the keyboard from the address beside
// LEGGI, so that the digits typed next are told at the level and the address stays as typed.
void TestStartWindow::aClickOnALevelTakesTheKeyboardFromTheAddress() {
    // The guard's messages follow the interface state here as well; the test keeps Italian.
    TextBoxGuard guard;
    Harness h;
    guard.tellIn(h.state.interface);
    QPointer<Form1> window = h.load();
    // The window must be active for the focus checks below to see a focused widget.
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* address = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    struct Click {
        const char* where;
        int level;
        const char* keyboardAfter;
    };
    // Each step names where to click, the level expected after it, and the bar expected to hold
    // the keyboard. Clicking the caption Label7 or the number Label4 keeps level 2 and gives the
    // keyboard to the bar of the level chosen, Label6_1.
    for (const Click step : {Click{"Label6_0", 1, "Label6_0"}, Click{"Label6_1", 2, "Label6_1"},
                              Click{"Label7", 2, "Label6_1"}, Click{"Label4", 2, "Label6_1"},
                              Click{"Label6_2", 3, "Label6_2"}}) {
        // The click selects the address, so "01" replaces it each round and the address stays "01"
        // instead of growing.
        test::click(address);
        QTest::keyClicks(address, "01");
        click(window, QString::fromLatin1(step.where));
        QCOMPARE(h.state.interface.LIVELLO_PROGRAMMAZIONE, step.level);
        QWidget* level = control(window, QString::fromLatin1(step.keyboardAfter));
        QVERIFY2(QApplication::focusWidget() == level, step.where);
        // The "5" goes to the level bar; the bar refuses typing with an Italian tip, and the
        // address is untouched.
        QTest::keyClicks(QApplication::focusWidget(), "5");
        QCOMPARE(address->text(), QString("01"));
        QCOMPARE(tipShownAt(*level), ownText(OwnText::PressedNotTyped, Language::Italian));
    }
    delete window.data();
}

// QTEST_MAIN builds the application object and runs each private slot in declaration order, each
// _data slot feeding the slot of the same name.
QTEST_MAIN(TestStartWindow)
#include "tst_start_window.moc"
