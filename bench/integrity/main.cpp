// Times the check of a project file's rows against its indexes, which runs beside the opening on a
// connection of its own: the check alone ("check"), and the opening with the module list, as the
// project window does it, alone ("open+list") and with the check started by the opening, as the
// program starts it ("open+list beside"): the check begins once the program is back in its event
// loop, after the list, and the opening does not wait for it.
// Prints the median of several rounds at 500 and 2,000 modules.

#include "bench_run.h"
#include "large_project.h"
#include "median_time.h"
#include "project_opening.h"

#include "store/project_database.h"
#include "store/project_integrity_check.h"
#include "store/project_soundness.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quendel;

namespace {

constexpr int fullRounds = 9;

struct Figures {
    qint64 nickRows = 0;
    qint64 fileKiB = 0;
    double check = 0;
    double openAndList = 0;
    double openAndListBeside = 0;
};

Figures measure(const QString& path, const LargeProjectSize& size, int rounds) {
    Figures figures;
    {
        ProjectDatabase db;
        figures.nickRows = createLargeProject(path, db, size);
    }
    // Saved an hour ago: the opening's own quick check is not run again on it.
    setSavedAt(path, QDateTime::currentDateTime().addSecs(-3600));
    figures.fileKiB = QFile(path).size() / 1024;

    ProjectOpening opening(path, size.modules);

    figures.check = medianMs(rounds, [&](int) {
        const QStringList findings = integrityFindingsOfFile(path, IntegrityDepth::RowsAndIndexes);
        requireDone(findings.isEmpty(),
                    QStringLiteral("the project fails its check: ") + findings.join(u" / "));
    });

    const auto openAndList = [&](ProjectDatabase& db) {
        opening.open(db);
        opening.list(db);
    };
    // Opened once first, so that the opening's own check has passed it.
    {
        ProjectDatabase db;
        openAndList(db);
    }
    figures.openAndList = medianMs(rounds, [&](int) {
        ProjectDatabase db;
        openAndList(db);
    });

    ProjectDatabase db;
    ProjectIntegrityCheck check(db);
    QSignalSpy finished(&check, &ProjectIntegrityCheck::finished);
    QSignalSpy damaged(&check, &ProjectIntegrityCheck::damaged);
    figures.openAndListBeside = medianMs(
        rounds,
        [&](int) {
            opening.open(db);
            check.start();
            opening.list(db);
        },
        [&](int round) {
            // The check of the round before ends first, untimed.
            requireDone(round == 0 || finished.wait(60000), QStringLiteral("the check did not end"));
            db.close();
        });
    requireDone(finished.wait(60000), QStringLiteral("the check did not end"));
    requireDone(damaged.isEmpty(), QStringLiteral("the check beside the opening found the project damaged"));
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchRun run(app.arguments());
    return runBenchmark([&] {
        QTextStream out(stdout);
        const int rounds = run.rounds(fullRounds);
        QTemporaryDir dir;
        out << "median of " << rounds << " rounds, milliseconds\n";
        out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg("modules", 8)
                   .arg("nick", 7)
                   .arg("KiB", 7)
                   .arg("check", 8)
                   .arg("open+list", 10)
                   .arg("open+list beside", 17);
        for (const int modules : run.sizes({500, 2000})) {
            const LargeProjectSize size{modules, modules * 10};
            const Figures f =
                measure(dir.filePath(QStringLiteral("Grande%1.MRB").arg(modules)), size, rounds);
            out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                       .arg(size.modules, 8)
                       .arg(f.nickRows, 7)
                       .arg(f.fileKiB, 7)
                       .arg(f.check, 8, 'f', 2)
                       .arg(f.openAndList, 10, 'f', 2)
                       .arg(f.openAndListBeside, 17, 'f', 2);
            out.flush();
        }
    });
}
