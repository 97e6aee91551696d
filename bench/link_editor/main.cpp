// Times the link editor on the large sample project: opening the window with both point lists
// filled (goal: under 100 ms at 2,000 modules); storing a plain link, its rows composed, checked
// against the table and written (goal: under 5 ms); and the whole press of the store button (COLLEGA),
// which also reloads both lists and the links of the chosen points (goal: under 40 ms at 2,000
// modules and 20,000 links). Prints the median of several rounds at 500 and 2,000 modules, ten links
// a module, and last the press at 2,000 modules. The store ends with the commit that puts the change into the
// project file itself; where the disk is slow to confirm, that wait is most of the figure (run with
// TMPDIR on a memory file system to see the rest).

#include "bench_run.h"
#include "large_project.h"
#include "median_time.h"
#include "offline_services.h"

#include "bus/bus_link.h"
#include "bus/port_catalogue.h"
#include "common/state/program_state.h"
#include "common/system_clock.h"
#include "links/link_editor.h"
#include "links/link_writer.h"
#include "links/point_list_keys.h"
#include "links/ui/link_editor_window.h"
#include "store/module_lookups.h"
#include "store/project_database.h"
#include "texts/interface_texts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quendel;

namespace {

constexpr int fullOpenRounds = 9;
constexpr int fullStoreRounds = 25;

struct Figures {
    qint64 nickRows = 0;
    qsizetype userEntries = 0;
    qsizetype commandEntries = 0;
    double open = 0;
    double store = 0;
    double press = 0;
};

Figures measure(const QString& folder, const LargeProjectSize& size, int openRounds, int storeRounds) {
    const QString path = folder + QStringLiteral("/Grande%1.MRB").arg(size.modules);
    ProjectDatabase db;
    Figures figures;
    figures.nickRows = createLargeProject(path, db, size);

    ProgramState state;
    state.interface.INDICE_TESTI = QStringLiteral("1");
    state.interface.LIVELLO_PROGRAMMAZIONE = 3;
    InterfaceTexts texts(state.interface);
    texts.setLanguage(Language::Italian);
    NoDevice device;
    PortCatalogue catalogue{ProgramFolder(folder), [] { return QList<PortCatalogue::MachinePort>{}; }};
    BusLink link(state.bus, state.session, device, catalogue);
    FixedAnswerDialogs dialogs(DialogService::Answer::Yes); // an installer who overwrites
    NoWindows windows;
    SystemClock clock;
    ModuleLookups(db, state).ELENCO_MODULI(texts);
    const LinkEditorWindowServices services{LinkEditorServices{state, db, dialogs, texts, windows}, link,
                                            clock};

    figures.open = medianMs(openRounds, [&](int) {
        Form9 window(services);
        window.CARICA_COMBO();
        dialogs.requireNothingTold(window.editor().view().userEntries.size() > 0,
                                   QStringLiteral("the window opened empty"));
    });

    // The store: a relay output and an input, a new pair each round, the first mode offered.
    Form9 window(services);
    window.CARICA_COMBO();
    LinkEditor& editor = window.editor();
    figures.userEntries = editor.view().userEntries.size();
    figures.commandEntries = editor.view().commandEntries.size();
    QList<int> relays;
    for (int i = 0; i < editor.view().userEntries.size(); ++i) {
        const PointListEntry& entry = editor.view().userEntries.at(i);
        if (entry.key > 0 && entry.key < user_key::firstModuleKey && user_key::inGroupKind(entry.key, 1)) {
            relays.append(i);
        }
    }
    int command = -1;
    for (int i = 0; i < editor.view().commandEntries.size() && command < 0; ++i) {
        if (editor.view().commandEntries.at(i).key != command_key::header) {
            command = i;
        }
    }
    requireDone(relays.size() >= 2 * storeRounds && command >= 0,
                QStringLiteral("the large project has too few points"));
    const auto prepare = [&](int round) {
        editor.chooseUser(relays.at(round));
        editor.chooseCommand(command);
        const auto& visible = editor.view().optionVisible;
        const int option =
            static_cast<int>(std::find(visible.begin() + 1, visible.end(), true) - visible.begin());
        editor.clickMode(option);
        dialogs.requireNothingTold(editor.view().pending, QStringLiteral("the link is not pending"));
    };
    figures.store = medianMs(
        storeRounds,
        [&](int) {
            StoreRequest request;
            request.TIPO_COMANDO = editor.TIPO_COMANDO();
            request.CODICE_COMANDO = editor.CODICE_COMANDO();
            const StoreOutcome outcome = MEMORIZZA_COLLEGAMENTO(state, db, dialogs, texts, request);
            dialogs.requireNothingTold(outcome == StoreOutcome::Done,
                                       QStringLiteral("the link was not stored"));
        },
        prepare);
    figures.press = medianMs(
        storeRounds,
        [&](int) {
            editor.store();
            // A store the project refused is told, and the link stays pending.
            dialogs.requireNothingTold(!editor.view().pending,
                                       QStringLiteral("the press of COLLEGA stored nothing"));
        },
        [&](int round) { prepare(storeRounds + round); });
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const BenchRun run(app.arguments());
    return runBenchmark([&] {
        QTextStream out(stdout);
        const int openRounds = run.rounds(fullOpenRounds);
        const int storeRounds = run.rounds(fullStoreRounds);
        QTemporaryDir dir;
        out << "link editor, median of " << openRounds << " openings and " << storeRounds
            << " stores, milliseconds\n";
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                   .arg("modules", 8)
                   .arg("nick", 7)
                   .arg("users", 6)
                   .arg("cmds", 6)
                   .arg("open", 8)
                   .arg("store", 8)
                   .arg("press", 8);
        double lastPress = 0;
        int lastModules = 0;
        for (const int modules : run.sizes({500, 2000})) {
            const LargeProjectSize size{modules, 10 * modules};
            const Figures f = measure(dir.path(), size, openRounds, storeRounds);
            lastPress = f.press;
            lastModules = modules;
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                       .arg(size.modules, 8)
                       .arg(f.nickRows, 7)
                       .arg(f.userEntries, 6)
                       .arg(f.commandEntries, 6)
                       .arg(f.open, 8, 'f', 2)
                       .arg(f.store, 8, 'f', 2)
                       .arg(f.press, 8, 'f', 2);
            out.flush();
        }
        out << QStringLiteral("COLLEGA press at %1 modules  %2 ms\n")
                   .arg(lastModules)
                   .arg(lastPress, 0, 'f', 2);
    });
}
