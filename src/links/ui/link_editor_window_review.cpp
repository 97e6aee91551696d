// The link editor window's stored-link review: the panel a double-click on a stored link (or Enter on
// its line) opens, with the link's description and the buttons that delete it or close the panel.
#include "links/ui/link_editor_window.h"

#include "common/state/program_state.h"
#include "common/ui/picture_button.h"
#include "common/ui/window_style.h"
#include "links/ui/link_editor_window_kit.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace quendel {

using namespace link_window;

void Form9::buildManagement() {
    frame6_ = newFrame(this, QStringLiteral("Frame6"), panelPlace);
    frame6_->hide();
    label23_ = newLabel(frame6_, QStringLiteral("Label23"), QRect(10, 6, 200, 20), 10, true);
    text10_ = newBox(frame6_, QStringLiteral("Text10"), QRect(220, 4, 90, 22));
    text10_->setReadOnly(true);
    // The ID box is black; its number shows, in yellow, to the service technician only.
    const bool service = services_.editor.state.serviceMode.MODO_ASSISTENZA == u"SI";
    text10_->setStyleSheet(
        QStringLiteral("QLineEdit { background: #000000; color: %1; border: 1px solid #4f9fe0; }")
            .arg(service ? QStringLiteral("#ffff00") : QStringLiteral("#000000")));
    label21_ = newLabel(frame6_, QStringLiteral("Label21"), QRect(10, 32, 420, 240), 9);
    label21_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QFont mono = label21_->font();
    mono.setFamily(QStringLiteral("Monospace"));
    label21_->setFont(mono);
    label24_[0] = newTextButton(frame6_, controlArrayName("Label24", 0), QStringLiteral("Elimina"),
                                QRect(440, 40, 120, 34), 11);
    label24_[1] = newTextButton(frame6_, controlArrayName("Label24", 1), QStringLiteral("Chiudi"),
                                QRect(440, 84, 120, 34), 11);
    connect(label24_[0], &PictureButton::clicked, this, [this] {
        act([this] {
            editor_.deleteShownLink();
            frame5_->hide();
        });
    });
    connect(label24_[1], &PictureButton::clicked, this, &Form9::closeReview);
    // Hover help of the panel: what the panel is for, and what each of its buttons does.
    for (std::size_t i = 0; i < 2; ++i) {
        connect(label24_[i], &PictureButton::pointerMoved, this, [this, i] {
            if (static_cast<int>(i) == ULTIMA_ETICHETTA_EVIDENZIATA) {
                return;
            }
            ULTIMA_ETICHETTA_EVIDENZIATA = static_cast<int>(i);
            editor_.showInstructions(i == 0 ? 310 : 311);
            showHelpText(editor_.view().instructions);
        });
    }
    // The panel itself, and the stored link's description, say what can be done here.
    for (QWidget* area : std::initializer_list<QWidget*>{frame6_, label21_}) {
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
}

bool Form9::reviewFocusedLink(QListWidget& list, const QKeyEvent& key) {
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const int row = list.currentRow();
    if (!enter || row < 0 || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    // The same review the double-click opens.
    act([&] {
        if (&list == listaComandanti_) {
            editor_.doubleClickUserLinkLine(row);
        } else {
            editor_.doubleClickCommandLinkLine(row);
        }
    });
    return true;
}

void Form9::closeReview() {
    editor_.closeShownLink();
    render();
}

void Form9::renderReview() {
    const LinkEditor::View& v = editor_.view();
    label21_->setText(v.linkDescription);
    label23_->setText(v.shownLinkId != 0 ? QString::number(v.shownLinkId) : QString());
    text10_->setText(v.shownLinkId != 0 ? QString::number(v.shownLinkId) : QString());
}

} // namespace quendel
