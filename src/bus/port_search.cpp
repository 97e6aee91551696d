/*
 * Finds the serial port of the programming interface and keeps the line's on/off state in
 * BusState. CONNETTI writes a marker file around the probe of every catalogue port, so a search
 * that never finished is reported at the next one. The first port that echoes the probe becomes
 * PORTA_COM and is opened; otherwise the line goes off and the user is told. goOnLine and
 * goOffLine update STATO_LINEA and signal the change, and a lost port sends the line off.
 */
#include "bus/port_search.h"

#include "bus/bus_link.h"
#include "bus/frame.h"
#include "bus/line_status.h"
#include "bus/port_catalogue.h"
#include "bus/port_search_marker.h"
#include "common/dialog_service.h"
#include "common/state/bus_state.h"
#include "common/state/programming_run_state.h"
#include "common/waits.h"
#include "texts/interface_texts.h"

#include <QScopeGuard>

namespace quendel {

namespace {

constexpr int unfinishedSearchText = 1;
constexpr int interfaceNotFoundText = 99;

// The probe: the interface echoes what it receives, so the middle part comes back.
constexpr char probeEchoOff[] = "ATE0\r";
constexpr char probeMark[] = "0123";
constexpr char probeEchoOn[] = "ATE1\r";

constexpr char portErrorText[] = "Controlla il sistema";
constexpr char portErrorTitle[] = "Errore di assegnazione porta seriale";

constexpr int portLostTitle = 69;

} // namespace

PortSearch::PortSearch(BusState& bus, const ProgrammingRunState& run, BusLink& link, Clock& clock,
                       DialogService& dialogs, ProgramFolder folder, const InterfaceTexts& texts, QObject* parent)
    : QObject(parent), bus_(bus), run_(run), link_(link), clock_(clock), dialogs_(dialogs),
      folder_(std::move(folder)), texts_(texts) {
    connect(&link_, &BusLink::portLost, this, &PortSearch::portLost);
}

bool PortSearch::CONNETTI() {
    // A call while a search is already running returns false without probing.
    if (searching_) {
        return false;
    }
    searching_ = true;
    // The guard clears the flag on every return, so portLost stays silent about the port closures
    // of the search itself.
    const auto done = qScopeGuard([this] { searching_ = false; });

    bus_.RIGA_CONFIGURAZIONE = readPortSearchMarker(folder_);
    if (bus_.RIGA_CONFIGURAZIONE == QLatin1StringView(unfinishedSearchMark)) {
        dialogs_.message(texts_.text(unfinishedSearchText), QString::fromLatin1(busMessageTitle));
    }
    writePortSearchMarker(folder_);
    CERCA_PORTA_PROGRAMMATORE();
    removePortSearchMarker(folder_);

    if (bus_.PORTA_COM != 0) {
        return goOnLine(bus_.PORTA_COM);
    }
    goOffLine();
    dialogs_.message(texts_.text(interfaceNotFoundText), QString::fromLatin1(busMessageTitle),
                     DialogService::Buttons::Ok, DialogService::Icon::Warning);
    return false;
}

void PortSearch::CERCA_PORTA_PROGRAMMATORE() {
    bus_.PORTA_COM = 0;
    // The catalogue is taken as it stands: its numbers are the ones the user sees.
    const int portCount = static_cast<int>(link_.catalogue().entries().size());
    // Every port is probed, also after one has answered.
    for (bus_.PORTA_IN_PROVA = 1; bus_.PORTA_IN_PROVA <= portCount; ++bus_.PORTA_IN_PROVA) {
        const int port = bus_.PORTA_IN_PROVA;
        emit probing(port, portCount);
        link_.close();
        link_.setPortNumber(port);
        if (!link_.open()) {
            continue;
        }
        // Answer detection is armed for the probe mark before anything is written to the port.
        link_.armAnswer(answerCodes(probeMark));
        link_.write(probeEchoOff);
        link_.write(probeMark);
        link_.write(probeEchoOn);
        ATTENDI_DECIMI(clock_, answerWindowTenths);
        // Only the first port that answers is kept; ports probed after it cannot replace it.
        if (bus_.RISPOSTA_OK == u"OK" && bus_.PORTA_COM == 0) {
            bus_.PORTA_COM = port;
        }
        // Every probed port is closed; goOnLine opens the chosen one again.
        link_.close();
    }
}

bool PortSearch::chooseManually(int portNumber) {
    link_.close();
    // PORTA_COM is set before opening, so a failed open's goOffLine brings it back to 0.
    bus_.PORTA_COM = portNumber;
    return goOnLine(portNumber);
}

bool PortSearch::goOnLine(int portNumber) {
    link_.setPortNumber(portNumber);
    if (!link_.open()) {
        // A port that cannot be opened is never reported as on line.
        dialogs_.message(QString::fromLatin1(portErrorText), QString::fromLatin1(portErrorTitle));
        goOffLine();
        return false;
    }
    bus_.STATO_LINEA = onLineStatus(texts_, portNumber);
    emit lineStatusChanged();
    return true;
}

void PortSearch::portLost() {
    // The device went away: nothing may be sent any more.
    const QString device = link_.catalogue().devicePath(bus_.PORTA_COM);
    // The device and the on-line state are read before goOffLine sets PORTA_COM to 0.
    const bool wasOnLine = bus_.onLine();
    goOffLine();
    // The user is told only when the line was on and neither a search nor a programming run is
    // going on.
    if (wasOnLine && !searching_ && !run_.isRunning()) {
        dialogs_.message(texts_.text(OwnText::PortLost).arg(device), texts_.text(portLostTitle),
                         DialogService::Buttons::Ok, DialogService::Icon::Warning);
    }
}

bool PortSearch::isOpen() const {
    return link_.isOpen();
}

void PortSearch::close() {
    goOffLine();
}

void PortSearch::goOffLine() {
    link_.close();
    bus_.PORTA_COM = 0;
    bus_.STATO_LINEA = offLineStatus(texts_);
    emit lineStatusChanged();
}

} // namespace quendel
