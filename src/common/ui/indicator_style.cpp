#include "common/ui/indicator_style.h"

#include "common/scaling.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace quendel {

ScaledIndicatorStyle::ScaledIndicatorStyle(qint32 scale, QObject* owner)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), scale_(scale) {
    setParent(owner);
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
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return scaleCoordinate(metricValue, scale_);
    default:
        return metricValue;
    }
}

void ScaledIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                         const QWidget* widget) const {
    switch (element) {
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
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

} // namespace quendel
