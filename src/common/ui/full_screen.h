#pragma once

#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

namespace quendel {

struct DisplayState;

// Full-screen mode of a window: once full screen has been chosen, each window maximises itself and
// scales its controls once per load, the first time it is activated. Each window is scaled by the
// factors that make it fill the screen's work area, as the main windows do at the run's factors: a
// smaller one grows more, a larger one less; its texts grow as the main windows' do, less only in a
// window scaled less (see textScale). Controls that covered the whole window (its background) cover
// the whole maximised window.
//
// The window manager has the last word on the maximised size: a window scaled before it was framed
// (shown for the first time, say) learns of its title bar only when it is resized, and is then fitted
// to the size it was given, controls it placed itself included, so that nothing is left past its edges.
//
// While a window is scaled, what it does to its controls afterwards comes out at the scale too: a
// control it creates (rows added to a list, say) or shows for the first time takes the scaled font,
// style sheet, indicator and picture, a style sheet or font it sets again on a control is scaled in
// turn, and its background follows its size. Where it places a control itself after loading, it asks
// place() for the spot.
class FullScreenOnce {
public:
    FullScreenOnce() = default;
    FullScreenOnce(const FullScreenOnce&) = delete;
    FullScreenOnce& operator=(const FullScreenOnce&) = delete;
    ~FullScreenOnce();

    // Gives `window` the size it was designed with, as each load of it does: fixed, and the size the
    // full-screen scaling starts from. A window already maximised and scaled keeps its size, so that a
    // load run again in full screen (the lists reloaded, say) leaves it filling the screen.
    void setDesignSize(QWidget& window, const QSize& size) const;
    void activated(QWidget& window, const DisplayState& display);
    // Full screen was switched off, or the window leaves the screen until it is loaded again: it takes
    // its design size, its place on the screen, place of controls, fonts and pictures again, and is
    // scaled anew when it is next activated in full screen. A hidden window stays hidden.
    void leave(QWidget& window);

    bool scaled() const { return scaled_; }
    // The factors (percent) the window's controls were scaled by: 100 while it keeps its design size.
    qint32 scaleX() const { return scaled_ ? scaleX_ : 100; }
    qint32 scaleY() const { return scaled_ ? scaleY_ : 100; }
    // Where a control that the window moves after loading goes, given its place at design size.
    QPoint place(const QPoint& design) const;
    QRect place(const QRect& design) const;

private:
    // A control as the window was designed, before any scaling.
    struct ControlDesign {
        QPointer<QWidget> control;
        QRect place;
        QFont font;
        QMargins margins;
        QString styleSheet;
        bool ownFont = false;
        bool ownStyle = false;
        QPixmap picture;
        // The size of a button's picture.
        QSize iconSize;
        bool background = false;
        // Created after the window was scaled: the window places it, in its own units.
        bool late = false;
        // What the scaling last gave the control, to tell the window's own changes from its own.
        QString scaledStyleSheet;
        qreal scaledFontSize = 0;
    };
    class Watcher;

    void rememberDesign(QWidget& window);
    void rememberScaled();
    ControlDesign* designOf(const QWidget& control);
    void lateControl(QWidget& control);
    void styleSheetSet(ControlDesign& design);
    void fontSet(ControlDesign& design);
    void resized(QWidget& window);
    // The window was given another size than the one it was scaled for: its controls are scaled anew
    // for it.
    void refit(QWidget& window);
    // Each control's font, style sheet, style, margins and picture as designed; places stay.
    enum class FontsBack { AsDesigned, AsOwn };
    void restoreLooks(FontsBack fonts);

    bool scaled_ = false;
    // Set while the scaling itself changes a control: the changes it makes are not the window's.
    bool rescaling_ = false;
    qint32 scaleX_ = 100;
    qint32 scaleY_ = 100;
    // The factor its texts took.
    qint32 textScale_ = 100;
    // The run's factors, which the window's own are fitted from.
    qint32 runScaleX_ = 100;
    qint32 runScaleY_ = 100;
    QSize designSize_;
    // Where the contents stood on the screen; where the frame stood when the window had none yet.
    QPoint designPlace_;
    bool placeIsFrame_ = false;
    QSize designMinimum_;
    QSize designMaximum_;
    QString designStyleSheet_;
    QFont designFont_;
    bool designOwnFont_ = false;
    QPointer<QObject> watcher_;
    std::vector<ControlDesign> design_;
};

// Where the window's contents go once it is maximised: the screen's work area less the window
// manager's frame.
QRect maximisedContents(const QWidget& window);

} // namespace quendel
