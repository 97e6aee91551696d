#include "support/focus_audit.h"

#include "common/ui/focus_frame.h"
#include "common/ui/help_marker.h"
#include "common/ui/picture_button.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/text_box_guard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <cmath>

namespace quendel::test {
namespace {

QString pathOf(const QWidget& control, const QWidget& window) {
    QStringList names;
    for (const QWidget* at = &control; at != nullptr && at != &window; at = at->parentWidget()) {
        names.prepend(at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className())
                                                 : at->objectName());
    }
    return names.join(QLatin1Char('/'));
}

// What a person sees of the window around `control`, a few pixels beyond its edges included.
QImage around(QWidget& window, const QWidget& control) {
    const QRect place(control.mapTo(&window, QPoint(0, 0)), control.size());
    QApplication::processEvents();
    return window.grab(place.adjusted(-4, -4, 4, 4)).toImage();
}

// Whether Tab may stop at `control` of `window`: a visible, enabled control that takes the focus
// from Tab itself (a control that hands its focus to another is passed by for that one).
bool isTabStop(const QWidget& control, const QWidget& window) {
    return &control != &window && control.window() == &window &&
           (control.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && control.isEnabled() &&
           control.isVisibleTo(&window) && control.focusProxy() == nullptr;
}

// The stop after (or before) `control` in the window's focus chain: where Tab (or Shift+Tab) should go.
QWidget* neighbourStop(QWidget& control, QWidget& window, bool forward) {
    QWidget* at = &control;
    do {
        at = forward ? at->nextInFocusChain() : at->previousInFocusChain();
    } while (at != &control && !isTabStop(*at, window));
    return at == &control ? nullptr : at;
}

// What a person could have changed in `control` with a key: its text, choice, tick or value.
QString stateOf(const QWidget& control) {
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
        return box->text();
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(&control)) {
        return text->toPlainText();
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&control)) {
        return plain->toPlainText();
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&control)) {
        return spin->text();
    }
    if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
        return QString::number(list->currentIndex()) + u' ' + list->currentText();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->isChecked() ? QStringLiteral("ticked") : QStringLiteral("unticked");
    }
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(&control)) {
        return QString::number(slider->value());
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&control)) {
        return QString::number(view->currentIndex().row());
    }
    return {};
}

// The child of `ancestor` that holds `control`, or `control` itself when it is one.
const QWidget* childHolding(const QWidget* control, const QWidget* ancestor) {
    while (control->parentWidget() != ancestor) {
        control = control->parentWidget();
    }
    return control;
}

// The area of `areas` that holds `control` (or is it), -1 when none does.
qsizetype areaOf(const QWidget* control, const ReadingAreas& areas) {
    for (const QWidget* at = control; at != nullptr; at = at->parentWidget()) {
        for (qsizetype area = 0; area < areas.size(); ++area) {
            if (areas.at(area).contains(at->objectName())) {
                return area;
            }
        }
    }
    return -1;
}

// Whether `first` plainly reads before `second`: by the order of `areas` when the two lie in two of
// them, else compared where the panels that hold them stand in the one that holds both: it is higher
// up in the same column (wholly above, and sharing part of its width), or to its left on the same line
// (sharing at least half the height of the lower one) or on a line above. A control higher up in a
// column to the right may be read after it (the columns of a window are read one after the other),
// and controls placed across each other in either order.
bool readsBefore(const QWidget* first, const QWidget* second, const ReadingAreas& areas) {
    if (first->isAncestorOf(second) || second->isAncestorOf(first)) {
        return false;
    }
    const qsizetype firstArea = areaOf(first, areas);
    const qsizetype secondArea = areaOf(second, areas);
    if (firstArea >= 0 && secondArea >= 0 && firstArea != secondArea) {
        return firstArea < secondArea;
    }
    const QWidget* common = first->parentWidget();
    while (common != nullptr && !common->isAncestorOf(second)) {
        common = common->parentWidget();
    }
    if (common == nullptr) {
        return false;
    }
    const QRect a = childHolding(first, common)->geometry();
    const QRect b = childHolding(second, common)->geometry();
    const bool above = a.y() + a.height() <= b.y();
    const bool left = a.x() + a.width() <= b.x();
    const bool right = b.x() + b.width() <= a.x();
    const int shared = std::min(a.y() + a.height(), b.y() + b.height()) - std::max(a.y(), b.y());
    const bool sameLine = shared * 2 >= std::min(a.height(), b.height());
    return (above && !left && !right) || (left && (sameLine || above));
}

// The caption a control shows, if it shows one.
QString captionOf(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text();
    }
    return {};
}

double luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double share = channel / 255.0;
        return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

// How far the drawing of a caption stands out from the colour most of its place has: the contrast
// ratio of a few of its strongest pixels (a stray pixel or two does not count).
double captionContrast(const QImage& place) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < place.height(); ++y) {
        for (int x = 0; x < place.width(); ++x) {
            ++counts[place.pixel(x, y) | 0xff000000u];
        }
    }
    if (counts.isEmpty()) {
        return 21;
    }
    const QRgb background = std::max_element(counts.constKeyValueBegin(), counts.constKeyValueEnd(),
                                             [](const auto& a, const auto& b) { return a.second < b.second; })
                                ->first;
    const double backgroundLuminance = luminance(background);
    QList<double> contrasts;
    for (auto colour = counts.constKeyValueBegin(); colour != counts.constKeyValueEnd(); ++colour) {
        const double other = luminance(colour->first);
        const double ratio = (std::max(other, backgroundLuminance) + 0.05) / (std::min(other, backgroundLuminance) + 0.05);
        contrasts.append(QList<double>(colour->second, ratio));
    }
    constexpr qsizetype strayPixels = 5;
    std::ranges::sort(contrasts, std::greater<>());
    return contrasts.at(std::min(strayPixels, contrasts.size() - 1));
}

void keyTab(QWidget& control, bool forward) {
    if (forward) {
        QTest::keyClick(&control, Qt::Key_Tab);
    } else {
        QTest::keyClick(&control, Qt::Key_Backtab, Qt::ShiftModifier);
    }
}

// Presses Tab round the window from `start`: the stops in the order Tab reaches them. A control
// that keeps Tab is passed by as the focus chain says, to go on round.
QList<QWidget*> tabRound(QWidget& window, QWidget& start, QStringList& faults) {
    QList<QWidget*> round;
    for (QWidget* at = &start; at != nullptr && round.size() < 1000;) {
        if (round.contains(at)) {
            if (at != round.first()) {
                faults << QStringLiteral("Tab from %1 goes back to %2, never to %3")
                              .arg(pathOf(*round.last(), window), pathOf(*at, window),
                                   pathOf(*round.first(), window));
            }
            break;
        }
        round.append(at);
        const QString before = stateOf(*at);
        keyTab(*at, true);
        QWidget* next = QApplication::focusWidget();
        if (stateOf(*at) != before) {
            faults << QStringLiteral("Tab changes %1").arg(pathOf(*at, window));
        }
        if (next == at) {
            next = neighbourStop(*at, window, true);
            if (next == nullptr) {
                break; // the window's one stop
            }
            faults << QStringLiteral("%1 keeps Tab").arg(pathOf(*at, window));
            next->setFocus(Qt::TabFocusReason);
        } else if (next == nullptr || next->window() != &window) {
            faults << QStringLiteral("Tab from %1 leaves the window").arg(pathOf(*at, window));
            break;
        }
        at = next;
    }
    return round;
}

// Presses Shift+Tab round the window the other way, from the first stop of `round`: each must go
// back to the stop Tab came from.
void backtabRound(QWidget& window, const QList<QWidget*>& round, QStringList& faults) {
    if (round.size() < 2) {
        return;
    }
    round.first()->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 0; i < round.size(); ++i) {
        QWidget* at = round.at((round.size() - i) % round.size());
        QWidget* expected = round.at((2 * round.size() - i - 1) % round.size());
        const QString before = stateOf(*at);
        keyTab(*at, false);
        QWidget* reached = QApplication::focusWidget();
        if (stateOf(*at) != before) {
            faults << QStringLiteral("Shift+Tab changes %1").arg(pathOf(*at, window));
        }
        if (reached == at) {
            faults << QStringLiteral("%1 keeps Shift+Tab").arg(pathOf(*at, window));
        } else if (reached != expected) {
            faults << QStringLiteral("Shift+Tab from %1 goes to %2, not back to %3")
                          .arg(pathOf(*at, window),
                               reached != nullptr ? pathOf(*reached, window) : QStringLiteral("nothing"),
                               pathOf(*expected, window));
        }
        if (reached != expected) {
            expected->setFocus(Qt::BacktabFocusReason);
        }
    }
}

// The help button of a window's help marker: read last, wherever it stands.
bool isHelpButton(const QWidget* stop) {
    return qobject_cast<const HelpMarker*>(stop->parentWidget()) != nullptr;
}

// The steps of `round` that go back against reading order, counted from a stop that nothing reads
// before. The help button, once the boxes a person types into are all read, comes last: Tab reaches
// it from the window's last other stop and goes from it round to the first.
void readingOrderFaults(QWidget& window, const QList<QWidget*>& round, const ReadingAreas& areas, QStringList& faults) {
    QList<QWidget*> read;
    std::ranges::copy_if(round, std::back_inserter(read), [](const QWidget* stop) { return !isHelpButton(stop); });
    const auto readFirst = std::ranges::find_if(read, [&read, &areas](const QWidget* stop) {
        return std::ranges::none_of(read, [stop, &areas](const QWidget* other) { return readsBefore(other, stop, areas); });
    });
    const qsizetype first = readFirst == read.end() ? 0 : readFirst - read.begin();
    for (qsizetype step = 0; step + 1 < read.size(); ++step) {
        const QWidget* from = read.at((first + step) % read.size());
        const QWidget* to = read.at((first + step + 1) % read.size());
        if (readsBefore(to, from, areas)) {
            faults << QStringLiteral("Tab goes from %1 back to %2, which reads before it")
                          .arg(pathOf(*from, window), pathOf(*to, window));
        }
    }
    for (qsizetype at = 0; at < round.size(); ++at) {
        if (!isHelpButton(round.at(at)) || read.isEmpty()) {
            continue;
        }
        const QWidget* next = round.at((at + 1) % round.size());
        if (next != read.at(first)) {
            faults << QStringLiteral("Tab goes from the help button %1 to %2, not round to the first stop %3")
                          .arg(pathOf(*round.at(at), window), pathOf(*next, window), pathOf(*read.at(first), window));
        }
    }
}

// The stops of `round` that do nothing: captions that take the focus, and controls drawn greyed out
// (looked at with the focus on none of them, so that no focus frame counts).
void idleStopFaults(QWidget& window, const QList<QWidget*>& round, QStringList& faults) {
    window.setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    for (const QWidget* stop : round) {
        const auto* label = qobject_cast<const QLabel*>(stop);
        const Qt::TextInteractionFlags keys = Qt::TextSelectableByKeyboard | Qt::LinksAccessibleByKeyboard;
        if (label != nullptr && qobject_cast<const PictureButton*>(stop) == nullptr &&
            !(label->textInteractionFlags() & keys)) {
            faults << QStringLiteral("Tab stops at the caption %1").arg(pathOf(*stop, window));
            continue;
        }
        if (captionOf(*stop).trimmed().isEmpty()) {
            continue;
        }
        const QRect place(stop->mapTo(&window, QPoint(0, 0)), stop->size());
        const QRect pixels(QPoint(qRound(place.x() * ratio), qRound(place.y() * ratio)), place.size() * ratio);
        const double contrast = captionContrast(shot.copy(pixels.intersected(shot.rect())));
        if (contrast < 3) {
            faults << QStringLiteral("%1 is drawn greyed out (contrast %2:1) but Tab stops at it")
                          .arg(pathOf(*stop, window))
                          .arg(contrast, 0, 'f', 1);
        }
    }
}

// Whether `control` paints nothing of its own where its controls leave room: a bare holder of
// controls, or an empty area (a label with neither caption nor picture) laid over the controls it
// takes clicks for.
bool paintsNothing(const QWidget& control) {
    if (control.autoFillBackground() || !control.styleSheet().isEmpty()) {
        return false;
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text().isEmpty() && label->pixmap().isNull() && label->frameShape() == QFrame::NoFrame;
    }
    return qstrcmp(control.metaObject()->className(), "QWidget") == 0;
}

// The visible control that `candidate` or, where it paints nothing, one of its controls draws over
// `area` (window coordinates), the part in view of a stop at `stop`, if any. A control the stop holds
// wholly, laid on it as on its ground (the boxes on a row's band), leaves the stop in view around it.
const QWidget* paintedOver(const QWidget& candidate, const QWidget& window, const QRect& area, const QRect& stop) {
    if (candidate.isWindow() || !candidate.isVisibleTo(&window) || candidate.objectName().startsWith(QLatin1String("qt_"))) {
        return nullptr;
    }
    const QRect place(candidate.mapTo(&window, QPoint(0, 0)), candidate.size());
    const QRect shared = place.intersected(area);
    if (shared.isEmpty() || (stop.contains(place) && place != stop)) {
        return nullptr;
    }
    // A mark laid over a control that lets every click through to it (the "i" of a help marker, the
    // bar that marks a selected row) is part of that control's look, not a control in front of it.
    if (candidate.testAttribute(Qt::WA_TransparentForMouseEvents)) {
        return nullptr;
    }
    if (!paintsNothing(candidate)) {
        return &candidate;
    }
    for (const QObject* child : candidate.children()) {
        if (const auto* control = qobject_cast<const QWidget*>(child)) {
            if (const QWidget* over = paintedOver(*control, window, shared, stop)) {
                return over;
            }
        }
    }
    return nullptr;
}

// The control drawn over part of `stop` that its panels leave in view: a visible control neither
// holding it nor held by it, painted after it (a later control of a panel that holds both, or one
// of its controls). A control under another is still reached by Tab and takes the keys, where a
// person sees the focus frame over the control in front.
const QWidget* controlOver(const QWidget& stop, const QWidget& window) {
    const QRect place(stop.mapTo(&window, QPoint(0, 0)), stop.size());
    QRect shown = place;
    for (const QWidget* holder = stop.parentWidget(); holder != nullptr && holder != &window;
         holder = holder->parentWidget()) {
        shown &= QRect(holder->mapTo(&window, QPoint(0, 0)), holder->size());
    }
    for (const QWidget* at = &stop; at != &window && at->parentWidget() != nullptr; at = at->parentWidget()) {
        const QObjectList& siblings = at->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(at)) + 1; i < siblings.size(); ++i) {
            if (const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i))) {
                if (const QWidget* over = paintedOver(*sibling, window, shown, place)) {
                    return over;
                }
            }
        }
    }
    return nullptr;
}

// The stops of `round` that lie under another control.
void coveredStopFaults(QWidget& window, const QList<QWidget*>& round, QStringList& faults) {
    for (const QWidget* stop : round) {
        if (const QWidget* over = controlOver(*stop, window)) {
            faults << QStringLiteral("Tab stops at %1, which lies under %2").arg(pathOf(*stop, window), pathOf(*over, window));
        }
    }
}

// A control a person takes for a box that only shows a value, whatever the program thinks of it: a
// read-only or greyed text box, a progress bar or a number display, or a caption (no picture, nothing
// that acts on a click) given a frame, or a border or a background of its own by its style sheet.
bool looksLikeAShownValue(const QWidget& control) {
    if (qobject_cast<const QProgressBar*>(&control) != nullptr || qobject_cast<const QLCDNumber*>(&control) != nullptr) {
        return true;
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
        const QWidget* owner = box->parentWidget();
        if (qobject_cast<const QComboBox*>(owner) != nullptr || qobject_cast<const QAbstractSpinBox*>(owner) != nullptr) {
            return false;
        }
        return box->isReadOnly() || !box->isEnabled();
    }
    if (qobject_cast<const QAbstractSpinBox*>(&control) != nullptr || qobject_cast<const QTextEdit*>(&control) != nullptr ||
        qobject_cast<const QPlainTextEdit*>(&control) != nullptr) {
        return !control.isEnabled();
    }
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label == nullptr || qobject_cast<const PictureButton*>(label) != nullptr || !label->pixmap().isNull() ||
        label->focusPolicy() != Qt::NoFocus || label->cursor().shape() == Qt::PointingHandCursor) {
        return false;
    }
    static const QRegularExpression border(QStringLiteral(R"((^|[;{\s])border\s*:\s*+(?!none)[^;}]*[1-9])"));
    static const QRegularExpression background(
        QStringLiteral(R"((^|[;{\s])background(-color)?\s*:\s*+(?!transparent|none)[^;}]+)"));
    const QString style = label->styleSheet();
    return label->frameShape() != QFrame::NoFrame || style.contains(border) || style.contains(background);
}

} // namespace

QStringList unseenFocusStops(QWidget& window) {
    const QPointer<QWidget> before = QApplication::focusWidget();
    QStringList unseen;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(&window) || !control->isEnabled() ||
            control->focusProxy() != nullptr || control->window() != &window) {
            continue;
        }
        window.setFocus(Qt::OtherFocusReason);
        const QImage without = around(window, *control);
        control->setFocus(Qt::TabFocusReason);
        const QImage with = around(window, *control);
        if (with == without) {
            unseen.append(pathOf(*control, window));
        }
    }
    if (before) {
        before->setFocus(Qt::OtherFocusReason);
    }
    return unseen;
}

QStringList tabFaults(QWidget& window, const ReadingAreas& areas) {
    const QPointer<QWidget> before = QApplication::focusWidget();
    QStringList faults;
    if (!window.isActiveWindow()) {
        return {QStringLiteral("the window is not active: the keys cannot be tried")};
    }
    QWidget* start = before != nullptr && isTabStop(*before, window) ? before.data() : neighbourStop(window, window, true);
    if (start == nullptr) {
        return faults;
    }
    start->setFocus(Qt::TabFocusReason);
    const QList<QWidget*> round = tabRound(window, *start, faults);
    backtabRound(window, round, faults);
    readingOrderFaults(window, round, areas, faults);
    coveredStopFaults(window, round, faults);
    idleStopFaults(window, round, faults);
    if (before) {
        before->setFocus(Qt::OtherFocusReason);
    }
    return faults;
}

QString focusNotSeenOn(const QWidget& control) {
    QWidget* window = control.window();
    const QString name = pathOf(control, *window);
    if (QApplication::focusWidget() != &control) {
        const QWidget* focused = QApplication::focusWidget();
        return QStringLiteral("the keyboard is not on %1 but on %2")
            .arg(name, focused != nullptr ? pathOf(*focused, *focused->window()) : QStringLiteral("nothing"));
    }
    if (!control.isVisible()) {
        return name + QStringLiteral(" is not shown");
    }
    QApplication::processEvents();
    const auto* frame = window->findChild<QWidget*>(QStringLiteral("qt_focus_frame"), Qt::FindDirectChildrenOnly);
    const QRect around = QRect(control.mapTo(window, QPoint(0, 0)), control.size())
                             .adjusted(-FocusFrame::margin, -FocusFrame::margin, FocusFrame::margin, FocusFrame::margin);
    if (frame == nullptr || !frame->isVisible() || frame->geometry() != around) {
        return QStringLiteral("no focus frame around ") + name;
    }
    if (const QWidget* over = controlOver(control, *window)) {
        return QStringLiteral("%1 lies under %2: the focus frame shows around %2").arg(name, pathOf(*over, *window));
    }
    return {};
}

QStringList shownValueBoxFaults(QWidget& window) {
    QStringList faults;
    const QList<QLineEdit*> boxes = window.findChildren<QLineEdit*>();
    const auto typable = [&window](const QLineEdit* box) {
        return box->isVisibleTo(&window) && box->isEnabled() && !box->isReadOnly() &&
               (box->focusPolicy() & Qt::ClickFocus) && qobject_cast<QComboBox*>(box->parentWidget()) == nullptr &&
               qobject_cast<QAbstractSpinBox*>(box->parentWidget()) == nullptr;
    };
    const auto typedIn = std::find_if(boxes.cbegin(), boxes.cend(), typable);
    if (typedIn == boxes.cend()) {
        return faults;
    }
    // The boxes a person can click: the middle of each is not covered by another control.
    QList<QWidget*> shown;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isVisibleTo(&window) && control->window() == &window &&
            (isShownValueBox(*control) || looksLikeAShownValue(*control))) {
            const QWidget* hit = window.childAt(control->mapTo(&window, control->rect().center()));
            if (hit == control || control->isAncestorOf(hit)) {
                shown.append(control);
            }
        }
    }
    const auto texts = [&boxes] {
        QStringList all;
        for (const QLineEdit* box : boxes) {
            all.append(box->text());
        }
        return all;
    };
    for (QWidget* box : shown) {
        QTest::mouseClick(*typedIn, Qt::LeftButton, {}, (*typedIn)->rect().center());
        if (window.focusWidget() != *typedIn) {
            continue; // the box left has not the keyboard itself: nothing to take from it
        }
        const QStringList before = texts();
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QWidget* keyboard = window.focusWidget();
        if (keyboard == *typedIn) {
            faults.append(QStringLiteral("a click on %1 leaves the keyboard in %2")
                              .arg(pathOf(*box, window), pathOf(**typedIn, window)));
            continue;
        }
        if (!QTest::qWaitFor([box] { return !tipShownAt(*box).isEmpty(); }, 1000)) {
            faults.append(QStringLiteral("a click on %1 does not say why it takes no typing").arg(pathOf(*box, window)));
        }
        if (qobject_cast<QLineEdit*>(keyboard) != nullptr) {
            continue; // the box that sets the value shown has the keyboard
        }
        QTest::keyClicks(keyboard != nullptr ? keyboard : &window, QStringLiteral("12"));
        if (texts() != before) {
            faults.append(QStringLiteral("digits typed after a click on %1 change a box").arg(pathOf(*box, window)));
        }
    }
    return faults;
}

} // namespace quendel::test
