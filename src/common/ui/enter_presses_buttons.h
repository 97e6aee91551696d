#pragma once

#include <QObject>

namespace quendel {

// Makes Enter press the focused push button in every window, as Space does. The toolkit lets Enter
// press a push button only inside a dialog, and there only a button that may become the dialog's
// default one: in a plain window Enter on a button does nothing, and in a dialog whose buttons may
// not become its default it does nothing either, or presses the default button rather than the one
// the focus frame shows. Picture buttons take Enter themselves (common/ui/picture_button.h). One
// object serves every window of the program for as long as it lives.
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
