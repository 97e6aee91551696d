// Sweeps the whole bus (addresses 0001 to 00FF) against the bus simulator holding 50 modules. Prints
// the wall time of the sweep and the time its own ticks and pauses account for; the figure is the
// ratio of the two: what the program adds to the sweep's own timing.

#include "bus/bus_link.h"
#include "bus/bus_scan.h"
#include "bus/frame.h"
#include "common/state/program_state.h"
#include "common/system_clock.h"
#include "simulator_line.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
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

    ProgramState state;
    SimulatorLine line(state, simulatorModules());
    if (!line.error().isEmpty()) {
        out << line.error() << "\n";
        return 1;
    }
    SystemClock clock;
    BusLink& link = line.link();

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

    return state.bus.foundModuleCodes.size() == moduleCount ? 0 : 1;
}
