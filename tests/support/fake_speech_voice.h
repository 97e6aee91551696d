#pragma once

#include "common/speech.h"

#include <QStringList>

namespace quendel::test {

// A voice that records what it is asked to say. While `busy` is set it reports that it is still
// speaking.
class FakeSpeechVoice final : public SpeechVoice {
public:
    bool busy = false;

    bool isSpeaking() const override { return busy; }
    void speak(const QString& text) override { spoken_.append(text); }

    const QStringList& spoken() const { return spoken_; }
    void clear() { spoken_.clear(); }

private:
    QStringList spoken_;
};

} // namespace quendel::test
