// Times the module and link store on large projects: opening a project and listing its modules
// (what the project window does when it opens), listing the named points of the point picker on
// its own (done when the picker is first about to be seen), reading and rewriting one module with
// the upkeep of its links, finding a link by its two ends, and deleting a module with its links.
// Prints the median of several rounds for three project sizes, so that the growth with the size of
// the project shows next to the figures. Opening checks the whole file unless it is the file that
// passed that check last, unchanged since: "open+list" opens a project saved a while ago and opened
// before, "checked" a file changed just before it is opened, which the check reads whole. An opening
// refused, a module or link not found, or a change refused stops the benchmark. The goal for the
// deletion is under 5 ms at 500 modules.

#include "bench_run.h"
#include "large_project.h"
#include "median_time.h"
#include "project_opening.h"

#include "common/state/program_state.h"
#include "store/link_reader.h"
#include "store/module_changes.h"
#include "store/module_lookups.h"
#include "store/module_store.h"
#include "store/project_database.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quendel;

namespace {

constexpr int fullRounds = 15;

struct Figures {
    qint64 nickRows = 0;
    double openAndList = 0;
    double checkedOpenAndList = 0;
    double open = 0;
    double list = 0;
    double points = 0;
    double rewriteWithLinks = 0;
    double findByEnds = 0;
    double deleteWithLinks = 0;
};

Figures measure(const QString& path, const LargeProjectSize& size, int rounds) {
    Figures figures;
    {
        ProjectDatabase db;
        figures.nickRows = createLargeProject(path, db, size);
    }

    ProjectOpening opening(path, size.modules);
    ProgramState& state = opening.state();

    if (qEnvironmentVariableIsSet("BENCH_KEEP")) {
        QFile::copy(path,
                    qEnvironmentVariable("BENCH_KEEP") + QStringLiteral("/") + QFileInfo(path).fileName());
    }
    const auto openAndList = [&](int) {
        ProjectDatabase db;
        opening.open(db);
        opening.list(db);
    };
    figures.checkedOpenAndList =
        medianMs(rounds, openAndList, [&](int) { setSavedAt(path, QDateTime::currentDateTime()); });
    // A project saved an hour ago.
    setSavedAt(path, QDateTime::currentDateTime().addSecs(-3600));
    figures.openAndList = medianMs(rounds, openAndList);

    ProjectDatabase db;
    figures.open = medianMs(rounds, [&](int) { opening.open(db); });
    figures.list = medianMs(rounds, [&](int) { opening.list(db); });
    figures.points = medianMs(rounds, [&](int) {
        requireDone(!ModuleLookups(db, state).ELENCO_PUNTI().isEmpty(),
                    QStringLiteral("the point picker is empty"));
    });
    const QStringList codes = state.modules.CODICI_MODULI.mid(1);

    // The first module has 24 outputs and links on both sides.
    const QString busy = codes.first();
    const auto read = [&](const QString& code) {
        ModuleStore(db, state).LEGGI_MODULO(code);
        requireDone(state.module.ESITO_MODULO == u"MODULO_ESISTENTE",
                    QStringLiteral("module ") + code + QStringLiteral(" not found"));
    };
    figures.rewriteWithLinks = medianMs(rounds, [&](int round) {
        read(busy);
        state.module.TABELLA_PUNTI_MODULO.PUNTO_NICK[2] = QStringLiteral("INGRESSO %1").arg(round);
        state.module.CODICE_MODULO = busy;
        state.moduleEntry.TIPO_MODULO = busy.mid(4, 2);
        ModuleChanges(db, state).saveModule();
    });

    const QueryResult pairs =
        db.query(QStringLiteral("SELECT identificativoRX, identificativoTX FROM associazioni WHERE "
                                "identificativoRX <> '' ORDER BY ID"));
    figures.findByEnds = medianMs(rounds, [&](int round) {
        const ResultRow pair = pairs.row((round * 997) % pairs.count());
        state.link.LINK_CORRENTE.LINK_ID_RX = pair.text(QStringLiteral("identificativoRX"));
        state.link.LINK_CORRENTE.LINK_ID_TX = pair.text(QStringLiteral("identificativoTX"));
        LinkReader(db, state).CERCA_LINK_E();
        requireDone(state.link.ESITO_LINK == u"ESISTE_GIA",
                    QStringLiteral("a stored link was not found by its ends"));
    });

    figures.deleteWithLinks = medianMs(
        rounds, [&](int) { ModuleChanges(db, state).deleteModule(); },
        [&](int round) {
            const QString code = codes.at(10 + round * 10);
            read(code);
            state.module.CODICE_MODULO = code;
        });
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
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11\n")
                   .arg("modules", 8)
                   .arg("nick", 7)
                   .arg("links", 6)
                   .arg("open+list", 10)
                   .arg("checked", 8)
                   .arg("(open", 6)
                   .arg("list)", 6)
                   .arg("points", 7)
                   .arg("rewrite+links", 14)
                   .arg("find link", 10)
                   .arg("delete+links", 13);
        for (const int scale : run.sizes({1, 2, 4})) {
            const LargeProjectSize size{250 * scale, 2500 * scale};
            const Figures f = measure(dir.filePath(QStringLiteral("Grande%1.MRB").arg(scale)), size, rounds);
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11\n")
                       .arg(size.modules, 8)
                       .arg(f.nickRows, 7)
                       .arg(size.links, 6)
                       .arg(f.openAndList, 10, 'f', 2)
                       .arg(f.checkedOpenAndList, 8, 'f', 2)
                       .arg(f.open, 6, 'f', 2)
                       .arg(f.list, 6, 'f', 2)
                       .arg(f.points, 7, 'f', 2)
                       .arg(f.rewriteWithLinks, 14, 'f', 2)
                       .arg(f.findByEnds, 10, 'f', 3)
                       .arg(f.deleteWithLinks, 13, 'f', 2);
            out.flush();
        }
        out << "goal: delete+links under 5 ms at 500 modules\n";
    });
}
