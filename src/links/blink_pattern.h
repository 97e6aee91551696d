#pragma once

#include "common/number_field.h"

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

    friend bool operator==(const BlinkPattern&, const BlinkPattern&) = default;
};

// The cells a new blink starts from: even cells lit, odd cells dark (tempo_on1 = tempo_on2 = 170).
std::array<bool, 16> alternatingCells();

// CODIFICA_LAMPEGGIO_COMPOSITO, CODIFICA_LAMPEGGIO_SEMPLICE, CODIFICA_LUCE_FISSA: the four fields.
void encodeBlink(const BlinkPattern& pattern, LinkCorrente& link);

// MOSTRA_LAMPEGGIO: the pattern stored in the four fields. The steady pattern, and a composite blink
// with every cell dark, read as steady; any other pattern whose off time is 0 as composite, an on time
// with an off time as simple; anything else as nothing (the fields are then left as stored). The cells
// of a pattern that is not composite are the alternating ones.
std::optional<BlinkPattern> decodeBlink(const LinkCorrente& link);

// The on and off time boxes: 1 to 255 (in units of 10 ms), what they take as they are typed in and
// what the link keeps.
inline constexpr NumberField blinkTimeField{.maximum = 255, .digits = 3, .minimum = 1};
// A time box as it settles: a fourth digit empties the box, more than 255 becomes 255, and less than
// 1 (an empty box included) becomes 1. Returns the text the box settles on.
QString clampBlinkTime(const QString& text);

// How long the simple preview keeps a phase: the time box value x 10 ms, 1 ms for 0.
int blinkPhaseMs(const QString& timeBox);

// The look of the blink panel for the chosen pattern: which of the three mode frames is highlighted
// and which lamp is shown (0 composite, 1 simple, 2 steady), which preview runs, and which fields the
// pattern uses (the others are greyed: what they hold is not stored).
struct BlinkPanelLook {
    int highlighted = 0;
    bool simplePreview = false;    // Timer7/Timer8
    bool compositePreview = false; // Timer9
    bool cellsUsed = false;        // the 16 cells of the composite blink
    bool timesUsed = false;        // T on and T off of the simple blink
};
BlinkPanelLook blinkPanelLook(BlinkPattern::Kind kind);

// The previews of the blink panel, without their timers. The composite lamp walks the 16 cells, one
// per tick; the simple lamp is lit for the on time and dark for the off time, in turn. The window
// runs the ticks from its timers and only paints what these return.
class BlinkPreview {
public:
    static constexpr int compositeTickMs = 150;
    static constexpr int firstPhaseMs = 100;

    // Timer9: whether the lamp is lit at this tick; moves on to the next cell (after 15 comes 0).
    bool compositeTick(const std::array<bool, 16>& cells);

    // What the end of a simple-preview phase does: how long the next phase lasts, and the lamp's new
    // state, or nothing when the next phase is too short to be seen (1 ms, a time of 0).
    struct Phase {
        int nextMs = 0;
        std::optional<bool> lamp;
    };
    // Timer7: the on phase ends, the off phase of `offTime` x 10 ms starts (Timer8).
    Phase endOnPhase(const QString& offTime);
    // Timer8: the off phase ends, the on phase of `onTime` x 10 ms starts (Timer7).
    Phase endOffPhase(const QString& onTime);

    int CELLA_ANTEPRIMA = 0; // the cell the composite preview shows next; never reset
    int onPhaseMs = firstPhaseMs;  // Timer7's interval
    int offPhaseMs = firstPhaseMs; // Timer8's interval
};

} // namespace quendel
