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
    // How long a test waits for the simulator to start, to answer or to receive: far longer than
    // either takes on an idle machine, so that on a loaded one the test only takes longer. Waits end
    // as soon as what they wait for has come.
    static constexpr int patienceMs = 60000;

    explicit SimulatorProcess(const QStringList& options = {});
    ~SimulatorProcess();

    // Whether it started and told its device path.
    bool isReady() const { return !devicePath_.isEmpty(); }
    const QString& devicePath() const { return devicePath_; }

    // The bytes it has received so far, in order.
    QByteArray receivedBytes() const;
    // Waits, letting events run, until it has received at least `count` bytes or `timeoutMs` passed.
    QByteArray waitForReceived(qsizetype count, int timeoutMs = patienceMs) const;
    // Its whole log, for failure messages.
    QString log() const;

    // Plays its line traffic now, when it was started with "--traffic-on-cue": once the program
    // listens.
    void cueTraffic();

    static QString executable();

private:
    QTemporaryDir dir_;
    QProcess process_;
    QString devicePath_;
};

} // namespace quendel::test
