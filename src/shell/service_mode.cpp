/*
 * Counts double-clicks in a series bounded by a restartable timer on the shared clock. The fifth
 * click sets the service-mode flags and shows the caption; the timer running out resets the count
 * and clears the caption.
 */
#include "shell/service_mode.h"

#include "common/clock.h"
#include "common/state/service_mode_state.h"

namespace quendel {

ServiceMode::ServiceMode(ServiceModeState& state, Clock& clock, QObject* parent)
    : QObject(parent), state_(state), clock_(clock) {}

ServiceMode::~ServiceMode() {
    // pendingCall_ 0 means no call is pending; a pending one is cancelled so that it cannot run
    // after the object is gone.
    if (pendingCall_ != 0) {
        clock_.cancel(pendingCall_);
    }
}

void ServiceMode::doubleClicked() {
    // Every double-click starts the two seconds again.
    if (pendingCall_ != 0) {
        clock_.cancel(pendingCall_);
    }
    pendingCall_ = clock_.callAfter(seriesWindowMs, this, [this] { seriesEnded(); });

    ++count_;
    // Equality, not at-least: further clicks in the same series change nothing more, and the flags
    // are never switched back here.
    if (count_ == clicksToSwitchOn) {
        state_.MODO_ASSISTENZA = QStringLiteral("SI");
        state_.CONTROLLO_CODICE = QStringLiteral("NO");
        setCaption(QString(18, u'*'));
    }
}

void ServiceMode::seriesEnded() {
    pendingCall_ = 0;
    count_ = 0;
    setCaption({});
}

void ServiceMode::setCaption(const QString& caption) {
    // The signal fires only on a real change, so clearing an empty caption emits nothing.
    if (caption_ == caption) {
        return;
    }
    caption_ = caption;
    emit captionChanged(caption_);
}

} // namespace quendel
