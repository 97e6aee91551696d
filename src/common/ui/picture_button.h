#pragma once

#include <QLabel>

namespace quendel {

// A borderless picture or area that reacts like the original picture controls: a click, and the
// pointer moving over it. A disabled one ignores clicks but still reports the pointer. It also says
// when the pointer leaves it, wherever to (a panel, another window, off the window), so that a window
// that lights it under the pointer can put it out again.
//
// One that acts as a button (something listens to its clicks) is also a button for the keyboard, as the
// toolkit's own buttons are: Tab or a click gives it the keyboard, the program's focus frame shows that
// it has it (common/ui/focus_frame.h), and Space or Enter presses it. A character typed on it that
// nothing else takes is told in a tip at it: it is pressed, not typed into.
class PictureButton final : public QLabel {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    // `caption`, the words that name this picture beside or under it, acts as the picture: a click on
    // it is a click on the picture (and gives it the keyboard), and the pointer over it is over the
    // picture.
    void addCaption(QWidget& caption);

signals:
    void clicked();
    void doubleClicked();
    void pointerMoved();
    void pointerLeft();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void released(const QMouseEvent& event, const QWidget& where);
};

// A caption that reacts to a click ("CHIUDE", "OK", a menu word): `text` centred in `place` of
// `parent`, bold at `pointSize` points, in the text-button look of the window style.
PictureButton* newTextButton(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                             int pointSize);

// Whether the pointer is over `control`, which is in sight.
bool isUnderPointer(const QWidget& control);

// The object name of element `index` of a control array: "Image4_0" for Image4(0).
QString controlArrayName(const char* control, int index);

} // namespace quendel
