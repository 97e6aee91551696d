#pragma once

#include <QString>

#include <functional>

class QMessageBox;

namespace quendel::test {

// Acts on the next message box as soon as it is up, before the window system has brought it to the
// front.
void onceMessageBoxShown(const std::function<void(QMessageBox&)>& act);

// A person who goes on typing as a question comes up under the keys: the underlined letter of each of
// the next box's buttons, plain and shifted, and the letters of `typedOn`, are already on their way
// to the box as it appears, and typed at it again a moment later. Should the box still be asking
// after that, `stillAsking` is set and Escape closes it.
void typeOnAsAQuestionComesUp(bool& stillAsking, const QString& typedOn = {});

} // namespace quendel::test
