// Programs a generated installation of 100 modules and 300 links against the bus simulator, which
// paces its output at 19200 baud and acknowledges every frame at once. Prints the wall time of the
// run, the time the protocol's own pauses and waits account for, and the line time of the bytes
// written; the figure is wall / (pauses + line time): what the program adds to what the protocol
// itself needs. A run that is refused, or that ends otherwise than clean, without an error, stops
// the benchmark.

#include "bench_run.h"
#include "large_project.h"
#include "simulator_line.h"

#include "bus/bus_link.h"
#include "bus/programming_sender.h"
#include "bus/programming_session.h"
#include "common/dialog_service.h"
#include "common/state/program_state.h"
#include "common/system_clock.h"
#include "store/module_lookups.h"
#include "store/project_database.h"
#include "texts/interface_texts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextStream>

#include <optional>

using namespace quendel;

namespace {

constexpr int fullModuleCount = 100;
constexpr int fullLinkCount = 300;
// The quick run programs one module: the run's fixed pauses, some 12 s, are most of its time.
constexpr int quickModuleCount = 1;
constexpr int quickLinkCount = 3;

// Answers nothing and shows nothing: the benchmark has no one to ask.
class SilentDialogs final : public DialogService {
public:
    Answer message(const QString&, const QString&, Buttons, Icon, std::optional<Answer>) override {
        return Answer::No;
    }
    QString openFileName(const QString&, const QString&, const QString&, const QStringList&) override {
        return {};
    }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

double lineMs(qint64 bytes) {
    return bytes * 10.0 * 1000.0 / ProgrammingSender::baudRate;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchRun run(app.arguments());
    return runBenchmark([&] {
        QTextStream out(stdout);
        const int moduleCount = run.size(fullModuleCount, quickModuleCount);
        const int linkCount = run.size(fullLinkCount, quickLinkCount);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Impianto.MRB"));
        ProjectDatabase database;
        createLargeProject(path, database, LargeProjectSize{moduleCount, linkCount});

        ProgramState state;
        state.interface.INDICE_TESTI = QStringLiteral("1");
        InterfaceTexts texts(state.interface);
        texts.setLanguage(Language::Italian);
        ModuleLookups(database, state).ELENCO_MODULI(texts);

        SimulatorLine line(state, {});
        requireDone(line.error().isEmpty(), line.error());
        SystemClock clock;
        SilentDialogs dialogs;
        BusLink& link = line.link();

        ProgrammingSession session(link, database, state, clock, dialogs, texts);
        ProgrammingRun& programming = session.run();
        QEventLoop loop;
        std::optional<ProgrammingRun::Outcome> outcome;
        QObject::connect(&programming, &ProgrammingRun::finished, &loop, [&](ProgrammingRun::Outcome o) {
            outcome = o;
            loop.quit();
        });
        QElapsedTimer wall;
        wall.start();
        requireDone(programming.PROGRAMMA_IMPIANTO(1), QStringLiteral("the programming run was refused"));
        if (!outcome) {
            loop.exec();
        }
        const double wallMs = wall.nsecsElapsed() / 1e6;
        requireDone(outcome == ProgrammingRun::Outcome::Clean && state.programmingRun.NUMERO_ERRORI == 0,
                    QStringLiteral("the programming run ended with outcome %1 and %2 errors")
                        .arg(static_cast<int>(*outcome))
                        .arg(state.programmingRun.NUMERO_ERRORI));

        const ProgrammingTally& tally = programming.tally();
        const double sentMs = lineMs(tally.bytesSent);
        // Every frame the interface acknowledges comes back as "OK": two more characters on the line.
        const double answersMs = lineMs(2 * tally.answersAwaited);
        out << "modules " << state.modules.NUMERO_MODULI << ", links " << linkCount << ", frames awaited "
            << tally.answersAwaited << ", errors " << state.programmingRun.NUMERO_ERRORI << "\n";
        out << QStringLiteral("wall time             %1 ms\n").arg(wallMs, 0, 'f', 1);
        out << QStringLiteral("pauses and waits      %1 ms\n").arg(tally.pauseMs);
        out << QStringLiteral("line time, sent       %1 ms (%2 bytes)\n")
                   .arg(sentMs, 0, 'f', 1)
                   .arg(tally.bytesSent);
        out << QStringLiteral("line time, answers    %1 ms\n").arg(answersMs, 0, 'f', 1);
        out << QStringLiteral("wall / (pauses + sent)            %1 (goal 1.05 or less)\n")
                   .arg(wallMs / (tally.pauseMs + sentMs), 0, 'f', 3);
        out << QStringLiteral("wall / (pauses + sent + answers)  %1\n")
                   .arg(wallMs / (tally.pauseMs + sentMs + answersMs), 0, 'f', 3);
        // A pseudo-terminal takes the program's bytes without the line's delay, so part of the line time
        // is never spent; the pauses alone are a floor no run can go below.
        out << QStringLiteral("wall / pauses                     %1\n")
                   .arg(wallMs / tally.pauseMs, 0, 'f', 3);
    });
}
