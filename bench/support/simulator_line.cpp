/*
 * Starts the bus simulator as a child process and takes the device path it announces on its first
 * line. It adds that path to a catalogue that lists no machine ports and opens the bus link on it
 * with port number 1. A failure leaves its reason in error_ instead of throwing.
 */
#include "simulator_line.h"

#include "common/program_folder.h"
#include "common/state/program_state.h"

#include <QDeadlineTimer>

namespace quendel {

SimulatorLine::SimulatorLine(ProgramState& state, const QStringList& options)
    : catalogue_(ProgramFolder(folder_.path()), [] { return QList<PortCatalogue::MachinePort>{}; }),
      link_(state.bus, state.session, transport_, catalogue_) {
    simulator_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    simulator_.start(QStringLiteral(BUSIM_EXECUTABLE), QStringList(options) << QStringLiteral("--stop-on-stdin-eof"));
    // A machine under load may take a while to start it: it is given its time, as long as it runs.
    simulator_.waitForStarted(5000);
    QDeadlineTimer ready(5000);
    // Polls in 100 ms steps until a whole line is there, 5 s have passed or the process has
    // stopped.
    while (!simulator_.canReadLine() && !ready.hasExpired() && simulator_.state() == QProcess::Running) {
        simulator_.waitForReadyRead(100);
    }
    const QByteArray portLine = simulator_.readLine().trimmed();
    if (!portLine.startsWith("PORT ")) {
        error_ = QStringLiteral("the bus simulator did not start");
        return;
    }
    catalogue_.addDevicePath(QString::fromLocal8Bit(portLine.mid(5)));
    link_.setPortNumber(1);
    if (!link_.open()) {
        error_ = QStringLiteral("cannot open the simulator's port");
        return;
    }
    // Set only once the link is open, so a failed start leaves the bus state as it was.
    state.bus.PORTA_COM = 1;
}

SimulatorLine::~SimulatorLine() {
    link_.close();
    // The simulator was started with --stop-on-stdin-eof, so closing its input makes it end.
    simulator_.closeWriteChannel();
    simulator_.waitForFinished(3000);
}

} // namespace quendel
