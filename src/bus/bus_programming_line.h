#pragma once

#include "bus/programming_line.h"

namespace quendel {

class BusLink;

// The programming run's view of the program's serial link: writes go to the port, and every "OK"
// the receiver recognises is passed on, with the answer detection armed again at once for the
// next one. An answer that someone else armed (the port search's probe) is theirs: it is neither
// passed on nor re-armed, and the line arms its own again before it next writes. While it exists, a
// device that goes away is reported as lost.
class BusProgrammingLine final : public ProgrammingLine {
    Q_OBJECT

public:
    explicit BusProgrammingLine(BusLink& link, QObject* parent = nullptr);

    bool isOpen() const override;
    bool write(const QByteArray& bytes) override;

private:
    void rearm();
    bool ownAnswerArmed() const;

    BusLink& link_;
};

} // namespace quendel
