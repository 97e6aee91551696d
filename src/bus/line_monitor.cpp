/*
 * Drives the line monitor from the receiver's call for each complete frame. The frame is taken
 * from the shared bus state and handed to a running module analysis. It is then checked, filtered,
 * decoded into a message, shown, kept in the history when it is an event, and possibly spoken. The
 * suspension flags and the once-per-run speech notice also live in the shared program state. The
 * decoder and the analysis read the project's names through the points object this class owns.
 */
#include "bus/line_monitor.h"

#include "bus/bus_link.h"
#include "bus/frame.h"
#include "common/speech.h"
#include "common/state/program_state.h"
#include "store/database_messages.h"
#include "texts/interface_texts.h"

namespace quendel {

// points_ is declared before decoder_ and analysis_, and both are built on it, so the member order
// in the class must stay as it is.
LineMonitor::LineMonitor(Services services, QObject* parent)
    : QObject(parent), services_(services), points_(services.database), decoder_(points_, services.texts),
      analysis_(services.state.lineMonitor, services.state.bus, services.link, services.clock, points_) {
    points_.setFailureListener([this](const DatabaseError& error) {
        emit projectUnreadable(databaseFailureMessage(error, services_.texts.language()));
    });
    // The receiver forgets the call when the monitor goes away.
    services_.link.receiver().setListener(FrameListener::LineMonitor, this,
                                          [this] { MOSTRA_MESSAGGIO_LINEA(); });
}

LineMonitor::~LineMonitor() = default;

void LineMonitor::setSpeechToggle(MonitorPanel panel, bool down) {
    toggles_.setDown(panel, down);
    LineMonitorState& monitor = services_.state.lineMonitor;
    // Only pressing a toggle down on a machine without a voice gives the warning. The flag in the
    // shared monitor state keeps it to once until that flag is cleared.
    if (down && services_.voice == nullptr && !monitor.speechUnavailableTold) {
        monitor.speechUnavailableTold = true;
        emit speechUnavailable();
    }
}

void LineMonitor::setSenderFilter(bool on, const QString& text) {
    senderFilterOn_ = on;
    senderFilter_ = text;
}

void LineMonitor::setInputFilter(bool on, const QString& text) {
    inputFilterOn_ = on;
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // Text that is not a decimal number, including an empty box, leaves no filter value. While the
    // filter is on, passesFilters then rejects every frame.
    inputFilter_ = isNumber ? std::optional<int>(number) : std::nullopt;
}

void LineMonitor::resetHistory() {
    history_.clear();
    emit historyChanged();
}

void LineMonitor::switchOff() {
    services_.state.bus.MONITOR_SOSPESO = QStringLiteral("SI");
}

bool LineMonitor::passesFilters(const QByteArray& frame) const {
    if (senderFilterOn_ && senderFilter_ != frameSender(frame)) {
        return false;
    }
    if (inputFilterOn_ && (!inputFilter_ || frameInputCode(frame) != inputFilter_)) {
        return false;
    }
    return true;
}

void LineMonitor::MOSTRA_MESSAGGIO_LINEA() {
    ProgramState& state = services_.state;
    if (state.bus.MONITOR_SOSPESO == u"SI" || state.session.RICEZIONE_SOSPESA == u"SI") {
        return;
    }
    // The analysis sees every frame, whatever the filters and STOP say.
    if (state.lineMonitor.ANALISI_ATTIVA) {
        analysis_.MOSTRA_STATO_MODULO();
    }
    const QByteArray frame = state.bus.TRAMA_RICEVUTA;
    // A frame whose checksum does not match is noise: no button was pressed, no link was written.
    if (!hasRightChecksum(frame) || !passesFilters(frame)) {
        return;
    }
    // Index 3 is position 4, after the bracket and the two checksum digits. Only events are
    // dropped while stopped, so link records still show.
    const bool event = frame.size() > 3 && frame[3] == BusFrameKind::moduleEvent;
    if (event && !running_) {
        return;
    }
    std::optional<LineMessage> message = decoder_.decode(frame);
    if (!message) {
        return;
    }
    lastMessage_ = std::move(message);
    emit messageShown(*lastMessage_);
    // STORICO reads lastMessage_, so it must run after the assignment above.
    STORICO();
    if (isAnnounced(*lastMessage_, toggles_)) {
        PARLA(services_.voice, spokenText(*lastMessage_, toggles_));
    }
}

void LineMonitor::STORICO() {
    if (!lastMessage_ || !lastMessage_->isEvent()) {
        return;
    }
    history_.push(historyLine(lastMessage_->frame));
    emit historyChanged();
}

} // namespace quendel
