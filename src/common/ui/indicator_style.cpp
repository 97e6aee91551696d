#include "common/ui/indicator_style.h"

#include "common/scaling.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace quendel {

namespace {

// The platform's own style, which this one draws with: the application's, or the one it wraps.
QStyle* newPlatformStyle() {
    const QStyle* style = QApplication::style();
    if (const auto* program = qobject_cast<const ScaledIndicatorStyle*>(style)) {
        style = program->baseStyle();
    }
    return QStyleFactory::create(style->name());
}

} // namespace

ScaledIndicatorStyle::ScaledIndicatorStyle(qint32 scale, QObject* owner)
    : QProxyStyle(newPlatformStyle()), scale_(scale) {
    setParent(owner);
}

void ScaledIndicatorStyle::installForProgram() {
    if (qobject_cast<const ScaledIndicatorStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new ScaledIndicatorStyle(100));
    }
}

ScaledIndicatorStyle& ScaledIndicatorStyle::of(QWidget& window, qint32 scale) {
    for (ScaledIndicatorStyle* style : window.findChildren<ScaledIndicatorStyle*>(Qt::FindDirectChildrenOnly)) {
        if (style->scale_ == scale) {
            return *style;
        }
    }
    return *new ScaledIndicatorStyle(scale, &window);
}

int ScaledIndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int metricValue = QProxyStyle::pixelMetric(metric, option, widget);
    if (drawingAtDesignSize_) {
        return metricValue;
    }
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
        return scaleCoordinate(metricValue, scale_);
    default:
        return metricValue;
    }
}

int ScaledIndicatorStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                    QStyleHintReturn* returnData) const {
    if (hint == SH_ComboBox_Popup) {
        return 0; // a list under the box, not a menu over it
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ScaledIndicatorStyle::drawCurrentEntryFrame(const QStyleOption& option, QPainter& painter,
                                                 const QWidget* widget) const {
    const auto* list = qobject_cast<const QAbstractItemView*>(widget);
    const bool highlighted = option.state.testFlag(State_Selected);
    // In a list where one entry at a time is chosen, the highlight alone shows the current entry.
    if (highlighted && list != nullptr && list->selectionMode() == QAbstractItemView::SingleSelection) {
        return;
    }
    QPalette::ColorGroup group = QPalette::Disabled;
    if (option.state.testFlag(State_Enabled)) {
        group = option.state.testFlag(State_Active) ? QPalette::Active : QPalette::Inactive;
    }
    const qreal width = std::max(2, scaleCoordinate(2, scale_));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(option.palette.color(group, highlighted ? QPalette::HighlightedText : QPalette::Highlight),
                        width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(option.rect).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    painter.restore();
}

void ScaledIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                         const QWidget* widget) const {
    switch (element) {
    case PE_FrameFocusRect:
        if (option->state.testFlag(State_Item)) {
            drawCurrentEntryFrame(*option, *painter, widget);
            return;
        }
        break;
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton: {
        // The marker keeps the program's colours whatever the control's style sheet made of its
        // palette; only its enabled, ticked and pressed states come from the control.
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        QStyleOptionButton marker = button != nullptr ? *button : QStyleOptionButton();
        if (button == nullptr) {
            static_cast<QStyleOption&>(marker) = *option;
        }
        marker.palette = QApplication::palette();
        marker.palette.setCurrentColorGroup(option->palette.currentColorGroup());
        QProxyStyle::drawPrimitive(element, &marker, painter, widget);
        return;
    }
    case PE_IndicatorArrowDown: {
        if (scale_ == 100) {
            break;
        }
        // The platform draws its arrow at a size of its own, whatever the room: drawn at the design
        // size in a room shrunk back to it, it is then magnified with the list, its edges as sharp
        // as at design size.
        const qreal factor = scale_ / 100.0;
        QStyleOption atDesign(*option);
        atDesign.rect = QRect(0, 0, qRound(option->rect.width() / factor), qRound(option->rect.height() / factor));
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->translate(option->rect.topLeft());
        painter->scale(factor, factor);
        QProxyStyle::drawPrimitive(element, &atDesign, painter, widget);
        painter->restore();
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ScaledIndicatorStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                              QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_ScrollBar && scale_ != 100 && bar != nullptr) {
        // The platform draws a scroll bar's arrows at a size of its own, whatever the bar's thickness:
        // the bar is drawn whole at the design size, then magnified, so that its arrows, handle and
        // edges keep their proportions. Its parts stand where the scaled metrics put them.
        const qreal factor = scale_ / 100.0;
        QStyleOptionSlider atDesign(*bar);
        atDesign.rect = QRect(0, 0, qRound(option->rect.width() / factor), qRound(option->rect.height() / factor));
        const QScopedValueRollback designMetrics(drawingAtDesignSize_, true);
        painter->save();
        painter->translate(option->rect.topLeft());
        painter->scale(factor, factor);
        QProxyStyle::drawComplexControl(control, &atDesign, painter, widget);
        painter->restore();
        return;
    }
    const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || scale_ == 100 || list == nullptr ||
        !(list->subControls & SC_ComboBoxArrow)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The platform draws the arrow of a list that no style sheet styles by itself, at its own size
    // whatever the list's: the list is drawn without it, and the arrow as this style draws arrows.
    QStyleOptionComboBox withoutArrow(*list);
    withoutArrow.subControls &= ~SC_ComboBoxArrow;
    QProxyStyle::drawComplexControl(control, &withoutArrow, painter, widget);
    QStyleOption arrow(*list);
    arrow.rect = subControlRect(CC_ComboBox, list, SC_ComboBoxArrow, widget);
    drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
}

} // namespace quendel
