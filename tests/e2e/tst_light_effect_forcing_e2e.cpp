/*
 * Opens the advanced options dialog on a fixture project, with the program's serial link connected
 * to a simulator, and checks the forcing frames sent by a click on the colour swatch and by
 * hovering over the colour box. Program builds and opens everything in its constructor. After
 * every action the test compares the simulator's received bytes with frames built by
 * forcingFrames. At the end it reads the simulator's timestamped log through loggedBytes to check
 * each frame's shape, checksum and timing.
 */
#include "bus/bus_link.h"
#include "bus/frame.h"
#include "bus/port_catalogue.h"
#include "bus/serial_port_transport.h"
#include "common/state/program_state.h"
#include "common/system_clock.h"
#include "e2e/simulator_process.h"
#include "links/channel_forcing.h"
#include "links/light_effect_editor.h"
#include "links/ui/advanced_options_dialog.h"
#include "store/project_database.h"
#include "support/fixtures.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/window_test_support.h"
#include "texts/interface_texts.h"

#include <QFile>
#include <QTest>

using namespace quendel;

namespace {

// The program's serial code on the real transport and clock, with the advanced options of a new RGB
// link on output 0C2026/1 open on the effect page.
struct Program {
    // The link is opened only after the catalogue knows the simulator's path and the port number
    // is set. The state and context fields are set before the test builds the dialog from them.
    explicit Program(const QString& devicePath) {
        state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
        const QString path = folder.filePath(QStringLiteral("forcing.MRB"));
        test::buildProjectFromFixture(path, QStringLiteral("advanced_options.sql"));
        database.open(path);
        catalogue.addDevicePath(devicePath);
        link.setPortNumber(1);
        link.open();
        state.pendingLink.TIPO_PAGINA_AVANZATE = 6;
        state.link.LINK_CORRENTE.LINK_ID_RX = QStringLiteral("0C2026/1");
        context.TIPO_UTILIZZATORE = QStringLiteral("RGB");
    }

    // Declaration order is construction order: catalogue needs folder, and link needs state,
    // transport and catalogue, all declared before it.
    test::TestFolder folder;
    ProgramState state;
    InterfaceTexts texts{state.interface};
    SystemClock clock;
    test::ScriptedDialogService dialogs;
    ProjectDatabase database;
    PortCatalogue catalogue{folder.folder(), [] { return QList<PortCatalogue::MachinePort>{}; }};
    SerialPortTransport transport;
    BusLink link{state.bus, state.session, transport, catalogue};
    AdvancedOptionsContext context;
};

// One received byte and the time in milliseconds the simulator logged for it.
struct LoggedByte {
    double ms;
    char byte;
};

// The simulator's log of received bytes with their times.
QList<LoggedByte> loggedBytes(const test::SimulatorProcess& simulator) {
    QList<LoggedByte> bytes;
    for (const QString& line : simulator.log().split('\n')) {
        // A line such as "12.5 RX 28" gives ms 12.5 and byte 0x28. Lines with fewer than three
        // fields, or whose second field is not "RX", are skipped.
        const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        if (fields.size() >= 3 && fields[1] == u"RX") {
            // Parsed as hexadecimal; a field that fails to parse gives 0.
            bytes.append({fields[0].toDouble(), static_cast<char>(fields[2].toUInt(nullptr, 16))});
        }
    }
    return bytes;
}

} // namespace

class TestLightEffectForcingEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void movingOverTheColourBoxDrivesTheLamp();
};

void TestLightEffectForcingEndToEnd::initTestCase() {
    QVERIFY2(QFile::exists(test::SimulatorProcess::executable()), qPrintable(test::SimulatorProcess::executable()));
}

void TestLightEffectForcingEndToEnd::movingOverTheColourBoxDrivesTheLamp() {
    test::SimulatorProcess simulator;
    QVERIFY(simulator.isReady());
    Program program(simulator.devicePath());
    QVERIFY(program.link.isOpen());

    AVANZATE dialog({program.state, program.database, program.texts, program.dialogs, program.link, program.clock},
                    program.context);
    QWidget* swatch = dialog.findChild<QWidget*>(QStringLiteral("Picture2"));
    QWidget* box = dialog.findChild<QWidget*>(QStringLiteral("Picture1"));
    dialog.show();
    test::click(swatch);
    // The swatch click sends the frames for 255 on each of the three channels, before any hover.
    QByteArray expected = forcingFrames(6, "0C2026/1", "1", {255, 255, 255}).join();
    QCOMPARE(simulator.waitForReceived(expected.size()), expected);

    // Each colour reaches the lamp before the pointer moves on, so that every one goes out in turn.
    for (const QPoint pixels : {QPoint(7, 7), QPoint(58, 7), QPoint(58, 119), QPoint(30, 60)}) {
        test::hover(box, pixels);
        // Box pixels scale by 15 into colourBoxColour's arguments: for example, (58, 119) becomes
        // colourBoxColour(870, 1785).
        expected += forcingFrames(6, "0C2026/1", "1", colourBoxColour(pixels.x() * 15, pixels.y() * 15)).join();
        QCOMPARE(simulator.waitForReceived(expected.size()), expected);
    }

    // Every frame on the line is whole: 13 characters with a right checksum, then the character 0;
    // and the three frames of a colour are spread over at least the two gaps between them.
    const QList<LoggedByte> bytes = loggedBytes(simulator);
    // Equal counts mean no byte outside the expected frames reached the line.
    QCOMPARE(bytes.size(), expected.size());
    constexpr int frameLength = 14;
    QList<double> starts;
    // The loop cuts the log into 14-byte slices, one per frame, which relies on the expected bytes
    // being whole frames.
    for (qsizetype at = 0; at < bytes.size(); at += frameLength) {
        QByteArray frame;
        for (qsizetype i = at; i < at + frameLength; ++i) {
            frame.append(bytes.at(i).byte);
        }
        QVERIFY2(frame.startsWith('(') && frame.at(12) == ']' && frame.at(13) == '\0', frame.constData());
        // hasRightChecksum gets the 13 characters before the trailing zero.
        QVERIFY2(hasRightChecksum(frame.left(13)), frame.constData());
        starts.append(bytes.at(at).ms);
    }
    // starts holds one time per frame, three frames to a colour in order. With five colours there
    // are 15 frames, so the groups start at 0, 3, 6, 9 and 12.
    for (qsizetype colour = 0; colour + 2 < starts.size(); colour += 3) {
        // The first and third frame of each colour must start at least 10 ms apart; a failure
        // prints the whole log.
        QVERIFY2(starts.at(colour + 2) - starts.at(colour) >= 10, qPrintable(simulator.log()));
    }
}

QTEST_MAIN(TestLightEffectForcingEndToEnd)
#include "tst_light_effect_forcing_e2e.moc"
