/*
 * Performs the module editor's type-dependent actions: SMISTA_AZIONE_GRAFICA finds the catalogue
 * entry of TIPO_MODULO and passes the word to one step, which works on the shared point table in
 * ProgramState and on the view. A badge reader's card lists go through `dati_aggiuntivi` of rows 1
 * to 8, decoded when the input options are shown and encoded back when the parameters are written.
 */
#include "modules/catalogue_dispatch.h"

#include "common/dialog_service.h"
#include "common/state/program_state.h"
#include "modules/badge_cards.h"
#include "modules/module_editor_view.h"
#include "modules/module_type_catalogue.h"
#include "modules/new_module_rows.h"
#include "texts/interface_texts.h"

namespace quendel {

namespace {

// Outputs 1 to 8 are read at table rows 9 to 16, flags 1 to 16 at rows 17 to 32.
constexpr int inputLists = 8;
constexpr int outputCount = 8;
constexpr int flagCount = 16;

QString rowValue(const PointTable& table, int row, const QStringList PointTable::*column) {
    // Gives "" for a row past NUMERO_RIGHE_MODULO or one that rowsAvailable does not reach, so a
    // short table shows blanks: flag 16 on a 20-row table reads row 32 and gets "".
    return row <= table.NUMERO_RIGHE_MODULO && table.rowsAvailable(row) >= row ? (table.*column).at(row) : QString();
}

} // namespace

void prepareNewModule(ProgramState& state, const ModuleTypeEntry& entry) {
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    table.NUMERO_RIGHE_MODULO = 0;
    if (entry.inputKind.isEmpty()) {
        return;
    }
    QString letter = entry.inputKind;
    PREPARA_INGRESSI_MODULO(state, QStringLiteral("INPUT"), letter);
    if (!entry.outputWord.isEmpty()) {
        PREPARA_USCITE_MODULO(state, entry.outputWord);
    }
}

void ModuleTypeDispatch::SMISTA_AZIONE_GRAFICA(const QString& word, ModuleEditorView& view) {
    const ModuleTypeEntry* entry = findModuleType(state_.moduleEntry.TIPO_MODULO);
    if (entry == nullptr) {
        dialogs_.message(texts_.text(unsupportedTypeText), texts_.text(unsupportedTypeTitle));
        state_.moduleEntry.TIPO_NON_SUPPORTATO = QStringLiteral("SI");
        return;
    }
    if (word == actionPrepare) {
        prepareNewModule(state_, *entry);
    } else if (word == actionLayout) {
        view.showLayout(editorLayout(entry->code, state_.module.CODICE_MODULO));
    } else if (word == actionInputKinds) {
        showInputKinds(*entry, view);
    } else if (word == actionOutputNames) {
        showOutputs(*entry, view);
    } else if (word == actionReadParameters) {
        // The parameters are read for the kind shown in input 1's list.
        view.showParameters(readModuleParameters(state_, view.shownInputKind(1), texts_));
    } else if (word == actionWriteParameters) {
        writeParameters(*entry, view);
    }
}

void ModuleTypeDispatch::showInputKinds(const ModuleTypeEntry& entry, ModuleEditorView& view) {
    // A badge reader shows its eight card lists in place of input kinds.
    if (entry.handler == TypeHandler::BadgeReader) {
        const PointTable& table = state_.module.TABELLA_PUNTI_MODULO;
        for (int event = 1; event <= inputLists; ++event) {
            view.setCardList(event, badge_cards::decode(rowValue(table, event, &PointTable::PUNTO_DATI_AGGIUNTIVI)));
        }
        return;
    }
    // A type without input-kind choices leaves the lists as they are; otherwise all eight inputs
    // get the same choices.
    const QList<InputKindChoice> choices = inputKindChoices(entry.code);
    if (choices.isEmpty()) {
        return;
    }
    for (int input = 1; input <= inputLists; ++input) {
        view.setInputKinds(input, choices);
    }
}

void ModuleTypeDispatch::showOutputs(const ModuleTypeEntry& entry, ModuleEditorView& view) {
    const OutputNaming naming = outputNaming(entry.code);
    const PointTable& table = state_.module.TABELLA_PUNTI_MODULO;
    if (naming.contacts) {
        for (int output = 1; output <= outputCount; ++output) {
            view.setOutputContacts(output, outputContactOptions(entry.code, output));
        }
    }
    if (naming.names) {
        for (int output = 1; output <= outputCount; ++output) {
            const QString name = rowValue(table, output + 8, &PointTable::PUNTO_NICK);
            // An output is marked linked only for a non-empty name, with a callback set that
            // returns true.
            view.showOutputName(output, name, !name.isEmpty() && outputLinked_ && outputLinked_(name));
            if (naming.contacts) {
                view.showOutputOption(output, MOSTRA_OPZIONE_USCITA(entry.code, output,
                                                                     rowValue(table, output + 8, &PointTable::PUNTO_MODO)));
            }
        }
    }
    if (naming.flags) {
        for (int flag = 1; flag <= flagCount; ++flag) {
            view.showFlagName(flag, rowValue(table, flag + 16, &PointTable::PUNTO_NICK));
        }
    }
}

void ModuleTypeDispatch::writeParameters(const ModuleTypeEntry& entry, ModuleEditorView& view) {
    // Parameters are written for every type; only a badge reader goes on to store its card lists.
    writeModuleParameters(state_, view.parameterEntries());
    if (entry.handler != TypeHandler::BadgeReader) {
        return;
    }
    // Saving a badge reader stores its card lists through this word, whether or not the options
    // panel was opened.
    PointTable& table = state_.module.TABELLA_PUNTI_MODULO;
    // Bounded by NUMERO_RIGHE_MODULO so only existing rows are written: with 5 rows, events 6 to 8
    // are not stored.
    for (int event = 1; event <= inputLists && event <= table.NUMERO_RIGHE_MODULO; ++event) {
        table.PUNTO_DATI_AGGIUNTIVI[event] = badge_cards::encode(view.cardListEntries(event));
    }
}

} // namespace quendel
