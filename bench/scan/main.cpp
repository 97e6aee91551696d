// Sweeps the whole bus (addresses 0001 to 00FF) against the bus simulator holding 50 modules. Prints
// the wall time of the sweep and the time its own ticks and pauses account for; the figure is the
// ratio of the two: what the program adds to the sweep's own timing. The quick run sweeps the first
// addresses only. A sweep that misses a module stops the benchmark.

#include "bus/bus_link.h"
#include "bus/bus_scan.h"
#include "bus/frame.h"
#include "common/state/program_state.h"
#include "common/system_clock.h"
#include "bench_run.h"
#include "simulator_line.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>

using namespace quendel;

namespace {

constexpr int moduleCount = 50;
// The last address of the quick run's sweep: its modules are those at 0003, 0008, ... 0017.
constexpr int quickLastAddress = 0x18;

int moduleAddress(int k) {
    return 3 + 5 * k;
}

// Modules spread over the sweep: every fifth address from 0003 on, of a few types.
QStringList simulatorModules() {
    static constexpr const char* types[] = {"3C", "15", "0C", "4A", "19"};
    QStringList options;
    for (int k = 0; k < moduleCount; ++k) {
        const int address = moduleAddress(k);
        options << QStringLiteral("--module")
                << QStringLiteral("00%1:%2").arg(QString::fromLatin1(hexPair(static_cast<quint8>(address))),
                                                 QLatin1StringView(types[k % 5]));
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchRun run(app.arguments());
    return runBenchmark([&] {
        QTextStream out(stdout);

        ProgramState state;
        SimulatorLine line(state, simulatorModules());
        requireDone(line.error().isEmpty(), line.error());
        SystemClock clock;
        BusLink& link = line.link();

        BusScan scan(state.bus, state.programmingRun, link, clock);
        const int lastAddress = run.size(BusScan::lastSweepAddress, quickLastAddress);
        scan.setLastAddress(lastAddress);
        int expected = 0;
        while (expected < moduleCount && moduleAddress(expected) <= lastAddress) {
            ++expected;
        }
        QEventLoop loop;
        bool swept = false;
        QObject::connect(&scan, &BusScan::ended, &loop, [&](bool toTheEnd) {
            swept = toTheEnd;
            loop.quit();
        });
        QElapsedTimer wall;
        wall.start();
        requireDone(scan.start() == BusScan::Start::Started, QStringLiteral("the sweep was refused"));
        loop.exec();
        const double wallMs = wall.nsecsElapsed() / 1e6;
        const qint64 ownMs = scan.ownDurationMs();
        const qsizetype found = state.bus.foundModuleCodes.size();

        out << "addresses swept " << lastAddress << ", modules on the bus " << moduleCount
            << ", modules found " << found << "\n";
        out << QStringLiteral("wall time                      %1 ms\n").arg(wallMs, 0, 'f', 1);
        out << QStringLiteral("own ticks and pauses           %1 ms\n").arg(ownMs);
        out << QStringLiteral("wall / own ticks and pauses  %1\n")
                   .arg(wallMs / static_cast<double>(ownMs), 0, 'f', 3);
        requireDone(swept && found == expected,
                    QStringLiteral("the sweep found %1 modules of %2").arg(found).arg(expected));
    });
}
