#pragma once

#include "common/clock.h"

namespace quendel {

// Waits a number of tenths of a second (fractions allowed) while letting events run; events run at
// least once, also for a length of 0 or below.
void ATTENDI_DECIMI(Clock& clock, double tenths);

// Waits a number of milliseconds without letting any event run; a length of 0 or below returns at
// once. Each wait keeps its own deadline, so a wait started from an event handler never moves the
// deadline of a wait in progress.
void ATTENDI_MILLISECONDI(Clock& clock, qint16 milliseconds);

} // namespace quendel
