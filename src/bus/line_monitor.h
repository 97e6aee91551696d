#pragma once

#include "bus/line_monitor_history.h"
#include "bus/line_monitor_message.h"
#include "bus/line_monitor_points.h"
#include "bus/module_analysis.h"
#include "common/number_field.h"

#include <QObject>
#include <QString>
#include <optional>

namespace quendel {

class BusLink;
class Clock;
class InterfaceTexts;
class ProjectDatabase;
class SpeechVoice;
struct ProgramState;

// The line monitor: takes every complete frame from the receiver while MONITOR_SOSPESO is not "SI",
// hands it to a running module analysis, filters it by sender and input, decodes events and link
// records into messages with the project's names, keeps the history of events and speaks the
// panels whose toggles are down. The window sets the toggles, the filters and STOP/START, and shows
// what the signals say.
class LineMonitor final : public QObject {
    Q_OBJECT
public:
    struct Services {
        ProgramState& state;
        BusLink& link;
        const ProjectDatabase& database;
        const InterfaceTexts& texts;
        Clock& clock;
        // nullptr when the machine has no speech engine.
        SpeechVoice* voice;
    };

    explicit LineMonitor(Services services, QObject* parent = nullptr);
    ~LineMonitor() override;

    // The receiver's call for a complete frame (TRAMA_RICEVUTA).
    void MOSTRA_MESSAGGIO_LINEA();

    // STOP/START: while stopped, event messages are neither shown, nor kept, nor spoken; link records
    // and the analysis go on.
    bool isRunning() const { return running_; }
    void setRunning(bool running) { running_ = running; }

    // Speech toggles. Asking for speech on a machine without a voice says once a run that speech is
    // not available.
    const SpeechToggles& toggles() const { return toggles_; }
    void setSpeechToggle(MonitorPanel panel, bool down);

    // The sender filter passes only frames whose sender is exactly `text`; the input filter only
    // frames whose input code is the decimal number in `text` (an empty box passes nothing).
    void setSenderFilter(bool on, const QString& text);
    void setInputFilter(bool on, const QString& text);
    // What the input filter's box takes: an input code, 0 to 255.
    static constexpr NumberField inputCodeField{255, 3};

    const LineMonitorHistory& history() const { return history_; }
    // RESET.
    void resetHistory();

    // The message shown last, if any.
    const std::optional<LineMessage>& lastMessage() const { return lastMessage_; }

    ModuleAnalysis& analysis() { return analysis_; }

    // The window closes: the monitor takes no more frames until it is opened again.
    void switchOff();

signals:
    // A message passed the filters and is shown; the window comes forward to show it.
    void messageShown(const LineMessage& message);
    void historyChanged();
    // Speech was asked for, but the machine has no voice.
    void speechUnavailable();
    // The project's names could not be read, and why; said once until they can be read again.
    void projectUnreadable(const QString& why);

private:
    bool passesFilters(const QByteArray& frame) const;
    // Pushes the frame shown last into the history when it is an event frame.
    void STORICO();

    Services services_;
    LineMonitorPoints points_;
    LineMessageDecoder decoder_;
    ModuleAnalysis analysis_;
    LineMonitorHistory history_;
    SpeechToggles toggles_;
    bool running_ = true;
    bool senderFilterOn_ = false;
    QString senderFilter_;
    bool inputFilterOn_ = false;
    std::optional<int> inputFilter_;
    std::optional<LineMessage> lastMessage_;
};

} // namespace quendel
