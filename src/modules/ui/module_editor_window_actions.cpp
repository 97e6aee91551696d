// The module editor window: the bar, the name boxes, the replacement and flag panels, closing.
#include "common/scaling.h"
#include "common/state/program_state.h"
#include "common/ui/focus_return.h"
#include "common/ui/greyed_control.h"
#include "common/ui/help_marker.h"
#include "common/ui/number_box.h"
#include "common/ui/picture_button.h"
#include "common/ui/viewing_only.h"
#include "common/ui/window_placement.h"
#include "modules/ui/editor_artwork.h"
#include "modules/ui/group_events_dialog.h"
#include "modules/ui/module_editor_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <array>
#include <utility>

namespace quendel {

namespace {

// Gives the keyboard to the control after (or before) the one that has it among those of `panel`
// that Tab stops at, going round the panel; to its first (or last) one when the keyboard is outside
// it.
void tabWithin(QWidget& panel, bool next) {
    QList<QWidget*> stops;
    QWidget* window = panel.window();
    for (QWidget* control = window->nextInFocusChain(); control != window; control = control->nextInFocusChain()) {
        if (panel.isAncestorOf(control) && control->isVisible() && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus)) {
            stops.append(control);
        }
    }
    if (stops.isEmpty()) {
        return;
    }
    const qsizetype at = stops.indexOf(window->focusWidget());
    const qsizetype count = stops.size();
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

} // namespace

void MODULI::hidePointPanels(bool hideBar) {
    frame1_->hide();
    frame2_->hide();
    frame6_->hide();
    if (hideBar) {
        frameBottoni_->hide();
    }
}

void MODULI::showPointPanels() {
    bool inputs = false;
    bool outputs = false;
    for (int k = 1; k <= 8; ++k) {
        inputs = inputs || editor_.inputShown(k);
        outputs = outputs || editor_.outputShown(k);
    }
    frame1_->setVisible(inputs);
    frame2_->setVisible(outputs);
    frame6_->setVisible(editor_.receiverChoiceShown());
    frameBottoni_->show();
}

void MODULI::Image1_Click(int index) {
    services_.state.moduleEntry.ESITO_AZIONE = QStringLiteral("SI");
    if (panelOpen_ || editor_.buttonUnavailable(index)) {
        return;
    }
    switch (index) {
    case ModuleEditor::Save:
        if (editor_.save()) {
            closeWindow();
            break;
        }
        refreshNameBoxes();
        if (editor_.cardToComplete() != 0) {
            completeCardCode();
        } else if (editor_.saveGoesThroughOptions()) {
            showOptionsPanel();
        }
        break;
    case ModuleEditor::Delete:
        if (editor_.remove()) {
            closeWindow();
        }
        break;
    case ModuleEditor::Replace:
        openReplacement();
        break;
    case ModuleEditor::GroupEvents:
        APRI_ASSOCIAZIONI();
        break;
    case ModuleEditor::Options:
        openOptions();
        break;
    case ModuleEditor::Flags:
        openFlags();
        break;
    case ModuleEditor::Exit:
        if (editor_.exitConfirmed()) {
            closeWindow();
        }
        break;
    default:
        break;
    }
}

void MODULI::lightButton(int lit) {
    const QSize size = bottone_[1]->size().isEmpty() ? QSize(164, 36) : bottone_[1]->size();
    for (int k = 1; k <= 8; ++k) {
        EditorButtonLook look = EditorButtonLook::Normal;
        if (editor_.buttonUnavailable(k) || replacing_) {
            look = EditorButtonLook::Unavailable;
        } else if (k == lit) {
            look = EditorButtonLook::Highlighted;
        }
        bottone_[k]->setPixmap(editorButtonPicture(look, size));
        // An entry drawn unavailable (deleting or replacing a module not yet saved, every entry while
        // the replacement panel is open) is greyed out.
        setGreyed(*image1_[k], look == EditorButtonLook::Unavailable);
        // A lit caption (options or group events in use) is light blue on the dark button; on the
        // light button under the pointer every caption is dark, so it stays readable.
        const bool featureLit = (k == ModuleEditor::Options && editor_.optionsLit()) ||
                                (k == ModuleEditor::GroupEvents && editor_.groupEventsLit());
        const QString colour = look == EditorButtonLook::Highlighted ? QStringLiteral("101418")
                               : featureLit                          ? QStringLiteral("34c6f8")
                                                                     : QStringLiteral("e8eef7");
        label2_[k]->setStyleSheet(QStringLiteral("color: #%1; background: transparent;").arg(colour));
    }
}

void MODULI::Image1_MouseMove(int index) {
    if (panelOpen_) {
        return;
    }
    lightButton(index);
    if (services_.state.interface.AIUTO_ATTIVO == 0) {
        return;
    }
    frame4_->setVisible(!frame5_->isVisible());
    const QString help = editor_.buttonHelp(index);
    if (!help.isEmpty()) {
        label10_->setText(help);
    }
}

void MODULI::toggleHelp() {
    qint32& help = services_.state.interface.AIUTO_ATTIVO;
    help = help == 0 ? 1 : 0;
    helpMarker_->showHelpOn(help != 0);
    frame4_->setVisible(help != 0);
}

void MODULI::pointerOffButtons() {
    if (!panelOpen_) {
        lightButton(-1);
    }
}

bool MODULI::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frameBottoni_ && event->type() == QEvent::MouseMove) {
        pointerOffButtons();
        return false;
    }
    if (watched == slider1_ && event->type() == QEvent::KeyPress) {
        return sliderKeyPressed(*static_cast<QKeyEvent*>(event));
    }
    for (int k = 1; k <= ModuleEditor::inputCount; ++k) {
        if (watched == text9_[k] && event->type() == QEvent::KeyPress) {
            return cardBoxKeyPressed(k, *static_cast<QKeyEvent*>(event));
        }
        if (watched != text2_[k]) {
            continue;
        }
        if (event->type() == QEvent::FocusIn) {
            editor_.nameFocused(text2_[k]->text());
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            editor_.inputTest(k);
            refreshNameBoxes();
        }
        return false;
    }
    for (int box = 1; box <= ModuleEditor::outputBoxCount; ++box) {
        if (watched != text1_[box]) {
            continue;
        }
        if (event->type() == QEvent::FocusIn) {
            editor_.nameFocused(text1_[box]->text());
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            editor_.outputTest(box);
            refreshNameBoxes();
        }
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void MODULI::inputNameEdited(int k, const QString& text) {
    const QString shown = editor_.inputNameEdited(k, text);
    if (shown != text2_[k]->text()) {
        const QSignalBlocker quiet(text2_[k]);
        text2_[k]->setText(shown);
    }
    styleNameBox(*text2_[k], editor_.input(k));
}

void MODULI::outputNameEdited(int k, const QString& text) {
    const QString shown = editor_.outputNameEdited(k, text);
    if (shown != text1_[k]->text()) {
        const QSignalBlocker quiet(text1_[k]);
        text1_[k]->setText(shown);
    }
    styleNameBox(*text1_[k], editor_.output(k));
    if (k <= 8) {
        showOutputPicture(k);
    }
}

// The person carries on typing the code where it stopped.
void MODULI::completeCardCode() {
    carryOnTypingIn(*text9_[editor_.cardToComplete()]);
}

void MODULI::openReplacement() {
    hidePointPanels(false);
    frame4_->hide();
    frame5_->show();
    frame5_->raise();
    text3_->clear();
    text3_->setFocus();
    panelOpen_ = true;
    // The bar stays in view but does nothing until the panel closes: it is greyed, so that Tab passes
    // it by and a click on it is seen to do nothing.
    replacing_ = true;
    lightButton(0);
}

void MODULI::closeReplacement() {
    // The bar takes clicks and keys again before the panel goes, so that the keyboard can go back to
    // the entry that opened it: there from wherever it was (a click may have taken it out of the
    // panel, to the module's name say, where the next key would change the name).
    replacing_ = false;
    lightButton(0);
    frame5_->hide();
    showPointPanels();
    panelOpen_ = false;
    image1_[ModuleEditor::Replace]->setFocus(Qt::OtherFocusReason);
}

bool MODULI::focusNextPrevChild(bool next) {
    // While the replacement panel is open Tab and Shift+Tab go round its own controls: the rest of
    // the window waits for the panel to close.
    if (frame5_->isVisible()) {
        tabWithin(*frame5_, next);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void MODULI::Text3_Enter() {
    if (text3_->text().size() >= text3_->maxLength()) {
        Text3_Change(text3_->text());
    }
}

void MODULI::Text3_Change(const QString& text) {
    switch (editor_.replacementTyped(text)) {
    case ModuleEditor::Replacement::Incomplete:
    case ModuleEditor::Replacement::AlreadyInProject:
    case ModuleEditor::Replacement::NotStored:
    case ModuleEditor::Replacement::Kept:
        // The code stays as typed: Enter in the box tries it again (a store the project refused,
        // once it takes it; a replacement the person held back to keep what was typed).
        break;
    case ModuleEditor::Replacement::Refused:
        text3_->clear();
        break;
    case ModuleEditor::Replacement::Done:
        frame5_->hide();
        closeWindow();
        break;
    }
}

void MODULI::openFlags() {
    editor_.openFlagPanel();
    frame3_->show();
    frame3_->raise();
    // The panel takes the keyboard, on the first flag's name, before the bar goes, so that it can
    // give it back to FLAG.
    focusFirstStopIn(*frame3_);
    hidePointPanels();
    panelOpen_ = true;
}

void MODULI::closeFlags() {
    // The bar comes back before the panel goes, so that the keyboard goes back where it came from.
    showPointPanels();
    frame3_->hide();
    panelOpen_ = false;
}

void MODULI::leaveFlags() {
    editor_.leaveFlagPanel();
    for (int box = ModuleEditor::inputCount + 1; box <= ModuleEditor::outputBoxCount; ++box) {
        text1_[box]->setText(editor_.output(box).text);
    }
    refreshNameBoxes();
    closeFlags();
}

void MODULI::APRI_ASSOCIAZIONI() {
    // The dialog labels the outputs with the names in the boxes, saved or not.
    GroupEventsSession::OutputNames names;
    for (int k = 1; k <= GroupEventsSession::outputCount; ++k) {
        names.at(static_cast<std::size_t>(k - 1)) = editor_.output(k).text;
    }
    hidePointPanels();
    ASSOCIA dialog(services_.state.module.TABELLA_PUNTI_MODULO, services_.state.moduleEntry.TIPO_MODULO, names, this);
    dialog.followFullScreen(services_.state.display);
    if (editor_.viewingOnly()) {
        showForViewingOnly(dialog, editor_.viewingOnlyReason(), {});
    }
    placeOver(dialog, *this);
    dialog.exec();
    showPointPanels();
    // The bar was hidden with the keyboard on "ASSOCIAZIONI", which the toolkit handed on to the
    // module's name: the keyboard goes back to the entry that opened the dialog, so that nothing
    // typed next changes a box the person never went to.
    image1_[ModuleEditor::GroupEvents]->setFocus(Qt::OtherFocusReason);
}

QRect MODULI::placed(const QRect& design) const {
    if (!scaled_) {
        return design;
    }
    const DisplayState& display = services_.state.display;
    const ControlGeometry scaled =
        scaleControl({design.x(), design.y(), design.width(), design.height(), 0}, display.SCALA_X, display.SCALA_Y);
    return {scaled.left, scaled.top, scaled.width, scaled.height};
}

void MODULI::placeAt(QWidget& control, const QRect& design) const {
    // Lists grow with the window like the boxes beside them.
    control.setGeometry(placed(design));
}

void MODULI::closeWindow() {
    if (closing_) {
        return;
    }
    closing_ = true;
    editor_.close();
    close();
}

void MODULI::closeEvent(QCloseEvent* event) {
    // The window manager's close button leaves without saving, as the bar's exit does.
    if (!closing_ && !editor_.refused() && !editor_.exitConfirmed()) {
        event->ignore();
        return;
    }
    if (!closing_) {
        closing_ = true;
        editor_.close();
    }
    event->accept();
}

bool MODULI::leaveOpenPanel() {
    using Leave = void (MODULI::*)();
    const std::array<std::pair<QFrame*, Leave>, 4> panels{{
        {frame12_, &MODULI::leaveOutputOptions},
        {frame7_, &MODULI::leaveOptionsPanel},
        {frame3_, &MODULI::leaveFlags},
        {frame5_, &MODULI::closeReplacement},
    }};
    for (const auto& [panel, leave] : panels) {
        if (panel->isVisible()) {
            (this->*leave)();
            return true;
        }
    }
    return false;
}

void MODULI::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && leaveOpenPanel()) {
        return;
    }
    QWidget::keyPressEvent(event);
}

void MODULI::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        editor_.activated();
        fullScreen_.activated(*this, services_.state.display);
        if (services_.state.display.SCHERMO_INTERO && !scaled_) {
            scaled_ = true;
            // The bar's pictures are drawn again at the scaled size of their buttons.
            lightButton(-1);
        }
    }
    QWidget::changeEvent(event);
}

} // namespace quendel
