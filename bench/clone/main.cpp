// Times cloning and the export of the module table on the large project: 30 sample modules with
// 300 link rows cloned into the 500-module project (the whole run, checks and transaction included),
// and the SQLite copy of its table `nick`. Prints the median of several rounds, one figure a line;
// a clone or an export that fails stops the benchmark.

#include "bench_run.h"
#include "large_project.h"
#include "median_time.h"

#include "common/state/program_state.h"
#include "modules/serial_check.h"
#include "reports/clone_run.h"
#include "reports/clone_sample.h"
#include "reports/nick_export.h"
#include "store/project_database.h"
#include "store/project_template.h"
#include "texts/interface_texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quendel;

namespace {

constexpr int fullRounds = 9;
// The listing check after the sample opens and the check of the clone's outcome both compare
// against sampleModules and sampleLinks, so these constants must match what buildSample writes.
constexpr int sampleModules = 30;
constexpr int sampleLinks = 300;

// A sample of 30 relay modules (8 inputs, 8 outputs) at addresses E000 onwards, and 300 links from
// an input of one module to an output of the next.
void buildSample(const QString& path) {
    createEmptyProject(path);
    ProjectDatabase db;
    db.open(path);
    // Every insert of the sample runs inside one transaction on the sample file, which
    // createEmptyProject has just made.
    db.transaction([&] {
        // Row IDs run across all modules, so 30 modules of 16 points take IDs 1 to 480.
        qint64 id = 0;
        for (int m = 0; m < sampleModules; ++m) {
            // The module number is written in hexadecimal, three digits, zero-padded and upper
            // case, between "E" and "11": m = 10 gives "E00A11", m = 29 gives "E01D11".
            const QString code =
                QStringLiteral("E%1").arg(m, 3, 16, QChar(u'0')).toUpper() + QStringLiteral("11");
            // Points 1 to 8 are inputs and points 9 to 16 are relay outputs; the wire number
            // restarts for the outputs, so point 12 gets wire 4.
            for (int point = 1; point <= 16; ++point) {
                PuntoModulo row;
                row.ID = ++id;
                row.codice = code;
                row.campo = QString::number(point);
                row.numero_filo = QString::number(point <= 8 ? point : point - 8);
                // Output nicks end in a space, and the receiving nick of each link is built in the
                // same form, so both sides name the same row.
                row.nick = point <= 8 ? QStringLiteral("Tasto %1 %2").arg(m).arg(point)
                                      : QStringLiteral("Luce %1 %2 ").arg(m).arg(point - 8);
                row.note = QStringLiteral("Stanza %1").arg(m);
                row.nick_numerico = m + 1;
                row.modo = QString(24, u'0');
                row.tipologia = point <= 8 ? QStringLiteral("INPUT") : QStringLiteral("RELE");
                row.connesso = QStringLiteral("........");
                db.execute(PuntoModulo::insertStatement(), row.values());
            }
        }
        // Link l goes from module l % 30 to the next one, with 29 wrapping to 0, and from input l
        // % 8 + 1 to output l % 8 + 9. For l = 37 that is TX "E00711/6" and RX "E00811/14".
        // Because 120 is the least common multiple of 30 and 8, links l and l + 120 join the same
        // pair of points under different IDs.
        for (int l = 0; l < sampleLinks; ++l) {
            const int from = l % sampleModules;
            const int to = (from + 1) % sampleModules;
            RecordAssociazione link;
            link.ID = l + 1;
            link.identificativoTX = QStringLiteral("E%1").arg(from, 3, 16, QChar(u'0')).toUpper() +
                                    QStringLiteral("11/%1").arg(l % 8 + 1);
            link.identificativoRX = QStringLiteral("E%1").arg(to, 3, 16, QChar(u'0')).toUpper() +
                                    QStringLiteral("11/%1").arg(l % 8 + 9);
            link.nick_trasmittente = QStringLiteral("Tasto %1 %2").arg(from).arg(l % 8 + 1);
            link.nick_ricevente = QStringLiteral("Luce %1 %2 ").arg(to).arg(l % 8 + 1);
            link.modo_ = QStringLiteral("000000001");
            link.on_ = QStringLiteral("251");
            link.off_ = QStringLiteral("9");
            db.execute(RecordAssociazione::insertStatement(), link.values());
        }
    });
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchRun run(app.arguments());
    return runBenchmark([&] {
        QTextStream out(stdout);
        const int rounds = run.rounds(fullRounds);
        QTemporaryDir dir;
        const QString pristine = dir.filePath(QStringLiteral("Grande.pristine"));
        const QString target = dir.filePath(QStringLiteral("Grande.MRB"));
        const QString samplePath = dir.filePath(QStringLiteral("Campione.MRB"));
        qint64 nickRows = 0;
        {
            ProjectDatabase db;
            nickRows = createLargeProject(pristine, db, LargeProjectSize{});
        }
        buildSample(samplePath);

        ProgramState state;
        state.interface.INDICE_TESTI = QStringLiteral("1");
        InterfaceTexts texts(state.interface);
        texts.setLanguage(Language::Italian);

        CloneSample sample;
        // open returns a refusal text, which is empty when the sample opened.
        const QString refused = sample.open(samplePath);
        requireDone(refused.isEmpty(), QStringLiteral("the sample did not open: ") + refused);
        const SampleListing listing = sample.ELENCO_MODULI_IMPORTATI();
        requireDone(
            listing.rows.size() == sampleModules,
            QStringLiteral("the sample lists %1 modules: %2").arg(listing.rows.size()).arg(listing.refusal));
        // Each listed module gets a destination code "D" + three hex digits + "11" with its
        // checksum appended, for example "D00F11" followed by its checksum for m = 15.
        QStringList codes;
        for (int m = 0; m < listing.rows.size(); ++m) {
            const QString code =
                QStringLiteral("D%1").arg(m, 3, 16, QChar(u'0')).toUpper() + QStringLiteral("11");
            codes.append(code + CALCOLA_CHECKSUM_CODICE(code));
        }

        ProjectDatabase project;
        // QFile::copy does not overwrite an existing file, so the target is removed first. Each
        // round then clones into a fresh copy of the unchanged large project.
        const auto reopen = [&] {
            project.close();
            QFile::remove(target);
            requireDone(QFile::copy(pristine, target), QStringLiteral("the large project was not copied"));
            project.open(target);
        };
        // The second callable runs reopen before each round, outside the timed part, so no round
        // sees the modules an earlier round added.
        const double clone = medianMs(
            rounds,
            [&](int) {
                const CloneOutcome outcome =
                    CloneRun(project, state, texts).CLONA_MODULI(sample, {listing.rows, codes, "Bench", "1"});
                requireDone(outcome.done, QStringLiteral("the clone failed: ") + outcome.error);
                requireDone(outcome.modulesAdded == sampleModules && outcome.linksAdded == sampleLinks,
                            QStringLiteral("the clone added %1 modules and %2 links")
                                .arg(outcome.modulesAdded)
                                .arg(outcome.linksAdded));
            },
            [&](int) { reopen(); });

        // The export reads the large project as it was built.
        reopen();
        const QString exported = nickExportPath(target);
        // Nothing is prepared between export rounds, so every round exports the same untouched
        // project and must report the row count the build returned.
        const double exportNick = medianMs(rounds, [&](int) {
            const NickExportResult result = CONVERTI_NICK_SQLITE(project, exported);
            requireDone(
                result.done && result.rows == nickRows,
                QStringLiteral("the export of nick failed (%1 rows): %2").arg(result.rows).arg(result.error));
        });

        out << "median of " << rounds << " rounds, milliseconds\n";
        // The module count printed is the one a default LargeProjectSize holds, the size
        // createLargeProject built above.
        out << QStringLiteral("clone %1 modules with %2 link rows into %3 modules: %4 ms\n")
                   .arg(listing.rows.size())
                   .arg(sampleLinks)
                   .arg(LargeProjectSize{}.modules)
                   .arg(clone, 0, 'f', 2);
        out << QStringLiteral("export %1 rows of nick: %2 ms\n").arg(nickRows).arg(exportNick, 0, 'f', 2);
    });
}
