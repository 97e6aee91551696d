/*
 * Adapts BusLink to ProgrammingLine. Writes go to the link, a recognised answer becomes
 * acknowledged only while the programmer's answer is the one armed, and portLost is forwarded as
 * lost.
 */
#include "bus/bus_programming_line.h"

#include "bus/bus_link.h"
#include "bus/frame.h"

namespace quendel {

BusProgrammingLine::BusProgrammingLine(BusLink& link, QObject* parent) : ProgrammingLine(parent), link_(link) {
    connect(&link_.receiver(), &SerialReceiver::answerRecognised, this, [this] {
        if (!ownAnswerArmed()) {
            return;
        }
        // The answer is re-armed before acknowledged is emitted, so a handler that writes the next
        // frame at once already finds it armed.
        rearm();
        emit acknowledged();
    });
    connect(&link_, &BusLink::portLost, this, &ProgrammingLine::lost);
    rearm();
}

void BusProgrammingLine::rearm() {
    // Straight on the receiver: the characters still waiting in the port come after this answer.
    link_.receiver().armAnswer(answerCodes(RISPOSTA_PROGRAMMATORE));
}

bool BusProgrammingLine::ownAnswerArmed() const {
    return link_.receiver().armedAnswer() == answerCodes(RISPOSTA_PROGRAMMATORE);
}

bool BusProgrammingLine::isOpen() const {
    return link_.isOpen();
}

bool BusProgrammingLine::write(const QByteArray& bytes) {
    // An answer someone else armed is replaced only here, just before this line writes.
    if (!ownAnswerArmed()) {
        rearm();
    }
    return link_.write(bytes);
}

} // namespace quendel
