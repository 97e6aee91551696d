/*
 * Turns the light pattern of an indicator-light link into its four time fields and back, and works
 * out what the blink panel and its two previews show. encodeBlink zeroes all four fields before
 * writing the ones its kind uses, so decodeBlink reads back the same kind. decodeBlink starts
 * every pattern from the alternating cells, and only a composite read replaces them. BlinkPreview
 * keeps the next cell and both phase lengths between timer ticks, and the window calls endOnPhase
 * and endOffPhase in turn as its two timers fire.
 */
#include "links/blink_pattern.h"

#include "common/state/link_state.h"
#include "common/text_number.h"

namespace quendel {
namespace {

// The field's numeric value, cut to an int.
int fieldValue(const QString& field) {
    return static_cast<int>(numericValue(field));
}

// Packs the eight cells from `first` into one byte, with the first cell as the highest bit. For
// example, cells 0 and 2 lit give 128 + 32 = 160.
QString cellsByte(const std::array<bool, 16>& cells, int first) {
    int value = 0;
    for (int i = 0; i < 8; ++i) {
        if (cells[static_cast<std::size_t>(first + i)]) {
            value += 1 << (7 - i);
        }
    }
    return QString::number(value);
}

// Does the reverse of cellsByte: bit 7 - i of `value` lights cell first + i. Bits above the eighth
// are not read, so 256 reads as all dark.
void byteCells(int value, std::array<bool, 16>& cells, int first) {
    for (int i = 0; i < 8; ++i) {
        cells[static_cast<std::size_t>(first + i)] = (value >> (7 - i) & 1) != 0;
    }
}

} // namespace

std::array<bool, 16> alternatingCells() {
    std::array<bool, 16> cells{};
    // Lights indices 0, 2, ... 14, which cellsByte packs as binary 10101010, 170 in each byte.
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        cells[i] = true;
    }
    return cells;
}

void encodeBlink(const BlinkPattern& pattern, LinkCorrente& link) {
    // Every field is zeroed first, so a change of kind leaves nothing of the earlier pattern, and
    // LINK_TEMPO_OFF1 always stays "0".
    const QString zero = QStringLiteral("0");
    link.LINK_TEMPO_ON1 = zero;
    link.LINK_TEMPO_ON2 = zero;
    link.LINK_TEMPO_OFF1 = zero;
    link.LINK_TEMPO_OFF2 = zero;
    switch (pattern.kind) {
    case BlinkPattern::Kind::Composite:
        link.LINK_TEMPO_ON1 = cellsByte(pattern.cells, 0);
        link.LINK_TEMPO_ON2 = cellsByte(pattern.cells, 8);
        break;
    case BlinkPattern::Kind::Simple:
        link.LINK_TEMPO_ON2 = QString::number(fieldValue(pattern.onTime));
        link.LINK_TEMPO_OFF2 = QString::number(fieldValue(pattern.offTime));
        break;
    case BlinkPattern::Kind::Steady:
        link.LINK_TEMPO_OFF2 = QStringLiteral("255");
        break;
    }
}

std::optional<BlinkPattern> decodeBlink(const LinkCorrente& link) {
    const int on1 = fieldValue(link.LINK_TEMPO_ON1);
    const int on2 = fieldValue(link.LINK_TEMPO_ON2);
    const int off2 = fieldValue(link.LINK_TEMPO_OFF2);
    BlinkPattern pattern;
    pattern.cells = alternatingCells();
    if (on1 == 0 && on2 == 0 && (off2 == 0 || off2 == 255)) {
        // No lit cell and no on time is the steady light, whether stored as such or as a composite
        // blink with every cell dark.
        pattern.kind = BlinkPattern::Kind::Steady;
    } else if (off2 == 0) {
        pattern.kind = BlinkPattern::Kind::Composite;
        byteCells(on1, pattern.cells, 0);
        byteCells(on2, pattern.cells, 8);
    } else if (on1 == 0 && on2 > 0) {
        // Reached only with off2 not 0: on2 44 with off2 55 reads as simple, and so does on2 44
        // with off2 255.
        pattern.kind = BlinkPattern::Kind::Simple;
        pattern.onTime = link.LINK_TEMPO_ON2;
        pattern.offTime = link.LINK_TEMPO_OFF2;
    } else {
        // For example, on1 3 with off2 5 fits no kind. LINK_TEMPO_OFF1 is never read.
        return std::nullopt;
    }
    return pattern;
}

QString clampBlinkTime(const QString& text) {
    // Text longer than the field's digit count, or blank text, gives the minimum before clamp sees
    // it.
    if (text.size() > blinkTimeField.digits || text.trimmed().isEmpty()) {
        return QString::number(blinkTimeField.minimum);
    }
    return blinkTimeField.clamp(text);
}

int blinkPhaseMs(const QString& timeBox) {
    // The box counts units of 10 ms, so 44 gives 440 ms. A value of 0 or below gives 1 ms, so a
    // timer interval is never zero.
    const int ms = fieldValue(timeBox) * 10;
    return ms > 0 ? ms : 1;
}

BlinkPanelLook blinkPanelLook(BlinkPattern::Kind kind) {
    BlinkPanelLook look;
    switch (kind) {
    case BlinkPattern::Kind::Composite:
        look.highlighted = 0;
        look.compositePreview = true;
        look.cellsUsed = true;
        break;
    case BlinkPattern::Kind::Simple:
        look.highlighted = 1;
        look.simplePreview = true;
        look.timesUsed = true;
        break;
    case BlinkPattern::Kind::Steady:
        look.highlighted = 2;
        break;
    }
    return look;
}

bool BlinkPreview::compositeTick(const std::array<bool, 16>& cells) {
    // The member is public, so an index outside 0 to 15 is brought back to 0 before it is read.
    if (CELLA_ANTEPRIMA > 15 || CELLA_ANTEPRIMA < 0) {
        CELLA_ANTEPRIMA = 0;
    }
    const bool lit = cells[static_cast<std::size_t>(CELLA_ANTEPRIMA)];
    // After cell 15 the index becomes 16, and the next tick resets it to 0.
    ++CELLA_ANTEPRIMA;
    return lit;
}

BlinkPreview::Phase BlinkPreview::endOnPhase(const QString& offTime) {
    offPhaseMs = blinkPhaseMs(offTime);
    Phase phase;
    phase.nextMs = offPhaseMs;
    // Only an off phase longer than 1 ms turns the lamp off. With an off time of 0 the lamp state
    // is left unset for the 1 ms gap.
    if (offPhaseMs > 1) {
        phase.lamp = false;
    }
    return phase;
}

BlinkPreview::Phase BlinkPreview::endOffPhase(const QString& onTime) {
    onPhaseMs = blinkPhaseMs(onTime);
    Phase phase;
    phase.nextMs = onPhaseMs;
    if (onPhaseMs > 1) {
        phase.lamp = true;
    }
    return phase;
}

} // namespace quendel
