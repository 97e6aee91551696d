#pragma once

#include "common/language.h"
#include "store/database_error.h"
#include "store/log_at_name.h"
#include "store/project_file_hold.h"
#include "store/query_result.h"

#include <QByteArrayView>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

class QSqlQuery;

namespace quendel {

struct InterfaceState;

// What became of an open project's file, as far as this program can see it.
struct ProjectFileWhereabouts {
    enum class Fate {
        // Its path still leads to it.
        InPlace,
        // Renamed or moved: `path` leads to it now.
        Moved,
        // Still in a folder under another name, but no path this program can find leads to it: the
        // name it was opened by was one of two links to it, and was removed.
        NameUnknown,
        // In no folder any more (deleted, or moved to another disk, which copies it and deletes it),
        // and another file stands under its name.
        Replaced,
        // In no folder any more, and nothing stands under its name.
        Deleted,
        // Still under its name, but another program wrote into it in place: copied another file over
        // it, or cut it short.
        Overwritten,
    };
    Fate fate = Fate::InPlace;
    QString path;
    // For an overwritten file, once the project was closed (closeLost()): what became of the changes
    // this program held in the file's log.
    LogSetAside log;
};

// One connection to one project file. Every value goes in as a bound parameter (a null QString as the
// empty text, never as NULL); a query's rows are read into memory at once. Failures throw DatabaseError.
class ProjectDatabase {
public:
    ProjectDatabase();
    ~ProjectDatabase();
    ProjectDatabase(const ProjectDatabase&) = delete;
    ProjectDatabase& operator=(const ProjectDatabase&) = delete;

    // Opens an existing SQLite file (or creates it when `createIfMissing`), replacing the connection
    // held so far only when the new one opens and reads the file. Throws DatabaseError and keeps the
    // old connection otherwise; the file is then left as it was, and so is a log beside it. A file
    // that another copy of the program has open for writing is opened for reading only
    // (isOpenElsewhere()).
    void open(const QString& path, bool createIfMissing = false);
    // Opens an existing file for reading only: every statement that would change it fails. The file is
    // left byte for byte as it was, with nothing of the opening's beside it once the connection closes;
    // a file whose header names the log's mode but that holds all of itself is read with nothing ever
    // made beside it, so it is read from a folder that takes no new file too.
    void openReadOnly(const QString& path);
    // Opens an existing file of the program's own making that is written once and thrown away when
    // the writing fails (an export being written): no log is ever kept beside it, the journal of a
    // transaction stays in memory.
    void openWithoutLog(const QString& path);
    // Closes the connection. While the path still leads to the file, the file is left standing alone,
    // its log folded into it and removed, and its header back in the classic journal, by whichever
    // connection lets go of it last: a connection that another one (of another copy of the program,
    // writing the file or only viewing it) is still attached to the log leaves the log to that one.
    // Copies that let go at the same moment take turns, so that one of them is the last. A file found
    // damaged whose header this connection did not switch to the log is left with the header it has:
    // nothing is written into it. Once the path leads elsewhere or nowhere (the file was
    // renamed, deleted or replaced while open), SQLite would still find the log by the old name, which
    // may by now be another file's: the log is then folded into the held file only by the last
    // connection attached to it, when that is this one, and nothing under the old name is removed
    // unless it is that log, emptied, with no connection attached to it, whatever file stands under the
    // name by now. A copy that opened the file for reading only folds it too when it lets go last.
    // Copies of the program that let go of such a file at the same time take turns, so that one of
    // them is the last. A file that another program overwrote in place is closed as closeLost() says.
    void close();
    // Closes the connection of a file that is no longer what this program left under its path (see
    // whereabouts()), as close() does, and says what became of it. A file overwritten in place by another
    // program is never written again: its log is not folded into it but set aside beside it, under a
    // name that says it belongs to the project overwritten, by the last connection to let go of it; a
    // copy that lets go before another waits a moment for that one to set the log aside, so that each
    // says where it is.
    ProjectFileWhereabouts closeLost();
    // Closes the connection without writing anything more into the file: for a file opened but then
    // refused, or found unreadable at its first reading. A log beside it, whatever it holds, is
    // neither folded into the file nor removed: it may be another file's. What the opening itself
    // made beside the file (an empty log and its index, for a file whose header keeps a log) is
    // removed once nobody is attached to it, so that the file is left as it was found.
    void abandon();
    // Exchanges the connections (and their transaction state) of the two.
    void swap(ProjectDatabase& other) noexcept;
    bool isOpen() const { return !connectionName_.isEmpty(); }
    // True when changes cannot be saved: the connection was opened for reading, or the file or the
    // folder it is in (where the log of the changes goes) cannot be written, known from the open on;
    // or the file was found damaged since (stopWrites()).
    bool isReadOnly() const { return readOnly_ || writesStopped_; }
    // Keeps every further change out of the file, found damaged after it was opened: from now on the
    // connection only reads, and a change is refused saying why, until resumeWrites() or the close.
    void stopWrites();
    // Lets changes be written again after stopWrites() (the file repaired), where the file can be.
    void resumeWrites();
    bool writesStopped() const { return writesStopped_; }
    // True when the file could be written but for stopWrites(): only then may it be repaired.
    bool mayResumeWrites() const { return writesStopped_ && !readOnly_; }
    // True when the file was asked for writing but another copy of the program has it open for writing:
    // it is then open for reading only.
    bool isOpenElsewhere() const { return openElsewhere_; }
    // True when this very file is held besides: by another connection of this program, or by another
    // copy of the program, whether that writes it or only views it. A log in use beside it then is
    // the file's own, read by that holder together with it.
    bool isHeldBesides() const { return hold_.isHeldBesides(); }
    const QString& path() const { return path_; }
    // Where the open file is now; InPlace while no connection is open.
    ProjectFileWhereabouts whereabouts() const;
    // Called whenever the connection changes: opened, closed, or exchanged with another's.
    void setConnectionObserver(std::function<void()> observer) { connectionObserver_ = std::move(observer); }
    // Called before the connection closes (also when another replaces it), while the file is still open:
    // what else of this program reads the file lets go of it first.
    void setClosingObserver(std::function<void()> observer) { closingObserver_ = std::move(observer); }
    // The user's language for the messages of this layer's own (the file gone); Italian without it.
    void setMessageLanguage(const InterfaceState* interface) { interface_ = interface; }
    Language messageLanguage() const;

    QueryResult query(const QString& sql, const QVariantList& parameters = {}) const;

    // One row of forEachRow(): its values by their position in the select list.
    class TextRow {
    public:
        explicit TextRow(void* statement) : statement_(statement) {}
        // The stored UTF-8 bytes (NULL as empty), valid until the visit of this row ends.
        QByteArrayView utf8(int column) const;

    private:
        void* statement_;
    };
    // Walks the rows of a query one at a time, without keeping them: for lists of thousands of rows,
    // where reading every value into memory first would cost more than the query itself. The query
    // takes no parameters.
    void forEachRow(const QString& sql, const std::function<void(const TextRow&)>& visit) const;
    // Runs a statement that returns no rows; returns the number of rows it changed.
    int execute(const QString& sql, const QVariantList& parameters = {}) const;

    // A statement that returns no rows, prepared once and run many times, each time with its own
    // values: for writing thousands of rows. It must not outlive the connection.
    class Statement {
    public:
        Statement(const ProjectDatabase& database, const QString& sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        int execute(const QVariantList& parameters);

    private:
        std::unique_ptr<QSqlQuery> query_;
    };

    bool hasColumn(const QString& table, const QString& column) const;
    bool hasTable(const QString& table) const;

    // Runs `work` in one transaction: all of it is written or, when it throws, none of it; the error
    // that stopped it is the one that reaches the caller. Returns normally exactly when the change is
    // saved. Nested calls join the outer transaction.
    template <typename Work> void transaction(Work&& work) {
        begin();
        try {
            work();
        } catch (...) {
            rollback();
            throw;
        }
        commit();
    }

    // Folds the saved changes of the write-ahead log into the project file when an earlier attempt
    // could not (commit() retries at each save, the program when it is idle, close() at the end).
    // Returns true when nothing is left to fold. Never throws: the changes are already saved.
    bool retryCheckpoint() noexcept;
    bool checkpointPending() const { return checkpointPending_; }
    // Folds into the project file every saved change the write-ahead log holds, whoever saved it (a run
    // that ended before folding its saves included), so that the file alone holds the project. Returns
    // false when some are left in the log: another connection still reads an older state of the file,
    // or the file is no longer this project's to write.
    bool foldLogIntoFile() noexcept;

private:
    void connect(const QString& path, bool readOnly);
    LogSetAside closeConnection(bool abandoning);
    // True when the closing connection should switch the file back to the classic journal: it switched
    // it to the log itself, or finds it in the log's mode and may write it.
    bool leavesFileAlone() const;
    // True once another program wrote into the file in place (see ProjectFileHold::isChangedElsewhere).
    bool isOverwritten() const;
    // Refuses a write, the change undone, once the file was overwritten.
    void refuseWriteIfOverwritten();
    // Makes SQLite itself refuse every commit into an overwritten file, whichever way it comes: a
    // statement that commits on its own included.
    void guardCommits() noexcept;
    // Where the log of an overwritten file is set aside: beside it, named after it.
    QString logAsidePath() const;
    // Keeps SQLite from folding the log into the file, and from removing it, when the connection closes.
    void keepLogAsItIs() noexcept;
    bool hasLostItsName() const { return hold_.isHeld() && !hold_.isNamedBy(path_); }
    // Before the close of a connection whose path no longer leads to its file: folds the log into
    // the file where that is safe, and keeps the close from folding or removing anything by name.
    void detachFromName(const LogAtName& log) noexcept;
    void begin();
    void commit();
    void rollback() noexcept;
    void undoOpenTransaction() noexcept;

    QString connectionName_;
    QString path_;
    // Keeps the file's locks for as long as the connection is open; released after it closes.
    ProjectFileHold hold_;
    int transactionDepth_ = 0;
    bool rollbackPending_ = false;
    bool readOnly_ = false;
    // True when the file and its folder can be written, whatever keeps this connection from changing it.
    bool fileWritable_ = false;
    bool openElsewhere_ = false;
    // What stood beside the file when this connection opened it: the log, and the log's index.
    bool logFoundAtOpen_ = false;
    bool indexFoundAtOpen_ = false;
    bool writesStopped_ = false;
    bool writeAheadLog_ = false;
    // True while changes go to the write-ahead log: the file itself then changes only at checkpoints,
    // never in the middle of a transaction, as it does in the classic journal when the changes outgrow
    // the connection's cache.
    bool logInUse_ = false;
    bool keepsNoLog_ = false;
    bool checkpointPending_ = false;
    const InterfaceState* interface_ = nullptr;
    std::function<void()> connectionObserver_;
    std::function<void()> closingObserver_;
};

} // namespace quendel
