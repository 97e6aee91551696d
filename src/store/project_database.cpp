#include "store/project_database.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlDriver>
#include <QUuid>

#include <sqlite3.h>

#include <memory>
#include <utility>

namespace quendel {
namespace {

QSqlDatabase connection(const QString& name) {
    return QSqlDatabase::database(name, false);
}

QSqlQuery preparedOnly(const QString& connectionName, const QString& sql) {
    if (connectionName.isEmpty()) {
        throw DatabaseError(QStringLiteral("Nessun progetto aperto."));
    }
    QSqlQuery query(connection(connectionName));
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        throw DatabaseError(query.lastError().text() + QStringLiteral(" [") + sql + u']');
    }
    return query;
}

void bindAndRun(QSqlQuery& query, const QVariantList& parameters) {
    for (int i = 0; i < parameters.size(); ++i) {
        const QVariant& parameter = parameters.at(i);
        // The program never writes NULL text: a null string goes in as the empty text.
        if (parameter.typeId() == QMetaType::QString && parameter.toString().isNull()) {
            query.bindValue(i, QStringLiteral(""));
        } else {
            query.bindValue(i, parameter);
        }
    }
    if (!query.exec()) {
        throw DatabaseError(query.lastError().text() + QStringLiteral(" [") + query.lastQuery() + u']');
    }
}

QSqlQuery prepared(const QString& connectionName, const QString& sql, const QVariantList& parameters) {
    QSqlQuery query = preparedOnly(connectionName, sql);
    bindAndRun(query, parameters);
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
    connect(path, false);
}

void ProjectDatabase::openReadOnly(const QString& path) {
    if (!QFileInfo::exists(path)) {
        throw DatabaseError(QStringLiteral("Il file %1 non esiste.").arg(path));
    }
    connect(path, true);
}

void ProjectDatabase::connect(const QString& path, bool readOnly) {
    const QString name = QStringLiteral("project-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (readOnly) {
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        }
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
        // Pages are read straight from the mapped file: a freshly opened project lists its modules
        // without copying every page into the connection's cache first. The file is not changed.
        probe.exec(QStringLiteral("PRAGMA mmap_size = 268435456"));
    }
    close();
    connectionName_ = name;
    path_ = path;
}

void ProjectDatabase::swap(ProjectDatabase& other) noexcept {
    std::swap(connectionName_, other.connectionName_);
    std::swap(path_, other.path_);
    std::swap(transactionDepth_, other.transactionDepth_);
    std::swap(rollbackPending_, other.rollbackPending_);
    std::swap(writeAheadLog_, other.writeAheadLog_);
}

void ProjectDatabase::close() {
    if (connectionName_.isEmpty()) {
        return;
    }
    {
        QSqlDatabase db = connection(connectionName_);
        if (writeAheadLog_) {
            // Back to the classic journal, so that the closed file stands alone, without a log beside it.
            QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    connectionName_.clear();
    path_.clear();
    transactionDepth_ = 0;
    writeAheadLog_ = false;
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

QByteArrayView ProjectDatabase::TextRow::utf8(int column) const {
    auto* statement = static_cast<sqlite3_stmt*>(statement_);
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return value ? QByteArrayView(value, sqlite3_column_bytes(statement, column)) : QByteArrayView();
}

void ProjectDatabase::forEachRow(const QString& sql, const std::function<void(const TextRow&)>& visit) const {
    if (connectionName_.isEmpty()) {
        throw DatabaseError(QStringLiteral("Nessun progetto aperto."));
    }
    const QVariant handle = connection(connectionName_).driver()->handle();
    sqlite3* db = handle.isValid() ? *static_cast<sqlite3* const*>(handle.constData()) : nullptr;
    if (!db) {
        throw DatabaseError(QStringLiteral("Connessione al progetto non disponibile."));
    }
    sqlite3_stmt* statement = nullptr;
    const auto fail = [&] {
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db)) + QStringLiteral(" [") + sql + u']');
    };
    if (sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * 2), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        fail();
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    const TextRow row(statement);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        visit(row);
    }
    if (step != SQLITE_DONE) {
        fail();
    }
}

int ProjectDatabase::execute(const QString& sql, const QVariantList& parameters) const {
    return prepared(connectionName_, sql, parameters).numRowsAffected();
}

ProjectDatabase::Statement::Statement(const ProjectDatabase& database, const QString& sql)
    : query_(std::make_unique<QSqlQuery>(preparedOnly(database.connectionName_, sql))) {}

ProjectDatabase::Statement::~Statement() = default;

int ProjectDatabase::Statement::execute(const QVariantList& parameters) {
    bindAndRun(*query_, parameters);
    return query_->numRowsAffected();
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
    if (transactionDepth_ == 0 && !writeAheadLog_) {
        // From the first change on, changes go to a write-ahead log that is synchronised at checkpoints
        // rather than at every commit: a commit stays atomic and the file consistent after a crash.
        // close() folds the log back into the file. Where the log is refused the file keeps its own
        // journal, and then every commit must still reach the disk before it returns.
        writeAheadLog_ = true;
        try {
            const QueryResult mode = query(QStringLiteral("PRAGMA journal_mode = WAL"));
            if (!mode.isEmpty() && mode.first().text(QStringLiteral("journal_mode")) == u"wal") {
                execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
            }
        } catch (const DatabaseError&) {
        }
    }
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
        if (writeAheadLog_) {
            // The project file itself takes every saved change at once: a copy of the file made while
            // the project is open, or a file found after a crash without its log, misses none of them.
            query(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
        }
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
