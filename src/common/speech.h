#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace quendel {

// The speech voice that reads line-monitor texts aloud.
class SpeechVoice {
public:
    virtual ~SpeechVoice() = default;
    virtual bool isSpeaking() const = 0;
    // Starts speaking and returns at once.
    virtual void speak(const QString& text) = 0;
};

// Creates a voice, or returns nullptr when the machine has no usable speech engine.
using SpeechVoiceFactory = std::function<std::unique_ptr<SpeechVoice>()>;

// The machine's own speech engine.
std::unique_ptr<SpeechVoice> createSystemSpeechVoice();

// Speaks `text` unless it is empty, there is no voice, or the voice is still speaking.
void PARLA(SpeechVoice* voice, const QString& text);

} // namespace quendel
