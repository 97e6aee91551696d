/*
 * Runs the regulator tuning window over the real serial transport and system clock against a
 * simulator playing one regulator, checking both the bytes the simulator receives and what lands
 * in the project database. Rig builds a fresh project from a fixture, registers the simulator's
 * device, opens the link on it and creates the window on services built from Rig's own members.
 * One test moves the slider, waits for the live reading and the steady polls, then confirms; the
 * other cancels.
 */
#include "bus/bus_link.h"
#include "bus/frame.h"
#include "bus/port_catalogue.h"
#include "bus/regulator_tuning.h"
#include "bus/serial_port_transport.h"
#include "bus/ui/regulator_window.h"
#include "common/state/program_state.h"
#include "common/system_clock.h"
#include "e2e/simulator_process.h"
#include "store/project_database.h"
#include "support/fixtures.h"
#include "support/recording_navigator.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/window_test_support.h"
#include "texts/interface_texts.h"

#include <QLabel>
#include <QSlider>
#include <QTest>

using namespace quendel;

namespace {

// The tuning window on the real serial code and clock, against the simulator's regulator 0A1B
// (lamps' minimum 40), for the fixture project's regulator 0A1B19.
struct Rig {
    // The machine-port source returns no ports, so the simulator's device is the catalogue's only
    // entry and port number 1 opens it; the state's port is set to match.
    explicit Rig(const QString& devicePath) {
        const QString project = folder.folder().filePath(QStringLiteral("Regolatori.MRB"));
        test::buildProjectFromFixture(project, QStringLiteral("regulator.sql"));
        database.open(project);
        catalogue.addDevicePath(devicePath);
        link.setPortNumber(1);
        link.open();
        state.bus.PORTA_COM = 1;
        state.programmingRun.INDIRIZZO_REGOLATORE = QStringLiteral("0A1B19");
        tuningWindow = std::make_unique<AVANZATE2>(RegulatorWindowServices{state, database, link, clock, navigator, dialogs, texts});
    }
    // Reads the first row for the regulator, ordered by ID, and keeps three characters from offset
    // 17 of its riserva3 text.
    QString storedDesired() {
        return database.query(QStringLiteral("SELECT riserva3 FROM nick WHERE codice = ? ORDER BY ID"), {"0A1B19"})
            .row(0)
            .text("riserva3")
            .mid(17, 3);
    }

    test::TestFolder folder;
    ProgramState state;
    // Members are built in declaration order, so state precedes texts and link, and everything
    // handed to the link is built before it.
    InterfaceTexts texts{state.interface};
    ProjectDatabase database;
    SystemClock clock;
    test::ScriptedDialogService dialogs;
    test::RecordingNavigator navigator;
    PortCatalogue catalogue{folder.folder(), [] { return QList<PortCatalogue::MachinePort>{}; }};
    SerialPortTransport transport;
    BusLink link{state.bus, state.session, transport, catalogue};
    // Declared last, the window is destroyed before every other member it was given.
    std::unique_ptr<AVANZATE2> tuningWindow;
    AVANZATE2& window() { return *tuningWindow; }
};

QByteArray full(const char* frame) {
    return wrapFrame(withChecksum(frame), WireWrapping::Full);
}

// The bytes after the set point: status polls only, each the bare 11-character frame.
bool onlyPolls(QByteArray bytes) {
    // Strips whole copies of the checksummed poll from the front; an empty tail counts as only
    // polls, while any other byte or a cut-off poll makes the result false.
    const QByteArray poll = withChecksum("(B0A1B00]");
    while (bytes.startsWith(poll)) {
        bytes.remove(0, poll.size());
    }
    return bytes.isEmpty();
}

} // namespace

class TestRegulatorEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void setPointPollsAndLiveReportsThenOkStores();
    void cancelStoresNothing();
};

void TestRegulatorEndToEnd::setPointPollsAndLiveReportsThenOkStores() {
    test::SimulatorProcess simulator({"--regulator", "0A1B:40"});
    QVERIFY(simulator.isReady());
    Rig rig(simulator.devicePath());
    rig.window().show();
    auto* slider = rig.window().findChild<QSlider*>(QStringLiteral("Slider1"));
    QCOMPARE(slider->value(), 49);
    test::dragSlider(slider, 49); // let go where it stood

    // The regulator climbs from its minimum toward the set point in steps, reporting each one; each
    // report brings a status poll, whose answer shows the sensor's reading.
    const QByteArray setPoint = full("(30A1B6501]") + wrapFrame(withChecksum("(30A1B137D]"), WireWrapping::NoPrefix);
    auto* sensor = rig.window().findChild<QLabel*>(QStringLiteral("Label6"));
    // The reading arrives through the poll answers, so this wait covers the whole climb to 125.
    QTRY_VERIFY_WITH_TIMEOUT(sensor->text() == QStringLiteral("125"), test::SimulatorProcess::patienceMs);
    QCOMPARE(rig.window().findChild<QLabel*>(QStringLiteral("Label4"))->text(), RegulatorTuning::normalText);
    const int commandMarker = rig.window().findChild<QWidget*>(QStringLiteral("Shape4"))->x() -
                              rig.window().findChild<QWidget*>(QStringLiteral("Shape6"))->x();
    // Integer arithmetic: 132 * 23 = 3036, and 3036 / 15 gives 202, so the two shapes must stand
    // 202 apart.
    QCOMPARE(commandMarker, 132 * 23 / 15);

    // The periodic poll goes on.
    const qsizetype before = simulator.receivedBytes().size();
    // Waits until at least one poll's worth of bytes has arrived beyond what had been seen, and
    // gets everything received so far, which must open with the set-point frames.
    const QByteArray received = simulator.waitForReceived(before + withChecksum("(B0A1B00]").size());
    QVERIFY(received.size() > before);
    QVERIFY2(received.startsWith(setPoint), received.toPercentEncoding("()[]_"));
    QVERIFY2(onlyPolls(received.mid(setPoint.size())), received.toPercentEncoding("()[]_"));

    QTest::mouseClick(rig.window().findChild<QWidget*>(QStringLiteral("Label1")), Qt::LeftButton);
    // Clicking Label1 confirms the tuning: the value is in the database as soon as the click
    // returns.
    QCOMPARE(rig.storedDesired(), QStringLiteral("125"));
    const QByteArray end = full("(30A1B6581]");
    // Waits for the end frame's length beyond the bytes already checked, then compares the last
    // bytes received.
    QCOMPARE(simulator.waitForReceived(received.size() + end.size()).right(end.size()), end);
}

void TestRegulatorEndToEnd::cancelStoresNothing() {
    test::SimulatorProcess simulator({"--regulator", "0A1B:40"});
    QVERIFY(simulator.isReady());
    Rig rig(simulator.devicePath());
    rig.window().show();
    test::dragSlider(rig.window().findChild<QSlider*>(QStringLiteral("Slider1")), 10);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window().findChild<QWidget*>(QStringLiteral("Shape6B"))->isHidden(),
                             test::SimulatorProcess::patienceMs);
    QTest::mouseClick(rig.window().findChild<QWidget*>(QStringLiteral("Annulla")), Qt::LeftButton);
    QVERIFY(!rig.window().isVisible());
    // Each Rig builds its project afresh from the fixture, so 125 here is the fixture's value,
    // untouched by the cancel.
    QCOMPARE(rig.storedDesired(), QStringLiteral("125"));
    // The regulator gets the stored brightness back, and the tuning is over.
    const QByteArray back = wrapFrame(withChecksum("(30A1B137D]"), WireWrapping::NoPrefix) + full("(30A1B6581]");
    QTRY_VERIFY_WITH_TIMEOUT(simulator.receivedBytes().endsWith(back), test::SimulatorProcess::patienceMs);
}

QTEST_MAIN(TestRegulatorEndToEnd)
#include "tst_regulator_e2e.moc"
