#pragma once

#include <QObject>
#include <QString>

namespace quendel {

class Clock;
struct ServiceModeState;

// The hidden service mode: five double-clicks on an invisible area of the project window, each
// within two seconds of the one before, switch it on. It then stays on until the start window's menu
// ends it. While a series is being counted a row of asterisks confirms the mode; it vanishes two
// seconds after the last double-click.
//
// The count outlives the project window (leaving the window does not reset it), so one object serves
// the whole run and each project window shows its caption.
class ServiceMode final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 seriesWindowMs = 2000;
    static constexpr int clicksToSwitchOn = 5;

    ServiceMode(ServiceModeState& state, Clock& clock, QObject* parent = nullptr);
    ~ServiceMode() override;

    // A double-click on the invisible area.
    void doubleClicked();

    int count() const { return count_; }
    // What the invisible area shows: "" or the asterisks, always in red.
    const QString& caption() const { return caption_; }

signals:
    void captionChanged(const QString& caption);

private:
    void seriesEnded();
    void setCaption(const QString& caption);

    ServiceModeState& state_;
    Clock& clock_;
    int count_ = 0;
    int pendingCall_ = 0;
    QString caption_;
};

} // namespace quendel
