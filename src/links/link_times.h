#pragma once

#include "common/number_field.h"
#include "store/link_encoding.h"

#include <QString>

#include <array>

namespace quendel {

// The three time rows of the link editor (activation, delay before activation, time before
// switch-off), each shown as hours, minutes, seconds and tenths and kept in the link as a
// TEMPO_COLLEGAMENTO pair (store/link_encoding.h).

enum class TimeRow { Activation, Delay, SwitchOff };

// The limit of each box; a box longer than two characters is emptied, a larger value becomes the
// limit. Returns the text the box settles on.
inline constexpr int maxHours = 17;
inline constexpr int maxMinutes = 59;
inline constexpr int maxSeconds = 59;
inline constexpr int maxTenths = 9;
QString clampTimeBox(const QString& text, int maximum);

// What the hours, minutes, seconds and tenths boxes take as they are typed in: two digits each (the
// boxes show "00"), up to the box's limit. A typed time is thus stored as it is shown.
inline constexpr std::array<NumberField, 4> timeBoxFields{
    NumberField{maxHours, 2}, NumberField{maxMinutes, 2}, NumberField{maxSeconds, 2}, NumberField{maxTenths, 2}};

// A row's boxes, as typed (empty boxes count 0).
struct TimeBoxes {
    QString hours;
    QString minutes;
    QString seconds;
    QString tenths;

    friend bool operator==(const TimeBoxes&, const TimeBoxes&) = default;
};

// A box as it settles once the user has left it: zeros typed in front of two digits are dropped
// ("005" is "05"), then clampTimeBox. Each box of a row settled by its own limit.
QString settleTimeBox(const QString& text, int maximum);
TimeBoxes settleTimeBoxes(const TimeBoxes& boxes);

// Whether a row offers tenths: user points on modules of type "25" or "26", for times below 409 s.
bool tenthsShown(const TimeBoxes& boxes, const QString& TIPO_MODULO);

// The pair a row's boxes give (CALCOLA_TEMPO_ATTIVAZIONE and its twins). The switch-off row pads
// both parts with "0" to at least 3 characters.
TempoCollegamento rowTime(TimeRow row, const TimeBoxes& boxes, const QString& TIPO_MODULO);

// MOSTRA_TEMPI_COLLEGAMENTO for one stored pair: the boxes without leading zeros, and the tenths only
// when the low part ends in "D" (`tenths` is then shown, else it stays empty and hidden).
struct ShownTime {
    TimeBoxes boxes;
    bool tenthsMode = false;
};
ShownTime shownTime(const QString& alto, const QString& basso);

} // namespace quendel
