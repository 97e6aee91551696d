// Times the link editor's point lists on the large sample project: the user-point list, the message
// list of one display module, and the command-point list at each programming level (inputs and
// presence notices; with the output events; with the aggregations). Prints the median of several
// rounds for three project sizes, so that the growth with the size shows next to the figures.

#include "bench_run.h"
#include "large_project.h"
#include "median_time.h"

#include "common/state/interface_state.h"
#include "links/command_point_list.h"
#include "links/user_point_list.h"
#include "store/project_database.h"
#include "texts/interface_texts.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quendel;

namespace {

constexpr int fullRounds = 15;

// commands holds one median per programming level, index level - 1. commandEntries and userEntries
// keep the counts of the last round measured, so commandEntries is the level 3 count.
struct Figures {
    qint64 nickRows = 0;
    qsizetype userEntries = 0;
    qsizetype commandEntries = 0;
    double users = 0;
    double messages = 0;
    double commands[3] = {};
};

Figures measure(const QString& path, const LargeProjectSize& size, const InterfaceTexts& texts, int rounds) {
    Figures figures;
    ProjectDatabase db;
    figures.nickRows = createLargeProject(path, db, size);
    // The display module is the OUT_SERIALE row with the lowest ID; .first() expects the large
    // project to contain at least one such row.
    const QString displayModule =
        db.query(
              QStringLiteral("SELECT codice FROM nick WHERE tipologia = 'OUT_SERIALE' ORDER BY ID LIMIT 1"))
            .first()
            .text(QStringLiteral("codice"));
    // The mask is 96 characters: 48 zeros followed by 48 ones.
    const QString mask = QString(48, u'0') + QString(48, u'1');

    figures.users = medianMs(rounds, [&](int) {
        figures.userEntries = CARICA_PUNTI_UTILIZZATORI(db, QStringLiteral("VUOTO"), {}).size();
    });
    figures.messages = medianMs(rounds, [&](int) {
        const std::optional<PointList> messages = ELENCO_MESSAGGI(db, displayModule, mask);
        requireDone(messages && !messages->isEmpty(),
                    QStringLiteral("no message of ") + displayModule + QStringLiteral(" listed"));
    });
    // commandEntries is overwritten at each level, so after this loop it holds the level 3 list's
    // size.
    for (int level = 1; level <= 3; ++level) {
        figures.commands[level - 1] = medianMs(
            rounds, [&](int) { figures.commandEntries = commandPointList(db, texts, {}, level).size(); });
    }
    // The emptiness check runs after all timing, on the sizes left by the last rounds.
    requireDone(figures.userEntries > 0 && figures.commandEntries > 0,
                QStringLiteral("a point list is empty"));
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
        InterfaceState state;
        state.INDICE_TESTI = QStringLiteral("1");
        InterfaceTexts texts(state);
        texts.setLanguage(Language::Italian);

        out << "median of " << rounds
            << " rounds, milliseconds (goal: each list under 50 ms at 500 modules)\n";
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                   .arg("modules", 8)
                   .arg("nick", 7)
                   .arg("links", 6)
                   .arg("users", 7)
                   .arg("(entries)", 10)
                   .arg("messages", 9)
                   .arg("commands L1", 12)
                   .arg("L2", 7)
                   .arg("L3 (entries)", 18);
        // Scales 1, 2 and 4 give 250, 500 and 1,000 modules, with ten links a module: 2,500, 5,000
        // and 10,000.
        for (const int scale : run.sizes({1, 2, 4})) {
            const LargeProjectSize size{250 * scale, 2500 * scale};
            const Figures f =
                measure(dir.filePath(QStringLiteral("Grande%1.MRB").arg(scale)), size, texts, rounds);
            // Each row has ten values under nine headings. The heading "L3 (entries)" is 18 wide,
            // matching the level 3 time (7) plus a space plus its entry count (10).
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10\n")
                       .arg(size.modules, 8)
                       .arg(f.nickRows, 7)
                       .arg(size.links, 6)
                       .arg(f.users, 7, 'f', 2)
                       .arg(f.userEntries, 10)
                       .arg(f.messages, 9, 'f', 2)
                       .arg(f.commands[0], 12, 'f', 2)
                       .arg(f.commands[1], 7, 'f', 2)
                       .arg(f.commands[2], 7, 'f', 2)
                       .arg(f.commandEntries, 10);
            // Flushing prints each size's row before the next, larger project is built.
            out.flush();
        }
    });
}
