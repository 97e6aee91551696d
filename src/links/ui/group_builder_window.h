#pragma once

#include "common/ui/full_screen.h"
#include "links/group_builder.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quendel {

class DialogService;
class InterfaceTexts;
class LinkEditor;
class PictureButton;
struct DisplayState;

// The group builder Form17, modeless beside the link editor: the kind of user point, then its points
// as ticking boxes, paged twenty at a time. CONFERMA makes the ticks the link editor's group, usable
// in the user list (or drops the group when nothing is ticked); the window left any other way leaves
// the link editor's group as it was.
class Form17 final : public QWidget {
    Q_OBJECT

public:
    Form17(LinkEditor& editor, DialogService& dialogs, const InterfaceTexts& texts, const DisplayState& display,
           QWidget* parent = nullptr);

    // Shown for MODO_GRUPPO: "ON_OFF" starts with the choice of kind, "MODIFICA" shows the group again
    // (as it was hidden, or listed anew for the kind kept, its boxes ticked as the group holds them,
    // when the window had been closed).
    void showFor(const QString& MODO_GRUPPO);
    // Unloads the window with its boxes.
    void Chiudi();

    const GroupBuilder& builder() const { return builder_; }

signals:
    // The group or its list changed (listing the points gives up the user point chosen in the link
    // editor): the link editor shows itself again.
    void groupChanged();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chooseKind(int kind);
    void MOSTRA_ELENCO_GRUPPO();
    void showPage();
    void boxClicked(int index, bool ticked);
    void confirm();
    void clearAll();

    LinkEditor& editor_;
    DialogService& dialogs_;
    const InterfaceTexts& texts_;
    const DisplayState& display_;
    FullScreenOnce fullScreen_;
    GroupBuilder builder_;
    bool listed_ = false;

    QFrame* frame4_ = nullptr;
    std::array<QRadioButton*, 9> option1_{};
    QFrame* frame2_ = nullptr;
    QLabel* label3_ = nullptr;
    QList<QCheckBox*> check1_;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QLabel* label4_ = nullptr;
    QFrame* frame3_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    PictureButton* label1_ = nullptr;
    PictureButton* label29_ = nullptr;
};

} // namespace quendel
