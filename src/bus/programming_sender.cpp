/*
 * Carries the programming run's frames to the line and suspends the run's coroutine at every wait,
 * resuming it from a clock callback. Every write goes through writeOwed, which records an answer
 * owed until the bytes' line time plus an answer window has passed. onAcknowledged matches each
 * "OK" to the oldest owed entry, and only an entry for awaitedFrame_ sets answered_. INVIA_STRINGA
 * first lets the line fall quiet, then arms a new frame id, writes the frame, waits for the
 * answer, and resends it once if none came. A lost port sets lost_, and from then on every wait or
 * write throws PortLost.
 */
#include "bus/programming_sender.h"

#include "bus/frame.h"
#include "bus/programming_line.h"
#include "common/clock.h"
#include "common/dialog_service.h"
#include "common/state/programming_run_state.h"

#include <algorithm>

namespace quendel {

namespace {

// Counted after the frame's line time in each owed entry; INVIA_STRINGA adds its extraMs on top.
constexpr qint64 answerWindowMs = 100;
constexpr qint64 keepAlivePauseMs = 20;
constexpr qint64 endFramePauseMs = 20;
constexpr qint64 selectionSpacingMs = 10;
constexpr qint64 textRecordPauseMs = 500;

const QString stopQuestion = QStringLiteral("   VUOI   SOSPENDERE   LA   PROGRAMMAZIONE  ? ");
const QString stopTitle = QStringLiteral("    RILEVATI  ERRORI   NELLA   PROGRAMMAZIONE");

} // namespace

// Both fixed frames are wrapped once with NoPrefix, unlike the Full wrapping finishFrame gives
// ordinary frames.
const QByteArray ProgrammingSender::keepAliveWire = wrapFrame(SystemFrame::keepAlive, WireWrapping::NoPrefix);
const QByteArray ProgrammingSender::endWire = wrapFrame(SystemFrame::end, WireWrapping::NoPrefix);

ProgrammingSender::ProgrammingSender(ProgrammingLine& line, Clock& clock, DialogService& dialogs,
                                     ProgrammingRunState& state, ProgrammingReport& report, QObject* parent)
    : QObject(parent), line_(line), clock_(clock), dialogs_(dialogs), state_(state), report_(report) {
    connect(&line_, &ProgrammingLine::acknowledged, this, &ProgrammingSender::onAcknowledged);
    connect(&line_, &ProgrammingLine::lost, this, &ProgrammingSender::onLost);
}

QByteArray ProgrammingSender::finishFrame(const QByteArray& frame) {
    return wrapFrame(frame, WireWrapping::Full);
}

void ProgrammingSender::beginRun() {
    state_.NUMERO_ERRORI = 0;
    state_.SOSPENDI_PROGRAMMAZIONE.clear();
    report_.clear();
    // If the line is already closed when the run begins, the run counts as lost, so its first wait
    // or write throws PortLost.
    lost_ = !line_.isOpen();
}

// --- waiting ---------------------------------------------------------------------------------

bool ProgrammingSender::Wait::await_ready() const {
    // When the port is lost the routine is not suspended at all, and await_resume throws at once.
    return sender.lost_;
}

void ProgrammingSender::Wait::await_suspend(std::coroutine_handle<> routine) {
    sender.waiting_ = routine;
    // Only one routine can wait at a time; the deadline callback resumes it unless wake moves the
    // resume earlier.
    sender.timerId_ = sender.clock_.callAt(deadlineMs, &sender, [s = &sender] { s->resumeRoutine(); });
}

void ProgrammingSender::Wait::await_resume() const {
    if (sender.lost_) {
        throw PortLost();
    }
}

void ProgrammingSender::wake() {
    if (!waiting_) {
        return;
    }
    clock_.cancel(timerId_);
    // The deadline call is cancelled so the routine cannot be resumed twice. The resume is then
    // rescheduled on the clock at the current time, so the routine never runs inside the line's
    // signal handler.
    timerId_ = clock_.callAt(clock_.nowMs(), this, [this] { resumeRoutine(); });
}

void ProgrammingSender::resumeRoutine() {
    timerId_ = 0;
    // Because exchange empties waiting_ first, a late callback finds nothing to resume.
    if (auto routine = std::exchange(waiting_, {})) {
        routine.resume();
        emit resumed();
    }
}

RunTask ProgrammingSender::pause(qint64 ms) {
    const qint64 deadline = clock_.nowMs() + ms;
    tally_.pauseMs += std::max<qint64>(ms, 0);
    // An "OK" wakes the routine early, so the loop suspends again until the deadline has really
    // passed.
    while (clock_.nowMs() < deadline) {
        co_await until(deadline);
    }
    if (lost_) {
        throw PortLost();
    }
}

RunTask ProgrammingSender::paceSelection() {
    // Example: the last selection was stamped at 1000 ms, so PROSSIMA is 1010; at 1004 the routine
    // pauses 6 ms, and the next selection is then due at 1020 or later.
    const qint64 waitMs = PROSSIMA_SELEZIONE_ - clock_.nowMs();
    if (waitMs > 0) {
        co_await pause(waitMs);
    }
    PROSSIMA_SELEZIONE_ = clock_.nowMs() + selectionSpacingMs;
}

// --- the owed answers --------------------------------------------------------------------------

qint64 ProgrammingSender::lineTimeMs(qsizetype bytes) const {
    // 10 bits a character: start, 8 data bits, stop.
    return (static_cast<qint64>(bytes) * 10 * 1000 + baudRate - 1) / baudRate;
}

void ProgrammingSender::writeBytes(const QByteArray& bytes) {
    // One failed write marks the port lost for the rest of the run, not only for this frame.
    if (lost_ || !line_.write(bytes)) {
        lost_ = true;
        throw PortLost();
    }
    tally_.bytesSent += bytes.size();
}

void ProgrammingSender::writeOwed(const QByteArray& bytes, quint64 frame, qint64 windowMs) {
    writeBytes(bytes);
    const qint64 now = clock_.nowMs();
    // Example at 19200 baud: a 20-byte frame takes (200000+19199)/19200 = 11 ms, so if written at
    // 500 ms with a 100 ms window, its answer is owed until 611 ms.
    owed_.append({now, now + lineTimeMs(bytes.size()) + windowMs, frame});
}

void ProgrammingSender::dropExpired() {
    // The tries of the frame now awaited stay owed: a late answer to the first try still counts
    // for it, and must not be left to be taken for the answer of the next frame.
    const qint64 now = clock_.nowMs();
    owed_.removeIf([this, now](const OwedAnswer& owed) {
        // An awaitedFrame_ of 0 means no frame is armed, so every expired entry is dropped.
        return owed.expiresMs < now && (awaitedFrame_ == 0 || owed.frame != awaitedFrame_);
    });
}

void ProgrammingSender::onAcknowledged() {
    dropExpired();
    if (owed_.isEmpty()) {
        return; // an answer that no write still on the line can have earned
    }
    // Answers are matched in write order: the oldest owed entry is taken as the one being
    // answered.
    const OwedAnswer answer = owed_.takeFirst();
    // The answered_ check means a second "OK" for the same frame settles an entry but does not
    // mark the frame answered twice.
    if (answer.frame != 0 && answer.frame == awaitedFrame_ && !answered_) {
        answered_ = true;
        // The other try of this frame may still be answered, as late as this one was.
        const qint64 latency = clock_.nowMs() - answer.writtenMs;
        for (OwedAnswer& other : owed_) {
            if (other.frame == answer.frame) {
                // Example: if the first try is answered 180 ms after its write, the second try
                // stays owed until at least its write time plus 270 ms.
                other.expiresMs = std::max(other.expiresMs, other.writtenMs + latency + latency / 2);
            }
        }
    }
    wake();
}

void ProgrammingSender::onLost() {
    lost_ = true;
    wake();
}

RunTask ProgrammingSender::quietLine() {
    for (;;) {
        dropExpired();
        if (owed_.isEmpty()) {
            co_return;
        }
        const auto last = std::max_element(owed_.begin(), owed_.end(), [](const auto& a, const auto& b) {
            return a.expiresMs < b.expiresMs;
        });
        // Waits until one past the latest expiry, because dropExpired removes only entries that
        // expired strictly before now.
        co_await until(last->expiresMs + 1);
    }
}

// --- sending -----------------------------------------------------------------------------------

RunTask ProgrammingSender::INVIA_STRINGA(QByteArray frame, int extraMs) {
    // Waiting for quiet first keeps answers owed to earlier writes from being counted for this
    // frame's id.
    co_await quietLine();
    const QByteArray wire = finishFrame(frame);
    // Ids start at 1, which leaves 0 for writes that nobody waits for.
    const quint64 id = ++lastFrame_;
    awaitedFrame_ = id;
    answered_ = false;
    ++tally_.answersAwaited;

    const qint64 window = answerWindowMs + extraMs;
    writeOwed(wire, id, window);
    co_await ATTENDI_RISPOSTA(1, extraMs);
    if (RIPETI_INVIO_) {
        writeOwed(wire, id, window);
        co_await ATTENDI_RISPOSTA(2, extraMs);
    }
    // Disarming the frame lets dropExpired remove its expired tries from the owed list.
    awaitedFrame_ = 0;

    // A keep-alive goes out only after a frame has been sent; a long pause with no frame sends
    // none.
    if (clock_.nowMs() > ULTIMO_MANTIENI_ + keepAliveEveryMs) {
        co_await INVIA_MANTIENI();
        ULTIMO_MANTIENI_ = clock_.nowMs();
    }
}

RunTask ProgrammingSender::ATTENDI_RISPOSTA(int tentativo, int attesa) {
    RIPETI_INVIO_ = false;
    // This window starts now, after the write, and does not include the line time that writeOwed
    // adds to the owed entry.
    const qint64 deadline = clock_.nowMs() + answerWindowMs + attesa;
    while (!answered_ && clock_.nowMs() < deadline) {
        co_await until(deadline);
    }
    const bool answered = answered_;
    const auto attempt = tentativo == 1 ? ProgrammingReport::Try::First : ProgrammingReport::Try::Second;
    // Every try adds a report line, answered or not; only an unanswered second try counts as an
    // error.
    const ProgrammingReport::AddedLines added =
        report_.addTry(reportedModule_, state_.FASE_PROGRAMMAZIONE, attempt, answered);
    if (!answered) {
        RIPETI_INVIO_ = true;
        if (tentativo == 2) {
            ++state_.NUMERO_ERRORI;
        }
    }
    emit reportLineAdded(added.programLine, added.failLine);
    emit errorCountChanged(state_.NUMERO_ERRORI);

    // The question is asked only on a first try that finds exactly ten errors and no stop chosen
    // yet. Answering No raises the count to eleven, so the question is never asked again.
    if (tentativo == 1 && state_.NUMERO_ERRORI == errorsBeforeQuestion && state_.SOSPENDI_PROGRAMMAZIONE.isEmpty()) {
        const auto answer =
            dialogs_.message(stopQuestion, stopTitle, DialogService::Buttons::YesNo, DialogService::Icon::Question,
                             DialogService::Answer::Yes);
        if (answer == DialogService::Answer::Yes) {
            // Here the answer Yes is only recorded in the run state; this layer keeps sending.
            state_.SOSPENDI_PROGRAMMAZIONE = QStringLiteral("SI");
        } else {
            state_.NUMERO_ERRORI = errorsBeforeQuestion + 1;
        }
    }
    if (lost_) {
        throw PortLost();
    }
}

void ProgrammingSender::INVIA_ORDINE(const QByteArray& frame) {
    // The entry is still owed with frame 0, so its "OK" is absorbed and not taken for a later
    // frame's answer.
    writeOwed(finishFrame(frame), 0, answerWindowMs);
}

RunTask ProgrammingSender::INVIA_MANTIENI() {
    writeOwed(keepAliveWire, 0, answerWindowMs);
    co_await pause(keepAlivePauseMs);
}

RunTask ProgrammingSender::INVIA_FINE_PROGRAMMAZIONE() {
    writeOwed(endWire, 0, answerWindowMs);
    co_await pause(endFramePauseMs);
    writeOwed(endWire, 0, answerWindowMs);
    co_await pause(endFramePauseMs);
    writeOwed(endWire, 0, answerWindowMs);
}

RunTask ProgrammingSender::sendTextRecord(QByteArray record) {
    // Text records leave no owed answer; only the half-second pause follows them.
    writeBytes(record);
    co_await pause(textRecordPauseMs);
}

} // namespace quendel
