// The link editor window's learn mode and module links: the AUTOSELECT box, the line state, and the
// point identities that open the module editor and wait for it.
#include "links/ui/link_editor_window.h"

#include "bus/bus_link.h"
#include "bus/line_status.h"
#include "common/navigator.h"
#include "common/state/program_state.h"
#include "common/ui/picture_button.h"
#include "links/learn_mode.h"
#include "texts/interface_texts.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

namespace quendel {

void Form9::buildLearnMode() {
    LearnModeHooks hooks;
    hooks.mayChangeCommandPoint = [this] {
        const bool may = editor_.mayDropPendingLink();
        render();
        return may;
    };
    hooks.untick = [this] {
        check3_->setChecked(false);
        services_.editor.state.bus.AUTOSELEZIONE = QStringLiteral("N0");
    };
    hooks.showCommandPoint = [this](const QString& identity, const QString& caption) {
        editor_.showCommandPoint(identity, caption);
        render();
    };
    hooks.openKnownModule = [this] { Label26_Click(1000); };
    hooks.openNewModule = [this] { openNewModuleFromLearnMode(); };
    hooks.reloadCommands = [this] {
        editor_.reloadCommandList();
        render();
    };
    hooks.chooseCommand = [this](const QString& name) {
        const bool found = editor_.chooseCommandByName(name);
        if (found) {
            editor_.setCODICE_COMANDO(services_.editor.state.modules.CODICE_TROVATO);
        }
        render();
        return found;
    };
    learnMode_ = new LearnMode(services_.editor.state, services_.editor.database, services_.busLink, std::move(hooks),
                               this);
}

void Form9::refreshLineStatus() {
    const BusState& bus = services_.editor.state.bus;
    const InterfaceTexts& texts = services_.editor.texts;
    label25_->setText(bus.onLine() ? onLineStatus(texts, bus.PORTA_COM) : offLineStatus(texts));
    // Off line no button can be learned: a ticked box goes out with the line.
    if (!bus.onLine() && check3_->isChecked()) {
        check3_->setChecked(false);
        learnMode_->disarm();
    }
}

void Form9::Check3_Click() {
    const ProgramState& state = services_.editor.state;
    if (check3_->isChecked() && state.bus.PORTA_COM == 0) {
        services_.editor.navigator.showConnectionDialog();
    }
    // The learn mode is armed only once the line is there, so that the first frame after the tick,
    // and no earlier one, is taken for the pressed button.
    if (check3_->isChecked() && state.bus.PORTA_COM != 0) {
        learnMode_->arm();
    } else {
        check3_->setChecked(false);
        learnMode_->disarm();
    }
    refreshLineStatus();
}

void Form9::Label26_Click(int index) {
    ProgramState& state = services_.editor.state;
    if (index != 1000 && label26_[static_cast<std::size_t>(index)]->text().isEmpty()) {
        return;
    }
    // The module editor's way back reloads the lists: a link not yet stored would be lost.
    if (!editor_.mayDropPendingLink()) {
        render();
        return;
    }
    const LinkEditor::ModuleEditorChoice choice =
        editor_.preparePointModule(index == 1);
    if (choice == LinkEditor::ModuleEditorChoice::None) {
        return;
    }
    const QPointer<Form9> self(this);
    openModuleEditor(choice);
    if (self) {
        check3_->setChecked(false);
        state.bus.AUTOSELEZIONE = QStringLiteral("N0");
    }
}

void Form9::openModuleEditor(LinkEditor::ModuleEditorChoice choice) {
    if (choice == LinkEditor::ModuleEditorChoice::SerialOutputEditor) {
        services_.editor.navigator.showSerialOutputEditor();
    } else {
        hide();
        services_.editor.navigator.showModuleEditor();
    }
    waitForModuleEditor();
}

void Form9::waitForModuleEditor() {
    // The module editor sets ATTESA_CHIUSURA_EDITOR to "NO" when it closes; its way back shows this
    // window again and reloads the lists.
    const ModuleEditorState& editor = services_.editor.state.moduleEditor;
    while (editor.ATTESA_CHIUSURA_EDITOR == u"SI") {
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void Form9::openNewModuleFromLearnMode() {
    openModuleEditor(editor_.prepareNewModuleFromLearnMode());
}

} // namespace quendel
