/*
 * Computes, in twips, where the clone window places its menu entries and clone rows. Each place is
 * worked out unscaled and passed once through scaleCoordinate with the factor of its axis.
 * CloneScrolling keeps the offset it has applied between calls to follow.
 */
#include "reports/clone_layout.h"

#include "common/scaling.h"

#include <cstdlib>

namespace quendel {
namespace clone_layout {
namespace {

constexpr int menuFirstTop = 120;
constexpr int menuCaptionDrop = 210;
constexpr int menuSpacing = 600;
constexpr int rowSpacing = 500;
constexpr int firstRowTop = 300;
constexpr int columnMargin = 800;
constexpr int rowsThatGrowColumns = 12;

} // namespace

std::array<std::optional<MenuPlace>, menuEntries + 1> stackMenu(const std::array<bool, menuEntries + 1>& visible,
                                                                 qint32 scaleY) {
    std::array<std::optional<MenuPlace>, menuEntries + 1> places;
    // Only visible entries move `y` down, so hidden ones leave no gap. With entries 1 and 3
    // visible, 1 sits at 120 and 3 at 720 before scaling, each caption 210 lower.
    int y = scaleCoordinate(menuFirstTop, scaleY);
    for (int i = 1; i <= menuEntries; ++i) {
        if (visible[static_cast<std::size_t>(i)]) {
            places[static_cast<std::size_t>(i)] = MenuPlace{y, y + scaleCoordinate(menuCaptionDrop, scaleY)};
            y += scaleCoordinate(menuSpacing, scaleY);
        }
    }
    return places;
}

int rowTop(int row, qint32 scaleY) {
    // Unscaled, row 0 sits at 300 and row 2 at 1300.
    return scaleCoordinate(rowSpacing * row + firstRowTop, scaleY);
}

int rowLeft(int leftTwips, qint32 scaleX) {
    return scaleCoordinate(leftTwips, scaleX);
}

int columnHeight(int rows, qint32 scaleY) {
    // Clamped to rows 0 to 11. Zero or one row gives 800, and twelve or more give 500 × 11 + 800 =
    // 6300.
    const int last = qBound(0, rows - 1, rowsThatGrowColumns - 1);
    return scaleCoordinate(rowSpacing * last + columnMargin, scaleY);
}

bool scrollBarShown(int rows) {
    return rows >= rowsThatGrowColumns;
}

} // namespace clone_layout

int CloneScrolling::follow(int value) {
    const int distance = std::abs(value - position_);
    if (distance < step) {
        return position_;
    }
    // The offset moves in whole steps only. From 0, value 1300 gives a shift of 1000 and value 400
    // leaves it at 0.
    const int shift = distance / step * step;
    position_ += value > position_ ? shift : -shift;
    return position_;
}

} // namespace quendel
