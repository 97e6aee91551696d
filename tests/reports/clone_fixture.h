#pragma once

#include "../store/store_project.h"
#include "modules/serial_check.h"
#include "reports/clone_run.h"
#include "reports/clone_sample.h"
#include "support/fixtures.h"
#include "texts/interface_texts.h"

#include <QCryptographicHash>
#include <QFile>

namespace quendel::test {

// The printed serial of a module code: the code followed by its two check characters.
inline QString serial(const QString& code) {
    return code + CALCOLA_CHECKSUM_CODICE(code);
}

// Every row of both tables of a project, for comparing a project before and after.
inline QStringList everyRow(const StoreProject& project) {
    return project.rows("SELECT " + PuntoModulo::columnList() + " FROM nick ORDER BY ID") +
           project.rows("SELECT " + RecordAssociazione::columnList() + " FROM associazioni ORDER BY ID");
}

inline QByteArray fileHash(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A target project built from clone_target.sql, a sample built from clone_sample.sql beside it, and
// the texts in Italian.
struct CloneFixture {
    CloneFixture() : target({QStringLiteral("clone_target.sql")}) {
        target.state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
        samplePath = target.folder.filePath(QStringLiteral("Campione.MRB"));
        buildProjectFromFixture(samplePath, QStringLiteral("clone_sample.sql"));
    }

    CloneOutcome clone(const CloneSample& sample, const QList<CloneRow>& rows, const QStringList& codes,
                       const QString& group, const QString& number) {
        CloneRun run(target.db, target.state, texts);
        return run.CLONA_MODULI(sample, CloneRequest{rows, codes, group, number});
    }

    StoreProject target;
    InterfaceTexts texts{target.state.interface};
    QString samplePath;
};

} // namespace quendel::test
