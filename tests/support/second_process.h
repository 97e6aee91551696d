#pragma once

#include <QProcess>
#include <QString>

namespace quendel::test {

// Runs the project probe on `path` in a process of its own (see project_probe.cpp) and returns what
// it printed.
QString switchJournalFromAnotherProcess(const QString& path);
QString openFromAnotherProcess(const QString& path);

// True when another process that switches the project at `path` back to the classic journal is
// refused: this process still holds the locks that keep the file's write-ahead log its own.
bool anotherProcessIsKeptOut(const QString& path);

// Runs a command-line tool of the system (`cp`, `truncate`, `mv`) as a shell would; true when it ended
// well.
bool runTool(const QString& tool, const QStringList& arguments);

// Another copy of the program with the project at `path` open, for as long as this lives; with
// `SaveAPoint`, another SQLite program that has saved a point named "altro programma" into it, the
// point still in the file's log only; with `SaveOnRequest`, a copy of the program that saves a point
// into it at each save(); with `LeaveWhenLost`, a copy that watches the file as the program does and
// leaves the project once the file is lost (told()); with `RepairOnRequest`, a copy that repairs the
// file's indexes at each repair(), as the program does for a damaged file.
class ProjectOpenInAnotherProcess {
public:
    enum class Then { Hold, SaveAPoint, SaveOnRequest, LeaveWhenLost, RepairOnRequest };
    explicit ProjectOpenInAnotherProcess(const QString& path, Then then = Then::Hold);
    ~ProjectOpenInAnotherProcess();
    ProjectOpenInAnotherProcess(const ProjectOpenInAnotherProcess&) = delete;
    ProjectOpenInAnotherProcess& operator=(const ProjectOpenInAnotherProcess&) = delete;

    // True once the other process has the project open.
    bool isOpen() const { return open_; }
    // Has the other process save a point (SaveOnRequest); true once it has.
    bool save();
    // Has the other process change the first point it saved, in place (SaveOnRequest); true once it has.
    bool changeInPlace();
    // Has the other process repair the file's indexes (RepairOnRequest); true once it has.
    bool repair();
    // Waits for the other process to leave the project on its own (LeaveWhenLost) and end; returns what
    // it told the person, or "" when it did not leave.
    QString told();
    // Tells the other process to close the project and end, without waiting for it.
    void askToLeave();
    // Lets the other process close the project and end; true when it ended well.
    bool leave();

private:
    // Sends `request` and returns the line the other process answers, or "" when none came.
    QString ask(const QByteArray& request);

    QProcess process_;
    bool open_ = false;
};

} // namespace quendel::test
