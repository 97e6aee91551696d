// Prepares everything the programming run of a large project reads: the programming tables of every
// module and the programming record of every link. Prints the median of several rounds, for the
// whole-project readers the run uses and, for comparison, for one query per module, at 500 and at
// 2000 modules.

#include "bench_run.h"
#include "large_project.h"
#include "median_time.h"

#include "store/link_list.h"
#include "store/link_programming_record.h"
#include "store/module_programming_tables.h"
#include "store/project_database.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quendel;

namespace {

// Rounds of a full run; under --quick, BenchRun::rounds lowers this to quickRounds (3).
constexpr int fullRounds = 9;

// Reads everything a programming run reads from a project of `size`, prints the figures and returns
// the whole set's median.
double measure(const LargeProjectSize& size, int rounds, QTextStream& out) {
    // The folder is declared before db, so db is destroyed first, while the project file still
    // exists; both go when measure returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Grande.MRB"));
    ProjectDatabase db;
    // The count returned is the number of nick rows written, which is also the last ID given to a
    // point.
    const qint64 rows = createLargeProject(path, db, size);

    QStringList modules;
    // The codes read here drive the per-module lookups, and their count is what tablesRead must
    // reach.
    for (const ResultRow row : db.query(QStringLiteral("SELECT DISTINCT codice FROM nick ORDER BY codice"))) {
        modules.append(row.text(QStringLiteral("codice")));
    }
    out << "project: " << modules.size() << " modules, " << rows << " rows of nick, " << size.links
        << " links (" << 2 * size.links << " rows of associazioni)\n";

    // The lambdas write these counters on every call, so after timing they hold the figures of the
    // last round run.
    qsizetype tablesRead = 0;
    qsizetype linkRows = 0;
    qsizetype recordsMade = 0;
    // One whole-project read, then a lookup for each module code. A module counts only when its
    // lookup reports MODULO_ESISTENTE.
    const auto tablesOfEveryModule = [&] {
        const ProjectProgrammingTables tables = ProjectProgrammingTables::read(db);
        // Reset on each call, so the count belongs to one round and does not add up across rounds.
        tablesRead = 0;
        for (const QString& code : modules) {
            tablesRead += tables.module(code).ESITO_MODULO == u"MODULO_ESISTENTE" ? 1 : 0;
        }
    };
    const auto recordsOfEveryLink = [&] {
        const QList<RecordAssociazione> stored = linkRowsWithReceiver(db);
        const QList<RecordAssociazione> list = normalisedLinkList(stored); // ELENCO_LINK
        // A fresh set of regulators for each round, shared by every row of that round.
        ElencoRegolatori regulators;
        recordsMade = 0;
        linkRows = stored.size();
        for (const RecordAssociazione& row : stored) {
            // A record counts only when it is exactly 35 characters long; any other length leaves
            // recordsMade below linkRows and fails the check below.
            recordsMade += programmingRecord(row, regulators).RECORD_PROGRAMMAZIONE.size() == 35 ? 1 : 0;
        }
        Q_UNUSED(list);
    };

    const double tables = medianMs(rounds, [&](int) { tablesOfEveryModule(); });
    const double records = medianMs(rounds, [&](int) { recordsOfEveryLink(); });
    // Runs both readers back to back in one round, so its median covers the whole set as the
    // programming run reads it.
    const double whole = medianMs(rounds, [&](int) {
        tablesOfEveryModule();
        recordsOfEveryLink();
    });

    // One LEGGI_INGRESSI_MODULO query per module. Its result is only timed, not checked, and it
    // leaves the counters as they were.
    const double tablesPerModule = medianMs(rounds, [&](int) {
        for (const QString& code : modules) {
            LEGGI_INGRESSI_MODULO(db, code);
        }
    });
    // The checks run after all timing, on the counters left by the last round of the whole set.
    requireDone(tablesRead == modules.size(),
                QStringLiteral("the tables of %1 modules read of %2").arg(tablesRead).arg(modules.size()));
    requireDone(linkRows > 0 && recordsMade == linkRows,
                QStringLiteral("%1 records made of %2 links").arg(recordsMade).arg(linkRows));

    out << "median of " << rounds << " rounds, milliseconds\n";
    out << "  tables of " << tablesRead << " modules, one reading:                " << tables << "\n";
    out << "  list and records of " << recordsMade << " links, one reading:      " << records << "\n";
    out << "  whole set:                                           " << whole << "\n";
    out << "for comparison, one query per module:\n";
    out << "  LEGGI_INGRESSI_MODULO for each module:               " << tablesPerModule << "\n";
    out.flush();
    return whole;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchRun run(app.arguments());
    return runBenchmark([&] {
        QTextStream out(stdout);
        // Fixed notation with one decimal applies to every double written to this stream,
        // including the figures printed inside measure.
        out << Qt::fixed;
        out.setRealNumberPrecision(1);
        const int rounds = run.rounds(fullRounds);

        const LargeProjectSize small{500, 5000};
        // The large project is four times the small one. Its goal allows 4.2 times the small
        // median: for example, 100 ms at 500 modules allows 420.0 ms at 2000.
        const LargeProjectSize large{2000, 20000};
        const double atSmall = measure(small, rounds, out);
        // A quick run measures only the small project and prints its whole-set median, with no
        // goals line.
        if (run.quick()) {
            out << "whole set at " << small.modules << " modules  " << atSmall << " ms\n";
            return;
        }
        const double atLarge = measure(large, rounds, out);

        out << "goals: under 120 ms at " << small.modules << " modules, at most 4.2 times that at "
            << large.modules << " modules (" << 4.2 * atSmall << " ms)\n";
        out << "whole set at " << small.modules << " modules  " << atSmall << " ms\n";
        out << "whole set at " << large.modules << " modules  " << atLarge << " ms\n";
    });
}
