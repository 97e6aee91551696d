// Prepares everything the programming run of a large project reads: the programming tables of every
// module and the programming record of every link. Prints the median of several rounds, for the
// whole-project readers the run uses and, for comparison, for one query per module or link.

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

constexpr int rounds = 9;

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Grande.MRB"));
    ProjectDatabase db;
    const LargeProjectSize size;
    const qint64 rows = createLargeProject(path, db, size);

    QStringList modules;
    for (const ResultRow row : db.query(QStringLiteral("SELECT DISTINCT codice FROM nick ORDER BY codice"))) {
        modules.append(row.text(QStringLiteral("codice")));
    }
    out << "project: " << modules.size() << " modules, " << rows << " rows of nick, " << size.links << " links ("
        << 2 * size.links << " rows of associazioni)\n";

    qsizetype tablesRead = 0;
    qsizetype recordsMade = 0;
    const auto tablesOfEveryModule = [&] {
        const ProjectProgrammingTables tables = ProjectProgrammingTables::read(db);
        tablesRead = 0;
        for (const QString& code : modules) {
            tablesRead += tables.module(code).ESITO_MODULO == u"MODULO_ESISTENTE" ? 1 : 0;
        }
    };
    const auto recordsOfEveryLink = [&] {
        const QList<RecordAssociazione> stored = linkRowsWithReceiver(db);
        const QList<RecordAssociazione> list = normalisedLinkList(stored); // ELENCO_LINK
        ElencoRegolatori regulators;
        recordsMade = 0;
        for (const RecordAssociazione& row : stored) {
            recordsMade += programmingRecord(row, regulators).RECORD_PROGRAMMAZIONE.size() == 35 ? 1 : 0;
        }
        Q_UNUSED(list);
    };

    const double tables = medianMs(rounds, [&](int) { tablesOfEveryModule(); });
    const double records = medianMs(rounds, [&](int) { recordsOfEveryLink(); });
    const double whole = medianMs(rounds, [&](int) {
        tablesOfEveryModule();
        recordsOfEveryLink();
    });

    const double tablesPerModule = medianMs(rounds, [&](int) {
        for (const QString& code : modules) {
            LEGGI_INGRESSI_MODULO(db, code);
        }
    });
    const double recordsPerLink = medianMs(rounds, [&](int) {
        ElencoRegolatori regulators;
        for (const RecordAssociazione& row : LEGGI_LINK(db)) {
            LEGGIprossimoLINK(db, row.ID, regulators);
        }
    });

    out << Qt::fixed;
    out.setRealNumberPrecision(1);
    out << "median of " << rounds << " rounds, milliseconds\n";
    out << "  tables of " << tablesRead << " modules, one reading:                " << tables << "\n";
    out << "  list and records of " << recordsMade << " links, one reading:      " << records << "\n";
    out << "  whole set:                                           " << whole << "  (goal: under 200)\n";
    out << "for comparison, one query per module or link:\n";
    out << "  LEGGI_INGRESSI_MODULO for each module:               " << tablesPerModule << "\n";
    out << "  LEGGI_LINK, then LEGGIprossimoLINK for each link:    " << recordsPerLink << "\n";
    return 0;
}
