/*
 * Shows, opens and deletes stored links from the two link lists of the editor.
 * MOSTRA_LINK_SELEZIONATO loads one link by ID through LinkReader into the program state and opens
 * the management panel; double-clicking a link line does this and drops the choice in the other
 * point list, while a single click finds the other end of the link in the other point list and
 * chooses it. deleteShownLink and closeShownLink act on the link remembered in view_.shownLinkId.
 */
#include "links/link_editor.h"

#include "common/dialog_service.h"
#include "common/state/program_state.h"
#include "common/state/state_draft.h"
#include "store/database_guard.h"
#include "store/link_reader.h"
#include "store/reference_value_link.h"
#include "texts/interface_texts.h"

namespace quendel {

void LinkEditor::MOSTRA_LINK_SELEZIONATO(qint64 id) {
    clearModes();
    view_.modeSentence.clear();
    view_.managementShown = true;
    view_.pending = false;
    view_.timesShown = false;
    view_.blinkShown = false;
    // Cleared first so the description shown comes only from this lookup.
    s_.state.link.DESCRIZIONE_LINK.clear();
    LinkReader(s_.database, s_.state).CERCA_LINK_PER_ID(id);
    view_.linkDescription = s_.state.link.DESCRIZIONE_LINK;
    view_.shownLinkId = id;
    view_.instructions = text(309);
}

void LinkEditor::doubleClickUserLinkLine(int row) {
    if (row < 0 || row >= view_.userLinks.size() || !mayDropPendingLink()) {
        return;
    }
    MOSTRA_LINK_SELEZIONATO(view_.userLinks.at(row).id);
    // The shown link replaces the command choice; the user choice that listed it stays.
    dropCommandChoice();
}

void LinkEditor::doubleClickCommandLinkLine(int row) {
    if (row < 0 || row >= view_.commandLinks.size() || !mayDropPendingLink()) {
        return;
    }
    MOSTRA_LINK_SELEZIONATO(view_.commandLinks.at(row).id);
    dropUserChoice();
}

void LinkEditor::clickUserLinkLine(int row) {
    if (row < 0 || row >= view_.userLinks.size() || !mayDropPendingLink()) {
        return;
    }
    // A command entry is found by its text alone; blank entries never match, and no match drops
    // the command choice.
    const QString wanted = view_.userLinks.at(row).text;
    for (int i = 0; i < view_.commandEntries.size(); ++i) {
        const QString& entry = view_.commandEntries.at(i).text;
        if (!entry.trimmed().isEmpty() && entry == wanted) {
            chooseCommand(i);
            return;
        }
    }
    dropCommandChoice();
}

void LinkEditor::clickCommandLinkLine(int row) {
    if (row < 0 || row >= view_.commandLinks.size() || !mayDropPendingLink()) {
        return;
    }
    const QString wanted = view_.commandLinks.at(row).text;
    // Here entries are compared by text without skipping blank ones; no match drops the user
    // choice.
    for (int i = 0; i < view_.userEntries.size(); ++i) {
        if (view_.userEntries.at(i).text == wanted) {
            chooseUser(i);
            return;
        }
    }
    dropUserChoice();
}

void LinkEditor::deleteShownLink() {
    // A read-only project refuses the delete before any question.
    if (refusingReadOnlyEdit(s_.dialogs, s_.texts, s_.database)) {
        return;
    }
    if (s_.dialogs.message(text(305), QString(), DialogService::Buttons::YesNo) == DialogService::Answer::Yes) {
        // A delete the project refuses is told, and leaves the link shown and the state as they were.
        // The link goes whole: a reference-value link with the row of its source, whose bridge
        // channel is free again.
        QList<int> freedChannels;
        const bool deleted = showingSaveErrors(s_.dialogs, s_.texts, s_.database, [&] {
            changingStateOnSuccess(s_.state, [&](ProgramState& state) {
                // ID_LINK is set only inside the change that is kept on success.
                state.link.ID_LINK = view_.shownLinkId;
                freedChannels = deleteWholeLink(s_.database, view_.shownLinkId);
            });
        });
        if (!deleted) {
            return;
        }
        view_.commandLinks.clear();
        view_.userLinks.clear();
        TIPO_COMANDO_.clear();
        view_.managementShown = false;
        // Freed bridge channels change more than the links, so every list is rebuilt; otherwise
        // only the link-dependent part.
        reload(freedChannels.isEmpty() ? Reload::LinkDependent : Reload::Everything);
        return;
    }
    // Answering No also closes the management panel and refreshes the link-dependent list.
    view_.managementShown = false;
    reload(Reload::LinkDependent);
}

void LinkEditor::closeShownLink() {
    view_.managementShown = false;
    // Text 208 is the one textForWhatTheLinkNeeds gives with neither point chosen.
    view_.instructions = text(208);
}

} // namespace quendel
