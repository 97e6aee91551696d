// Times the check of a project file's rows against its indexes, which runs beside the opening on a
// connection of its own: the check alone ("check"), and the opening with the module list, as the
// project window does it, alone ("open+list") and with the check started by the opening, as the
// program starts it ("open+list beside"): the check begins once the program is back in its event
// loop, after the list, and the opening does not wait for it.
// Prints the median of several rounds at 500 and 2,000 modules.

#include "large_project.h"
#include "median_time.h"

#include "common/state/program_state.h"
#include "store/module_lookups.h"
#include "store/project_database.h"
#include "store/project_integrity_check.h"
#include "store/project_opener.h"
#include "store/project_soundness.h"
#include "texts/interface_texts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quendel;

namespace {

constexpr int rounds = 9;

struct Figures {
    qint64 nickRows = 0;
    qint64 fileKiB = 0;
    double check = 0;
    double openAndList = 0;
    double openAndListBeside = 0;
};

// A project saved an hour ago: the opening's own quick check is not run again on a file unchanged
// since it last passed it.
void settle(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime)) {
        qFatal("cannot set the time of %s", qPrintable(path));
    }
}

Figures measure(const QString& path, const LargeProjectSize& size) {
    Figures figures;
    {
        ProjectDatabase db;
        figures.nickRows = createLargeProject(path, db, size);
    }
    settle(path);
    figures.fileKiB = QFile(path).size() / 1024;

    ProgramState state;
    state.project.PERCORSO_PROGETTO = path;
    state.interface.INDICE_TESTI = QStringLiteral("1");
    InterfaceTexts texts(state.interface);
    texts.setLanguage(Language::Italian);

    figures.check = medianMs(rounds, [&](int) {
        if (!integrityFindingsOfFile(path, IntegrityDepth::RowsAndIndexes).isEmpty()) {
            qFatal("the project fails its check");
        }
    });

    const auto openAndList = [&](ProjectDatabase& db) {
        APRI_DATABASE_NICK(db, state.project);
        ModuleLookups(db, state).ELENCO_MODULI(texts);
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
    figures.openAndListBeside = medianMs(
        rounds,
        [&](int) {
            APRI_DATABASE_NICK(db, state.project);
            check.start();
            ModuleLookups(db, state).ELENCO_MODULI(texts);
        },
        [&](int round) {
            // The check of the round before ends first, untimed.
            if (round > 0 && !finished.wait(60000)) {
                qFatal("the check did not end");
            }
            db.close();
        });
    finished.wait(60000);
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    out << "median of " << rounds << " rounds, milliseconds\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg("modules", 8)
               .arg("nick", 7)
               .arg("KiB", 7)
               .arg("check", 8)
               .arg("open+list", 10)
               .arg("open+list beside", 17);
    for (const int modules : {500, 2000}) {
        const LargeProjectSize size{modules, modules * 10};
        const Figures f = measure(dir.filePath(QStringLiteral("Grande%1.MRB").arg(modules)), size);
        out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(size.modules, 8)
                   .arg(f.nickRows, 7)
                   .arg(f.fileKiB, 7)
                   .arg(f.check, 8, 'f', 2)
                   .arg(f.openAndList, 10, 'f', 2)
                   .arg(f.openAndListBeside, 17, 'f', 2);
        out.flush();
    }
    return 0;
}
