/*
 * Drives the installation sweep as a chain of clock calls. start schedules the first tick. Each
 * tick writes the keep-alive, busy-waits the pause, advances INDIRIZZO_SCANSIONE, writes the
 * identify request and schedules the next tick, until end breaks the chain. Module codes from the
 * receiver are passed on only while a sweep is active.
 */
#include "bus/bus_scan.h"

#include "bus/bus_link.h"
#include "bus/frame.h"
#include "common/clock.h"
#include "common/state/bus_state.h"
#include "common/state/programming_run_state.h"

#include <algorithm>

namespace quendel {

BusScan::BusScan(BusState& bus, const ProgrammingRunState& programming, BusLink& link, Clock& clock,
                 QObject* parent)
    : QObject(parent), bus_(bus), programming_(programming), link_(link), clock_(clock) {
    connect(&link_.receiver(), &SerialReceiver::moduleFound, this, [this](const QString& code) {
        if (active()) {
            emit moduleFound(code);
        }
    });
}

BusScan::~BusScan() {
    if (active()) {
        clock_.cancel(tickCall_);
        // Clears the flag the receiver collects under; no ended signal is sent from here.
        bus_.SCANSIONE_IN_CORSO.clear();
    }
}

BusScan::Start BusScan::start() {
    if (programming_.isRunning()) {
        return Start::RefusedDuringProgramming;
    }
    // Starting again while a sweep runs drops that sweep's pending tick and begins from address 1.
    clock_.cancel(tickCall_);
    link_.open();
    active_ = true;
    bus_.INDIRIZZO_SCANSIONE = 0;
    bus_.foundModuleCodes.clear();
    bus_.SCANSIONE_IN_CORSO = QStringLiteral("SI");
    tickDueMs_ = clock_.nowMs() + firstTickMs;
    tickCall_ = clock_.callAt(tickDueMs_, this, [this] { tick(); });
    return Start::Started;
}

void BusScan::stop() {
    if (active()) {
        end(false);
    }
}

// With the defaults: 100 + 255 × (150 + 200) + 150 = 89,500 ms.
qint64 BusScan::ownDurationMs() const {
    // The first tick's delay, then per address asked a pause and the wait for the next tick, and
    // the closing tick's pause.
    return firstTickMs + lastAddress_ * (pauseMs + tickMs) + pauseMs;
}

void BusScan::tick() {
    tickCall_ = 0;
    writeWithNul(SystemFrame::keepAlive);
    // The pause ends a fixed time after the tick was due, not after it ran, so a late tick
    // shortens only its own pause.
    const qint64 pauseEnd = tickDueMs_ + pauseMs;
    clock_.waitBusy(pauseEnd);

    ++bus_.INDIRIZZO_SCANSIONE;
    if (bus_.INDIRIZZO_SCANSIONE > lastAddress_) {
        // Left at 256, one past every address, whatever last address was set.
        bus_.INDIRIZZO_SCANSIONE = lastSweepAddress + 1;
        end(true);
        return;
    }
    emit progress(bus_.INDIRIZZO_SCANSIONE);
    writeWithNul(identifyRequestFrame(scanAddress(bus_.INDIRIZZO_SCANSIONE), '['));
    // Example: a tick due at 100 ms has its pause end at 250 ms, and the next tick is due at 450
    // ms.
    tickDueMs_ = pauseEnd + tickMs;
    tickCall_ = clock_.callAt(tickDueMs_, this, [this] { tick(); });
}

void BusScan::end(bool swept) {
    clock_.cancel(tickCall_);
    tickCall_ = 0;
    active_ = false;
    bus_.SCANSIONE_IN_CORSO.clear();
    if (swept) {
        writeWithNul(SystemFrame::end);
    }
    emit ended(swept);
}

void BusScan::writeWithNul(const QByteArray& frame) {
    link_.write(wrapFrame(frame, WireWrapping::NulOnly));
}

// Matches the first six characters of each entry against the whole code, so a code longer than six
// characters never matches. A code found twice is listed twice if missing.
QStringList modulesMissingFromProject(const QStringList& found, const QStringList& projectEntries) {
    QStringList missing;
    for (const QString& code : found) {
        const bool present = std::any_of(projectEntries.begin(), projectEntries.end(),
                                         [&code](const QString& entry) { return entry.left(6) == code; });
        if (!present) {
            missing.append(code);
        }
    }
    return missing;
}

} // namespace quendel
