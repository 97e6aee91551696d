#include "common/ui/indicator_style.h"

#include "common/scaling.h"

#include <QApplication>
#include <QStyleFactory>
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

} // namespace quendel
