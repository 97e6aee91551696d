/*
 * Turns lengths in tenths of a second or in milliseconds into deadlines on the clock's own time.
 */
#include "common/waits.h"

#include "common/text_number.h"

namespace quendel {

void ATTENDI_DECIMI(Clock& clock, double tenths) {
    // One tenth is 100 ms, so 1.5 tenths give a deadline 150 ms ahead.
    clock.waitLettingEventsRun(clock.nowMs() + roundHalfEven(tenths * 100.0));
}

void ATTENDI_MILLISECONDI(Clock& clock, qint16 milliseconds) {
    clock.waitBusy(clock.nowMs() + milliseconds);
}

} // namespace quendel
