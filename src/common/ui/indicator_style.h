#pragma once

#include <QProxyStyle>

namespace quendel {

// The program's style with the check-box and option-button indicators drawn larger or smaller, by a
// percentage: a scaled window gives it to its check boxes and option buttons so that their ticks and
// markers grow with their captions.
//
// The markers are drawn in the program's own colours: a control's style sheet that makes its
// background transparent and colours its caption would otherwise leave an unticked marker invisible
// and a ticked one a dim dot in the caption's colour.
class ScaledIndicatorStyle final : public QProxyStyle {
    Q_OBJECT
public:
    explicit ScaledIndicatorStyle(qint32 scale, QObject* owner);

    // The style `window` gives its indicators at `scale`, made the first time it is asked for and
    // owned by the window, which outlives the controls it is given to.
    static ScaledIndicatorStyle& of(QWidget& window, qint32 scale);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    qint32 scale_;
};

} // namespace quendel
