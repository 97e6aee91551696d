#pragma once

#include "common/program_folder.h"
#include "common/serial_port_control.h"

#include <QObject>

namespace quendel {

class BusLink;
class Clock;
class DialogService;
class InterfaceTexts;
struct BusState;
struct ProgrammingRunState;

// Puts the program on line with the programming interface: the automatic search, which probes every
// port of the catalogue and takes the first that echoes the probe, and the choice of a port by hand.
// The result is PORTA_COM (0 = off line) and STATO_LINEA; the port found stays open. A search that
// finds nothing says so. A port whose device goes away later puts the program back off line, and the
// user is told unless a programming run, which tells it in its own words, is going on.
class PortSearch final : public QObject, public SerialPortControl {
    Q_OBJECT
public:
    // How long a probed port has to echo the probe, in tenths of a second.
    static constexpr double answerWindowTenths = 1;

    PortSearch(BusState& bus, const ProgrammingRunState& run, BusLink& link, Clock& clock, DialogService& dialogs,
               ProgramFolder folder, const InterfaceTexts& texts, QObject* parent = nullptr);

    // The automatic connection. Warns first when an earlier search never finished, marks the search
    // in the program folder while it runs, probes every port and opens the lowest one that answered.
    // True when the program is on line at the end.
    bool CONNETTI();

    // Connects to a port of the catalogue chosen by hand. True when it is open; otherwise the user is
    // told and the program is off line.
    bool chooseManually(int portNumber);

    bool isSearching() const { return searching_; }

    // The line as the start window's connect entry sees it: whether the port is open, and closing it,
    // which puts the program off line and tells every window that shows the line state.
    bool isOpen() const override;
    void close() override;

signals:
    // A port is being probed (1 to portCount).
    void probing(int portNumber, int portCount);
    // PORTA_COM and STATO_LINEA have changed: the program went on line or off line, by a search, a
    // choice, a disconnection or a device that went away. Every window that shows the line state
    // follows this one signal.
    void lineStatusChanged();

private:
    void CERCA_PORTA_PROGRAMMATORE();
    bool goOnLine(int portNumber);
    void goOffLine();
    void portLost();

    BusState& bus_;
    const ProgrammingRunState& run_;
    BusLink& link_;
    Clock& clock_;
    DialogService& dialogs_;
    ProgramFolder folder_;
    const InterfaceTexts& texts_;
    bool searching_ = false;
};

} // namespace quendel
