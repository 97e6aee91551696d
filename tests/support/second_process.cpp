/*
 * Drives the project probe named by QUENDEL_PROJECT_PROBE through QProcess. One-shot commands run
 * it to the end and return its output. ProjectOpenInAnotherProcess instead keeps the probe running
 * and talks to it one line at a time over its standard input and output. The constructor waits for
 * "held" before a test goes on, each request writes one line and reads one answer line, and
 * closing the probe's input ends its hold. Every wait gives up after 30 seconds.
 */
#include "support/second_process.h"

#include <QProcess>

namespace quendel::test {
namespace {

QString runProbe(const QString& command, const QString& path) {
    QProcess probe;
    probe.start(QStringLiteral(QUENDEL_PROJECT_PROBE), {command, path});
    // A probe that hangs, crashes or exits nonzero yields "probe failed: " followed by its error
    // output, which no expected answer matches.
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        return QStringLiteral("probe failed: ") + QString::fromUtf8(probe.readAllStandardError());
    }
    return QString::fromUtf8(probe.readAllStandardOutput());
}

} // namespace

QString switchJournalFromAnotherProcess(const QString& path) {
    return runProbe(QStringLiteral("switch-journal"), path);
}

QString openFromAnotherProcess(const QString& path) {
    return runProbe(QStringLiteral("open"), path);
}

ProjectOpenInAnotherProcess::ProjectOpenInAnotherProcess(const QString& path, Then then) {
    // Then::Hold is the only value left for plain "hold".
    const QString command = then == Then::SaveAPoint        ? QStringLiteral("save-and-hold")
                            : then == Then::SaveOnRequest   ? QStringLiteral("hold-and-save")
                            : then == Then::LeaveWhenLost   ? QStringLiteral("hold-and-watch")
                            : then == Then::RepairOnRequest ? QStringLiteral("hold-and-repair")
                                                            : QStringLiteral("hold");
    process_.start(QStringLiteral(QUENDEL_PROJECT_PROBE), {command, path});
    // Reads until the output contains "held" or nothing arrives within 30 seconds; if the probe
    // never opens the file, open_ stays false.
    while (!open_ && process_.waitForReadyRead(30000)) {
        open_ = process_.readAllStandardOutput().contains("held");
    }
}

ProjectOpenInAnotherProcess::~ProjectOpenInAnotherProcess() {
    leave();
}

QString ProjectOpenInAnotherProcess::ask(const QByteArray& request) {
    // The probe reads one line per request, so the newline ends the request.
    process_.write(request + '\n');
    // Waits for a whole answer line; when none comes in time, readLine gives nothing and ask
    // returns "".
    while (!process_.canReadLine() && process_.waitForReadyRead(30000)) {
    }
    return QString::fromUtf8(process_.readLine()).trimmed();
}

bool ProjectOpenInAnotherProcess::save() {
    return ask("save") == u"saved";
}

bool ProjectOpenInAnotherProcess::changeInPlace() {
    return ask("change") == u"saved";
}

bool ProjectOpenInAnotherProcess::repair() {
    const QString answer = ask("repair");
    if (answer != u"repaired") {
        qWarning("the other copy did not repair the file: %s", qPrintable(answer));
    }
    return answer == u"repaired";
}

QString ProjectOpenInAnotherProcess::told() {
    // Output counts only from a probe that ended on its own with exit code 0. The "held" line was
    // already read by the constructor, so what remains is the message.
    if (!process_.waitForFinished(30000) || process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process_.readAllStandardOutput()).trimmed();
}

void ProjectOpenInAnotherProcess::askToLeave() {
    // With its input closed, the probe's readLine returns null or read() returns 0, which ends
    // every hold command.
    process_.closeWriteChannel();
}

bool ProjectOpenInAnotherProcess::leave() {
    // A probe that has already ended, for instance after told(), is judged by how it exited.
    if (process_.state() == QProcess::NotRunning) {
        return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }
    askToLeave();
    // After 30 seconds the probe is killed so the test cannot hang, and the result counts as
    // failed.
    if (!process_.waitForFinished(30000)) {
        process_.kill();
        process_.waitForFinished();
        return false;
    }
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

bool runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool anotherProcessIsKeptOut(const QString& path) {
    // The switch-journal command prints SQLite's error text, which contains "locked" when a lock
    // refuses the switch.
    return switchJournalFromAnotherProcess(path).contains(QStringLiteral("locked"));
}

} // namespace quendel::test
