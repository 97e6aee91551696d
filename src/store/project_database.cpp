#include "store/project_database.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace quendel {
namespace {

QSqlDatabase connection(const QString& name) {
    return QSqlDatabase::database(name, false);
}

QSqlQuery prepared(const QString& connectionName, const QString& sql, const QVariantList& parameters) {
    if (connectionName.isEmpty()) {
        throw DatabaseError(QStringLiteral("Nessun progetto aperto."));
    }
    QSqlQuery query(connection(connectionName));
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        throw DatabaseError(query.lastError().text() + QStringLiteral(" [") + sql + u']');
    }
    for (const QVariant& parameter : parameters) {
        // The program never writes NULL text: a null string goes in as the empty text.
        if (parameter.typeId() == QMetaType::QString && parameter.toString().isNull()) {
            query.addBindValue(QStringLiteral(""));
        } else {
            query.addBindValue(parameter);
        }
    }
    if (!query.exec()) {
        throw DatabaseError(query.lastError().text() + QStringLiteral(" [") + sql + u']');
    }
    return query;
}

} // namespace

ProjectDatabase::ProjectDatabase() = default;

ProjectDatabase::~ProjectDatabase() {
    close();
}

void ProjectDatabase::open(const QString& path, bool createIfMissing) {
    if (!createIfMissing && !QFileInfo::exists(path)) {
        throw DatabaseError(QStringLiteral("Il file %1 non esiste.").arg(path));
    }
    const QString name = QStringLiteral("project-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            const QString why = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw DatabaseError(why);
        }
        // A file that only looks like a database fails at its first read, not at open.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            const QString why = probe.lastError().text();
            probe = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw DatabaseError(why);
        }
    }
    close();
    connectionName_ = name;
    path_ = path;
}

void ProjectDatabase::close() {
    if (connectionName_.isEmpty()) {
        return;
    }
    {
        QSqlDatabase db = connection(connectionName_);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    connectionName_.clear();
    path_.clear();
    transactionDepth_ = 0;
}

QueryResult ProjectDatabase::query(const QString& sql, const QVariantList& parameters) const {
    QSqlQuery query = prepared(connectionName_, sql, parameters);
    const QSqlRecord record = query.record();
    QStringList names;
    names.reserve(record.count());
    for (int i = 0; i < record.count(); ++i) {
        names.append(record.fieldName(i));
    }
    QList<QList<QVariant>> rows;
    while (query.next()) {
        QList<QVariant> values;
        values.reserve(names.size());
        for (int i = 0; i < names.size(); ++i) {
            values.append(query.value(i));
        }
        rows.append(std::move(values));
    }
    return QueryResult(std::move(names), std::move(rows));
}

int ProjectDatabase::execute(const QString& sql, const QVariantList& parameters) const {
    return prepared(connectionName_, sql, parameters).numRowsAffected();
}

bool ProjectDatabase::hasTable(const QString& table) const {
    return !query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?"), {table})
                .isEmpty();
}

bool ProjectDatabase::hasColumn(const QString& table, const QString& column) const {
    const QueryResult columns =
        query(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"), {table, column});
    return !columns.isEmpty();
}

void ProjectDatabase::begin() {
    if (transactionDepth_++ == 0) {
        rollbackPending_ = false;
        execute(QStringLiteral("BEGIN IMMEDIATE"));
    }
}

void ProjectDatabase::commit() {
    if (--transactionDepth_ == 0) {
        if (rollbackPending_) {
            execute(QStringLiteral("ROLLBACK"));
            throw DatabaseError(QStringLiteral("La modifica è stata annullata."));
        }
        execute(QStringLiteral("COMMIT"));
    }
}

void ProjectDatabase::rollback() {
    if (--transactionDepth_ == 0) {
        execute(QStringLiteral("ROLLBACK"));
    } else {
        // An inner failure undoes the whole outer transaction when it ends.
        rollbackPending_ = true;
    }
}

} // namespace quendel
