#pragma once

#include <QComboBox>

namespace quendel {

// The message list of the display-module editor: a drop-down list that says when it is about to
// open, so that the message being edited is stored and the list relabelled before the user sees it,
// and when it has closed again.
class MessageList final : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override {
        emit aboutToOpen();
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        emit closed();
    }

signals:
    void aboutToOpen();
    void closed();
};

} // namespace quendel
