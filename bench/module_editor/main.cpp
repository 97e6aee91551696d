// Times the module editor's model on the large project: loading a module of 32 rows (inputs,
// outputs and flags, with links on both sides) into the editor, and saving it with its names checked
// against the project and carried into its links. Prints the median of several rounds for three
// project sizes; the goal is under 5 ms each on the 500-module project.

#include "bench_run.h"
#include "large_project.h"
#include "median_time.h"
#include "offline_services.h"

#include "bus/bus_link.h"
#include "bus/module_commands.h"
#include "bus/port_catalogue.h"
#include "common/system_clock.h"
#include "common/state/program_state.h"
#include "modules/module_editor.h"
#include "store/module_lookups.h"
#include "store/project_database.h"
#include "texts/interface_texts.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quendel;

namespace {

constexpr int fullRounds = 25;

struct Figures {
    qint64 rows = 0;
    qint64 links = 0;
    double load = 0;
    double save = 0;
};

Figures measure(const QString& folder, const LargeProjectSize& size, int rounds) {
    const QString path = folder + QStringLiteral("/Grande%1.MRB").arg(size.modules);
    ProjectDatabase db;
    createLargeProject(path, db, size);

    ProgramState state;
    state.interface.INDICE_TESTI = QStringLiteral("1");
    InterfaceTexts texts(state.interface);
    texts.setLanguage(Language::Italian);
    NoDevice device;
    PortCatalogue catalogue{ProgramFolder(folder), [] { return QList<PortCatalogue::MachinePort>{}; }};
    BusLink link(state.bus, state.session, device, catalogue);
    FixedAnswerDialogs dialogs;
    NoWindows windows;
    ModuleCommands commands(state.bus, link, dialogs, texts);
    ModuleLookups(db, state).ELENCO_MODULI(texts);

    // The first module of the project has 32 rows and links on both sides.
    const QString code = state.modules.CODICI_MODULI.at(1);
    SystemClock clock;
    ModuleEditor editor(ModuleEditorServices{state, db, dialogs, texts, windows, commands, clock});
    const auto open = [&] {
        state.module.CODICE_MODULO = code;
        state.moduleEntry.TIPO_MODULO = code.mid(4, 2);
        editor.load();
        editor.activated();
        dialogs.requireNothingTold(state.module.TABELLA_PUNTI_MODULO.NUMERO_RIGHE_MODULO > 0,
                                   QStringLiteral("module ") + code + QStringLiteral(" did not load"));
    };

    Figures figures;
    figures.load = medianMs(rounds, [&](int) { open(); });
    figures.rows = state.module.TABELLA_PUNTI_MODULO.NUMERO_RIGHE_MODULO;
    figures.links =
        db.query(QStringLiteral("SELECT count(*) AS n FROM associazioni WHERE identificativoRX LIKE ? "
                                "OR identificativoTX LIKE ?"),
                 {code + u'%', code + u'%'})
            .first()
            .integer(QStringLiteral("n"));
    figures.save = medianMs(
        rounds,
        [&](int) {
            const bool saved = editor.save();
            dialogs.requireNothingTold(saved, QStringLiteral("the save was refused"));
        },
        [&](int round) {
            open();
            editor.inputNameEdited(2, QStringLiteral("INGRESSO BANCO %1").arg(round));
            editor.outputNameEdited(1, QStringLiteral("USCITA BANCO %1").arg(round));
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
        out << "module editor, median of " << rounds << " rounds, milliseconds\n";
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg("modules", 8)
                   .arg("rows", 5)
                   .arg("links", 6)
                   .arg("load", 8)
                   .arg("save", 8);
        // The quick run measures the 500-module project, the size the goal names.
        for (const int scale : run.sizes({1, 2, 4}, 2)) {
            const LargeProjectSize size{250 * scale, 2500 * scale};
            const Figures f = measure(dir.path(), size, rounds);
            out << QStringLiteral("%1 %2 %3 %4 %5\n")
                       .arg(size.modules, 8)
                       .arg(f.rows, 5)
                       .arg(f.links, 6)
                       .arg(f.load, 8, 'f', 2)
                       .arg(f.save, 8, 'f', 2);
            out.flush();
        }
    });
}
