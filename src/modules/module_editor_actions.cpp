// The module editor's changes to the project: save, delete and replace.
#include "common/dialog_service.h"
#include "common/state/program_state.h"
#include "common/state/state_draft.h"
#include "common/text_number.h"
#include "modules/module_editor.h"
#include "modules/module_type_catalogue.h"
#include "modules/parameter_panel.h"
#include "store/point_mode.h"
#include "modules/point_names.h"
#include "modules/serial_check.h"
#include "store/link_upkeep.h"
#include "store/module_changes.h"
#include "store/module_lookups.h"
#include "store/module_store.h"
#include "store/powerline.h"
#include "store/database_guard.h"
#include "store/database_messages.h"
#include "store/project_database.h"
#include "texts/interface_texts.h"

#include <array>

namespace quendel {

namespace {

constexpr int incompatibleTypeText = 4;
constexpr int moduleExistsText = 5;
constexpr int replacedText = 6;
constexpr int warningTitle = 69;
constexpr int wrongCheckText = 70;
constexpr int deleteModuleTitle = 166;
constexpr int deleteQuestionText = 167;
constexpr int deleteDoorPhoneTitle = 173;
constexpr int attentionTitle = 326;
constexpr int duplicateNamesText = 327;

const QString safetyTitle = QStringLiteral("             A T T E N Z I O N E           ");
const QString safetyText = QStringLiteral("Uno o più ingressi sono stati selezionati  come ingressi di sicurezza\n"
                                          "occorre selezionare un tempo di analisi (pulsante OPZIONI) \n"
                                          "questa modalità sarà applicata ancne agli ingressi analogici");
const QString noRowsText = QStringLiteral("Questo tipo di modulo non ha punti da memorizzare: il modulo non può essere "
                                          "inserito nel progetto da questa finestra.");
const std::array<QString, 4> doorPhonePages{QStringLiteral("FFF023"), QStringLiteral("FFF123"),
                                            QStringLiteral("FFF223"), QStringLiteral("FFF323")};

// `text` with character `position` (from 1) set to `c`, padded with "0" when it is shorter.
void setCharacter(QString& text, int position, QChar c) {
    if (text.size() < position) {
        text = text.leftJustified(position, u'0');
    }
    text[position - 1] = c;
}

} // namespace

bool ModuleEditor::hasRowsToStore() {
    // A new module of a type that builds no point rows would be saved as nothing at all: the project
    // would not hold it, though the save had seemed to succeed.
    if (newModule_ && services_.state.module.TABELLA_PUNTI_MODULO.NUMERO_RIGHE_MODULO < 1) {
        warn(noRowsText, services_.texts.text(attentionTitle));
        return false;
    }
    return true;
}

bool ModuleEditor::safetyInputsAllowed() {
    const PointTable& table = services_.state.module.TABELLA_PUNTI_MODULO;
    // Parameter field 2 is the reading interval of safety inputs; at zero they cannot be read.
    const bool readingInterval = table.NUMERO_RIGHE_MODULO >= 1 && numericValue(table.PUNTO_RISERVA3[1].mid(11, 3)) > 0;
    if (readingInterval) {
        return true;
    }
    for (int k = 1; k <= inputCount; ++k) {
        if (inputKinds_.at(k) == u'i' || inputKinds_.at(k) == u'p') {
            warn(safetyText, safetyTitle);
            return false;
        }
    }
    return true;
}

bool ModuleEditor::namesAreUnique(ProgramState& state) {
    ModuleLookups lookups(services_.database, state);
    const int outputBoxes = hasFlags() ? outputBoxCount : inputCount;
    // Each check marks the duplicates of the names as they are now, not those of an earlier save.
    for (NameBox& box : inputs_) {
        box.duplicate = false;
    }
    for (NameBox& box : outputs_) {
        box.duplicate = false;
    }

    // Within the editor, names are compared as they will be stored and as the project compares them.
    QStringList outputKeys;
    for (int k = 1; k <= outputBoxes; ++k) {
        outputKeys.append(nameKey(storedOutputName(outputs_.at(k).text)));
    }
    QStringList inputKeys;
    for (int k = 1; k <= inputCount; ++k) {
        inputKeys.append(nameKey(storedInputName(inputs_.at(k).text)));
    }
    const DuplicateBoxes marked = lookups.CERCA_DOPPI(outputKeys, inputKeys);
    bool duplicate = state.modules.DOPPIO_TROVATO == u"SI";
    for (const int index : marked.text1) {
        outputs_.at(index + 1).duplicate = true;
    }
    for (const int index : marked.text2) {
        inputs_.at(index + 1).duplicate = true;
    }

    // Against the names stored in the project, every box is examined so that each duplicate shows.
    for (int k = 1; k <= outputBoxes; ++k) {
        const QString name = storedOutputName(outputs_.at(k).text);
        if (name.isEmpty()) {
            continue;
        }
        lookups.CERCA_UGUALE(name, code_, QStringLiteral("OUTPUT"), k);
        if (!state.modules.NOME_DUPLICATO.isEmpty()) {
            outputs_.at(k).duplicate = true;
            duplicate = true;
        }
    }
    for (int k = 1; k <= inputCount; ++k) {
        const QString name = storedInputName(inputs_.at(k).text);
        if (name.isEmpty()) {
            continue;
        }
        lookups.CERCA_UGUALE(name, code_, QStringLiteral("INPUT"), k);
        if (!state.modules.NOME_DUPLICATO.isEmpty()) {
            inputs_.at(k).duplicate = true;
            duplicate = true;
        }
    }
    state.modules.DOPPIO_TROVATO = duplicate ? QStringLiteral("SI") : QStringLiteral("NO");
    if (duplicate) {
        // The red names are listed too: a flag's box is hidden behind its panel when the save is refused.
        QStringList points{services_.texts.text(duplicateNamesText)};
        for (int k = 1; k <= inputCount; ++k) {
            if (inputs_.at(k).duplicate) {
                points.append(QStringLiteral("Ingresso %1: %2").arg(k).arg(inputs_.at(k).text.trimmed()));
            }
        }
        for (int k = 1; k <= outputBoxes; ++k) {
            if (outputs_.at(k).duplicate) {
                const QString point = k <= inputCount ? QStringLiteral("Uscita %1").arg(k)
                                                      : QStringLiteral("Flag %1").arg(k - inputCount);
                points.append(point + QStringLiteral(": ") + outputs_.at(k).text.trimmed());
            }
        }
        warn(points.join(u'\n'), services_.texts.text(attentionTitle));
    }
    return !duplicate;
}

QString ModuleEditor::kindLetterToStore(int k, const PointTable& table) const {
    // An input whose list has no choice keeps the kind it has.
    const QChar chosen = inputKinds_.at(k);
    const QString& mode = table.PUNTO_MODO[k];
    return chosen.isNull() ? mode.left(1) : QString(chosen);
}

void ModuleEditor::writeBoxesIntoTable(ProgramState& state) {
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    const int rows = table.NUMERO_RIGHE_MODULO;
    const bool keepNotes = type_ == doorPhoneInterfaceType;

    for (int k = 1; k <= qMin(inputCount, rows); ++k) {
        table.PUNTO_NICK[k] = storedInputName(inputs_.at(k).text);
        const QString letter = kindLetterToStore(k, table);
        if (!letter.isEmpty()) {
            setCharacter(table.PUNTO_MODO[k], 1, letter.at(0));
        }
        if (!keepNotes) {
            table.PUNTO_NOTE[k] = moduleName_;
        }
        if (type_ == u"1A") {
            // The badge reader's inputs are read events: their mode is a plain push-button.
            table.PUNTO_MODO[k] = QStringLiteral("P");
        }
    }
    if (rows > inputCount) {
        for (int k = 1; k <= inputCount && k + 8 <= rows; ++k) {
            const int row = k + 8;
            table.PUNTO_NICK[row] = storedOutputName(outputs_.at(k).text);
            // Normally open unless the list shows normally closed or the dimmer function.
            const std::optional<point_mode::Contact> contact = chosenContacts_.at(k);
            const bool kept = contact == point_mode::Contact::NormallyClosed || contact == point_mode::Contact::Dimmer;
            setCharacter(table.PUNTO_MODO[row], 2, kept ? point_mode::contactCharacter(*contact) : QChar(u'0'));
            if (!keepNotes) {
                table.PUNTO_NOTE[row] = moduleName_;
            }
        }
        if (type_ == u"19" && rows >= 9) {
            // The light sensor's output follows its sensor kind: a regulator of the sensor's name.
            const QString kind = table.PUNTO_MODO[1].left(1);
            if (kind == u"K") {
                table.PUNTO_NICK[9] = QStringLiteral("ATTIVAZIONE ") + storedInputName(inputs_.at(1).text);
                table.PUNTO_TIPOLOGIA[9] = QStringLiteral("REGOLATORE");
            } else if (kind == u"L") {
                table.PUNTO_NICK[9].clear();
                table.PUNTO_TIPOLOGIA[9].clear();
            }
        }
        if (hasFlags()) {
            for (int flag = 1; flag <= 16 && flag + 16 <= rows; ++flag) {
                const int row = flag + 16;
                table.PUNTO_NICK[row] = storedOutputName(outputs_.at(flag + 8).text);
                setCharacter(table.PUNTO_MODO[row], 2, u'0');
            }
        }
        if (type_ == u"1F" && rows >= 9 && !table.PUNTO_NICK[9].isEmpty()) {
            // The modulator's input 8 commands its output 1 and is named after it.
            table.PUNTO_NICK[8] = QStringLiteral("(COMANDO) ") + table.PUNTO_NICK[9];
        }
    }
    if (isRadioElementType(type_) && rows >= 1) {
        QString& reserve4 = table.PUNTO_RISERVA4[1];
        const QString receiver = chosenReceiver_ >= 0 ? receivers_.at(chosenReceiver_) : QStringLiteral("000000");
        reserve4 = receiver.left(6).leftJustified(6, u'0') + reserve4.mid(6);
    }
    state.module.CANCELLA_IN_MODIFICA = QString();
}

void ModuleEditor::store(ProgramState& state) {
    ProjectDatabase& database = services_.database;
    const PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    database.transaction([&] {
        if (type_ == u"1F" && table.NUMERO_RIGHE_MODULO >= 9 && !table.PUNTO_NICK[9].isEmpty()) {
            Powerline(database, state).GENERA_ASSOCIAZIONE_PWLINE(code_, table.MODULO_NICK_NUMERICO, table.PUNTO_NICK[9]);
        }
        ModuleStore store(database, state);
        if (newModule_) {
            store.AGGIUNGI_MODULO();
        } else {
            store.MODIFICA_MODULO();
        }
        LinkUpkeep(database, state).AGGIORNA_NICK_NEI_LINK_DA_FORM5();
    });
}

void ModuleEditor::writeBadgeReaderOptions() {
    // The badge reader stores its options and card lists as the options panel confirms them.
    ProgramState& state = services_.state;
    valuesPanelOpen_ = false;
    valuesPoint_ = 0;
    loadWorkingParameters(state);
    if (!parametersShown_) {
        dispatch(actionReadParameters);
    }
    dispatch(actionWriteParameters);
    storeWorkingParameters(state);
}

bool ModuleEditor::save() {
    ModuleEntryState& entry = services_.state.moduleEntry;
    entry.ESITO_AZIONE = QStringLiteral("SI");
    cardToComplete_ = 0;
    if (refusingReadOnlyEdit(services_.dialogs, services_.texts, services_.database)) {
        return false;
    }
    if (!savingWithoutIncompleteCards()) {
        entry.ESITO_AZIONE = QStringLiteral("NO");
        return false;
    }
    if (type_ == u"1A") {
        writeBadgeReaderOptions();
    }
    // The checks read the project and the store writes it: a failure of either is shown, and the
    // window stays open with what it holds. Both work on a draft of the program state, so that a save
    // the project refuses leaves the state as it was.
    bool saved = false;
    const bool reached = showingDatabaseErrors(services_.dialogs, services_.texts, [&] {
        changingStateOnSuccess(services_.state, [&](ProgramState& state) {
            saved = hasRowsToStore() && safetyInputsAllowed() && namesAreUnique(state);
            if (saved) {
                writeBoxesIntoTable(state);
                store(state);
            }
        });
    });
    saved = saved && reached;
    if (!saved) {
        entry.ESITO_AZIONE = QStringLiteral("NO");
    }
    return saved;
}

bool ModuleEditor::saveGoesThroughOptions() const {
    return type_ == u"1A";
}

bool ModuleEditor::remove() {
    ProgramState& state = services_.state;
    state.moduleEntry.ESITO_AZIONE = QStringLiteral("SI");
    if (refusingReadOnlyEdit(services_.dialogs, services_.texts, services_.database)) {
        return false;
    }
    const InterfaceTexts& texts = services_.texts;
    const bool doorPhone = type_ == doorPhoneInterfaceType;
    // The catalogue text holds the question itself on its second line.
    const QString question = texts.text(deleteQuestionText);
    const QString title = texts.text(doorPhone ? deleteDoorPhoneTitle : deleteModuleTitle);
    if (services_.dialogs.message(question, title, DialogService::Buttons::YesNo) != DialogService::Answer::Yes) {
        state.moduleEntry.ESITO_AZIONE = QStringLiteral("NO");
        return false;
    }
    try {
        if (doorPhone) {
            // The interface goes as a whole: its four pages and every link of each.
            changingStateOnSuccess(state, [&](ProgramState& draft) {
                services_.database.transaction([&] {
                    for (const QString& page : doorPhonePages) {
                        draft.module.CODICE_MODULO = page;
                        ModuleStore(services_.database, draft).CANCELLA_MODULO();
                        LinkUpkeep(services_.database, draft).ELIMINA_COLLEGAMENTI_DEL_MODULO(page);
                    }
                });
            });
        } else if (!newModule_) {
            ModuleChanges(services_.database, state).deleteModule();
        }
    } catch (const DatabaseError& error) {
        services_.dialogs.message(databaseFailureMessage(error, services_.texts.language()), {}, DialogService::Buttons::Ok, DialogService::Icon::Warning);
        state.moduleEntry.ESITO_AZIONE = QStringLiteral("NO");
        return false;
    }
    state.module.CANCELLA_IN_MODIFICA = QString();
    return true;
}

ModuleEditor::Replacement ModuleEditor::replacementTyped(const QString& text) {
    if (text.size() < 8) {
        return Replacement::Incomplete;
    }
    ProgramState& state = services_.state;
    const InterfaceTexts& texts = services_.texts;
    const QString replacement = text.left(6);
    state.module.CODICE_SOSTITUTO = replacement;

    const QString oldType = code_.mid(4, 2);
    const QString newType = replacement.mid(4, 2);
    if (newType != oldType && !(oldType == u"47" && newType == u"14")) {
        warn(texts.text(incompatibleTypeText), {});
        return Replacement::Refused;
    }
    if (state.serviceMode.CONTROLLO_CODICE != u"NO" && !serialCheckCharactersMatch(text)) {
        warn(texts.text(wrongCheckText), texts.text(warningTitle));
        return Replacement::Refused;
    }
    // The code is looked up without reading its rows: the point table keeps the module in hand.
    qint64 rowsOfCode = 0;
    if (!showingDatabaseErrors(services_.dialogs, services_.texts, [&] {
            rowsOfCode = services_.database
                             .query(QStringLiteral("SELECT count(*) AS n FROM nick WHERE codice = ?"), {replacement})
                             .first()
                             .integer(QStringLiteral("n"));
        })) {
        return Replacement::NotStored;
    }
    if (rowsOfCode > 0) {
        warn(texts.text(moduleExistsText), {});
        return Replacement::AlreadyInProject;
    }
    // The editor closes with the replacement: what it would leave behind is not dropped without the
    // question asked when leaving without saving.
    if (replacementDropsEdits() && !leavingUnsavedConfirmed()) {
        return Replacement::Kept;
    }

    try {
        // The new code goes into the point table of a draft: a replacement the project refuses leaves
        // the table with the module's own code.
        changingStateOnSuccess(state, [&](ProgramState& draft) {
            PointTable& table = draft.module.TABELLA_PUNTI_MODULO;
            for (int row = 1; row <= table.NUMERO_RIGHE_MODULO; ++row) {
                table.PUNTO_CODICE[row] = replacement;
            }
            draft.module.CODICE_MODULO = code_;
            ModuleChanges(services_.database, draft).replaceModule();
        });
    } catch (const DatabaseError& error) {
        services_.dialogs.message(databaseFailureMessage(error, services_.texts.language()), {}, DialogService::Buttons::Ok, DialogService::Icon::Warning);
        return Replacement::NotStored;
    }
    warn(texts.text(replacedText), {});
    return Replacement::Done;
}

} // namespace quendel
