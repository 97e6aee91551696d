/*
 * Sets the editor up around its services and resets it for a new opening: load raises the module
 * editor's link-editor flag, empties the group, the chosen points and their keys, and starts from
 * a fresh view with the opening instructions. Interface texts are looked up by their entry number.
 */
#include "links/link_editor.h"

#include "common/state/program_state.h"
#include "texts/interface_texts.h"

namespace quendel {

LinkEditor::LinkEditor(LinkEditorServices services) : s_(services) {}

QString LinkEditor::text(int entry) const {
    return s_.texts.text(entry);
}

void LinkEditor::load() {
    s_.state.moduleEditor.EDITOR_COLLEGAMENTI_APERTO = QStringLiteral("SI");
    STATO_GRUPPO = QStringLiteral("VUOTO");
    STRINGA_GRUPPO.clear();
    TESTO_UTILIZZATORE_.clear();
    TESTO_COMANDO_.clear();
    userKey_ = 0;
    commandKey_ = 0;
    s_.state.pendingLink.FAMIGLIA_MODI = QStringLiteral("0");
    view_ = View{};
    // The message list is hidden only after the view is reset, so the user-side heading it sets is
    // not wiped by the reset.
    showMessageList(false);
    view_.instructions = text(208);
}

void LinkEditor::showInstructions(int entry) {
    view_.instructions = text(entry);
}

} // namespace quendel
