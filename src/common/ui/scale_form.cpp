#include "common/ui/scale_form.h"

#include "common/scaling.h"
#include "common/ui/indicator_style.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <optional>
#include <vector>

namespace quendel {
namespace {

// The kinds of control whose font the window's scaling enlarges: every control that shows text,
// lists, text areas and progress bars included; pictures, sliders and the like keep theirs.
bool takesScaledFont(const QWidget* control) {
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
           qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
           qobject_cast<const QGroupBox*>(control) || qobject_cast<const QAbstractScrollArea*>(control) ||
           qobject_cast<const QAbstractSpinBox*>(control) || qobject_cast<const QProgressBar*>(control);
}

// Controls whose indicators, arrows or thickness the program's style draws at the window's scale.
bool takesScaledStyle(const QWidget* control) {
    return qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control) ||
           qobject_cast<const QComboBox*>(control) || qobject_cast<const QScrollBar*>(control);
}

// The list or text area whose scroll bar `bar` is, if it is one.
QAbstractScrollArea* scrollAreaOf(const QScrollBar& bar) {
    for (QWidget* parent = bar.parentWidget(); parent != nullptr && !parent->isWindow(); parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(parent)) {
            return area->verticalScrollBar() == &bar || area->horizontalScrollBar() == &bar ? area : nullptr;
        }
    }
    return nullptr;
}

// The width a style sheet gives the drop-down part of a list it styles, unless it says otherwise.
constexpr int styleSheetDropDownWidth = 16;

// A picture control showing its picture at the picture's own size: the picture is scaled instead.
void scalePicture(QLabel& picture, qint32 scaleX, qint32 scaleY) {
    const QPixmap shown = picture.pixmap();
    if (shown.isNull() || picture.hasScaledContents()) {
        return;
    }
    const QSize size(scaleCoordinate(shown.width(), scaleX), scaleCoordinate(shown.height(), scaleY));
    if (!size.isEmpty()) {
        picture.setPixmap(shown.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

// The font `design` at `scale`, in the unit it was given in; none where it has no size.
std::optional<QFont> scaledFont(const QFont& design, qint32 scale) {
    QFont larger = design;
    if (design.pointSizeF() > 0) {
        const double size = scaleCoordinate(design.pointSizeF(), scale);
        if (size <= 0) {
            return std::nullopt;
        }
        larger.setPointSizeF(size);
        return larger;
    }
    const int size = scaleCoordinate(design.pixelSize(), scale);
    if (design.pixelSize() <= 0 || size <= 0) {
        return std::nullopt;
    }
    larger.setPixelSize(size);
    return larger;
}

// What a control looked like before the scaling touched any of them: a control whose font comes
// from its parent would otherwise be scaled twice.
struct ControlBefore {
    QWidget* control;
    QRect place;
    QFont font;
    QMargins margins;
};

} // namespace

bool placedByParent(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    if (parent == nullptr) {
        return false;
    }
    // A window of a window area stands on the area's ground (its viewport), which the area sizes, and
    // the area gives the window its place: filling the ground while maximised, the rest as it tiles them.
    const QWidget* area = parent->parentWidget();
    const bool windowOfArea = qobject_cast<const QMdiSubWindow*>(control) != nullptr && area != nullptr &&
                              qobject_cast<const QMdiArea*>(area) != nullptr;
    return windowOfArea || qobject_cast<const QAbstractScrollArea*>(parent) != nullptr ||
           (parent->layout() != nullptr && parent->layout()->indexOf(control) >= 0);
}

bool pageOfScrollArea(const QWidget* control) {
    const QWidget* viewport = control->parentWidget();
    const auto* area =
        viewport != nullptr ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
    return area != nullptr && area->widget() == control;
}

QString scaledStyleSheet(const QString& sheet, qint32 scaleX, qint32 scaleY) {
    return scaledStyleSheet(sheet, scaleX, scaleY, scaleX);
}

QString scaledStyleSheet(const QString& sheet, qint32 scaleX, qint32 scaleY, qint32 textScale) {
    // Lengths in pixels grow like the controls, font sizes in points like the fonts of the controls.
    static const QRegularExpression lengths(QStringLiteral("(\\d+(?:\\.\\d+)?)(px|pt)\\b"));
    const qint32 scale = styleSheetScale(scaleX, scaleY);
    QString scaled;
    qsizetype done = 0;
    for (auto match = lengths.globalMatch(sheet); match.hasNext();) {
        const QRegularExpressionMatch length = match.next();
        const QString unit = length.captured(2);
        const qint32 factor = unit == QLatin1String("pt") ? textScale : scale;
        scaled += QStringView(sheet).mid(done, length.capturedStart() - done);
        scaled += QString::number(std::max(1, scaleCoordinate(length.captured(1).toDouble(), factor))) + unit;
        done = length.capturedEnd();
    }
    scaled += QStringView(sheet).mid(done);
    // The drop-down part of a list the sheet styles would keep its fixed width, and its arrow with it.
    if (sheet.contains(QLatin1String("QComboBox")) && !sheet.contains(QLatin1String("::drop-down"))) {
        scaled += QStringLiteral(" QComboBox::drop-down { width: %1px; }")
                      .arg(scaleCoordinate(styleSheetDropDownWidth, scale));
    }
    return scaled;
}

qint32 styleSheetScale(qint32 scaleX, qint32 scaleY) {
    return std::min(scaleX, scaleY);
}

void scaleFont(QWidget& control, const QFont& design, qint32 scaleX) {
    if (!takesScaledFont(&control)) {
        return;
    }
    const std::optional<QFont> larger = scaledFont(design, scaleX);
    if (!larger) {
        return;
    }
    control.setFont(*larger);
    // The popup of a drop-down list is a window of its own, which takes no font from the list.
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        combo->view()->setFont(*larger);
    }
}

void giveStyle(QWidget& control, QStyle* style) {
    control.setStyle(style);
    auto* bar = qobject_cast<QScrollBar*>(&control);
    QAbstractScrollArea* area = bar != nullptr ? scrollAreaOf(*bar) : nullptr;
    if (area == nullptr) {
        return;
    }
    // The bar stands in a holder whose largest size its layout takes from the bar, and the list
    // places the holder when it is resized: both are told now, or a hidden list would keep the old
    // thickness until its contents change.
    if (QLayout* holder = bar->parentWidget()->layout()) {
        holder->invalidate();
        holder->activate();
    }
    QResizeEvent placed(area->size(), area->size());
    QCoreApplication::sendEvent(area, &placed);
}

void scaleControlLook(QWidget& control, const QMargins& margins, qint32 scaleX, qint32 scaleY) {
    if (takesScaledStyle(&control)) {
        giveStyle(control, &ScaledIndicatorStyle::of(*control.window(), styleSheetScale(scaleX, scaleY)));
    }
    // Room kept around a caption (beside a picture drawn under it, say) grows with the caption.
    if (!margins.isNull()) {
        control.setContentsMargins(scaleCoordinate(margins.left(), scaleX), scaleCoordinate(margins.top(), scaleY),
                                   scaleCoordinate(margins.right(), scaleX),
                                   scaleCoordinate(margins.bottom(), scaleY));
    }
    if (auto* picture = qobject_cast<QLabel*>(&control)) {
        scalePicture(*picture, scaleX, scaleY);
    }
    // The picture of a button grows with the button, as large as both factors let it keep its shape.
    if (auto* button = qobject_cast<QAbstractButton*>(&control); button != nullptr && !button->icon().isNull()) {
        const qint32 scale = styleSheetScale(scaleX, scaleY);
        button->setIconSize(QSize(scaleCoordinate(button->iconSize().width(), scale),
                                  scaleCoordinate(button->iconSize().height(), scale)));
    }
}

void SCALA_FORM(QWidget& window, qint32 scaleX, qint32 scaleY) {
    SCALA_FORM(window, scaleX, scaleY, scaleX);
}

void SCALA_FORM(QWidget& window, qint32 scaleX, qint32 scaleY, qint32 textScale) {
    std::vector<ControlBefore> controls;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isWindow()) {
            controls.push_back({control, control->geometry(), control->font(), control->contentsMargins()});
        }
    }
    // Lengths a style sheet gives grow like the controls and fonts they apply to.
    QList<QWidget*> styledWidgets = window.findChildren<QWidget*>();
    styledWidgets.append(&window);
    for (QWidget* styled : std::as_const(styledWidgets)) {
        if (!styled->styleSheet().isEmpty() && (styled == &window || !styled->isWindow())) {
            styled->setStyleSheet(scaledStyleSheet(styled->styleSheet(), scaleX, scaleY, textScale));
        }
    }
    // Controls that take their font from the window, and those the window creates later, come out
    // at the scale as well.
    if (const std::optional<QFont> larger = scaledFont(window.font(), textScale)) {
        window.setFont(*larger);
    }
    for (const auto& [control, place, font, margins] : controls) {
        auto* picture = qobject_cast<QLabel*>(control);
        const bool free = !placedByParent(control);
        // A picture that fills its control is drawn at the control's size, so that any picture the
        // window shows there later grows with it too.
        if (picture != nullptr && free && !picture->pixmap().isNull() && picture->pixmap().size() == place.size()) {
            picture->setScaledContents(true);
        }
        scaleFont(*control, font, textScale);
        scaleControlLook(*control, margins, scaleX, scaleY);
        if (free) {
            const ControlGeometry scaled = scaleControl({place.x(), place.y(), place.width(), place.height(), 0}, scaleX, scaleY);
            if (pageOfScrollArea(control)) {
                control->resize(scaled.width, scaled.height);
            } else {
                control->setGeometry(scaled.left, scaled.top, scaled.width, scaled.height);
            }
        }
    }
}

} // namespace quendel
