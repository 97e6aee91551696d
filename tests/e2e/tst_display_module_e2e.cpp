/*
 * Edits display messages in the serial output editor on an empty project, checking what each
 * switch between messages, the save on leaving and a reopening keep. It then programs the
 * installation over a simulated module and looks for each saved message's display records among
 * the received bytes. Project owns the folder, state, database, dialogs, navigator and texts the
 * editor uses, and these are shared by the editing, saving and programming steps, which must run
 * in that order. writeMessage types a message through the controls, drawnColour reads the colour
 * the text box applies, and displayRecordBytes rebuilds the bytes a stored record should produce.
 */
#include "bus/bus_link.h"
#include "bus/port_catalogue.h"
#include "bus/programming_frames.h"
#include "bus/programming_session.h"
#include "bus/serial_port_transport.h"
#include "common/state/program_state.h"
#include "common/system_clock.h"
#include "common/windows1252.h"
#include "e2e/simulator_process.h"
#include "modules/display_message.h"
#include "modules/ui/serial_output_window.h"
#include "store/module_lookups.h"
#include "store/project_database.h"
#include "store/project_template.h"
#include "store/text_card_readers.h"
#include "support/recording_navigator.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/window_test_support.h"
#include "texts/interface_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

using namespace quendel;

namespace {

// One module code serves the editor's current module, every database query and every expected
// record, so the three stay in step.
const QString code = QStringLiteral("03041E");

struct Project {
    // Creates a fresh empty project file in the test folder and opens it, so each Project starts
    // with no stored messages.
    Project() {
        state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
        const QString path = folder.filePath("Pannelli.MRB");
        createEmptyProject(path);
        database.open(path);
    }

    // The current module code is set before the window is constructed. Each call makes a new shown
    // window, which is how the test reopens the editor after the first one has saved.
    Form11* openEditor() {
        state.module.CODICE_MODULO = code;
        auto* window = new Form11(SerialOutputEditorServices{state, database, dialogs, texts, navigator});
        window->show();
        return window;
    }

    // Reads one message's stored name and two reserve columns. campo is cast to an integer so the
    // number matches however the column holds it. Precondition: the message has a stored row.
    QStringList record(int message) {
        const QueryResult rows = database.query(
            "SELECT nick, riserva2, riserva3 FROM nick WHERE codice = ? AND CAST(campo AS INTEGER) = ?",
            {code, message});
        const ResultRow row = rows.first();
        return {row.text("nick"), row.text("riserva2"), row.text("riserva3")};
    }

    // Members are built in declaration order, so texts, declared last, binds to state.interface
    // after state exists.
    test::TestFolder folder;
    ProgramState state;
    ProjectDatabase database;
    test::ScriptedDialogService dialogs;
    test::RecordingNavigator navigator;
    InterfaceTexts texts{state.interface};
};

template <typename T>
T* child(QWidget* window, const char* name) {
    // Stops the whole run at once when a control name is wrong, instead of returning null and
    // failing later at the first use.
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no control %s", name);
    }
    return found;
}

// Writes the message shown: its name, its text in pieces each after a colour chosen in the list,
// its mode and, last (the text sets it by its length), its persistence.
void writeMessage(Form11* window, const QString& name, const QList<std::pair<int, QString>>& pieces, int mode,
                  const QString& persistence) {
    test::retype(child<QLineEdit>(window, "Text1"), name);
    auto* text = child<QTextEdit>(window, "RichTextBox1");
    // The click gives the text box focus, so the select-all and delete that follow clear it.
    test::click(text->viewport());
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Delete);
    auto* colours = child<QComboBox>(window, "Combo3");
    for (const auto& [colour, piece] : pieces) {
        test::chooseEntry(colours, colour);
        QTest::keyClicks(text, piece);
    }
    test::chooseEntry(child<QComboBox>(window, "Combo4"), mode);
    test::retype(child<QLineEdit>(window, "Text5"), persistence);
}

// The colour the box draws the character at the start of `at` in: the format its colouring gives it.
QColor drawnColour(const QTextCursor& at) {
    const QTextBlock block = at.block();
    // The layout's format ranges count from the start of the block, so the cursor's document
    // position is turned into an offset within its block.
    const int inBlock = at.selectionStart() - block.position();
    // Returns the foreground of the first range covering that offset, or an invalid QColor when
    // none does.
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (inBlock >= range.start && inBlock < range.start + range.length) {
            return range.format.foreground().color();
        }
    }
    return {};
}

QByteArray displayRecordBytes(const QString& messageRecord, int message) {
    // split yields the two reserve fields. They fill a TestoSeriale with the module code and
    // message number, and the joined display records are the bytes to search for on the wire.
    const display_message::StoredRecord stored = display_message::split(messageRecord);
    TestoSeriale text;
    text.TESTI_CODICE = code;
    text.TESTI_NUMERO_FILO = QString::number(message);
    text.TESTI_RISERVA2 = stored.riserva2;
    text.TESTI_RISERVA3 = stored.riserva3;
    return displayTextRecords(text).join();
}

} // namespace

class TestDisplayModuleEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void messagesSurviveEverySwitchAndReachTheBus();
};

void TestDisplayModuleEndToEnd::messagesSurviveEverySwitchAndReachTheBus() {
    Project project;
    Form11* window = project.openEditor();
    auto* list = child<QComboBox>(window, "Combo1");
    // A new module's list starts with a single message under its default name.
    QCOMPARE(list->count(), 1);
    QCOMPARE(child<QLineEdit>(window, "Text1")->text(), QStringLiteral("Messaggio n° 1"));

    const QString first = QStringLiteral("\\hPORTA \\dAPERTA");
    const QString second = QStringLiteral("\\fALLARME ^sFUMO");
    const QString fifth = QStringLiteral("\\bBUONANOTTE");
    writeMessage(window, "Porta", {{2, "PORTA "}, {4, "APERTA"}}, 1, "09");
    test::chooseEntry(list, 1);
    // The list entry keeps the default name even though "Porta" was typed for message 1.
    QCOMPARE(list->itemText(0), QStringLiteral("Messaggio n° 1"));
    writeMessage(window, "Allarme", {{5, "ALLARME "}, {7, "FUMO"}}, 3, "15");
    // Messages 3 and 4 get a placeholder text that is emptied again below, so the save must store
    // no text for them.
    for (const int message : {3, 4}) {
        test::chooseEntry(list, message - 1);
        writeMessage(window, QStringLiteral("Vuoto %1").arg(message), {{0, "TEMP"}}, 0, "02");
    }
    // Index 4 is message 5.
    test::chooseEntry(list, 4);
    writeMessage(window, "Notte", {{0, "BUONANOTTE"}}, 2, "20");

    // Back by keyboard, without opening the list, emptying messages 4 and 3 on the way and coming
    // to message 2: no text is lost at any switch.
    list->setFocus();
    auto* text = child<QTextEdit>(window, "RichTextBox1");
    // From message 5, the first Up shows message 4 and empties it, the second shows message 3 and
    // empties it, and the third lands on message 2, left as written.
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(list, Qt::Key_Up);
        if (step < 2) {
            QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(text, Qt::Key_Delete);
        }
    }
    // The stored field is the persistence, then a letter for the chosen mode, then the text.
    // Message 5 keeps it across the switches away.
    QCOMPARE(project.state.module.TABELLA_PUNTI_MODULO.PUNTO_RISERVA2[5], QStringLiteral("20L") + fifth);
    QCOMPARE(child<QTextEdit>(window, "RichTextBox1")->toPlainText(), second);
    // "^s" is not a colour code: it is drawn in the colour of the text around it.
    const QTextCursor atSound = child<QTextEdit>(window, "RichTextBox1")->document()->find(QStringLiteral("^s"));
    // Choosing entry 7 before typing "FUMO" inserted "^s", and it is drawn in the colour set by
    // the "\f" that precedes it.
    QCOMPARE(drawnColour(atSound), QColor(0xFF, 0x80, 0x00));

    // The module name takes the module-name keys only: the degree sign is refused.
    auto* name = child<QLineEdit>(window, "Text4");
    // keyClicks sends one key per character, so the name field's filter sees the degree sign as a
    // typed key.
    QTest::keyClicks(name, QStringLiteral("Ingresso\u00B0"));
    QCOMPARE(name->text(), QStringLiteral("Ingresso"));
    test::click(child<QCheckBox>(window, "Check1"));
    QVERIFY(child<QCheckBox>(window, "Check1")->isChecked());
    // Clicking Image1_0 leaves the editor. The database checks below depend on the save that has
    // happened by then.
    test::click(child<QWidget>(window, "Image1_0"));
    QCOMPARE(project.navigator.calls, QStringList{"showProjectWindow"});

    const QString firstRecord = "09K" + first;
    // Message 2 was shown again before the save: it keeps the persistence it was stored with.
    const QString secondRecord = "15V" + second;
    const QString fifthRecord = "20L" + fifth;
    QCOMPARE(project.record(1), (QStringList{"Porta", firstRecord, ""}));
    QCOMPARE(project.record(2), (QStringList{"Allarme", secondRecord, ""}));
    // Message 3 keeps its name, but the text emptied on the way back leaves both reserve columns
    // empty.
    QCOMPARE(project.record(3), (QStringList{"Vuoto 3", "", ""}));
    QCOMPARE(project.record(5), (QStringList{"Notte", fifthRecord, ""}));
    // Reads the note column, where the stored module name carries a leading "*".
    QCOMPARE(project.database.query("SELECT DISTINCT note FROM nick").first().text("note"), QStringLiteral("*Ingresso"));

    // Reopened, message 1 is shown in its colours, and the labels say which messages hold a text.
    Form11* reopened = project.openEditor();
    auto* shown = child<QTextEdit>(reopened, "RichTextBox1");
    QCOMPARE(shown->toPlainText(), first);
    QCOMPARE(drawnColour(shown->document()->find(QStringLiteral("PORTA"))), QColor(0, 0xFF, 0));
    QCOMPARE(drawnColour(shown->document()->find(QStringLiteral("\\d"))), QColor(Qt::white));
    // Index 1 is the mode message 1 was written with.
    QCOMPARE(child<QComboBox>(reopened, "Combo4")->currentIndex(), 1);
    QVERIFY(child<QCheckBox>(reopened, "Check1")->isChecked());
    QCOMPARE(child<QLineEdit>(reopened, "Text4")->text(), QStringLiteral("Ingresso"));
    test::click(child<QWidget>(reopened, "Image1_5")); // the queued answer is Yes: leave
    // Deletions queued with deleteLater run now, so the closed editors are gone before the bus
    // part starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Programming the installation sends the module the records of messages 1, 2 and 5.
    test::SimulatorProcess simulator({"--module", "0304:1E"});
    QVERIFY(simulator.isReady());
    SystemClock clock;
    // The lambda lists no machine ports; the simulator's device path is added to the catalogue
    // just below.
    PortCatalogue catalogue{project.folder.folder(), [] { return QList<PortCatalogue::MachinePort>{}; }};
    SerialPortTransport transport;
    BusLink link{project.state.bus, project.state.session, transport, catalogue};
    catalogue.addDevicePath(simulator.devicePath());
    link.setPortNumber(1);
    project.state.bus.PORTA_COM = 1;
    // Runs on the same database and state that the programming session is given next.
    ModuleLookups(project.database, project.state).ELENCO_MODULI(project.texts);
    ProgrammingSession session{link, project.database, project.state, clock, project.dialogs, project.texts};
    // The spy is attached before PROGRAMMA_IMPIANTO starts, so the finished signal cannot be
    // missed. Sixty seconds allows a whole installation run over the real serial transport.
    QSignalSpy finished(&session.run(), &ProgrammingRun::finished);
    link.open();
    QVERIFY(session.run().PROGRAMMA_IMPIANTO(1));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);

    const QByteArray wire = simulator.receivedBytes();
    // Each expected record is rebuilt from the string the editor saved, so the check follows what
    // was stored rather than a hand-written frame.
    for (const auto& [record, message] : {std::pair{firstRecord, 1}, {secondRecord, 2}, {fifthRecord, 5}}) {
        QVERIFY2(wire.contains(displayRecordBytes(record, message)), qPrintable(record));
    }
    QVERIFY(wire.contains(QByteArray("BUONANOTTE")));
    // The placeholder names "Vuoto 3" and "Vuoto 4" must not appear on the wire.
    QVERIFY(!wire.contains(QByteArray("Vuoto")));
}

QTEST_MAIN(TestDisplayModuleEndToEnd)
#include "tst_display_module_e2e.moc"
