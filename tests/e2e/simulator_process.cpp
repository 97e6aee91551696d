/*
 * Runs the bus simulator as a child process, writing its log to a temporary directory. The
 * constructor reads the device path from the first line the simulator prints. The byte readers
 * parse that log file again on every call. When the test ends, the destructor stops the process by
 * closing its input.
 */
#include "e2e/simulator_process.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

namespace quendel::test {

SimulatorProcess::SimulatorProcess(const QStringList& options) {
    QStringList arguments = options;
    // The stop-on-stdin-eof option lets the destructor end the simulator by closing its standard
    // input.
    arguments << QStringLiteral("--log") << dir_.filePath(QStringLiteral("wire.log"))
              << QStringLiteral("--stop-on-stdin-eof");
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(executable(), arguments);
    if (!process_.waitForStarted(patienceMs)) {
        return;
    }
    QDeadlineTimer deadline(patienceMs);
    // Polls in 100 ms steps for the first output line, giving up at the deadline or if the process
    // exits. If that line lacks the "PORT " prefix, devicePath_ stays empty and isReady() is
    // false.
    while (!process_.canReadLine() && !deadline.hasExpired() && process_.state() == QProcess::Running) {
        process_.waitForReadyRead(100);
    }
    const QByteArray line = process_.readLine().trimmed();
    if (line.startsWith("PORT ")) {
        devicePath_ = QString::fromLocal8Bit(line.mid(5));
    }
}

SimulatorProcess::~SimulatorProcess() {
    if (process_.state() != QProcess::NotRunning) {
        process_.closeWriteChannel();
        // Allows three seconds for a clean exit after stdin closes, then kills the process.
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(1000);
        }
    }
}

QString SimulatorProcess::executable() {
    return qEnvironmentVariable("QUENDEL_BINARY_DIR") + QStringLiteral("/tools/busim/busim");
}

QByteArray SimulatorProcess::receivedBytes() const {
    QFile file(dir_.filePath(QStringLiteral("wire.log")));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray bytes;
    while (!file.atEnd()) {
        // A line counts only if it has at least three space-separated fields, with "RX" second and
        // a hex byte third. For example, a line ending in "RX 3C" appends 0x3C.
        const QList<QByteArray> fields = file.readLine().split(' ');
        if (fields.size() >= 3 && fields[1] == "RX") {
            bytes.append(static_cast<char>(fields[2].trimmed().toUInt(nullptr, 16)));
        }
    }
    return bytes;
}

QByteArray SimulatorProcess::waitForReceived(qsizetype count, int timeoutMs) const {
    QDeadlineTimer deadline(timeoutMs);
    QByteArray bytes = receivedBytes();
    // Re-reads the whole log every 20 ms while qWait lets events run. On timeout it returns
    // whatever has arrived, which may be fewer than count bytes.
    while (bytes.size() < count && !deadline.hasExpired()) {
        QTest::qWait(20);
        bytes = receivedBytes();
    }
    return bytes;
}

void SimulatorProcess::cueTraffic() {
    process_.write("\n");
    process_.waitForBytesWritten(patienceMs);
}

QString SimulatorProcess::log() const {
    QFile file(dir_.filePath(QStringLiteral("wire.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

} // namespace quendel::test
