#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace quendel {

class FocusFrameOverlay;

// Shows where the keyboard acts, in every window of the program and always in the same way: while
// a control that Tab can reach has the focus, a frame is drawn just outside it, over the window: a
// dark line under a bright dashed one, seen on light and dark controls and backgrounds alike. The
// controls keep their own looks; nothing is drawn for controls inside a drop-down list.
// One frame follows the focus for as long as it lives.
class FocusFrame final : public QObject {
public:
    FocusFrame();
    ~FocusFrame() override;

    FocusFrame(const FocusFrame&) = delete;
    FocusFrame& operator=(const FocusFrame&) = delete;

    // How far outside the control the frame lies, and how wide it is.
    static constexpr int margin = 3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    QPointer<QWidget> focused_;
    QPointer<FocusFrameOverlay> overlay_;
    bool placing_ = false;
};

} // namespace quendel
