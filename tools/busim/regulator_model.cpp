/*
 * Each regulator's command value is kept as a time-ordered list of steps, so commandAt and
 * readingAt can answer for any moment, including steps of a ramp still to come. add parses a
 * description into a regulator; received answers status polls and applies register writes, and a
 * set-point write goes through newSetPoint, which replaces the future steps with a fresh ramp and
 * returns the event frames due at each step.
 */
#include "regulator_model.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace busim {

// Returns the value of the last step whose time is not after at; the list must be non-empty and
// sorted, and a time before the first step gets the first value.
int RegulatorModel::Regulator::commandAt(Micros at) const {
    int value = command.front().second;
    for (const auto& [from, step] : command) {
        if (from > at) {
            break;
        }
        value = step;
    }
    return value;
}

int RegulatorModel::Regulator::readingAt(Micros at) const {
    // Integer division truncates: ambient 20, command 100, gain 80 gives 20 + 8000 / 100 = 100.
    return std::clamp(ambient + commandAt(at) * gainPercent / 100, 0, 255);
}

std::string RegulatorModel::add(const std::string& description) {
    // The address is the text before the first colon, or all of it without one; upper-casing lets
    // lower-case input pass parseHexByte.
    std::string address = description.substr(0, description.find(':'));
    std::transform(address.begin(), address.end(), address.begin(), [](unsigned char c) { return std::toupper(c); });
    if (address.size() != 4 || !parseHexByte(address.substr(0, 2)) || !parseHexByte(address.substr(2, 2))) {
        return "regulator '" + description + "': the address needs 4 hexadecimal digits";
    }
    Regulator regulator;
    if (const auto colon = description.find(':'); colon != std::string::npos) {
        const std::string minimum = description.substr(colon + 1);
        char* end = nullptr;
        const long value = std::strtol(minimum.c_str(), &end, 10);
        // A non-NUL end rejects trailing characters such as "12x"; the empty check matters because
        // strtol gives 0 for "".
        if (minimum.empty() || *end != '\0' || value < 0 || value > 255) {
            return "regulator '" + description + "': the minimum is a number 0 to 255";
        }
        regulator.minimum = static_cast<int>(value);
    }
    // The history starts at the minimum rather than the default 0.
    regulator.command = {{0, regulator.minimum}};
    // Adding an address again replaces the earlier regulator and its history.
    regulators_[address] = regulator;
    return {};
}

std::vector<std::pair<Micros, std::string>> RegulatorModel::received(const ReceivedFrame& frame, Micros now) {
    const auto found = regulators_.find(frame.address());
    if (found == regulators_.end()) {
        return {};
    }
    const std::string& address = found->first;
    Regulator& regulator = found->second;
    if (frame.command() == 'B') {
        const int command = regulator.commandAt(now);
        // Reading and command are both taken at now, the answer time, so the report reflects every
        // ramp step due by then.
        return {{now, sealFrame('(', "C" + address + hexByte(static_cast<unsigned>(regulator.readingAt(now))) +
                                         hexByte(static_cast<unsigned>(command)) +
                                         hexByte(static_cast<unsigned>(regulator.setPoint)) +
                                         hexByte(static_cast<unsigned>(regulator.minimum)) + "00000000]")}};
    }
    if (frame.command() != '3') {
        return {};
    }
    const auto value = parseHexByte(frame.parameter(2));
    if (!value) {
        return {};
    }
    if (frame.parameter(1) == "65") {
        // Register 65: value 01 turns tuning on, any other value off; nothing is sent.
        regulator.tuning = *value == 0x01;
        return {};
    }
    if (frame.parameter(1) == "13") {
        return newSetPoint(address, regulator, static_cast<int>(*value), now);
    }
    return {};
}

std::vector<std::pair<Micros, std::string>> RegulatorModel::newSetPoint(const std::string& address,
                                                                         Regulator& regulator, int setPoint,
                                                                         Micros now) {
    regulator.setPoint = setPoint;
    // The command value that brings the reading to the set point, rounded up, within the lamps' range.
    const int wanted = (std::max(setPoint - regulator.ambient, 0) * 100 + regulator.gainPercent - 1) /
                       regulator.gainPercent;
    const int target = std::clamp(wanted, regulator.minimum, 255);

    // Taken before the erase, so the ramp starts from the current value; steps at or before now
    // stay, later steps of an earlier ramp are dropped.
    int command = regulator.commandAt(now);
    auto& steps = regulator.command;
    steps.erase(std::remove_if(steps.begin(), steps.end(), [now](const auto& step) { return step.first > now; }),
                steps.end());
    std::vector<std::pair<Micros, std::string>> reports;
    Micros at = now;
    // A do-while emits at least one step even when the command already equals the target. From 20
    // to 100 with largestStep 40: 60 at now + 0.25 s, then 100 at now + 0.5 s.
    do {
        at += stepTime;
        command += std::clamp(target - command, -largestStep, largestStep);
        steps.emplace_back(at, command);
        reports.emplace_back(at, sealFrame('(', "8" + address + "09" + hexByte(static_cast<unsigned>(command)) + "]"));
    } while (command != target);
    return reports;
}

} // namespace busim
