/*
 * Enters five modules of different types through the module editor into an empty project, programs
 * the project against a bus simulator that hosts those modules, and checks the frames that reached
 * the line. Installation owns the project, the program state and the bus chain, and it opens one
 * MODULI window at a time. Its helpers type, click and choose through control names, and save()
 * waits for the window to close. Only after every module is saved does the test start the
 * simulator, point the link at it and run a ProgrammingSession. The captured bytes are then
 * searched for the expected register writes and checked for writes that must not appear.
 */
#include "bus/bus_link.h"
#include "bus/frame.h"
#include "bus/module_commands.h"
#include "bus/port_catalogue.h"
#include "bus/programming_frames.h"
#include "bus/programming_session.h"
#include "bus/serial_port_transport.h"
#include "common/conversions.h"
#include "common/state/program_state.h"
#include "common/system_clock.h"
#include "common/text_number.h"
#include "common/ui/picture_button.h"
#include "e2e/simulator_process.h"
#include "modules/ui/module_editor_window.h"
#include "store/module_lookups.h"
#include "store/project_database.h"
#include "store/project_template.h"
#include "support/recording_navigator.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/window_test_support.h"
#include "texts/interface_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace quendel;

namespace {

// An empty project whose modules are entered through the module editor window, then programmed
// against the bus simulator.
struct Installation {
    // Creates the project file new and empty, so every module the test programs comes from the
    // editor.
    Installation() {
        state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
        const QString path = folder.filePath("Impianto.MRB");
        createEmptyProject(path);
        database.open(path);
    }

    // The type is the last two characters of the code, for example "010115" gives "15". It must
    // match the type the simulator is given for the same address.
    MODULI* open(const QString& code) {
        state.module.CODICE_MODULO = code;
        state.moduleEntry.TIPO_MODULO = code.mid(4, 2);
        window = new MODULI(ModuleEditorServices{state, database, dialogs, texts, navigator, commands, clock});
        window->show();
        return window;
    }

    // An unknown name or a wrong widget type both fail here with the name, rather than crashing on
    // a null pointer.
    template <typename T = QWidget> T* control(const QString& name) {
        T* found = window->findChild<T*>(name);
        if (found == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        return found;
    }
    void type(const QString& name, const QString& text) { test::retype(control<QLineEdit>(name), text); }
    void click(const QString& name) { test::click(control(name)); }
    // Selects by item data rather than by text, so letter('T') picks the entry whose data is 84.
    void choose(const QString& list, int data) {
        auto* combo = control<QComboBox>(list);
        test::chooseEntry(combo, combo->findData(data));
    }
    // Image1_1 saves and closes, and the QPointer turns null once the window is deleted. A refused
    // save therefore times out here.
    void save() {
        click(QStringLiteral("Image1_1"));
        QTRY_VERIFY(window.isNull());
    }

    test::TestFolder folder;
    ProgramState state;
    InterfaceTexts texts{state.interface};
    ProjectDatabase database;
    test::ScriptedDialogService dialogs;
    test::RecordingNavigator navigator;
    SystemClock clock;
    // No machine ports are listed, so the path added later is the only one the link can open.
    PortCatalogue catalogue{folder.folder(), [] { return QList<PortCatalogue::MachinePort>{}; }};
    SerialPortTransport transport;
    BusLink link{state.bus, state.session, transport, catalogue};
    ModuleCommands commands{state.bus, link, dialogs, texts};
    QPointer<MODULI> window;
};

// The Latin-1 code of the character, which the kind lists carry as item data.
int letter(char c) {
    return QChar::fromLatin1(c).unicode();
}

// The register goes out as a two-digit hex byte, for example 0xEC gives "EC". The frame is wrapped
// in full, as the programming run sends it.
QByteArray onWire(const char* address, int registro, int value) {
    return wrapFrame(registerWriteFrame(address, hexByte(registro).toLatin1(), static_cast<quint8>(value)),
                     WireWrapping::Full);
}

// The registers of every register-write frame ("(", checksum, "3", address, register, value, "]")
// sent to `address`, in the order sent.
QList<QByteArray> registersWritten(const QByteArray& wire, const QByteArray& address) {
    // Layout of one frame: "(" at offset 0, the checksum at 1 to 2, "3" at 3, the address at 4 to
    // 7, the register at 8 to 9, the value at 10 to 11 and "]" at 12.
    QList<QByteArray> registers;
    for (qsizetype at = wire.indexOf('('); at >= 0; at = wire.indexOf('(', at + 1)) {
        // Frames that are cut short or of another kind fail the check and are passed over, and the
        // scan goes on from the next "(".
        const QByteArray frame = wire.mid(at, 13);
        if (frame.size() == 13 && frame[3] == '3' && frame.mid(4, 4) == address && frame.endsWith(']')) {
            registers.append(frame.mid(8, 2));
        }
    }
    return registers;
}

} // namespace

class TestModuleOptionsEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void optionsSetInTheEditorReachTheModules();
};

void TestModuleOptionsEndToEnd::optionsSetInTheEditorReachTheModules() {
    Installation site;

    // A relay module: its presence interval, output 3 on only with output 1 and interlocked with
    // output 2, its off value, and a long press on input 2.
    site.open("010115");
    site.type("Text1_1", "Luce cucina");
    site.type("Text1_2", "Cappa");
    site.type("Text1_3", "Faro");
    // Image1_4, then Text4_0, then Label9 sets the presence interval, as the EC writes of 7, 30
    // and 45 below show.
    site.click("Image1_4");
    site.type("Text4_0", "7");
    site.click("Label9");
    site.click("Image8_3");
    site.click("Check4_1");
    site.click("Check4_10");
    site.type("Text7", "12");
    site.click("Label36");
    site.type("Text2_2", "Pulsante cucina");
    site.choose("Combo1_2", letter('T'));
    // Image5_2, Text4_0 and Text4_1 fill the timings of input 2. Here 25 becomes the 0x79 write,
    // and on the dimmer 7 and 40 become 0x70 and 0x78.
    site.click("Image5_2");
    site.type("Text4_1", "25");
    site.click("Label9");
    site.save();

    // A dimmer whose input 1 counts pulses.
    site.open("020205");
    site.type("Text2_1", "Contatore");
    site.choose("Combo1_1", letter('N'));
    site.click("Image5_1");
    site.type("Text4_0", "7");
    site.type("Text4_1", "40");
    site.click("Label9");
    site.click("Image1_4");
    site.type("Text4_0", "30");
    site.click("Label9");
    site.save();

    // An input module with an analog input.
    site.open("030314");
    site.type("Text2_2", "Sonda");
    site.choose("Combo1_2", letter('A'));
    site.click("Image5_2");
    site.type("Text4_0", "9");
    site.click("Label9");
    site.save();

    // A badge reader with one card on its second event, read from inside the room.
    site.open("04041A");
    test::click(site.control<QLineEdit>("Text9_2"));
    // Typed in lower case, but the expected card record carries "A1B2C3".
    QTest::keyClicks(site.control<QLineEdit>("Text9_2"), "a1b2c3");
    site.click("Image1_4");
    site.click("Option2");
    site.type("Text4_0", "45");
    site.click("Label9");
    site.save();

    // A radio receiver with one named output: the editor stores its outputs without power-strip
    // values.
    site.open("05054A");
    site.type("Text1_1", "Presa giardino");
    site.save();

    // One simulated module for each code entered above, with address and type split at the colon.
    test::SimulatorProcess simulator({"--module", "0101:15", "--module", "0202:05", "--module", "0303:14", "--module",
                                      "0404:1A", "--module", "0505:4A"});
    QVERIFY(simulator.isReady());
    site.catalogue.addDevicePath(simulator.devicePath());
    site.link.setPortNumber(1);
    site.state.bus.PORTA_COM = 1;
    ModuleLookups(site.database, site.state).ELENCO_MODULI(site.texts);
    ProgrammingSession session{site.link, site.database, site.state, site.clock, site.dialogs, site.texts};
    // The spy exists before the run starts, so a quick finish is not missed.
    QSignalSpy finished(&session.run(), &ProgrammingRun::finished);
    site.link.open();
    QVERIFY(session.run().PROGRAMMA_IMPIANTO(1));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 90000);

    const QByteArray wire = simulator.receivedBytes();
    // Bit strings go through the program's own converter, so the expected values follow whatever
    // bit order it uses.
    const auto mask = [](const char* bits) { return static_cast<int>(CONVERTI_BIN_HEX_INVERSO(bits).toUInt(nullptr, 16)); };
    const QList<std::pair<const char*, QByteArray>> expected{
        {"relay presence interval", onWire("0101", 0xEC, 7)},
        {"relay 3 AND with relay 1", onWire("0101", 0xF2, mask("10000000"))},
        {"relay 3 interlocked with relay 2", onWire("0101", 0xEA, mask("01000000"))},
        {"relay 3 off value", onWire("0101", 0x0A, 12)},
        {"relay input 2 hold time", onWire("0101", 0x79, 25)},
        {"dimmer presence interval", onWire("0202", 0xEC, 30)},
        {"dimmer input 1 pulse count", onWire("0202", 0x70, 7)},
        {"dimmer input 1 pulse time", onWire("0202", 0x78, 40)},
        {"input module analog threshold", onWire("0303", 0x71, 9)},
        {"badge reader presence interval", onWire("0404", 0xEC, 45)},
        {"badge reader card", wrapFrame(cardFrame(cardRecord("0404", "A1B2C3", 2).toLatin1()), WireWrapping::Full)},
    };
    // Each frame only has to appear somewhere on the wire. The order between modules and phases is
    // not checked.
    for (const auto& [what, frame] : expected) {
        QVERIFY2(wire.contains(frame), what);
    }
    // The defaults the panels stored explicitly go out as "nothing to set": the dimmer's debounce.
    QVERIFY(!wire.contains(onWire("0202", 0xEE, 20)));
    // The radio receiver is programmed, but no power strip of it: registers 00-07 and 80-87 stay
    // untouched.
    const QList<QByteArray> radioRegisters = registersWritten(wire, "0505");
    // A non-empty list shows the receiver was programmed, so the check below does not pass on an
    // absent module.
    QVERIFY(!radioRegisters.isEmpty());
    for (const QByteArray& registro : radioRegisters) {
        const int number = registro.toInt(nullptr, 16);
        // Masking 0x7F folds 80 to 87 onto 00 to 07. For example, 0x85 gives 0x05 and fails, while
        // 0x8A gives 0x0A and passes.
        QVERIFY2((number & 0x7F) > 0x07, registro.constData());
    }
}

QTEST_MAIN(TestModuleOptionsEndToEnd)
#include "tst_module_options_e2e.moc"
