// A second process at a project file, for tests that check what the program leaves another process
// able to do while it has the file open.
//
//   project_probe switch-journal <path>   switches the file back to the classic journal, as a program
//                                         that saw no other user of it would; prints the mode it ends
//                                         in ("delete") or the error that refused it
//   project_probe open <path>             opens the file as this program does and prints
//                                         "writable", "read-only" or "open elsewhere"
//   project_probe hold <path>             opens the file as this program does, prints "held" and
//                                         keeps it open until its input ends
//   project_probe hold-and-save <path>    opens the file as this program does, prints "held", then saves
//                                         into it a module row for each line of its input ("change": changes
//                                         the first one in place), printing "saved" after each save, until
//                                         its input ends
//   project_probe hold-and-watch <path>   opens the file as this program does with the program's watch
//                                         on it, prints "held", and once the watch finds the file lost,
//                                         closes it and prints what the program then tells the person,
//                                         in Italian, and ends; or ends when its input does
//   project_probe hold-and-repair <path>  opens the file as this program does, prints "held", then, for
//                                         each line of its input, repairs its indexes as the program
//                                         does for a damaged file, and prints "repaired" or why not
//   project_probe save-and-hold <path>    opens the file as another SQLite program does, saves a point
//                                         named "altro programma" into it, prints "held" and keeps it
//                                         open until its input ends, the saved point in the log only:
//                                         no checkpoint runs at a small commit
#include "store/project_database.h"
#include "store/project_file_watch.h"
#include "store/project_repair.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSocketNotifier>
#include <QTextStream>

#include <sqlite3.h>
#include <unistd.h>

using namespace quendel;

namespace {

QString switchJournal(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const QString error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return error;
    }
    sqlite3_busy_timeout(db, 0);
    sqlite3_stmt* statement = nullptr;
    QString result;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode = DELETE", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    } else {
        result = QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

QString openAsTheProgram(const QString& path) {
    try {
        ProjectDatabase database;
        database.open(path);
        return database.isOpenElsewhere() ? QStringLiteral("open elsewhere")
               : database.isReadOnly()    ? QStringLiteral("read-only")
                                          : QStringLiteral("writable");
    } catch (const DatabaseError& error) {
        return error.text();
    }
}

void waitForEndOfInput() {
    QTextStream in(stdin);
    while (!in.readLine().isNull()) {
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        return 2;
    }
    const QString& command = arguments.at(1);
    const QString& path = arguments.at(2);
    QTextStream out(stdout);
    if (command == u"switch-journal") {
        out << switchJournal(path);
    } else if (command == u"open") {
        out << openAsTheProgram(path);
    } else if (command == u"hold") {
        ProjectDatabase database;
        database.open(path);
        out << "held" << Qt::endl;
        waitForEndOfInput();
    } else if (command == u"hold-and-save") {
        ProjectDatabase database;
        database.open(path);
        out << "held" << Qt::endl;
        QTextStream in(stdin);
        for (int saved = 0;; ++saved) {
            const QString request = in.readLine();
            if (request.isNull()) {
                break;
            }
            database.transaction([&] {
                if (request == u"change") {
                    // The first point's field changed in place: the file does not grow.
                    database.execute(QStringLiteral("UPDATE nick SET campo = ? WHERE rowid = (SELECT min(rowid) "
                                                    "FROM nick WHERE codice = '0C0C0C')"),
                                     {QString::number(saved % 10)});
                } else {
                    // Points large enough that each save makes the file grow.
                    database.execute(QStringLiteral("INSERT INTO nick (codice, campo, nick) VALUES ('0C0C0C', '1', ?)"),
                                     {QString(3000, QChar(u'a' + saved % 26))});
                }
            });
            out << "saved" << Qt::endl;
        }
    } else if (command == u"hold-and-watch") {
        ProjectDatabase database;
        database.open(path);
        ProjectFileWatch watch(database);
        QObject::connect(&watch, &ProjectFileWatch::fileLost, [&] {
            const ProjectFileWhereabouts where = database.closeLost();
            out << lostProjectFileMessage(where, path, Language::Italian) << Qt::endl;
            QCoreApplication::quit();
        });
        // Ends as well once its input does.
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, [&] {
            char byte = 0;
            if (::read(STDIN_FILENO, &byte, 1) <= 0) {
                input.setEnabled(false);
                QCoreApplication::quit();
            }
        });
        out << "held" << Qt::endl;
        QCoreApplication::exec();
    } else if (command == u"hold-and-repair") {
        ProjectDatabase database;
        database.open(path);
        out << "held" << Qt::endl;
        QTextStream in(stdin);
        while (!in.readLine().isNull()) {
            // As the program does once the check beside the opening found the file damaged.
            database.stopWrites();
            const IndexRepair repair =
                repairIndexes(database, keptCopyPath(path, QDateTime::currentDateTime(), Language::Italian));
            out << (repair.outcome == IndexRepair::Outcome::Repaired ? QStringLiteral("repaired")
                                                                     : QStringLiteral("not repaired: ") + repair.why)
                << Qt::endl;
        }
    } else if (command == u"save-and-hold") {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlite3_exec(db,
                         "PRAGMA journal_mode = WAL; "
                         "INSERT INTO nick (codice, nick) VALUES ('0B0B0B', 'altro programma')",
                         nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return 1;
        }
        out << "held" << Qt::endl;
        waitForEndOfInput();
        sqlite3_close(db);
    } else {
        return 2;
    }
    return 0;
}
