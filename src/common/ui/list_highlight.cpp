#include "common/ui/list_highlight.h"

#include "common/colour_contrast.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace quendel {

namespace {

Rgb rgbOf(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

QColor colourOf(Rgb colour) {
    return {colour.r, colour.g, colour.b};
}

// The colour a list's entries stand on: its base, over its window's background where the base lets
// some of it through.
Rgb backgroundOf(const QAbstractItemView& list, QPalette::ColorGroup group) {
    const QColor base = list.palette().color(group, QPalette::Base);
    if (base.alpha() == 255) {
        return rgbOf(base);
    }
    const QColor behind = list.window()->palette().color(group, QPalette::Window);
    const double through = 1.0 - base.alphaF();
    const auto blend = [&](int front, int back) { return qRound(front * base.alphaF() + back * through); };
    return {blend(base.red(), behind.red()), blend(base.green(), behind.green()), blend(base.blue(), behind.blue())};
}

// The model index of the entry on `row` of a drop-down list.
QModelIndex entryOf(const QComboBox& box, int row) {
    return box.model()->index(row, box.modelColumn(), box.rootModelIndex());
}

bool pickable(const QComboBox& box, int row) {
    if (row < 0 || row >= box.count()) {
        return false;
    }
    const Qt::ItemFlags flags = box.model()->flags(entryOf(box, row));
    return flags.testFlag(Qt::ItemIsEnabled) && flags.testFlag(Qt::ItemIsSelectable);
}

// The drop-down list whose popup `widget` is, if it is one.
QComboBox* boxOfPopup(QWidget& widget) {
    auto* box = qobject_cast<QComboBox*>(widget.parentWidget());
    return widget.isWindow() && box != nullptr && box->view()->window() == &widget ? box : nullptr;
}

// Gives `list` the highlight of the background its entries stand on, with the keyboard and without;
// nothing changes when it has it already.
void giveEntryHighlight(QAbstractItemView& list) {
    QPalette palette = list.palette();
    bool changed = false;
    const auto give = [&](QPalette::ColorGroup group, QPalette::ColorRole role, const QColor& colour) {
        if (palette.color(group, role) != colour) {
            palette.setColor(group, role, colour);
            changed = true;
        }
    };
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const EntryHighlight highlight = entryHighlightOn(backgroundOf(list, group));
        give(group, QPalette::Highlight, colourOf(highlight.fill));
        give(group, QPalette::HighlightedText, colourOf(highlight.text));
    }
    if (changed) {
        list.setPalette(palette);
    }
}

// The row of the entry the list of `box` shows as current when it opens, -1 when it has none a
// person may pick.
int entryShownOnOpening(const QComboBox& box) {
    // An editable box shows its chosen entry only while its text is still that entry's.
    const int chosen = box.currentIndex();
    if (pickable(box, chosen) && (!box.isEditable() || box.itemText(chosen) == box.currentText())) {
        return chosen;
    }
    if (const int named = box.isEditable() ? box.findText(box.currentText()) : -1; pickable(box, named)) {
        return named;
    }
    for (int row = 0; row < box.count(); ++row) {
        if (pickable(box, row)) {
            return row;
        }
    }
    return -1;
}

// Shows the entry the list of `box` opens on as its current one, chosen as the arrow keys choose.
void showEntryOnOpening(QComboBox& box) {
    const int row = entryShownOnOpening(box);
    if (row < 0) {
        return;
    }
    QAbstractItemView* list = box.view();
    QItemSelectionModel::SelectionFlags choice = QItemSelectionModel::ClearAndSelect;
    if (list->selectionBehavior() == QAbstractItemView::SelectRows) {
        choice |= QItemSelectionModel::Rows;
    }
    list->selectionModel()->setCurrentIndex(entryOf(box, row), choice);
}

// A list that drops down under its box is as wide as the box: one whose entries are wider grows to
// show them whole, as far as its screen allows, keeping its left edge under the box where it can.
void widenToEntries(QWidget& popup, const QComboBox& box) {
    const QAbstractItemView* list = box.view();
    int needed = list->sizeHintForColumn(box.modelColumn()) + popup.width() - list->viewport()->width();
    if (box.count() > box.maxVisibleItems() && !list->verticalScrollBar()->isVisible()) {
        needed += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    }
    if (needed <= popup.width()) {
        return;
    }
    QRect place = popup.geometry();
    const QRect room = popup.screen() != nullptr ? popup.screen()->availableGeometry() : place;
    place.setWidth(std::min(needed, room.width()));
    if (place.right() > room.right()) {
        place.moveRight(room.right());
    }
    popup.setGeometry(place);
}

} // namespace

ListHighlight::ListHighlight() {
    QCoreApplication::instance()->installEventFilter(this);
}

ListHighlight::~ListHighlight() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

bool ListHighlight::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::PaletteChange:
        // A list takes its background from its style sheet, its window or its drop-down box, when it
        // is first shown and whenever they change: its highlight follows.
        if (auto* list = qobject_cast<QAbstractItemView*>(watched)) {
            giveEntryHighlight(*list);
        }
        break;
    case QEvent::Show:
        // The box has chosen what its list shows and is about to give the list the keyboard.
        if (QComboBox* box = watched->isWidgetType() ? boxOfPopup(*static_cast<QWidget*>(watched)) : nullptr) {
            widenToEntries(*static_cast<QWidget*>(watched), *box);
            showEntryOnOpening(*box);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quendel
