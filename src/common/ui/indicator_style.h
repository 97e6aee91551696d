#pragma once

#include <QProxyStyle>

namespace quendel {

// The program's style, with the check-box and option-button indicators, the drop-down arrows of
// lists and the scroll bars drawn larger or smaller, by a percentage: at 100 it is the style of the
// whole program, and a scaled window gives it at its own scale to its check boxes, option buttons,
// lists and scroll bars so that their ticks, markers, arrows and thickness grow with their captions.
//
// The markers are drawn in the program's own colours, at any size: a control's style sheet that
// makes its background transparent and colours its caption would otherwise leave an unticked marker
// invisible and a ticked one a dim dot or a pale tick in the caption's colour. Style sheets leave the
// markers to this style (they give no `::indicator` rules), so that a ticked box shows a tick.
//
// Lists show their current entry as the program's list highlight has it (common/ui/list_highlight.h):
// a drop-down list drops its entries down under its box as a list, drawn in the list's colours with
// the highlight, never as a menu over the box in colours its style sheet makes of the box's own; and
// in a list that has the keyboard, a current entry that no highlight shows (one of a list where
// several entries are chosen, say) is framed in the highlight's colours, which stand out from the
// list's background and from the highlight alike.
class ScaledIndicatorStyle final : public QProxyStyle {
    Q_OBJECT
public:
    explicit ScaledIndicatorStyle(qint32 scale, QObject* owner = nullptr);

    // Makes the style at 100 the application's, before the first window is made.
    static void installForProgram();
    // The style `window` gives its controls at `scale`, made the first time it is asked for and
    // owned by the window, which outlives the controls it is given to.
    static ScaledIndicatorStyle& of(QWidget& window, qint32 scale);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    void drawCurrentEntryFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget) const;

    qint32 scale_;
    // While a control is drawn at its design size to be magnified, metrics are those of the design.
    mutable bool drawingAtDesignSize_ = false;
};

} // namespace quendel
