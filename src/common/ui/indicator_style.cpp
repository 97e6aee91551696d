#include "common/ui/indicator_style.h"

#include "common/scaling.h"

#include <QApplication>
#include <QStyleFactory>

namespace quendel {

ScaledIndicatorStyle::ScaledIndicatorStyle(qint32 scale, QObject* owner)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), scale_(scale) {
    setParent(owner);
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
