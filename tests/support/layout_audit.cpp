#include "support/layout_audit.h"

#include "common/ui/window_title.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <cmath>
#include <optional>

namespace quendel::test {
namespace {

// How many pixels a text may run past its room before it counts as cut: rounding of scaled fonts.
constexpr int textSlack = 1;

QString nameOf(const QWidget& control) {
    return control.objectName().isEmpty() ? QString::fromLatin1(control.metaObject()->className())
                                          : control.objectName();
}

// "Frame1/Label3": where the control is within the window.
QString pathOf(const QWidget& control, const QWidget& window) {
    QStringList names;
    for (const QWidget* at = &control; at != nullptr && at != &window; at = at->parentWidget()) {
        names.prepend(nameOf(*at));
    }
    return names.join(QLatin1Char('/'));
}

QString describe(const QRect& rect) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Controls whose insides belong to Qt (scroll bars, viewports, the edit line of a spin box).
bool composite(const QWidget& control) {
    return qobject_cast<const QAbstractScrollArea*>(&control) || qobject_cast<const QComboBox*>(&control) ||
           qobject_cast<const QAbstractSpinBox*>(&control);
}

// What of a control holds controls of the program's own, audited as its parent's are: the control
// itself, the page of a page area, the ground of a window area on which its windows stand; nothing
// for the other composite controls.
QList<const QWidget*> holders(const QWidget& control) {
    if (const auto* area = qobject_cast<const QMdiArea*>(&control)) {
        return {area->viewport()};
    }
    if (const auto* area = qobject_cast<const QScrollArea*>(&control)) {
        return area->widget() != nullptr ? QList<const QWidget*>{area->widget()} : QList<const QWidget*>{};
    }
    return composite(control) ? QList<const QWidget*>{} : QList<const QWidget*>{&control};
}

bool audited(const QWidget& control, const QWidget& window) {
    return !control.isWindow() && control.isVisibleTo(&window) && control.width() > 0 && control.height() > 0 &&
           !control.objectName().startsWith(QLatin1String("qt_"));
}

// A control drawn beneath others as their ground: a picture, an empty label, a plain frame, a group
// box, a bare widget or a painted shape.
bool backdrop(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text().isEmpty() || !label->pixmap().isNull();
    }
    const char* kind = control.metaObject()->className();
    return qstrcmp(kind, "QFrame") == 0 || qstrcmp(kind, "QWidget") == 0 ||
           qobject_cast<const QGroupBox*>(&control) || control.inherits("quendel::ShapeControl");
}

// An area that paints nothing: a label with neither caption nor picture, laid over the controls it
// takes clicks for.
bool emptyArea(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label != nullptr && label->text().isEmpty() && label->pixmap().isNull() && !label->autoFillBackground();
}

// Overlaps by design: a backdrop beneath a control it holds, or an empty area holding a control
// above or below it. What leaves the parent is reported as such: only the rest need be held.
bool designedOverlap(const QWidget& lower, const QWidget& upper, const QWidget& parent) {
    const auto holds = [&parent](const QWidget& outer, const QWidget& inner) {
        return outer.geometry().contains(inner.geometry().intersected(parent.rect()));
    };
    return (backdrop(lower) && holds(lower, upper)) || (emptyArea(upper) && holds(upper, lower)) ||
           (emptyArea(lower) && holds(lower, upper));
}

bool matches(const QString& pattern, const QWidget& control) {
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
        .match(control.objectName())
        .hasMatch();
}

bool allowedCut(const QWidget& control, const LayoutAllowList& allowed) {
    return std::any_of(allowed.cutCaptions.cbegin(), allowed.cutCaptions.cend(),
                       [&control](const QString& pattern) { return matches(pattern, control); });
}

bool allowedPair(const QWidget& first, const QWidget& second, const LayoutAllowList& allowed) {
    for (const auto& [one, other] : allowed.overlaps) {
        if ((matches(one, first) && matches(other, second)) || (matches(one, second) && matches(other, first))) {
            return true;
        }
    }
    return false;
}

QString plainCaption(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The room a caption needs and the room it has, or an empty string when it fits.
QString captionFault(const QWidget& control) {
    const auto wider = [](int needed, int room) {
        return needed > room + textSlack
                   ? QStringLiteral("caption needs %1 px, has %2 px").arg(needed).arg(room)
                   : QString();
    };
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) {
            return {};
        }
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            return needed > label->height() + textSlack
                       ? QStringLiteral("wrapped caption needs %1 px of height, has %2 px")
                             .arg(needed)
                             .arg(label->height())
                       : QString();
        }
        return wider(label->sizeHint().width(), label->width());
    }
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control)) {
        return wider(control.sizeHint().width(), control.width());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        if (button->text().isEmpty()) {
            return {};
        }
        const int margin = control.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &control);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return wider(button->fontMetrics().horizontalAdvance(plainCaption(button->text())) + icon + margin,
                     button->width());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        return group->title().isEmpty()
                   ? QString()
                   : wider(group->fontMetrics().horizontalAdvance(plainCaption(group->title())) + 8, group->width());
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        if (combo->currentText().isEmpty()) {
            return {};
        }
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        return wider(combo->fontMetrics().horizontalAdvance(combo->currentText()), field.width());
    }
    return {};
}

// Lines of a list wider than the list shows, when it cannot be scrolled sideways.
void auditListLines(const QAbstractItemView& list, const QString& where, QStringList& faults) {
    const QAbstractItemModel* model = list.model();
    if (model == nullptr || list.horizontalScrollBar()->isVisible()) {
        return;
    }
    const int room = list.viewport()->width();
    const int rows = std::min(model->rowCount(list.rootIndex()), 1000);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, list.rootIndex());
        const QRect line = list.visualRect(index);
        const int needed = list.sizeHintForIndex(index).width() + std::max(0, line.left());
        if (needed > room + textSlack) {
            faults << QStringLiteral("%1: line %2 \"%3\" needs %4 px, the list shows %5 px")
                          .arg(where)
                          .arg(row)
                          .arg(index.data().toString())
                          .arg(needed)
                          .arg(room);
        }
    }
}

// A page larger than the area that shows it must be reachable: a scroll bar for each way it runs on.
void auditPage(const QScrollArea& area, const QWidget& window, QStringList& faults) {
    const QWidget* page = area.widget();
    if (page == nullptr || !page->isVisibleTo(&window)) {
        return;
    }
    const QRect shown = area.viewport()->rect();
    const QRect place = page->geometry();
    const bool cutAcross = (place.left() < shown.left() || place.right() > shown.right()) &&
                           !area.horizontalScrollBar()->isVisible();
    const bool cutDown = (place.top() < shown.top() || place.bottom() > shown.bottom()) &&
                         !area.verticalScrollBar()->isVisible();
    if (cutAcross || cutDown) {
        faults << QStringLiteral("%1: page %2 is cut by the area %3 with no scroll bar to reach it")
                      .arg(pathOf(area, window), describe(place), describe(shown));
    }
}

// The part of a label its text is drawn in, in the label's own coordinates.
QRect labelTextRect(const QLabel& label) {
    const QRect room = label.contentsRect();
    const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
    return label.fontMetrics().boundingRect(room, flags, plainCaption(label.text())).intersected(room);
}

// Where a control paints, in its parent's coordinates: a caption with no ground, edge or picture
// paints its text alone.
QRect paintedPlace(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label == nullptr || !label->pixmap().isNull() || label->frameShape() != QFrame::NoFrame ||
        label->autoFillBackground() || label->styleSheet().contains(QLatin1String("background")) ||
        label->styleSheet().contains(QLatin1String("border"))) {
        return control.geometry();
    }
    return labelTextRect(*label).translated(control.pos());
}

// The line a panel draws around its controls, in the panel's coordinates; none for a panel drawn flat.
std::optional<QRect> panelLine(const QWidget& panel) {
    const auto* box = qobject_cast<const QGroupBox*>(&panel);
    if (box == nullptr || box->isFlat()) {
        return std::nullopt;
    }
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | (box->title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
}

// A control standing across the line its panel draws: over the panel's edge, neither inside the
// panel nor beside it (in the band of its caption, say).
bool acrossPanelLine(const QWidget& control, const QRect& line) {
    const QRect place = paintedPlace(control);
    return place.intersects(line) && !line.adjusted(1, 1, -1, -1).contains(place);
}

void auditChildren(const QWidget& parent, const QWidget& window, const LayoutAllowList& allowed,
                   QStringList& faults) {
    const std::optional<QRect> line = panelLine(parent);
    QList<const QWidget*> siblings; // bottom to top, as they are painted
    for (const QObject* object : parent.children()) {
        const auto* control = qobject_cast<const QWidget*>(object);
        if (control != nullptr && audited(*control, window)) {
            siblings << control;
        }
    }
    for (qsizetype lower = 0; lower < siblings.size(); ++lower) {
        const QWidget& control = *siblings[lower];
        const QString where = pathOf(control, window);
        if (!parent.rect().contains(control.geometry())) {
            faults << QStringLiteral("%1 %2 leaves %3 %4")
                          .arg(where, describe(control.geometry()),
                               &parent == &window ? QStringLiteral("the window") : pathOf(parent, window),
                               describe(parent.rect()));
        }
        if (line && acrossPanelLine(control, *line)) {
            faults << QStringLiteral("%1 %2 stands across the edge %3 of its panel")
                          .arg(where, describe(control.geometry()), describe(*line));
        }
        if (const QString fault = captionFault(control); !fault.isEmpty() && !allowedCut(control, allowed)) {
            faults << QStringLiteral("%1: %2").arg(where, fault);
        }
        if (const auto* list = qobject_cast<const QAbstractItemView*>(&control)) {
            auditListLines(*list, where, faults);
        }
        for (qsizetype upper = lower + 1; upper < siblings.size(); ++upper) {
            const QWidget& above = *siblings[upper];
            if (!control.geometry().intersects(above.geometry())) {
                continue;
            }
            if (!designedOverlap(control, above, parent) && !allowedPair(control, above, allowed)) {
                faults << QStringLiteral("%1 %2 and %3 %4 overlap")
                              .arg(where, describe(control.geometry()), pathOf(above, window),
                                   describe(above.geometry()));
            }
        }
        if (const auto* area = qobject_cast<const QScrollArea*>(&control)) {
            auditPage(*area, window, faults);
        }
        for (const QWidget* holder : holders(control)) {
            auditChildren(*holder, window, allowed, faults);
        }
    }
}

} // namespace

QStringList layoutFaults(const QWidget& window, const LayoutAllowList& allowed) {
    QStringList faults;
    if (const QScreen* screen = window.screen(); screen != nullptr && window.isVisible()) {
        const QRect available = screen->availableGeometry();
        if (!available.contains(window.frameGeometry())) {
            faults << QStringLiteral("window %1 %2 leaves the screen's available area %3")
                          .arg(nameOf(window), describe(window.frameGeometry()), describe(available));
        }
    }
    // A window resized by hand shows what its hand-placed controls and background leave bare, and
    // the window manager draws a resize handle along its frame.
    if (!window.isMaximized() && window.layout() == nullptr && window.minimumSize() != window.maximumSize()) {
        faults << QStringLiteral("window %1 of %2x%3 can be resized, its controls placed by hand")
                      .arg(nameOf(window))
                      .arg(window.width())
                      .arg(window.height());
    }
    auditChildren(window, window, allowed, faults);
    return faults;
}

QStringList toolkitDialogFaults(const QWidget& dialog) {
    QStringList faults;
    if (const QScreen* screen = dialog.screen(); screen != nullptr) {
        const QRect available = screen->availableGeometry();
        if (!available.contains(dialog.frameGeometry())) {
            faults << QStringLiteral("dialog %1 %2 leaves the screen's available area %3")
                          .arg(nameOf(dialog), describe(dialog.frameGeometry()), describe(available));
        }
    }
    const QSize needed = dialog.minimumSizeHint();
    if (needed.isValid() && (dialog.width() < needed.width() || dialog.height() < needed.height())) {
        faults << QStringLiteral("dialog %1 of %2x%3 is smaller than its contents need, %4x%5")
                      .arg(nameOf(dialog))
                      .arg(dialog.width())
                      .arg(dialog.height())
                      .arg(needed.width())
                      .arg(needed.height());
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&dialog) || button->window() != &dialog) {
            continue;
        }
        const QRect place(button->mapTo(&dialog, QPoint(0, 0)), button->size());
        if (!dialog.rect().contains(place)) {
            faults << QStringLiteral("button %1 %2 is cut by the dialog's edge").arg(nameOf(*button), describe(place));
        }
        // A button showing only its icon is sized by the toolkit around the icon.
        if (!button->text().isEmpty() && button->width() < button->minimumSizeHint().width()) {
            faults << QStringLiteral("button %1 is %2 px wide, its caption \"%3\" needs %4")
                          .arg(nameOf(*button))
                          .arg(button->width())
                          .arg(button->text())
                          .arg(button->minimumSizeHint().width());
        }
    }
    return faults;
}

namespace {

// Every audited control of `window`, parents before their children, siblings bottom to top.
// The visible scroll bars of a list or text area, or the control itself when it is a scroll bar.
QList<const QScrollBar*> scrollBarsOf(const QWidget& control) {
    if (const auto* bar = qobject_cast<const QScrollBar*>(&control)) {
        return {bar};
    }
    QList<const QScrollBar*> bars;
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(&control)) {
        for (const QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
            if (bar->isVisible()) {
                bars << bar;
            }
        }
    }
    return bars;
}

void collectVisible(const QWidget& parent, const QWidget& window, QList<const QWidget*>& controls) {
    for (const QObject* object : parent.children()) {
        const auto* control = qobject_cast<const QWidget*>(object);
        if (control != nullptr && audited(*control, window)) {
            controls << control;
            for (const QWidget* holder : holders(*control)) {
                collectVisible(*holder, window, controls);
            }
        }
    }
}

bool showsText(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return !label->text().isEmpty() && label->pixmap().isNull();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return !button->text().isEmpty();
    }
    return qobject_cast<const QComboBox*>(&control) || qobject_cast<const QAbstractItemView*>(&control) ||
           qobject_cast<const QLineEdit*>(&control);
}

// A control that leaves what lies beneath it visible: an empty area, or a bare widget or plain frame
// with no background of its own.
bool paintsNothing(const QWidget& control) {
    const char* kind = control.metaObject()->className();
    return emptyArea(control) || ((qstrcmp(kind, "QFrame") == 0 || qstrcmp(kind, "QWidget") == 0) &&
                                  !control.autoFillBackground() && control.styleSheet().isEmpty());
}

// How far apart two colours are: the largest difference of their channels.
int colourDistance(const QColor& one, const QColor& other) {
    return std::max({std::abs(one.red() - other.red()), std::abs(one.green() - other.green()),
                     std::abs(one.blue() - other.blue())});
}

// Colours this far apart are told apart at a glance.
constexpr int clearlyUnlike = 96;

// The part `area` (in the control's coordinates) of the window as it is on the screen.
QImage shownArea(const QWidget& window, const QWidget& control, const QRect& area) {
    return const_cast<QWidget&>(window).grab(QRect(control.mapTo(&window, area.topLeft()), area.size())).toImage();
}

// The indicator of a check box or option button, in the control's coordinates.
QRect indicatorOf(const QWidget& control) {
    QStyleOptionButton option;
    option.initFrom(&control);
    const bool tick = qobject_cast<const QCheckBox*>(&control) != nullptr;
    return control.style()->subElementRect(tick ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator,
                                           &option, &control);
}

// Whether the marker drawn at `indicator` (in the control's coordinates) stands out from what lies
// around it on the screen: at least a side's worth of its pixels clearly unlike the background
// beside it. A style sheet that makes the control's background transparent can leave the style's
// marker drawn in that transparent colour.
bool markerVisible(const QWidget& window, const QWidget& control, const QRect& indicator) {
    const QImage shown = shownArea(window, control, indicator.adjusted(0, 0, 2, 0));
    // The gap between the marker and its caption shows the background.
    const QColor background = shown.pixelColor(shown.width() - 1, shown.height() / 2);
    int standing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < indicator.width(); ++x) {
            standing += colourDistance(shown.pixelColor(x, y), background) > clearlyUnlike ? 1 : 0;
        }
    }
    return standing >= indicator.width();
}

// Whether a ticked marker shows its tick or dot: the middle two thirds of the marker hold colours
// clearly unlike each other (a tick or dot on the marker's fill), not one colour (a plain filled
// square or disc) or two close ones (a pale tick on a white box).
bool tickVisible(const QWidget& window, const QWidget& control, const QRect& indicator) {
    const int inset = std::max(1, indicator.width() / 6);
    const QImage middle = shownArea(window, control, indicator.adjusted(inset, inset, -inset, -inset));
    int darkest = 255 * 3;
    int lightest = 0;
    QColor dark;
    QColor light;
    for (int y = 0; y < middle.height(); ++y) {
        for (int x = 0; x < middle.width(); ++x) {
            const QColor pixel = middle.pixelColor(x, y);
            const int brightness = pixel.red() + pixel.green() + pixel.blue();
            if (brightness < darkest) {
                darkest = brightness;
                dark = pixel;
            }
            if (brightness > lightest) {
                lightest = brightness;
                light = pixel;
            }
        }
    }
    return colourDistance(dark, light) > clearlyUnlike;
}

// How wide the arrow of a drop-down list is drawn: the widest run of pixels unlike the drop-down
// part's own colour (its soft edges included), across the rows of its middle half, its sides left out.
int arrowWidth(const QWidget& window, const QComboBox& list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    const QRect dropDown =
        list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &list).adjusted(3, 0, -3, 0);
    if (dropDown.width() <= 0 || dropDown.height() <= 0) {
        return 0;
    }
    const QImage shown = shownArea(window, list, dropDown);
    if (shown.isNull() || shown.width() <= 0 || shown.height() <= 0) {
        // Nothing of the arrow is on the screen to be looked at: where the window stands is checked
        // apart, and no arrow is found wanting here.
        return std::numeric_limits<int>::max();
    }
    QMap<QRgb, int> counts;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            ++counts[shown.pixel(x, y)];
        }
    }
    const QColor ground(std::max_element(counts.cbegin(), counts.cend()).key());
    int widest = 0;
    for (int y = shown.height() / 4; y < shown.height() * 3 / 4; ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < shown.width(); ++x) {
            if (colourDistance(shown.pixelColor(x, y), ground) > clearlyUnlike / 2) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        widest = std::max(widest, first < 0 ? 0 : last - first + 1);
    }
    return widest;
}

} // namespace

QStringList unscaledFaults(const QWidget& window, int scale, double smallestDesignPoints, int designIndicator,
                           int designArrow) {
    QStringList faults;
    const double smallestPoints = std::floor(smallestDesignPoints * scale / 100.0);
    const int smallestIndicator = designIndicator * scale / 100;
    const int smallestArrow = designArrow * scale / 100;
    const int smallestScrollBar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) * scale / 100;
    QList<const QWidget*> controls;
    collectVisible(window, window, controls);
    for (const QWidget* control : std::as_const(controls)) {
        const QString where = pathOf(*control, window);
        const double points = control->font().pointSizeF();
        if (showsText(*control) && points > 0 && points < smallestPoints) {
            faults << QStringLiteral("%1: font of %2 pt kept its design size (at least %3 pt at %4 %)")
                          .arg(where)
                          .arg(points)
                          .arg(smallestPoints)
                          .arg(scale);
        }
        if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
            const QRect indicator = indicatorOf(*control);
            if (std::min(indicator.width(), indicator.height()) < smallestIndicator) {
                faults << QStringLiteral("%1: indicator of %2x%3 px kept its design size (at least %4 px at %5 %)")
                              .arg(where)
                              .arg(indicator.width())
                              .arg(indicator.height())
                              .arg(smallestIndicator)
                              .arg(scale);
            }
        }
        for (const QScrollBar* bar : scrollBarsOf(*control)) {
            const int thickness = bar->orientation() == Qt::Vertical ? bar->width() : bar->height();
            if (thickness < smallestScrollBar) {
                faults << QStringLiteral("%1: scroll bar %2 px thick kept its design size (at least %3 px at %4 %)")
                              .arg(where)
                              .arg(thickness)
                              .arg(smallestScrollBar)
                              .arg(scale);
            }
        }
        // A greyed list draws its arrow faint on purpose, too faint to be measured against the list:
        // its size is looked at where the list is in use.
        if (const auto* list = qobject_cast<const QComboBox*>(control); list != nullptr && list->isEnabled()) {
            if (const int arrow = arrowWidth(window, *list); arrow < smallestArrow) {
                faults << QStringLiteral("%1: drop-down arrow of %2 px kept its design size (at least %3 px at %4 %)")
                              .arg(where)
                              .arg(arrow)
                              .arg(smallestArrow)
                              .arg(scale);
            }
        }
    }
    return faults;
}

TextSizes textSizes(const QWidget& window) {
    TextSizes sizes;
    QList<const QWidget*> controls;
    collectVisible(window, window, controls);
    for (const QWidget* control : std::as_const(controls)) {
        if (showsText(*control)) {
            sizes.insert(pathOf(*control, window), QFontInfo(control->font()).pixelSize());
        }
    }
    return sizes;
}

QStringList unscaledTextFaults(const QWidget& window, const TextSizes& design, int scale) {
    QStringList faults;
    for (auto [where, size] : textSizes(window).asKeyValueRange()) {
        const auto atDesign = design.constFind(where);
        // Rounding to whole points and pixels may take a pixel off.
        if (atDesign != design.cend() && size < *atDesign * scale / 100 - 1) {
            faults << QStringLiteral(
                          "%1: text of %2 px kept its design size of %3 px (at least %4 px at %5 %)")
                          .arg(where)
                          .arg(size)
                          .arg(*atDesign)
                          .arg(*atDesign * scale / 100 - 1)
                          .arg(scale);
        }
    }
    return faults;
}

QStringList markerFaults(const QWidget& window) {
    QStringList faults;
    QList<const QWidget*> controls;
    collectVisible(window, window, controls);
    for (const QWidget* control : std::as_const(controls)) {
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        if (!(qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) ||
            !control->isEnabled()) {
            continue;
        }
        const QString where = pathOf(*control, window);
        const QRect indicator = indicatorOf(*control);
        if (!button->isChecked() && !markerVisible(window, *control, indicator)) {
            faults << QStringLiteral("%1: marker of %2x%3 px does not stand out from its background")
                          .arg(where)
                          .arg(indicator.width())
                          .arg(indicator.height());
        } else if (button->isChecked() && !tickVisible(window, *control, indicator)) {
            faults << QStringLiteral("%1: ticked marker of %2x%3 px shows no clear tick or dot")
                          .arg(where)
                          .arg(indicator.width())
                          .arg(indicator.height());
        }
    }
    return faults;
}

QStringList titleFaults(const QWidget& window) {
    // The window manager's icon and three buttons, with their margins, beside the title.
    constexpr int titleBarControls = 100;
    if (window.windowFlags() & Qt::FramelessWindowHint) {
        return {};
    }
    const int needed = shownTitleWidth(window) + titleBarControls;
    if (needed > window.frameGeometry().width()) {
        return {QStringLiteral("window %1 of %2 px is too narrow for its title \"%3\", which needs %4 px")
                    .arg(nameOf(window))
                    .arg(window.frameGeometry().width())
                    .arg(window.windowTitle())
                    .arg(needed)};
    }
    return {};
}

QStringList captionTextFaults(const QWidget& window, const LayoutAllowList& allowed) {
    QStringList faults;
    QList<const QWidget*> controls;
    collectVisible(window, window, controls);
    for (qsizetype at = 0; at < controls.size(); ++at) {
        const auto* label = qobject_cast<const QLabel*>(controls[at]);
        if (label == nullptr || label->text().isEmpty() || !label->pixmap().isNull() ||
            label->textFormat() == Qt::RichText) {
            continue;
        }
        const QString where = pathOf(*label, window);
        const QRect room = label->contentsRect();
        const QSize needed = label->wordWrap()
                                 ? QSize(room.width(), label->fontMetrics()
                                                           .boundingRect(room, Qt::TextWordWrap, plainCaption(label->text()))
                                                           .height())
                                 : QSize(label->fontMetrics().horizontalAdvance(plainCaption(label->text())),
                                         label->fontMetrics().tightBoundingRect(plainCaption(label->text())).height());
        if (!allowedCut(*label, allowed) &&
            (needed.height() > room.height() + textSlack ||
             (!label->wordWrap() && needed.width() > room.width() + textSlack))) {
            faults << QStringLiteral("%1: text needs %2x%3 px, its box leaves %4x%5 px")
                          .arg(where)
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(room.width())
                          .arg(room.height());
        }
        // Controls painted after the caption, outside it, must leave its text uncovered.
        const QRect text = labelTextRect(*label).translated(label->mapTo(&window, QPoint(0, 0)));
        for (qsizetype later = at + 1; later < controls.size(); ++later) {
            const QWidget& above = *controls[later];
            if (label->isAncestorOf(&above) || above.isAncestorOf(label) || paintsNothing(above)) {
                continue;
            }
            const QRect covering(above.mapTo(&window, QPoint(0, 0)), above.size());
            if (covering.intersects(text)) {
                faults << QStringLiteral("%1: text %2 is cut by %3 %4")
                              .arg(where, describe(text), pathOf(above, window), describe(covering));
            }
        }
    }
    return faults;
}

} // namespace quendel::test
