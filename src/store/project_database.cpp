#include "store/project_database.h"

#include "common/own_texts.h"
#include "common/state/interface_state.h"
#include "store/project_file.h"
#include "store/project_file_layer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlDriver>
#include <QUuid>

#include <sqlite3.h>

#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace quendel {
namespace {

// How long a copy of the program waits for another copy to finish letting go of a renamed file.
constexpr std::chrono::seconds turnPatience(5);
// How long a copy that lets go of an overwritten file waits for another copy still using its log to set
// it aside: longer than the other copy takes to notice the file overwritten (see ProjectFileWatch).
constexpr std::chrono::seconds setAsidePatience(3);

QSqlDatabase connection(const QString& name) {
    return QSqlDatabase::database(name, false);
}

// Every save in the log carries the file's first page, its header counting the saves. A copy of the
// program that only views the file tells the checkpoints of the copy that writes from another
// program's file by finding the header they wrote into the file among the pages of the log (see
// isWritersWork). A save that left the first page alone would start the log afresh once the one
// before it was folded into the file, and with it drop the only page that vouches for that header.
void countSaveInFirstPage(const ProjectDatabase& database) {
    const QueryResult count = database.query(QStringLiteral("PRAGMA user_version"));
    const qint64 saves = count.isEmpty() ? 0 : count.first().integer(QStringLiteral("user_version"));
    database.execute(
        QStringLiteral("PRAGMA user_version = %1").arg(saves >= std::numeric_limits<qint32>::max() ? 1 : saves + 1));
}

sqlite3* nativeHandle(const QString& connectionName) {
    const QVariant handle = connection(connectionName).driver()->handle();
    return handle.isValid() ? *static_cast<sqlite3* const*>(handle.constData()) : nullptr;
}

// The failure the driver reports, by the SQLite code it carries, in SQLite's own words: never the
// driver's phrase around them.
DatabaseError reportedError(const QSqlError& error, const QString& statement) {
    const QString words = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return DatabaseError(failureOfSqliteCode(error.nativeErrorCode().toInt()), words, statement);
}

QSqlQuery preparedOnly(const QString& connectionName, const QString& sql, Language language) {
    if (connectionName.isEmpty()) {
        throw DatabaseError(ownText(OwnText::NoProjectOpen, language));
    }
    QSqlQuery query(connection(connectionName));
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        throw reportedError(query.lastError(), sql);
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
        throw reportedError(query.lastError(), query.lastQuery());
    }
}

QSqlQuery prepared(const QString& connectionName, const QString& sql, const QVariantList& parameters,
                   Language language) {
    QSqlQuery query = preparedOnly(connectionName, sql, language);
    bindAndRun(query, parameters);
    return query;
}

} // namespace

ProjectDatabase::ProjectDatabase() = default;

Language ProjectDatabase::messageLanguage() const {
    return interface_ ? chosenLanguage(*interface_) : Language::Italian;
}

ProjectDatabase::~ProjectDatabase() {
    close();
}

void ProjectDatabase::open(const QString& path, bool createIfMissing) {
    if (!createIfMissing && !QFileInfo::exists(path)) {
        throw DatabaseError(ownTextWithPath(OwnText::FileMissing, messageLanguage(), path));
    }
    connect(path, false);
}

void ProjectDatabase::openReadOnly(const QString& path) {
    if (!QFileInfo::exists(path)) {
        throw DatabaseError(ownTextWithPath(OwnText::FileMissing, messageLanguage(), path));
    }
    connect(path, true);
}

void ProjectDatabase::openWithoutLog(const QString& path) {
    if (!QFileInfo::exists(path)) {
        throw DatabaseError(ownTextWithPath(OwnText::FileMissing, messageLanguage(), path));
    }
    connect(path, false);
    keepsNoLog_ = true;
    execute(QStringLiteral("PRAGMA journal_mode = MEMORY"));
}

void ProjectDatabase::connect(const QString& requestedPath, bool readOnly) {
    // A copy: the path asked for may be this connection's own, which close() clears below.
    const QString path = requestedPath;
    // Held before SQLite opens the file, and claimed for writing unless another copy has the claim.
    ProjectFileHold hold(path);
    const bool openElsewhere = !readOnly && hold.isHeld() && !hold.claimForWriting();
    const QString name = QStringLiteral("project-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // What SQLite makes beside a file whose header keeps a log, at its first reading, is taken away
    // again should the file be refused.
    const bool logFound = QFileInfo::exists(path + logSuffix);
    const bool indexFound = QFileInfo::exists(path + logIndexSuffix);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // Through the project file layer, which tells the hold of every write this connection makes
        // into the file. A file in the log's mode that holds all of itself is only read as it stands:
        // SQLite would otherwise make the log and its index beside it to read it, and refuse the file
        // in a folder that takes no new file.
        db.setDatabaseName(projectFileAddress(path, readOnly && standsAloneInLogMode(path)));
        db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY")
                                      : QStringLiteral("QSQLITE_OPEN_URI"));
        if (!db.open()) {
            // A file that cannot be opened is one that could not be read.
            const DatabaseError why = reportedError(db.lastError(), QStringLiteral("SELECT"));
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw why;
        }
        // Until the file has been read, a log found beside it may be another file's: SQLite must not
        // fold it into the file when the connection closes.
        sqlite3* handle = nativeHandle(name);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        QSqlQuery probe(db);
        if (openElsewhere) {
            // The copy that has the claim is the one that writes: this one only reads. Its connection
            // can still write, so that, should it be the last copy to let go of a file renamed while
            // open, it folds the log left under the old name into the file (see close()).
            probe.exec(QStringLiteral("PRAGMA query_only = ON"));
        }
        // A file that only looks like a database fails at its first read, not at open.
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            const DatabaseError why = reportedError(probe.lastError(), probe.lastQuery());
            const LogAtName log(path);
            probe = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            log.removeWhatTheOpeningMade(logFound, indexFound);
            throw DatabaseError(why);
        }
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        // Pages are read with plain reads, never from a mapping of the file: another program that cuts
        // the file short while it is open would turn each read of a mapped page past the new end into
        // a fault that ends the program, where a plain read only comes back short.
        probe.exec(QStringLiteral("PRAGMA mmap_size = 0"));
        // What a sort cannot hold in memory stays in memory too: the reports of a large project
        // (20,000 links) would otherwise sort through temporary files, a cost that grows faster
        // than the project.
        probe.exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
    }
    if (!hold.isHeld()) {
        // The file was created by this open: held from now on, and nobody else can have claimed it.
        hold = ProjectFileHold(path);
        if (!readOnly) {
            hold.claimForWriting();
        }
    }
    const QFileInfo file(path);
    const bool fileWritable = !readOnly && file.isWritable() && QFileInfo(file.absolutePath()).isWritable() &&
                              sqlite3_db_readonly(nativeHandle(name), "main") != 1;
    close();
    connectionName_ = name;
    path_ = path;
    hold_ = std::move(hold);
    readOnly_ = !fileWritable || openElsewhere;
    fileWritable_ = fileWritable;
    openElsewhere_ = openElsewhere;
    logFoundAtOpen_ = logFound;
    indexFoundAtOpen_ = indexFound;
    guardCommits();
    if (connectionObserver_) {
        connectionObserver_();
    }
}

void ProjectDatabase::swap(ProjectDatabase& other) noexcept {
    for (const ProjectDatabase* database : {this, &other}) {
        if (database->isOpen() && database->closingObserver_) {
            database->closingObserver_();
        }
    }
    std::swap(connectionName_, other.connectionName_);
    std::swap(path_, other.path_);
    std::swap(transactionDepth_, other.transactionDepth_);
    std::swap(rollbackPending_, other.rollbackPending_);
    std::swap(hold_, other.hold_);
    std::swap(readOnly_, other.readOnly_);
    std::swap(fileWritable_, other.fileWritable_);
    std::swap(openElsewhere_, other.openElsewhere_);
    std::swap(logFoundAtOpen_, other.logFoundAtOpen_);
    std::swap(indexFoundAtOpen_, other.indexFoundAtOpen_);
    std::swap(writesStopped_, other.writesStopped_);
    std::swap(writeAheadLog_, other.writeAheadLog_);
    std::swap(logInUse_, other.logInUse_);
    std::swap(keepsNoLog_, other.keepsNoLog_);
    std::swap(checkpointPending_, other.checkpointPending_);
    guardCommits();
    other.guardCommits();
    for (const ProjectDatabase* database : {this, &other}) {
        if (database->connectionObserver_) {
            database->connectionObserver_();
        }
    }
}

void ProjectDatabase::close() {
    closeConnection(false);
}

ProjectFileWhereabouts ProjectDatabase::closeLost() {
    ProjectFileWhereabouts where = whereabouts();
    where.log = closeConnection(false);
    return where;
}

void ProjectDatabase::abandon() {
    closeConnection(true);
}

LogSetAside ProjectDatabase::closeConnection(bool abandoning) {
    if (connectionName_.isEmpty()) {
        return {};
    }
    if (closingObserver_) {
        closingObserver_();
    }
    const bool lostName = !abandoning && hasLostItsName();
    const bool overwritten = !abandoning && !lostName && isOverwritten();
    if (lostName || overwritten) {
        // Whether another copy of the program is still attached to the log under the old name is
        // looked at, and the answer acted on, in turn with the other copies that let go of the file.
        hold_.takeTurn(turnPatience);
    }
    // Looked at before the close, while the connection still has its log open: for a file whose name
    // leads elsewhere, and wherever the opening may have made a log or its index beside the file. A
    // connection that cannot write the file (opened for reading only) cannot remove them as it closes.
    const bool madeBeside = !logFoundAtOpen_ || !indexFoundAtOpen_;
    const std::optional<LogAtName> logAtName =
        lostName || overwritten || abandoning || madeBeside ? std::make_optional<LogAtName>(path_) : std::nullopt;
    LogSetAside setAside;
    {
        QSqlDatabase db = connection(connectionName_);
        if (abandoning || overwritten) {
            // The file under the name is another program's now: nothing more goes into it, the log
            // least of all, whose pages would be written over that program's.
            undoOpenTransaction();
            keepLogAsItIs();
        } else if (lostName) {
            detachFromName(*logAtName);
        } else if (leavesFileAlone()) {
            // Back to the classic journal, so that the closed file stands alone, without a log beside it:
            // the switch first folds the whole log into the file, which also makes up for a checkpoint
            // that could not run before. SQLite refuses it while any other connection is attached to the
            // log, a copy of the program that writes the file included: the last to let go makes it.
            // Copies that let go together take turns, or each would still find the other attached. When
            // even the last switch fails the log stays beside the file, and the next open reads the
            // saved changes from it.
            hold_.takeTurn(turnPatience);
            QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    if (overwritten) {
        setAside = logAtName->setAside(logAsidePath());
    } else if (lostName) {
        logAtName->removeIfLeftOver();
    } else if (logAtName) {
        // Whatever this connection was, the file is left as it was found, with nothing of the opening's
        // beside it: what a close that switched the journal back removed already is not there any more.
        logAtName->removeWhatTheOpeningMade(logFoundAtOpen_, indexFoundAtOpen_);
    }
    // Only now that SQLite has let go of the file may its descriptor close, and the next copy take
    // its turn.
    hold_.release();
    if (setAside.fate == LogSetAside::Fate::InUse) {
        // Another copy still used the log: it sets it aside in its turn, which comes now.
        setAside = logAtName->whereSetAside(setAsidePatience);
    }
    connectionName_.clear();
    path_.clear();
    transactionDepth_ = 0;
    readOnly_ = false;
    fileWritable_ = false;
    openElsewhere_ = false;
    logFoundAtOpen_ = false;
    indexFoundAtOpen_ = false;
    writesStopped_ = false;
    writeAheadLog_ = false;
    logInUse_ = false;
    keepsNoLog_ = false;
    checkpointPending_ = false;
    if (connectionObserver_) {
        connectionObserver_();
    }
    return setAside;
}

bool ProjectDatabase::leavesFileAlone() const {
    if (keepsNoLog_) {
        return false;
    }
    if (writeAheadLog_) {
        return true;
    }
    // A copy that only views the file, or that opened it in the log's mode (left so by a copy that
    // could not switch it back while another was attached), switches it back too when it lets go
    // last. A file found damaged is not written, its header included.
    if (!fileWritable_ || writesStopped_) {
        return false;
    }
    QSqlQuery mode(connection(connectionName_));
    return mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next() && mode.value(0).toString() == u"wal";
}

bool ProjectDatabase::isOverwritten() const {
    return hold_.isHeld() && hold_.isChangedElsewhere(path_ + logSuffix);
}

void ProjectDatabase::refuseWriteIfOverwritten() {
    if (isOverwritten()) {
        undoOpenTransaction();
        throw DatabaseError(ownTextWithPath(OwnText::ProjectFileOverwrittenNotSaved, messageLanguage(), path_));
    }
}

void ProjectDatabase::guardCommits() noexcept {
    if (sqlite3* db = connectionName_.isEmpty() ? nullptr : nativeHandle(connectionName_)) {
        // A hook that returns non-zero turns the commit into a rollback. In the classic journal the
        // change may have reached the file before its commit: the check before the transaction is the
        // one that counts there.
        sqlite3_commit_hook(
            db,
            [](void* connection) {
                const auto* database = static_cast<const ProjectDatabase*>(connection);
                return database->logInUse_ && database->isOverwritten() ? 1 : 0;
            },
            this);
    }
}

QString ProjectDatabase::logAsidePath() const {
    const QFileInfo file(path_);
    const QString name = ownText(OwnText::OverwrittenProjectLogName, messageLanguage())
                             .arg(file.fileName(), QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"));
    return file.dir().filePath(name);
}

void ProjectDatabase::keepLogAsItIs() noexcept {
    if (sqlite3* db = nativeHandle(connectionName_)) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
}

void ProjectDatabase::detachFromName(const LogAtName& log) noexcept {
    sqlite3* db = nativeHandle(connectionName_);
    if (!db) {
        return;
    }
    undoOpenTransaction();
    if (log.isOwnAlone()) {
        // The log holds the pages of this file only, written by this connection or by other copies
        // of the program that have let go of it since: all of them go into the held file, through
        // the connection's own descriptor of it, and the log is emptied, so that a file that meets
        // it under the old name later finds nothing in it. A checkpoint that cannot finish leaves the
        // saved changes in the log, as any failed checkpoint does.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    // Otherwise the log is another file's by now, shared with a program that took it for its own, or
    // still in use by another copy of the program, which folds it when it lets go last: folding it
    // here could write another file's pages into this one. Every change whose checkpoint ran is in
    // the held file already (commit() folds each one), and only those are kept.
    //
    // Either way the close must neither fold the log nor remove it, nor its index, by the old name:
    // SQLite would do both, and switching the journal back would too.
    keepLogAsItIs();
}

ProjectFileWhereabouts ProjectDatabase::whereabouts() const {
    if (!hasLostItsName()) {
        return isOverwritten() ? ProjectFileWhereabouts{ProjectFileWhereabouts::Fate::Overwritten, {}, {}}
                               : ProjectFileWhereabouts{};
    }
    const QString now = hold_.currentPath();
    if (!now.isEmpty()) {
        return {ProjectFileWhereabouts::Fate::Moved, now, {}};
    }
    if (hold_.isLinked()) {
        return {ProjectFileWhereabouts::Fate::NameUnknown, {}, {}};
    }
    return {QFileInfo::exists(path_) ? ProjectFileWhereabouts::Fate::Replaced : ProjectFileWhereabouts::Fate::Deleted,
            {}, {}};
}

QueryResult ProjectDatabase::query(const QString& sql, const QVariantList& parameters) const {
    QSqlQuery query = prepared(connectionName_, sql, parameters, messageLanguage());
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
        throw DatabaseError(ownText(OwnText::NoProjectOpen, messageLanguage()));
    }
    sqlite3* db = nativeHandle(connectionName_);
    if (!db) {
        throw DatabaseError(ownText(OwnText::ProjectConnectionLost, messageLanguage()));
    }
    sqlite3_stmt* statement = nullptr;
    const auto fail = [&] {
        throw DatabaseError(failureOfSqliteCode(sqlite3_extended_errcode(db)), QString::fromUtf8(sqlite3_errmsg(db)), sql);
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
    if (transactionDepth_ != 0) {
        return prepared(connectionName_, sql, parameters, messageLanguage()).numRowsAffected();
    }
    // A statement outside a transaction commits on its own: the same care as a transaction's.
    if (isOverwritten()) {
        throw DatabaseError(ownTextWithPath(OwnText::ProjectFileOverwrittenNotSaved, messageLanguage(), path_));
    }
    return prepared(connectionName_, sql, parameters, messageLanguage()).numRowsAffected();
}

ProjectDatabase::Statement::Statement(const ProjectDatabase& database, const QString& sql)
    : query_(std::make_unique<QSqlQuery>(preparedOnly(database.connectionName_, sql, database.messageLanguage()))) {}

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

void ProjectDatabase::stopWrites() {
    if (connectionName_.isEmpty()) {
        return;
    }
    writesStopped_ = true;
    // Statements that change the file fail from here on, whichever way they are run.
    QSqlQuery(connection(connectionName_)).exec(QStringLiteral("PRAGMA query_only = ON"));
}

void ProjectDatabase::resumeWrites() {
    if (!writesStopped_) {
        return;
    }
    writesStopped_ = false;
    if (!openElsewhere_) {
        QSqlQuery(connection(connectionName_)).exec(QStringLiteral("PRAGMA query_only = OFF"));
    }
}

void ProjectDatabase::begin() {
    if (transactionDepth_ == 0 && writesStopped_) {
        throw DatabaseError(ownTextWithPath(OwnText::DamagedProjectViewingOnly, messageLanguage(), path_));
    }
    if (transactionDepth_ == 0 && hasLostItsName()) {
        // The connection would go on writing into a file that no longer has a name, and the change
        // would vanish with it: nothing is written, and the user is told why.
        throw DatabaseError(ownTextWithPath(OwnText::ProjectFileGone, messageLanguage(), path_));
    }
    if (transactionDepth_ == 0) {
        // Nothing goes into a file that another program wrote into while it was open.
        refuseWriteIfOverwritten();
    }
    if (transactionDepth_ == 0 && !writeAheadLog_ && !keepsNoLog_ && !readOnly_) {
        // From the first change on, changes go to a write-ahead log that is synchronised at checkpoints
        // rather than at every commit: a commit stays atomic, and the file together with its log holds
        // every saved change after a crash. close() folds the log back into the file. Where the log is
        // refused the file keeps its own journal, and then every commit reaches the disk before it
        // returns. A connection that cannot write leaves the journal as it is: switching it would
        // write the file's header even where every change is refused.
        writeAheadLog_ = true;
        try {
            const QueryResult mode = query(QStringLiteral("PRAGMA journal_mode = WAL"));
            logInUse_ = !mode.isEmpty() && mode.first().text(QStringLiteral("journal_mode")) == u"wal";
            if (logInUse_) {
                execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
            }
        } catch (const DatabaseError&) {
            // The switch could not be made now (no room on the disk for the log): the next save tries
            // again, rather than keeping the slower journal for the rest of the session.
            writeAheadLog_ = false;
        }
    }
    if (transactionDepth_ == 0) {
        rollbackPending_ = false;
        // A transaction that cannot start (the file is locked or read only) leaves the depth as it was.
        execute(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ++transactionDepth_;
}

void ProjectDatabase::commit() {
    if (--transactionDepth_ != 0) {
        return;
    }
    if (rollbackPending_) {
        undoOpenTransaction();
        throw DatabaseError(ownText(OwnText::ChangeCancelled, messageLanguage()));
    }
    try {
        // Checked once more at the last moment: the file may have been overwritten while the change
        // was being made. In the classic journal the change itself may have reached the file by now.
        if (logInUse_) {
            refuseWriteIfOverwritten();
            countSaveInFirstPage(*this);
        }
        prepared(connectionName_, QStringLiteral("COMMIT"), {}, messageLanguage());
    } catch (const DatabaseError&) {
        // A COMMIT refused while the file is busy leaves the transaction open: it is undone, and the
        // COMMIT's own error is the one reported.
        undoOpenTransaction();
        throw;
    }
    // From here the change is saved, whatever follows.
    if (writeAheadLog_) {
        checkpointPending_ = true;
        retryCheckpoint();
    }
}

bool ProjectDatabase::retryCheckpoint() noexcept {
    if (!checkpointPending_ || transactionDepth_ != 0 || connectionName_.isEmpty() || hasLostItsName() ||
        isOverwritten()) {
        // Once the path leads elsewhere, the log found by it may be another file's: only close() may
        // fold it, after making sure it is not. Into a file another program overwrote it never goes.
        return !checkpointPending_;
    }
    // The checkpoint copies the saved changes from the log into the project file, so that the log stays
    // short and a copy of the file taken between saves holds them. A saved change is safe in the file
    // together with its log whether or not this runs; a copy of the file alone taken while a checkpoint
    // is writing it is not a consistent project. A checkpoint that cannot run now (a full disk, another
    // reader) is tried again at the next commit, when the program is idle, and at close.
    sqlite3* db = nativeHandle(connectionName_);
    int logFrames = -1;
    int copiedFrames = -1;
    if (db && sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames) ==
                  SQLITE_OK &&
        copiedFrames == logFrames) {
        checkpointPending_ = false;
    }
    return !checkpointPending_;
}

bool ProjectDatabase::foldLogIntoFile() noexcept {
    if (connectionName_.isEmpty()) {
        return false;
    }
    checkpointPending_ = true;
    return retryCheckpoint();
}

void ProjectDatabase::rollback() noexcept {
    if (--transactionDepth_ == 0) {
        undoOpenTransaction();
    } else {
        // An inner failure undoes the whole outer transaction when it ends.
        rollbackPending_ = true;
    }
}

void ProjectDatabase::undoOpenTransaction() noexcept {
    // Called while another error is on its way to the caller: that error is the one to report. The
    // database may have ended the transaction itself (a full disk rolls it back), so there is not
    // always one left to undo, and a ROLLBACK that fails cannot leave more than the failure being
    // reported already did.
    sqlite3* db = connectionName_.isEmpty() ? nullptr : nativeHandle(connectionName_);
    if (db && sqlite3_get_autocommit(db) == 0) {
        QSqlQuery(connection(connectionName_)).exec(QStringLiteral("ROLLBACK"));
    }
}

} // namespace quendel
