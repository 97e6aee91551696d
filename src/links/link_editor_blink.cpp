/*
 * Keeps the blink editor's pattern in the view: the stored link's pattern, a default with
 * alternating cells, the pattern as typed, and both times clamped once their boxes are left.
 */
#include "links/link_editor.h"

#include "common/state/program_state.h"

namespace quendel {

void LinkEditor::showStoredBlink() {
    // A stored link whose blink cannot be decoded leaves the pattern already shown in place.
    if (const std::optional<BlinkPattern> blink = decodeBlink(s_.state.link.LINK_CORRENTE)) {
        view_.blink = *blink;
    }
}

void LinkEditor::resetBlink() {
    view_.blink = BlinkPattern{};
    view_.blink.cells = alternatingCells();
}

void LinkEditor::setBlink(const BlinkPattern& blink) {
    view_.blink = blink;
}

void LinkEditor::settleBlinkTimes() {
    view_.blink.onTime = clampBlinkTime(view_.blink.onTime);
    view_.blink.offTime = clampBlinkTime(view_.blink.offTime);
}

} // namespace quendel
