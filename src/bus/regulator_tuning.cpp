/*
 * Tunes a constant-light regulator's brightness over the bus. The constructor reads the module's
 * stored parameters and registers for regulator-display frames. sliderReleased switches the
 * regulator to tuning mode and writes the set point, while a periodic status poll and the command
 * reports drive the display signals. accept saves the desired value into the module's point table
 * and ends tuning mode; reject writes back the stored set point if a different one was sent.
 * close, also run by the destructor, stops polling and releases the listener and
 * REGOLATORE_APERTO, doing so only once.
 */
#include "bus/regulator_tuning.h"

#include "bus/bus_link.h"
#include "bus/frame.h"
#include "bus/regulator_values.h"
#include "common/clock.h"
#include "common/navigator.h"
#include "common/state/program_state.h"
#include "common/state/state_draft.h"
#include "store/module_store.h"

#include <QPointer>

#include <optional>

namespace quendel {

namespace {

// The module's parameters: characters 15-17 hold the lamps' minimum, 18-20 the desired brightness.
constexpr qsizetype minimumAt = 14;
// These 0-based offsets put the minimum at 14..16 and the desired value at 17..19; parametersEnd
// is the length needed to hold both.
constexpr qsizetype desiredAt = 17;
constexpr qsizetype parametersEnd = 20;

constexpr char modeRegister[] = "65";
// Written to modeRegister before each set point and at the end of tuning.
constexpr quint8 tuningOn = 0x01;
constexpr quint8 tuningOver = 0x81;
constexpr char setPointRegister[] = "13";

// Command values above this one mean the lamps are at full power.
constexpr int fullPower = 250;

// The two hexadecimal digits at `at` (0-based) of a received frame, when they are sound.
std::optional<int> hexField(const QByteArray& frame, qsizetype at) {
    // Near the end of a frame, mid returns fewer than two characters, and the size check rejects
    // them.
    const QByteArray digits = frame.mid(at, 2);
    if (digits.size() != 2 || !isUpperHex(digits)) {
        return std::nullopt;
    }
    return digits.toInt(nullptr, 16);
}

} // namespace

RegulatorTuning::RegulatorTuning(ProgramState& state, ProjectDatabase& database, BusLink& link, Clock& clock,
                                 Navigator& navigator, QObject* parent)
    : QObject(parent), state_(state), database_(database), link_(link), clock_(clock), navigator_(navigator) {
    const QString code = state_.programmingRun.INDIRIZZO_REGOLATORE;
    // The first four characters of the code become address_, which is used in every frame sent and
    // compared with characters 4-7 of each frame received.
    address_ = code.left(4).toLatin1();
    state_.bus.REGOLATORE_APERTO = true;
    link_.receiver().setListener(FrameListener::RegulatorDisplay, this, [this] { GRAFICA_PER_AVANZATE2(); });

    ModuleStore(database_, state_).LEGGI_MODULO(code);
    moduleFound_ = state_.module.ESITO_MODULO == u"MODULO_ESISTENTE";
    const PointTable& table = state_.module.TABELLA_PUNTI_MODULO;
    // If the module is missing or has no second PUNTO_RISERVA3 entry, parameters is empty:
    // desired_ stays empty and minimum_ falls back to 0.
    const QString parameters = moduleFound_ && table.PUNTO_RISERVA3.size() > 1 ? table.PUNTO_RISERVA3.at(1) : QString();
    desired_ = parameters.mid(desiredAt, 3);
    storedDesired_ = desired_;
    minimum_ = parameterFieldValue(parameters.mid(minimumAt, 3)).value_or(0);
}

RegulatorTuning::~RegulatorTuning() {
    close();
}

int RegulatorTuning::desired() const {
    return parameterFieldValue(desired_).value_or(0);
}

int RegulatorTuning::initialSlider() const {
    return sliderOfBrightness(desired());
}

void RegulatorTuning::sliderPressed() {
    // Pressing the slider stops the periodic poll; the next set point starts it again.
    clock_.cancel(periodicPoll_);
    periodicPoll_ = 0;
}

void RegulatorTuning::sliderReleased(int position) {
    if (sending_ || !open_) {
        return;
    }
    const int brightness = brightnessOfSlider(position);
    desired_ = parameterField(brightness);
    emit desiredChanged(brightness);
    if (!state_.bus.onLine()) {
        navigator_.showConnectionDialog();
        // The connection dialog may bring the line up; if it does not, the new brightness is still
        // shown but nothing is sent.
        if (!state_.bus.onLine()) {
            return;
        }
    }
    sendSetPoint(brightness);
}

void RegulatorTuning::sendSetPoint(int brightness) {
    sending_ = true;
    sendRegister(modeRegister, tuningOn, true);
    // Reports that come meanwhile are shown.
    QPointer<RegulatorTuning> self(this);
    // Other events run during this wait and may destroy this object; the QPointer notices that,
    // and the set point is then not sent.
    clock_.waitLettingEventsRun(clock_.nowMs() + setPointDelayMs);
    if (!self) {
        return;
    }
    sendRegister(setPointRegister, static_cast<quint8>(brightness), false);
    lastSetPoint_ = brightness;
    sending_ = false;
    pollLater(pollPeriodMs, true);
}

// Finishes a register write to the regulator as every sender does (arming the answer "OK"), then
// writes it with the full wrapping or without its leading "00".
void RegulatorTuning::sendRegister(const char* registerHex, quint8 value, bool withPrefix) {
    state_.bus.TRAMA_DA_INVIARE = QByteArray("(3") + address_ + registerHex + hexPair(value) + "]";
    link_.CALCOLA_CHECKSUM_FRAME();
    const QByteArray wire = state_.bus.TRAMA_DA_INVIARE;
    // Without the prefix, sliced(2) drops the first two characters of the finished frame.
    link_.write(withPrefix ? wire : wire.sliced(2));
}

void RegulatorTuning::pollLater(qint64 delayMs, bool periodic) {
    // Periodic and one-off polls keep separate call ids, so a one-off poll scheduled after a
    // report does not cancel the periodic cycle.
    int& call = periodic ? periodicPoll_ : singlePoll_;
    clock_.cancel(call);
    const qint64 due = clock_.nowMs() + delayMs;
    call = clock_.callAt(due, this, [this, periodic] {
        (periodic ? periodicPoll_ : singlePoll_) = 0;
        poll();
        if (periodic) {
            pollLater(pollPeriodMs, true);
        }
    });
}

// The status poll goes bare: the 11 characters of the frame alone.
void RegulatorTuning::poll() {
    state_.bus.TRAMA_DA_INVIARE = QByteArray("(B") + address_ + "00]";
    link_.CALCOLA_CHECKSUM_FRAME();
    // Drops the first two characters of the finished frame and keeps the next eleven.
    link_.write(state_.bus.TRAMA_DA_INVIARE.mid(2, 11));
}

void RegulatorTuning::GRAFICA_PER_AVANZATE2() {
    const QByteArray& frame = state_.bus.TRAMA_RICEVUTA;
    // Frames that are too short or come from another address are ignored.
    if (frame.size() < shortFrameLength - 2 || frame.mid(4, 4) != address_) {
        return;
    }
    if (frame[3] == BusFrameKind::statusReport) {
        if (const std::optional<int> sensor = hexField(frame, 8)) {
            emit sensorReported(*sensor);
        }
        return;
    }
    if (frame[3] != BusFrameKind::moduleEvent || frame.size() != shortFrameLength) {
        return;
    }
    // The answers to an identify or a read request carry a type or a register, not a command value.
    const QByteArray marker = frame.mid(8, 2);
    if (marker == identifyAnswerMarker || marker == readAnswerMarker) {
        return;
    }
    // A valid command value at characters 10-11 also schedules a one-off poll pollAfterReportMs
    // later.
    if (const std::optional<int> command = hexField(frame, 10)) {
        showCommand(*command);
        pollLater(pollAfterReportMs, false);
    }
}

void RegulatorTuning::showCommand(int command) {
    // Example with minimum_ 40: 255 sets the full-power warning, 30 the minimum warning, 100
    // clears both, and exactly 250 leaves the display as it was.
    if (command > fullPower) {
        display_.atFullPower = true;
        display_.warning = fullPowerText;
    }
    if (minimum_ >= command) {
        display_.minimumShown = true;
        display_.warning = minimumText;
    }
    if (command < fullPower && command > minimum_) {
        display_ = {false, false, normalText};
    }
    emit commandReported(command);
    emit commandDisplayChanged(display_);
}

void RegulatorTuning::stopPolling() {
    clock_.cancel(periodicPoll_);
    clock_.cancel(singlePoll_);
    periodicPoll_ = 0;
    singlePoll_ = 0;
}

void RegulatorTuning::accept() {
    if (sending_ || !open_) {
        return;
    }
    // The value is saved only when the module was found and desired_ parses.
    if (moduleFound_ && parameterFieldValue(desired_)) {
        // The tuning goes on, as if OK had not been pressed, when the project refuses the change: the
        // point table is written on a draft of the state, which the state takes only once saved.
        changingStateOnSuccess(state_, [this](ProgramState& draft) {
            PointTable& table = draft.module.TABELLA_PUNTI_MODULO;
            QString parameters = table.PUNTO_RISERVA3.at(1);
            // A short parameter string is padded with '0' to 20 characters, so the replace at
            // offset 17 has room.
            if (parameters.size() < parametersEnd) {
                parameters = parameters.leftJustified(parametersEnd, u'0');
            }
            parameters.replace(desiredAt, 3, desired_);
            table.PUNTO_RISERVA3[1] = parameters;
            draft.module.CODICE_MODULO = draft.programmingRun.INDIRIZZO_REGOLATORE;
            ModuleStore(database_, draft).MODIFICA_MODULO();
        });
    }
    stopPolling();
    close();
    if (state_.bus.onLine()) {
        // Tuning mode is ended even when nothing was saved.
        sendRegister(modeRegister, tuningOver, true);
    }
}

void RegulatorTuning::reject() {
    if (sending_ || !open_) {
        return;
    }
    close();
    // If no set point was sent in this session, nothing is written to the regulator.
    if (!lastSetPoint_ || !state_.bus.onLine()) {
        return;
    }
    const std::optional<int> stored = parameterFieldValue(storedDesired_);
    if (stored && *stored != *lastSetPoint_) {
        sendRegister(setPointRegister, static_cast<quint8>(*stored), false);
    }
    sendRegister(modeRegister, tuningOver, true);
}

void RegulatorTuning::close() {
    // close does its work only once, though accept, reject and the destructor may all call it.
    if (!open_) {
        return;
    }
    open_ = false;
    stopPolling();
    state_.bus.REGOLATORE_APERTO = false;
    link_.receiver().clearListener(FrameListener::RegulatorDisplay);
}

} // namespace quendel
