#pragma once

#include <QString>

#include <array>
#include <optional>

namespace quendel {

struct LinkCorrente;

// The light pattern of an indicator-light link, kept in its four time fields:
//   composite: 16 cells, cells 0-7 in tempo_on1 and 8-15 in tempo_on2 (first cell the highest bit),
//              tempo_off1 and tempo_off2 "0";
//   simple:    tempo_on2 the on time and tempo_off2 the off time (1 to 255, in units of 10 ms);
//   steady:    "0", "0", "0", "255".
struct BlinkPattern {
    enum class Kind { Composite, Simple, Steady };
    Kind kind = Kind::Composite;
    std::array<bool, 16> cells{}; // lit cells of the composite blink
    QString onTime = QStringLiteral("44");
    QString offTime = QStringLiteral("55");
};

// The cells a new blink starts from: even cells lit, odd cells dark (tempo_on1 = tempo_on2 = 170).
std::array<bool, 16> alternatingCells();

// CODIFICA_LAMPEGGIO_COMPOSITO, CODIFICA_LAMPEGGIO_SEMPLICE, CODIFICA_LUCE_FISSA: the four fields.
void encodeBlink(const BlinkPattern& pattern, LinkCorrente& link);

// MOSTRA_LAMPEGGIO: the pattern stored in the four fields. The steady pattern reads as steady, any
// pattern whose off time is 0 as composite (all cells dark included), an on time with an off time as
// simple; anything else as nothing (the fields are then left as stored). The cells of a pattern that
// is not composite are the alternating ones.
std::optional<BlinkPattern> decodeBlink(const LinkCorrente& link);

// The on and off time boxes: a fourth digit empties the box, more than 255 becomes 255, and less than
// 1 (an empty box included) becomes 1. Returns the text the box settles on.
QString clampBlinkTime(const QString& text);

// How long the simple preview keeps a phase: the time box value x 10 ms, 1 ms for 0.
int blinkPhaseMs(const QString& timeBox);

} // namespace quendel
