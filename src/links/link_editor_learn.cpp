/*
 * Serves the learn mode and the point identities under the two lists. Label26 shows a caption or
 * the identity itself, while the identity is always kept apart, so preparePointModule can take the
 * module code and the point digit from it and fill the shared module state before an editor opens.
 * chooseCommandByName finds a command entry by its text and chooses it as a click does.
 * prepareNewModuleFromLearnMode enters the module type the learn mode already left in the state.
 */
#include "links/link_editor.h"

#include "common/state/program_state.h"
#include "store/module_lookups.h"

namespace quendel {

namespace {

// Type "1E", in either case, opens the serial output editor; every other type opens the module
// editor.
LinkEditor::ModuleEditorChoice editorForType(const QString& type) {
    return type.compare(QStringLiteral("1E"), Qt::CaseInsensitive) == 0
               ? LinkEditor::ModuleEditorChoice::SerialOutputEditor
               : LinkEditor::ModuleEditorChoice::ModuleEditor;
}

} // namespace

void LinkEditor::countModules() {
    ModuleLookups(s_.database, s_.state).ELENCO_MODULI(s_.texts);
}

bool LinkEditor::chooseCommandByName(const QString& name) {
    // The question comes before the search, so a kept link leaves the command list exactly as it
    // was.
    if (!mayDropPendingLink()) {
        return false; // the link waiting to be stored keeps its command point
    }
    for (int i = 0; i < view_.commandEntries.size(); ++i) {
        if (view_.commandEntries.at(i).text == name) {
            chooseCommand(i);
            return true;
        }
    }
    // When no entry matches, the command list is left with nothing highlighted.
    view_.commandIndex = -1;
    return false;
}

void LinkEditor::showPointIdentity(std::size_t side, const QString& identity, const QString& caption) {
    pointIdentity_[side] = identity;
    // An empty caption shows the bare identity.
    view_.pointIds[side] = caption.isEmpty() ? identity : caption;
}

void LinkEditor::showCommandPoint(const QString& identity, const QString& caption) {
    showPointIdentity(0, identity, caption);
}

LinkEditor::ModuleEditorChoice LinkEditor::preparePointModule(bool userSide) {
    ProgramState& state = s_.state;
    const QString& identity = pointIdentity_[userSide ? 1 : 0];
    const qsizetype slash = identity.indexOf(u'/');
    const QString code = slash < 0 ? identity : identity.left(slash);
    // Example: "ABCD1E/3" gives code "ABCD1E" and digit 3, highlighted as 11 on the user side;
    // with no slash the whole identity is the code and the digit is 0.
    const int digit = slash < 0 ? 0 : identity.mid(slash + 1, 1).toInt();
    state.moduleEditor.PUNTO_DA_EVIDENZIARE = userSide ? digit + 8 : digit;
    // The highlight is set even here: an empty identity on the user side still leaves 8.
    if (code.isEmpty()) {
        state.module.CODICE_MODULO = state.modules.CODICE_TROVATO;
        return ModuleEditorChoice::None;
    }
    state.module.CODICE_MODULO = code;
    // Characters 5 and 6 of the code give the module type: "ABCD1E" gives "1E".
    state.moduleEntry.TIPO_CODICE_MODULO = code.mid(4, 2);
    state.moduleEntry.TIPO_MODULO = code.mid(4, 2);
    state.moduleEditor.ATTESA_CHIUSURA_EDITOR = QStringLiteral("SI");
    return editorForType(state.moduleEntry.TIPO_MODULO);
}

LinkEditor::ModuleEditorChoice LinkEditor::prepareNewModuleFromLearnMode() {
    ProgramState& state = s_.state;
    state.module.ESITO_MODULO = QStringLiteral("NUOVO_MODULO");
    state.moduleEntry.TIPO_MODULO = state.moduleEntry.TIPO_CODICE_MODULO;
    state.moduleEntry.ESITO_AZIONE = QStringLiteral("SI");
    state.moduleEditor.ATTESA_CHIUSURA_EDITOR = QStringLiteral("SI");
    return editorForType(state.moduleEntry.TIPO_MODULO);
}

} // namespace quendel
