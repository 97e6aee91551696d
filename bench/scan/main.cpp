// Sweeps the whole bus (addresses 0001 to 00FF) against the bus simulator holding 50 modules. Prints
// the wall time of the sweep and the time its own ticks and pauses account for; the figure is the
// ratio of the two: what the program adds to the sweep's own timing.

#include "bus/bus_link.h"
#include "bus/bus_scan.h"
#include "bus/frame.h"
#include "bus/port_catalogue.h"
#include "bus/serial_port_transport.h"
#include "common/program_folder.h"
#include "common/state/program_state.h"
#include "common/system_clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quendel;

namespace {

constexpr int moduleCount = 50;

// Modules spread over the sweep: every fifth address from 0003 on, of a few types.
QStringList simulatorModules() {
    static constexpr const char* types[] = {"3C", "15", "0C", "4A", "19"};
    QStringList options;
    for (int k = 0; k < moduleCount; ++k) {
        const int address = 3 + 5 * k;
        options << QStringLiteral("--module")
                << QStringLiteral("00%1:%2").arg(QString::fromLatin1(hexPair(static_cast<quint8>(address))),
                                                 QLatin1StringView(types[k % 5]));
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    QProcess simulator;
    simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    simulator.start(QStringLiteral(BUSIM_EXECUTABLE), simulatorModules() << QStringLiteral("--stop-on-stdin-eof"));
    QDeadlineTimer ready(5000);
    while (!simulator.canReadLine() && !ready.hasExpired() && simulator.waitForReadyRead(100)) {
    }
    const QByteArray portLine = simulator.readLine().trimmed();
    if (!portLine.startsWith("PORT ")) {
        out << "the bus simulator did not start\n";
        return 1;
    }

    QTemporaryDir dir;
    ProgramState state;
    SystemClock clock;
    PortCatalogue catalogue(ProgramFolder(dir.path()), [] { return QList<PortCatalogue::MachinePort>{}; });
    catalogue.addDevicePath(QString::fromLocal8Bit(portLine.mid(5)));
    SerialPortTransport transport;
    BusLink link(state.bus, state.session, transport, catalogue);
    link.setPortNumber(1);
    if (!link.open()) {
        out << "cannot open the simulator's port\n";
        return 1;
    }
    state.bus.PORTA_COM = 1;

    BusScan scan(state.bus, state.programmingRun, link, clock);
    QEventLoop loop;
    QObject::connect(&scan, &BusScan::ended, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    scan.start();
    loop.exec();
    const double wallMs = wall.nsecsElapsed() / 1e6;
    const qint64 ownMs = scan.ownDurationMs();

    out << "addresses swept " << BusScan::lastSweepAddress << ", modules on the bus " << moduleCount
        << ", modules found " << state.bus.foundModuleCodes.size() << "\n";
    out << QStringLiteral("wall time                      %1 ms\n").arg(wallMs, 0, 'f', 1);
    out << QStringLiteral("own ticks and pauses           %1 ms\n").arg(ownMs);
    out << QStringLiteral("wall / own ticks and pauses  %1\n").arg(wallMs / static_cast<double>(ownMs), 0, 'f', 3);

    link.close();
    simulator.closeWriteChannel();
    simulator.waitForFinished(3000);
    return state.bus.foundModuleCodes.size() == moduleCount ? 0 : 1;
}
