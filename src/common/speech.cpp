/*
 * Wraps the machine's text-to-speech engine behind SpeechVoice, and PARLA skips a line while the
 * voice is still speaking rather than cutting it off.
 */
#include "common/speech.h"

#include <QTextToSpeech>

namespace quendel {
namespace {

class SystemSpeechVoice final : public SpeechVoice {
public:
    explicit SystemSpeechVoice(std::unique_ptr<QTextToSpeech> engine) : engine_(std::move(engine)) {}

    bool isSpeaking() const override { return engine_->state() == QTextToSpeech::Speaking; }
    void speak(const QString& text) override { engine_->say(text); }

private:
    std::unique_ptr<QTextToSpeech> engine_;
};

} // namespace

std::unique_ptr<SpeechVoice> createSystemSpeechVoice() {
    // Having no engine installed, or having one that starts in its error state, both give nullptr,
    // so the caller can report that speech is missing.
    if (QTextToSpeech::availableEngines().isEmpty()) {
        return nullptr;
    }
    auto engine = std::make_unique<QTextToSpeech>();
    if (engine->state() == QTextToSpeech::Error) {
        return nullptr;
    }
    return std::make_unique<SystemSpeechVoice>(std::move(engine));
}

void PARLA(SpeechVoice* voice, const QString& text) {
    // A text that arrives while the voice is speaking is dropped, not queued.
    if (!text.isEmpty() && voice != nullptr && !voice->isSpeaking()) {
        voice->speak(text);
    }
}

} // namespace quendel
