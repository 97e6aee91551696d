// The module editor's panels: module options, the values of an input, the options of an output, the
// contact and kind rules of the point lists and the badge reader's card entry.
#include "common/dialog_service.h"
#include "common/own_texts.h"
#include "common/state/program_state.h"
#include "common/text_number.h"
#include "modules/module_editor.h"
#include "modules/module_type_catalogue.h"
#include "store/database_guard.h"
#include "store/input_values.h"
#include "store/link_usage.h"
#include "store/module_parameters.h"
#include "store/output_values.h"
#include "store/point_mode.h"
#include "texts/interface_texts.h"

#include <QStringView>

namespace quendel {

namespace {

using point_mode::Contact;

// Indices into the interface texts, used for the warning shown when the contact list of an output
// with no name is opened.
constexpr int nameFirstText = 165;
constexpr int nameFirstTitle = 163;
// Put before the output's name to name the dimmer push-button of the same number: output "LUCE"
// gives the input "Variatore_LUCE".
const QString dimmerInputPrefix = QStringLiteral("Variatore_");
const QString linkedInputTitle = QStringLiteral(" Questo ingresso è gia collegato a ");

// Splits the space-separated list on each call and compares whole codes, so "25" is found in "11
// 12 15 25" but "2" and "" are not.
bool typeIn(const QString& type, QStringView codes) {
    for (const QStringView code : codes.split(u' ')) {
        if (code == type) {
            return true;
        }
    }
    return false;
}

// Output-panel sections by type.
bool hasInterlockSection(const QString& type) {
    return typeIn(type, u"11 12 15 25 48 49");
}

// The relay types whose outputs take values for their on and off events; the LED driver "26" shows
// them too where an output is not a dimmer, and keeps what it shows.
bool hasEventValues(const QString& type) {
    return typeIn(type, u"11 12 15 25 26");
}

// The same types as hasEventValues: openOutputPanel shows the dimmer opener for a dimmer output
// and the event values for any other, never both.
bool hasDimmerOpener(const QString& type) {
    return typeIn(type, u"11 12 15 25 26");
}

bool hasEmergencySection(const QString& type, int output, const QString& connesso) {
    // Only outputs 1 to 4 of type "25" and 1 to 3 of type "26" qualify, and only when the
    // connection field reports an emergency function: output 4 of "26" never does.
    const bool place = (type == u"25" && output <= 4) || (type == u"26" && output <= 3);
    return place && output_values::hasEmergency(connesso);
}

} // namespace

// ----- the lists of the point panels -----

void ModuleEditor::inputKindChosen(int k, QChar letter) {
    // Only a real change of kind clears the stored values; choosing the letter already set keeps
    // them. The row must exist before its reserve field is written.
    if (inputKinds_.at(k) != letter) {
        // The values of the old kind mean nothing for the new one.
        PointTable& table = services_.state.module.TABELLA_PUNTI_MODULO;
        if (table.rowsAvailable(k) >= k) {
            table.PUNTO_RISERVA2[k] = input_values::cleared(table.PUNTO_RISERVA2[k]);
        }
        inputValues_.at(k) = false;
    }
    inputKinds_.at(k) = letter;
}

bool ModuleEditor::inputKindListMayOpen(int k) {
    // Unlinked inputs and every input of the badge reader open their list freely.
    if (!inputs_.at(k).linked || type_ == u"1A") {
        return true;
    }
    ProgramState& state = services_.state;
    // A linked input's kind list never opens: on a database error the failure is shown, otherwise
    // the input the link leads to is named in the warning.
    if (!showingDatabaseErrors(services_.dialogs, services_.texts, [&] {
            LinkUsage(services_.database, state, services_.dialogs, services_.texts)
                .CERCA_IN_SE_COLLEGATO(inputs_.at(k).text);
        })) {
        return false;
    }
    warn(state.link.COLLEGATO_A + u'\n' + QStringLiteral("Cancellare prima il collegamento "), linkedInputTitle);
    return false;
}

bool ModuleEditor::outputContactListMayOpen(int k) {
    // An output needs a name before its contact can be chosen; without one, the choice falls back
    // to normally open where the list offers it.
    if (!outputs_.at(k).text.isEmpty()) {
        return true;
    }
    warn(services_.texts.text(nameFirstText), services_.texts.text(nameFirstTitle));
    if (outputContacts_.at(k).contains(Contact::NormallyOpen)) {
        chosenContacts_.at(k) = Contact::NormallyOpen;
    }
    return false;
}

void ModuleEditor::makeDimmerInput(int k) {
    // Input k's mode and name are rewritten together so the push-button matches output k.
    PointTable& table = services_.state.module.TABELLA_PUNTI_MODULO;
    table.PUNTO_MODO[k] = point_mode::asDimmerInput(table.PUNTO_MODO[k]);
    inputs_.at(k).text = dimmerInputPrefix + outputs_.at(k).text;
}

point_mode::Contact ModuleEditor::outputContactChosen(int k, Contact contact) {
    // Returns the contact that actually holds, which can differ from the one chosen. An unnamed
    // output keeps the choice with no other effect.
    ProgramState& state = services_.state;
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    chosenContacts_.at(k) = contact;
    if (outputs_.at(k).text.isEmpty()) {
        return contact;
    }
    // Only outputs 5 to 8 have a dimmer push-button, and only when row k of the table exists.
    if (k >= 5 && table.rowsAvailable(k) >= k) {
        if (contact == Contact::NormallyOpen && point_mode::isDimmerInput(table.PUNTO_MODO[k])) {
            // Leaving the dimmer releases the push-button: its name, dimmer mode, values and kind
            // go, and it becomes a plain 'P' input.
            if (inputs_.at(k).linked) {
                // A link uses the dimmer push-button: the output stays a dimmer.
                chosenContacts_.at(k) = Contact::Dimmer;
                return Contact::Dimmer;
            }
            table.PUNTO_NICK[k].clear();
            table.PUNTO_MODO[k] = point_mode::releasedDimmerInput(table.PUNTO_MODO[k]);
            table.PUNTO_RISERVA2[k] = input_values::cleared(table.PUNTO_RISERVA2[k]);
            inputs_.at(k).text.clear();
            inputKinds_.at(k) = u'P';
            inputValues_.at(k) = false;
        } else if (contact == Contact::Dimmer) {
            makeDimmerInput(k);
            inputKindChosen(k, u'V');
        }
    }
    // One warning per interlock that conflicts with normally closed, then the contact falls back
    // to normally open.
    if (contact == Contact::NormallyClosed) {
        const int interlocks = interlocksAgainstNormallyClosed(table, k);
        for (int i = 0; i < interlocks; ++i) {
            warn(services_.texts.text(closedWithInterlockText), services_.texts.text(outputInconsistencyTitle));
        }
        if (interlocks > 0) {
            chosenContacts_.at(k) = Contact::NormallyOpen;
        }
    }
    // Never empty here: the choice was stored at the start of the method and every later
    // assignment is a value.
    return *chosenContacts_.at(k);
}

ModuleEditor::OutputLook ModuleEditor::outputLook(int k) const {
    // Normally closed takes precedence over any condition the output has.
    if (chosenContacts_.at(k) == Contact::NormallyClosed) {
        return OutputLook::Closed;
    }
    return outputFunctions_.at(k) ? OutputLook::Conditions : OutputLook::Normal;
}

// An output shown as a dimmer drives the push-button of its number, named after the output.
void ModuleEditor::deriveDimmerInputs() {
    const PointTable& table = services_.state.module.TABELLA_PUNTI_MODULO;
    // Only outputs 5 to 8 whose output row k + 8 exists. The kind is set directly rather than
    // through inputKindChosen, so stored values are kept.
    for (int k = 5; k <= 8 && k + 8 <= table.NUMERO_RIGHE_MODULO; ++k) {
        if (chosenContacts_.at(k) == Contact::Dimmer && !outputs_.at(k).text.isEmpty()) {
            makeDimmerInput(k);
            inputKinds_.at(k) = u'V';
        }
    }
}

// ----- the options and values panel -----

void ModuleEditor::openOptions() {
    ProgramState& state = services_.state;
    // Marks the options panel as the open one, so confirmPanel and panelBoxField take their
    // parameter path. The working parameters are loaded before they are read.
    valuesPanelOpen_ = false;
    valuesPoint_ = 0;
    loadWorkingParameters(state);
    dispatch(actionReadParameters);
}

void ModuleEditor::openInputValues(int k) {
    ProgramState& state = services_.state;
    const PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    valuesPanelOpen_ = true;
    valuesPoint_ = k;
    // A missing row gives empty text rather than a read beyond the table.
    const QString riserva2 = table.rowsAvailable(k) >= k ? table.PUNTO_RISERVA2.at(k) : QString();
    const QString riserva3 = table.rowsAvailable(1) >= 1 ? table.PUNTO_RISERVA3.at(1) : QString();
    // The reading interval is module-wide: field 2 of row 1's reserve field, whichever input is
    // shown.
    const QString readingInterval = module_parameters::field(module_parameters::workingCopy(riserva3), 2);
    valuesPanel_ = APRI_VALORI_INGRESSO(code_, k, inputKinds_.at(k), riserva2, readingInterval, services_.texts);
    if (valuesPanel_.timedAnalogReading) {
        warn(services_.texts.text(timedAnalogReadingText), services_.texts.text(inconsistencyTitle));
    }
}

QString ModuleEditor::panelHeading() const {
    return valuesPanelOpen_ ? valuesPanel_.heading : QString();
}

NumberField ModuleEditor::panelBoxField(int box) const {
    // Parameter boxes are offered only while the options panel is open and the index is within
    // them; any other case gets the same fixed field.
    const bool parameter = !valuesPanelOpen_ && box >= 0 && box < static_cast<int>(parameters_.boxes.size());
    return parameter ? parameters_.boxes.at(static_cast<std::size_t>(box)).number : NumberField{255};
}

void ModuleEditor::confirmPanel(const ParameterEntries& entries) {
    ProgramState& state = services_.state;
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    // Only the first three boxes are written, as the input's values; the flag of stored values is
    // recomputed from the result.
    if (valuesPanelOpen_) {
        const int k = valuesPoint_;
        if (table.rowsAvailable(k) >= k) {
            table.PUNTO_RISERVA2[k] =
                input_values::withValues(table.PUNTO_RISERVA2[k], {entries.boxes[0], entries.boxes[1], entries.boxes[2]});
            inputValues_.at(k) = input_values::hasValues(table.PUNTO_RISERVA2[k]);
        }
        valuesPanelOpen_ = false;
        return;
    }
    // Boxes are copied back by index, then the same load, write and store order as
    // writeBadgeReaderOptions follows. Setting parametersShown_ spares that method a second read
    // when saving.
    for (std::size_t i = 0; i < entries.boxes.size(); ++i) {
        parameters_.boxes.at(i).text = entries.boxes.at(i);
    }
    parameters_.selected = entries.selected;
    parametersShown_ = true;
    loadWorkingParameters(state);
    dispatch(actionWriteParameters);
    storeWorkingParameters(state);
}

void ModuleEditor::leavePanel() {
    // What the panel showed was read into its working copies only: nothing reached the point table.
    valuesPanelOpen_ = false;
}

// ----- the flag panel -----

void ModuleEditor::openFlagPanel() {
    // The snapshot covers all output boxes; leaveFlagPanel restores only the flag boxes from it.
    namesAtFlagPanel_ = outputs_;
}

void ModuleEditor::leaveFlagPanel() {
    // Only the names go back: a flag's test, sent over the bus, stays as it is.
    for (int box = inputCount + 1; box <= outputBoxCount; ++box) {
        outputs_.at(box).text = namesAtFlagPanel_.at(box).text;
        outputs_.at(box).duplicate = namesAtFlagPanel_.at(box).duplicate;
    }
}

// ----- the output panel -----

bool ModuleEditor::outputPanelOpens(int k) const {
    const OutputPanelLayout* place = outputPanel(k);
    // Needs a layout with a picture, a named output and a contact other than normally closed.
    return place != nullptr && place->pictureShown && outputLook(k) != OutputLook::Closed &&
           !outputs_.at(k).text.isEmpty();
}

bool ModuleEditor::openOutputPanel(int k) {
    ProgramState& state = services_.state;
    // Recorded before the check, so the current output changes even when the panel stays shut.
    state.moduleEditor.USCITA_CORRENTE = k;
    if (!outputPanelOpens(k)) {
        return false;
    }
    const PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    // Output k is stored in row k + 8 of the point table.
    const int row = k + 8;
    const QString riserva2 = table.rowsAvailable(row) >= row ? table.PUNTO_RISERVA2.at(row) : QString();
    const QString connesso = table.rowsAvailable(row) >= row ? table.PUNTO_CONNESSO.at(row) : QString();
    outputPanel_ = OutputPanel{};
    outputPanel_.output = k;
    // The interlocks of a previously open output are dropped before this one's are built.
    interlocks_.reset();
    if (hasInterlockSection(type_)) {
        std::array<QString, 8> names;
        std::array<std::optional<Contact>, 8> contacts;
        // The rules see every output 1 to 8, gathered into zero-based arrays.
        for (int j = 1; j <= 8; ++j) {
            names.at(static_cast<std::size_t>(j - 1)) = outputs_.at(j).text;
            contacts.at(static_cast<std::size_t>(j - 1)) = chosenContacts_.at(j);
        }
        // Ticking the stored masks under the rules clears a stored pair of AND and interlock.
        interlocks_.emplace(table, k, names, contacts, services_.dialogs, services_.texts);
        outputPanel_.interlocksShown = true;
    }
    const bool dimmer = chosenContacts_.at(k) == Contact::Dimmer;
    if (hasDimmerOpener(type_) && dimmer) {
        outputPanel_.dimmerOpenerShown = true;
        valuesPoint_ = k;
    } else if (hasEventValues(type_) && !dimmer) {
        outputPanel_.eventValuesShown = true;
        outputPanel_.onValue = output_values::shownOnValue(riserva2);
        outputPanel_.offValue = output_values::shownOffValue(riserva2);
    }
    if (hasEmergencySection(type_, k, connesso)) {
        outputPanel_.emergencyShown = true;
        outputPanel_.emergencyPercent = output_values::emergencyPercent(riserva2);
        outputPanel_.consent = output_values::acceptsCommandsInEmergency(connesso);
    }
    // A panel with nothing to set for this output (a type without sections, an output without
    // emergency function) does not open at all rather than show only its close button.
    if (!outputPanel_.interlocksShown && !outputPanel_.eventValuesShown && !outputPanel_.dimmerOpenerShown &&
        !outputPanel_.emergencyShown) {
        outputPanel_ = OutputPanel{};
        return false;
    }
    return true;
}

void ModuleEditor::interlockBoxTicked(int box, bool ticked) {
    // Ignored when the type has no interlock section.
    if (interlocks_) {
        interlocks_->setTicked(box, ticked);
    }
}

NumberField ModuleEditor::eventValueField(bool onEvent) {
    // A value stored as 0 leaves the module its own: 0 itself cannot be given.
    NumberField field{output_values::maximumEventValue};
    // The field maps a stored 0 to the default shown for that event.
    field.zeroStandsFor = (onEvent ? output_values::defaultOnShown : output_values::defaultOffShown).toInt();
    return field;
}

int ModuleEditor::emergencySliderMoved(int percent) const {
    // Only type "25" maps the slider through relayEmergencyPercent; every other type keeps the
    // percentage as moved.
    return type_ == u"25" ? output_values::relayEmergencyPercent(percent) : percent;
}

void ModuleEditor::storeOutputPanel(const OutputPanelEntries& entries) {
    PointTable& table = services_.state.module.TABELLA_PUNTI_MODULO;
    const int k = outputPanel_.output;
    const int row = k + 8;
    // Nothing is written when no output panel is open or its row is missing.
    if (k < 1 || table.rowsAvailable(row) < row) {
        return;
    }
    if (interlocks_) {
        table.PUNTO_MODO[row] = interlocks_->closedMode(table.PUNTO_MODO[row]);
        // Recomputed from the new mode so that outputLook follows the interlocks just stored.
        outputFunctions_.at(k) = point_mode::hasConditions(table.PUNTO_MODO[row]);
    }
    if (outputPanel_.eventValuesShown) {
        table.PUNTO_RISERVA2[row] =
            output_values::withEventValues(table.PUNTO_RISERVA2[row], output_values::storedOnValue(entries.onValue),
                                           output_values::storedOffValue(entries.offValue));
    }
    const int percent = emergencySliderMoved(entries.emergencyPercent);
    // A slider left where it opened keeps the stored byte exactly: several bytes show as one percentage.
    if (outputPanel_.emergencyShown && percent != outputPanel_.emergencyPercent) {
        table.PUNTO_RISERVA2[row] =
            output_values::withEmergencyValue(table.PUNTO_RISERVA2[row], output_values::emergencyValue(percent));
    }
    // The consent is written whenever the emergency section is shown, moved slider or not.
    if (outputPanel_.emergencyShown) {
        table.PUNTO_CONNESSO[row] = output_values::withEmergencyConsent(table.PUNTO_CONNESSO[row], entries.consent);
    }
}

void ModuleEditor::closeOutputPanel(const OutputPanelEntries& entries) {
    // Close stores the entries; leaveOutputPanel alone discards them.
    storeOutputPanel(entries);
    leaveOutputPanel();
}

void ModuleEditor::leaveOutputPanel() {
    interlocks_.reset();
    outputPanel_ = OutputPanel{};
}

void ModuleEditor::openDimmerParameters(const OutputPanelEntries& entries) {
    // Read first: closeOutputPanel resets outputPanel_ and with it the output number.
    const int k = outputPanel_.output;
    closeOutputPanel(entries);
    openInputValues(k);
}

// ----- the badge reader's cards -----

bool ModuleEditor::cardBoxEdited(int event, const QString& text) {
    CardBox& box = cardBoxes_.at(event);
    // A pending flash ends first, so the boxes that were flashing are emptied before this edit.
    if (box.flash != CardFlash::None) {
        cardFlashEnded();
    }
    box.text = text;
    // Text that is not yet a card code stays in the box; incompleteCardCodes later counts it.
    if (!badge_cards::isCardCode(text)) {
        return false;
    }
    // The heading is put in front for toggle and taken off again before the list is kept.
    QStringList entries = QStringList{badge_cards::heading} + cardLists_.at(event);
    const badge_cards::Toggle done = badge_cards::toggle(entries, text);
    if (done == badge_cards::Toggle::Refused) {
        const Language language = services_.texts.language();
        warn(badge_cards::fullListMessage(language), ownText(OwnText::WarningTitle, language));
        box.text = badge_cards::placeholder;
        return false;
    }
    entries.removeFirst();
    cardLists_.at(event) = entries;
    box.flash = done == badge_cards::Toggle::Added ? CardFlash::Added : CardFlash::Removed;
    // True only when no flash was running, so the caller starts one timer for all flashing boxes.
    const bool starts = !cardFlashing_;
    cardFlashing_ = true;
    return starts;
}

void ModuleEditor::cardFlashEnded() {
    // Every flashing box returns to its default, so a code just added or removed leaves its box.
    cardFlashing_ = false;
    for (CardBox& box : cardBoxes_) {
        if (box.flash != CardFlash::None) {
            box = CardBox{};
        }
    }
}

QList<int> ModuleEditor::incompleteCardCodes() const {
    QList<int> events;
    for (int k = 1; k <= inputCount; ++k) {
        const CardBox& box = cardBoxes_.at(k);
        // A box counts when it holds typed text that is neither flashing nor the placeholder, so
        // it was never taken as a code.
        if (box.flash == CardFlash::None && !box.text.isEmpty() && box.text != badge_cards::placeholder) {
            events.append(k);
        }
    }
    return events;
}

QString ModuleEditor::eventShown(int event) const {
    const InputPanelLayout* panel = inputPanel(event);
    // Without a layout caption the event number is used: event 3 named "Porta" shows as "3
    // (Porta)".
    const QString caption = panel != nullptr && panel->caption ? panel->caption->trimmed() : QString::number(event);
    const QString name = inputs_.at(event).text.trimmed();
    return name.isEmpty() ? caption : QStringLiteral("%1 (%2)").arg(caption, name);
}

bool ModuleEditor::savingWithoutIncompleteCards() {
    const QList<int> events = incompleteCardCodes();
    if (events.isEmpty()) {
        return true;
    }
    const Language language = services_.texts.language();
    QStringList lines;
    for (const int event : events) {
        lines.append(ownText(OwnText::IncompleteCardCodeIn, language).arg(eventShown(event), cardBoxes_.at(event).text));
    }
    // Going back to the code loses nothing: it is what Enter and Escape answer.
    const DialogService::Answer answer =
        services_.dialogs.message(ownText(OwnText::IncompleteCardCodes, language).arg(lines.join(u'\n')),
                                  ownText(OwnText::WarningTitle, language), DialogService::Buttons::YesNo,
                                  DialogService::Icon::Warning, DialogService::Answer::Yes);
    // Only No saves anyway; otherwise the first incomplete event is kept for save to return to,
    // and the save is refused.
    if (answer == DialogService::Answer::No) {
        return true;
    }
    cardToComplete_ = events.first();
    return false;
}

} // namespace quendel
