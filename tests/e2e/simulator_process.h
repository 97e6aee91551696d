#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace quendel::test {

// The bus simulator running beside a test: started with its options, it offers a pseudo-terminal and
// logs every byte it receives. It stops with the test.
class SimulatorProcess {
public:
    explicit SimulatorProcess(const QStringList& options = {});
    ~SimulatorProcess();

    // Whether it started and told its device path.
    bool isReady() const { return !devicePath_.isEmpty(); }
    const QString& devicePath() const { return devicePath_; }

    // The bytes it has received so far, in order.
    QByteArray receivedBytes() const;
    // Waits, letting events run, until it has received at least `count` bytes or `timeoutMs` passed.
    QByteArray waitForReceived(qsizetype count, int timeoutMs = 3000) const;
    // Its whole log, for failure messages.
    QString log() const;

    static QString executable();

private:
    QTemporaryDir dir_;
    QProcess process_;
    QString devicePath_;
};

} // namespace quendel::test
