#pragma once

#include "bus/bus_link.h"
#include "bus/port_catalogue.h"
#include "bus/serial_port_transport.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace quendel {

struct ProgramState;

// The bus simulator started beside a benchmark with `options`, and the program's bus link on line
// with its pseudo-terminal, as the connection window leaves it. The simulator stops with this.
class SimulatorLine {
public:
    SimulatorLine(ProgramState& state, const QStringList& options);
    ~SimulatorLine();

    // Empty once on line; otherwise what went wrong.
    const QString& error() const { return error_; }
    BusLink& link() { return link_; }

private:
    QTemporaryDir folder_;
    QProcess simulator_;
    PortCatalogue catalogue_;
    SerialPortTransport transport_;
    BusLink link_;
    QString error_;
};

} // namespace quendel
