#pragma once

#include "byte_log.h"
#include "module_model.h"
#include "paced_output.h"
#include "policies.h"
#include "regulator_model.h"
#include "wire_parser.h"

#include <set>
#include <string>

namespace busim {

// The programming interface with the modules behind it: it echoes the port probe, acknowledges the
// frames it accepts with "OK" as the policy says, and has the addressed modules answer identify,
// register-read and status requests and take register writes; the regulators among them take set
// points, answer status polls with their readings and report their command value on their own.
class ProgrammingInterface {
public:
    struct Settings {
        AckPolicy ack;
        ProbePolicy probe;
        // Time between a request and the module's answer, in milliseconds.
        int answerDelayMs = 3;
        // Bus addresses of modules missing from the bus: the interface never acknowledges a frame
        // addressed to one of them.
        std::set<std::string> silentAddresses;
    };

    ProgrammingInterface(ModuleModel& modules, RegulatorModel& regulators, Settings settings, PacedOutput& output,
                         ByteLog& log);

    void received(unsigned char byte, Micros at);

private:
    void probeSeen();
    void frameSeen(const ReceivedFrame& frame);
    void moduleAnswers(const ReceivedFrame& frame);

    ModuleModel& modules_;
    RegulatorModel& regulators_;
    Settings settings_;
    PacedOutput& output_;
    ByteLog& log_;
    WireParser parser_;
    Micros now_ = 0;
};

} // namespace busim
