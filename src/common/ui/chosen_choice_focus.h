#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace quendel {

// In every window, the keyboard that comes to a group of exclusive choices (radio buttons) comes to
// the one chosen, not to the first of the group: there, Space changes nothing, as it would change the
// choice on another one. It holds when a window or a panel gives the keyboard to its first control,
// and when Tab comes into the group from outside; the arrow keys and the mouse still move between
// the choices, and Tab from one of them to its neighbour is left alone. One object serves every
// window of the program for as long as it lives.
class ChosenChoiceFocus final : public QObject {
public:
    ChosenChoiceFocus();
    ~ChosenChoiceFocus() override;

    ChosenChoiceFocus(const ChosenChoiceFocus&) = delete;
    ChosenChoiceFocus& operator=(const ChosenChoiceFocus&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The control that had the keyboard before the one that has it now.
    QPointer<QWidget> previous_;
    QPointer<QWidget> current_;
};

} // namespace quendel
