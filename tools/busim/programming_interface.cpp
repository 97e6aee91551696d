/*
 * Bytes from the PC arrive through received, which stamps their time and feeds the parser, whose
 * callbacks (wired in the constructor) route probes to probeSeen, complete frames to frameSeen and
 * given-up frames to the log. frameSeen drops frames with a wrong checksum, schedules the "OK"
 * acknowledgement when the policy gives a delay, and then lets moduleAnswers schedule the replies
 * of the addressed module and regulator on the paced output. now_ is shared state: every handler
 * reads the time of the byte that completed what it handles.
 */
#include "programming_interface.h"

namespace busim {

namespace {

// Widens to Micros before multiplying, so a large delay cannot overflow int.
constexpr Micros millis(int ms) {
    return static_cast<Micros>(ms) * 1000;
}

} // namespace

ProgrammingInterface::ProgrammingInterface(ModuleModel& modules, RegulatorModel& regulators, Settings settings,
                                           PacedOutput& output, ByteLog& log)
    : modules_(modules), regulators_(regulators), settings_(std::move(settings)), output_(output), log_(log) {
    // The callbacks run synchronously inside parser_.feed, so now_ already holds the time of the
    // byte that triggered them.
    parser_.onProbe = [this] { probeSeen(); };
    parser_.onFrame = [this](const ReceivedFrame& frame) { frameSeen(frame); };
    parser_.onDropped = [this](const std::string& text) { log_.event(now_, "dropped " + text); };
}

void ProgrammingInterface::received(unsigned char byte, Micros at) {
    // Must be set before feeding, because every callback logs and schedules relative to now_.
    now_ = at;
    parser_.feed(byte);
}

void ProgrammingInterface::probeSeen() {
    // An empty echo delay means the probe is only logged and nothing is sent back.
    if (!settings_.probe.echoDelayMs) {
        log_.event(now_, "probe (not echoed)");
        return;
    }
    log_.event(now_, "probe");
    output_.schedule(now_ + millis(*settings_.probe.echoDelayMs), "0123\r\n");
}

void ProgrammingInterface::frameSeen(const ReceivedFrame& frame) {
    if (!frame.checksumRight) {
        log_.event(now_, "frame " + frame.text + " with a wrong checksum: ignored");
        return;
    }
    // A silent address suppresses only the acknowledgement; moduleAnswers is still called below.
    const bool silent = settings_.silentAddresses.count(frame.address()) > 0;
    // The policy returns a delay in milliseconds, or nothing when the frame is to go
    // unacknowledged.
    const std::optional<int> ackDelay = silent ? std::nullopt : settings_.ack.decide(frame.text);
    log_.event(now_, "frame " + frame.text + (ackDelay ? " acknowledged" : " not acknowledged"));
    if (ackDelay) {
        output_.schedule(now_ + millis(*ackDelay), "OK");
    }
    moduleAnswers(frame);
}

void ProgrammingInterface::moduleAnswers(const ReceivedFrame& frame) {
    const std::string address = frame.address();
    const Module* module = modules_.find(address);
    if (!module) {
        return;
    }
    const Micros answerAt = now_ + millis(settings_.answerDelayMs);
    // Reached only for addresses the module model knows, so a regulator without a module entry
    // never sees its frames; regulator replies carry their own times, which may lie after
    // answerAt.
    for (const auto& [at, bytes] : regulators_.received(frame, answerAt)) {
        output_.schedule(at, bytes);
    }
    switch (frame.command()) {
    case 'A':
        output_.schedule(answerAt, sealFrame('(', "8" + address + "FF" + module->type + "]"));
        break;
    case '4':
        if (const auto value = modules_.readRegister(address, frame.parameter(1))) {
            output_.schedule(answerAt, sealFrame('(', "8" + address + "FE" + *value + "]"));
        }
        break;
    case 'B':
        // A regulator answers with its readings, above; any other module with its input values.
        if (!regulators_.has(address)) {
            output_.schedule(answerAt, sealFrame('(', "C" + address + module->inputs + "]"));
        }
        break;
    case '3':
        // A write needs both register and value as two upper-case hex digits; a short frame yields
        // "" from parameter, which parseHexByte rejects.
        if (parseHexByte(frame.parameter(1)) && parseHexByte(frame.parameter(2))) {
            modules_.writeRegister(address, frame.parameter(1), frame.parameter(2));
        }
        break;
    default:
        break;
    }
}

} // namespace busim
