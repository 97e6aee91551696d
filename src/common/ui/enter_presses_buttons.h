#pragma once

#include <QObject>

namespace quendel {

// Makes Enter press the focused button in every window, as Space does: a push button is pressed, a
// tick box ticked or cleared, a choice chosen. The toolkit lets Enter press a push button only inside
// a dialog, and there only a button that may become the dialog's default one: in a plain window Enter
// on a button does nothing, and in a dialog whose buttons may not become its default it does nothing
// either, or presses the default button rather than the one the focus frame shows. A tick box or a
// choice takes no Enter of its own anywhere. Each of them, told a character typed on it, says that
// it is used with a click, Space or Enter (see tellPressedNotTyped()). Picture buttons take Enter
// themselves (common/ui/picture_button.h). One object serves every window of the program for as
// long as it lives.
class EnterPressesButtons final : public QObject {
public:
    EnterPressesButtons();
    ~EnterPressesButtons() override;

    EnterPressesButtons(const EnterPressesButtons&) = delete;
    EnterPressesButtons& operator=(const EnterPressesButtons&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quendel
