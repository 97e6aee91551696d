#pragma once

#include "common/speech.h"

#include <memory>

namespace quendel {

class DialogService;
class InstanceLock;
class Navigator;
struct ProgramState;

// What the start of the program needs; the composition root fills it in, tests fill in fakes.
struct StartupContext {
    ProgramState& state;
    InstanceLock& instanceLock;
    DialogService& dialogs;
    Navigator& navigator;
    SpeechVoiceFactory createVoice;
};

struct StartupResult {
    // False when another copy runs: the program must end at once.
    bool mayRun = false;
    // The voice of the whole run, or nullptr when the machine has none.
    std::unique_ptr<SpeechVoice> voice;
};

// The start of the program: refuses a second copy, shows the start window, then creates the voice.
StartupResult runStartup(StartupContext& context);

} // namespace quendel
