#include "support/patient_clock.h"

#include <QTest>

namespace quendel::test {

PatientClock::PatientClock(std::function<bool()> answered, int patienceMs)
    : answered_(std::move(answered)), patienceMs_(patienceMs) {}

void PatientClock::waitLettingEventsRun(qint64 deadlineMs) {
    clock_.waitLettingEventsRun(deadlineMs);
    // Whether it held in the end is for the search, and the test, to find out.
    static_cast<void>(QTest::qWaitFor(answered_, patienceMs_));
}

} // namespace quendel::test
