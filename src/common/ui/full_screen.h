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
// scales its controls once per load, the first time it is activated. A window larger than the one
// the run's factors were taken from is scaled less, so that it still fits the screen's work area;
// controls that covered the whole window (its background) cover the whole maximised window.
class FullScreenOnce {
public:
    void activated(QWidget& window, const DisplayState& display);
    // Full screen was switched off: the window takes its design size, place of controls, fonts and
    // pictures again, and is scaled anew should full screen be chosen once more.
    void leave(QWidget& window);

    bool scaled() const { return scaled_; }
    // The factors (percent) the window's controls were scaled by: 100 while it keeps its design size.
    qint32 scaleX() const { return scaled_ ? scaleX_ : 100; }
    qint32 scaleY() const { return scaled_ ? scaleY_ : 100; }
    // Where a control that the window moves after loading goes, given its place at design size.
    QPoint place(const QPoint& design) const;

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
        bool background = false;
    };

    void rememberDesign(QWidget& window);

    bool scaled_ = false;
    qint32 scaleX_ = 100;
    qint32 scaleY_ = 100;
    QSize designSize_;
    QSize designMinimum_;
    QSize designMaximum_;
    QString designStyleSheet_;
    std::vector<ControlDesign> design_;
};

// Where the window's contents go once it is maximised: the screen's work area less the window
// manager's frame.
QRect maximisedContents(const QWidget& window);

} // namespace quendel
