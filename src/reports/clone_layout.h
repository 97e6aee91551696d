#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

namespace quendel {

// Where the clone window puts its menu entries and clone rows, in twips, at the window's full-screen
// factors: vertical places by the vertical one, row Lefts by the horizontal one; the scroll step stays
// unscaled.
namespace clone_layout {

inline constexpr int menuEntries = 8;

// ANIMA_PULSANTI: the Top of a visible menu entry and of its caption.
struct MenuPlace {
    int entryTop = 0;
    int captionTop = 0;
};
// The visible entries (index 1 to 8; index 0 unused) stacked from the top, 600 twips apart.
std::array<std::optional<MenuPlace>, menuEntries + 1> stackMenu(const std::array<bool, menuEntries + 1>& visible,
                                                                 qint32 scaleY);

// Top of clone row k (from 0) inside its column frame, before scrolling.
int rowTop(int row, qint32 scaleY);
// A row Left inside its column frame.
int rowLeft(int leftTwips, qint32 scaleX);
// Height of the column frames once `rows` rows are listed: they grow with the rows up to the twelfth.
int columnHeight(int rows, qint32 scaleY);
// The scroll bar shows once a listing reaches its twelfth row.
bool scrollBarShown(int rows);

} // namespace clone_layout

// VScroll1 of the clone window: the rows follow the scroll value in whole steps of 500 twips, with a
// dead band of 500 around the offset already applied.
class CloneScrolling {
public:
    static constexpr int step = 500;
    // A row whose name label stands higher than this, in twips, is hidden.
    static constexpr int hiddenAbove = 250;

    // The offset applied to the rows, in twips (a multiple of 500).
    int position() const { return position_; }
    void reset() { position_ = 0; }
    // The scroll value changed to `value`: the new offset.
    int follow(int value);
    static bool rowShown(int labelTop) { return labelTop >= hiddenAbove; }

private:
    int position_ = 0;
};

} // namespace quendel
