/*
 * Runs the module editor without its widgets. load() reads the module through ModuleStore and
 * then, unless the type is refused, dispatches the catalogue actions in a fixed order, with the
 * editor's own steps between them: prepare (new modules only), input kinds, loadInputs, output
 * names, deriveDimmerInputs, loadReceivers, layout. The catalogue answers through the view
 * overrides, which fill the per-point arrays (index 0 unused, 1 to 8 the points). A snapshot of
 * the edits taken at the end of load is what later comparisons use to detect unsaved changes. Name
 * edits, bus tests and close read and write shared ProgramState fields such as NOME_PRECEDENTE,
 * MASCHERA_USCITE_INVERTITE and EDITOR_OCCUPATO.
 */
#include "modules/module_editor.h"

#include "bus/line_status.h"
#include "bus/module_commands.h"
#include "common/dialog_service.h"
#include "common/navigator.h"
#include "common/state/program_state.h"
#include "common/text_number.h"
#include "modules/module_type_catalogue.h"
#include "modules/badge_cards.h"
#include "modules/point_names.h"
#include "modules/serial_check.h"
#include "store/database_guard.h"
#include "store/database_messages.h"
#include "store/link_usage.h"
#include "store/module_lookups.h"
#include "store/module_store.h"
#include "store/project_database.h"
#include "texts/interface_texts.h"

namespace quendel {

namespace {

constexpr int attentionTitle = 326;
constexpr int linkedNameText = 329;
constexpr int testKindText = 3;
constexpr int exitQuestionText = 128;
constexpr int editorTitle = 129;

// Rows 1 to this count exist in the point table after load, and each has its PUNTO_DATI_AGGIUNTIVI
// cleared.
constexpr int maxTableRows = 255;
const QString inputTestTitle = QStringLiteral("           M a r b o l t ");
const QString radioModuleType = QStringLiteral("4A");

// A value counts as above zero when the number its text begins with is.
bool aboveZero(const QString& value) {
    return numericValue(value) > 0;
}

// Used for the AND digits of an output's mode string: '0' and non-digits mean no condition.
bool isDigitOtherThanZero(QChar c) {
    return c >= u'1' && c <= u'9';
}

} // namespace

// The callback tells the catalogue whether a link uses a name as an output, by reading
// LINK_TROVATO after the lookup. It relies on services_ being declared, and so initialised, before
// catalogue_.
ModuleEditor::ModuleEditor(ModuleEditorServices services)
    : services_(services),
      catalogue_(services.state, services.dialogs, services.texts, [this](const QString& name) {
          ProgramState& state = services_.state;
          LinkUsage(services_.database, state, services_.dialogs, services_.texts).CERCA_OUT_SE_COLLEGATO(name);
          return state.link.LINK_TROVATO == u"SI";
      }) {}

// load() resets TIPO_NON_SUPPORTATO to "NO", so only a step run during that load can set it to
// "SI".
bool ModuleEditor::refused() const {
    return unreadable_ || services_.state.moduleEntry.TIPO_NON_SUPPORTATO == u"SI";
}

bool ModuleEditor::isNewModule() const {
    return newModule_;
}

bool ModuleEditor::moduleNameLocked() const {
    return type_ == doorPhoneInterfaceType || viewingOnly();
}

bool ModuleEditor::receiverChoiceShown() const {
    // With exactly one radio module the choice is hidden, and loadReceivers has already selected
    // it (index 0).
    return layout_.radioReceiverChoiceShown && receivers_.size() != 1;
}

QString ModuleEditor::title() const {
    return layout_.title.resolve(services_.texts);
}

// Searches by the panel's point number, not by position; null when the layout has no panel for k.
const InputPanelLayout* ModuleEditor::inputPanel(int k) const {
    for (const InputPanelLayout& panel : layout_.inputs) {
        if (panel.input == k) {
            return &panel;
        }
    }
    return nullptr;
}

const OutputPanelLayout* ModuleEditor::outputPanel(int k) const {
    for (const OutputPanelLayout& panel : layout_.outputs) {
        if (panel.output == k) {
            return &panel;
        }
    }
    return nullptr;
}

bool ModuleEditor::inputShown(int k) const {
    return inputPanel(k) != nullptr;
}

bool ModuleEditor::outputShown(int k) const {
    return outputPanel(k) != nullptr;
}

bool ModuleEditor::buttonShown(int button) const {
    // Save and Exit do not depend on the layout: Exit is always shown, and Save is shown unless
    // the module was refused.
    if (button == Save || button == Exit) {
        return !(button == Save && refused());
    }
    return layout_.buttons.contains(static_cast<EditorButton>(button));
}

bool ModuleEditor::buttonUnavailable(int button) const {
    // Viewing-only mode blocks the three buttons that change the project; a new module also blocks
    // delete and replace, having nothing stored to act on.
    if (viewingOnly() && (button == Save || button == Delete || button == Replace)) {
        return true;
    }
    return newModule_ && (button == Delete || button == Replace);
}

bool ModuleEditor::viewingOnly() const {
    return services_.database.isReadOnly();
}

QString ModuleEditor::viewingOnlyReason() const {
    return readOnlyProjectMessage(services_.database, services_.texts.language());
}

QString ModuleEditor::buttonHelp(int button) const {
    const InterfaceTexts& texts = services_.texts;
    switch (button) {
    case Save:
        return texts.text(124);
    // Both catalogue texts hold their warning on a second line.
    case Delete:
        return texts.text(168);
    case Replace:
        return texts.text(171);
    case Options:
        return texts.text(386);
    case GroupEvents:
        return texts.text(127);
    default:
        return {};
    }
}

void ModuleEditor::warn(const QString& text, const QString& title) {
    services_.dialogs.message(text, title, DialogService::Buttons::Ok);
}

void ModuleEditor::dispatch(const QString& word) {
    catalogue_.SMISTA_AZIONE_GRAFICA(word, *this);
}

void ModuleEditor::refreshLineState() {
    const BusState& bus = services_.state.bus;
    // The on-line text names the bus port; the result is kept until the next refresh.
    lineState_ = bus.onLine() ? onLineStatus(services_.texts, bus.PORTA_COM) : offLineStatus(services_.texts);
}

// The per-window state is reset before reading, so an editor reused for another module starts
// clean. EDITOR_OCCUPATO stays at -1 until close() sets it to 0.
void ModuleEditor::load() {
    ProgramState& state = services_.state;
    ModuleState& module = state.module;
    state.moduleEntry.EDITOR_OCCUPATO = -1;
    state.moduleEntry.TIPO_NON_SUPPORTATO = QStringLiteral("NO");
    state.moduleEditor.MASCHERA_USCITE_INVERTITE = 0;
    closed_ = false;
    valuesPanelOpen_ = false;
    valuesPoint_ = 0;
    interlocks_.reset();
    outputPanel_ = OutputPanel{};
    cardBoxes_.fill(CardBox{});
    cardFlashing_ = false;
    cardToComplete_ = 0;
    type_ = state.moduleEntry.TIPO_MODULO;
    code_ = module.CODICE_MODULO;

    PointTable& table = module.TABELLA_PUNTI_MODULO;
    table.ensureRows(maxTableRows);
    for (int row = 1; row <= maxTableRows; ++row) {
        table.PUNTO_DATI_AGGIUNTIVI[row].clear();
    }
    // The serial is the module code followed by its checksum.
    serial_ = code_ + CALCOLA_CHECKSUM_CODICE(code_);
    module.CANCELLA_IN_MODIFICA = QString();
    refreshLineState();

    // A project that cannot be read is told to the user and the editor does not open on it.
    unreadable_ = !showingDatabaseErrors(services_.dialogs, services_.texts, [&] {
        ModuleStore(services_.database, state).LEGGI_MODULO(code_);
        // Any read outcome other than "MODULO_ESISTENTE" makes the module new.
        newModule_ = module.ESITO_MODULO != u"MODULO_ESISTENTE";
        if (newModule_) {
            // The new module is numbered after the highest module number of the project.
            ModuleLookups(services_.database, state).LEGGI_N_PROGRESSIVO();
        }
    });
    if (unreadable_) {
        // Returning here skips the highlight and the snapshot: the window closes without them.
        state.moduleEntry.ESITO_AZIONE = QStringLiteral("NO");
        return;
    }
    if (newModule_) {
        dispatch(actionPrepare);
    }
    // refused() is checked again before each group, since a catalogue step run just before may
    // refuse the type.
    if (!refused()) {
        // The module's name is the note of row 1; a table without rows leaves it empty.
        moduleName_ = table.NUMERO_RIGHE_MODULO >= 1 ? table.PUNTO_NOTE[1] : QString();
        optionsLit_ = module.RISERVA3_PRIMA_ATTIVA == u"SI";
        groupEventsLit_ = module.RISERVA3_ALTRE_ATTIVE == u"SI";
        // Must run before loadInputs, which selects a stored kind only when the list filled here
        // offers it.
        dispatch(actionInputKinds);
    }
    if (!refused()) {
        loadInputs();
        dispatch(actionOutputNames);
        deriveDimmerInputs();
        loadReceivers();
        dispatch(actionLayout);
    }
    // Runs even when refused, so PUNTO_DA_EVIDENZIARE is always consumed.
    takeHighlight();
    // loadedRows_ is set before the snapshot because edits() compares only that many rows.
    loadedRows_ = table.NUMERO_RIGHE_MODULO;
    loaded_ = edits();
}

// Row count is fixed at the load's count, so rows past it never make a difference. Kinds go into
// one string, one character per input, a null character for an input without a selection.
ModuleEditor::Edits ModuleEditor::edits() const {
    const PointTable& table = services_.state.module.TABELLA_PUNTI_MODULO;
    Edits held;
    held.rows = table.firstRows(loadedRows_);
    // The module number, the same in every row.
    held.rows.append(QStringList{table.MODULO_NICK_NUMERICO});
    for (int k = 1; k <= inputCount; ++k) {
        held.names.append(inputs_.at(k).text);
        held.kinds.append(inputKinds_.at(k));
        held.contacts.append(chosenContacts_.at(k));
        held.cards.append(cardLists_.at(k));
    }
    for (int k = 1; k <= outputBoxCount; ++k) {
        held.names.append(outputs_.at(k).text);
    }
    held.moduleName = moduleName_;
    held.receiver = chosenReceiver_;
    return held;
}

bool ModuleEditor::hasUnsavedChanges() const {
    // A new module always counts as unsaved, even with nothing typed.
    return newModule_ || !incompleteCardCodes().isEmpty() || edits() != loaded_;
}

bool ModuleEditor::replacementDropsEdits() const {
    // The replacement stores the point table as it is, with what the panels confirmed into it: the
    // rows go over. What only the boxes and lists hold, and a card code being typed, stay behind.
    Edits held = edits();
    // Both copies drop their rows, so only the boxes and lists are compared.
    Edits atLoad = loaded_;
    held.rows.clear();
    atLoad.rows.clear();
    return !incompleteCardCodes().isEmpty() || held != atLoad;
}

void ModuleEditor::loadInputs() {
    ProgramState& state = services_.state;
    const PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    // Marks the loading state until activated() clears it.
    state.moduleEditor.CARICAMENTO_INGRESSI = QStringLiteral("CARICA");
    LinkUsage usage(services_.database, state, services_.dialogs, services_.texts);
    // A module with fewer than 8 rows leaves the boxes of the missing inputs as they were.
    const int rows = qMin(inputCount, table.NUMERO_RIGHE_MODULO);
    for (int k = 1; k <= rows; ++k) {
        NameBox& box = inputs_[k];
        box = NameBox{table.PUNTO_NICK[k]};
        // The list shows the stored kind only when it offers it; otherwise it stays without a choice.
        const QChar letter = point_mode::inputKind(table.PUNTO_MODO[k]);
        // Reset first, so a stored kind the list does not offer leaves the input with no
        // selection; for example a stored "G" shows as no choice when the list lacks "G".
        inputKinds_[k] = QChar();
        for (const InputKindChoice& kind : inputKindChoices_.at(k)) {
            if (kind.letter == letter) {
                inputKinds_[k] = letter;
            }
        }
        // LINK_TROVATO holds the answer only until the next lookup, so it is read straight away.
        usage.CERCA_IN_SE_COLLEGATO(box.text);
        box.linked = state.link.LINK_TROVATO == u"SI";
        inputValues_[k] = aboveZero(table.PUNTO_RISERVA2[k]);
    }
}

void ModuleEditor::showLayout(const EditorLayout& layout) {
    layout_ = layout;
}

void ModuleEditor::setInputKinds(int input, const QList<InputKindChoice>& choices) {
    // Index 0 of every per-point array is unused; at() throws for an input outside 0 to
    // inputCount.
    inputKindChoices_.at(input) = choices;
}

void ModuleEditor::setCardList(int event, const QStringList& cards) {
    cardLists_.at(event) = cards;
}

void ModuleEditor::setOutputContacts(int output, const QList<point_mode::Contact>& contacts) {
    outputContacts_.at(output) = contacts;
}

void ModuleEditor::showOutputName(int output, const QString& name, bool linked) {
    outputs_.at(output) = NameBox{name, linked};
}

void ModuleEditor::showOutputOption(int output, const OutputOptionShown& shown) {
    chosenContacts_.at(output) = shown.selected;
    // Only ever sets the mark; an output without conditions leaves the earlier value in place.
    if (shown.conditionsMarked) {
        outputFunctions_.at(output) = true;
    }
}

void ModuleEditor::showFlagName(int flag, const QString& name) {
    ProgramState& state = services_.state;
    LinkUsage(services_.database, state, services_.dialogs, services_.texts).CERCA_OUT_SE_COLLEGATO(name);
    // Flags fill the output boxes after the eight outputs: flag 1 is box 9 and flag 16 is box 24.
    outputs_.at(flag + inputCount) = NameBox{name, state.link.LINK_TROVATO == u"SI"};
}

void ModuleEditor::showParameters(const ParameterPanel& panel) {
    parameters_ = panel;
    parametersShown_ = true;
}

ParameterEntries ModuleEditor::parameterEntries() const {
    ParameterEntries entries;
    for (int k = 0; k < 6; ++k) {
        entries.boxes.at(k) = parameters_.boxes.at(k).text;
    }
    entries.selected = parameters_.selected;
    return entries;
}

QStringList ModuleEditor::cardListEntries(int event) const {
    // The heading comes first, so entry i + 1 of the list is card i.
    return QStringList{badge_cards::heading} + cardLists_.at(event);
}

QChar ModuleEditor::shownInputKind(int input) const {
    return inputKinds_.at(input);
}

void ModuleEditor::loadReceivers() {
    const ProgramState& state = services_.state;
    receivers_.clear();
    const QStringList& codes = state.modules.CODICI_MODULI;
    // Index 0 is skipped. A module is a radio receiver when characters 4 and 5 of its code are
    // "4A".
    for (qsizetype i = 1; i < codes.size(); ++i) {
        if (codes.at(i).mid(4, 2) == radioModuleType) {
            receivers_.append(codes.at(i));
        }
    }
    // The first receiver is the default. With several, the one matching the first six characters
    // of row 1's PUNTO_RISERVA4 is chosen, if any matches.
    chosenReceiver_ = receivers_.isEmpty() ? -1 : 0;
    if (receivers_.size() > 1) {
        const PointTable& table = state.module.TABELLA_PUNTI_MODULO;
        const QString paired = table.NUMERO_RIGHE_MODULO >= 1 ? table.PUNTO_RISERVA4[1].left(6) : QString();
        const qsizetype found = receivers_.indexOf(paired);
        if (found >= 0) {
            chosenReceiver_ = static_cast<int>(found);
        }
    }
}

void ModuleEditor::takeHighlight() {
    ModuleEditorState& editor = services_.state.moduleEditor;
    const int point = editor.PUNTO_DA_EVIDENZIARE;
    highlighted_ = 0;
    if (!refused()) {
        // Points 1 to 8 are inputs and 9 to 16 are outputs point - 8 (for example 11 is output 3),
        // each only if its panel is laid out. Flags are never highlighted.
        if (point >= 1 && point <= inputCount && inputShown(point)) {
            highlighted_ = point;
            inputs_[point].background = Background::Highlight;
        } else if (point >= 9 && point <= 16 && outputShown(point - 8)) {
            highlighted_ = point;
            outputs_[point - 8].background = Background::Highlight;
        }
    }
    editor.PUNTO_DA_EVIDENZIARE = 0;
}

bool ModuleEditor::hasFlags() const {
    return hasFlagOutputs(type_);
}

void ModuleEditor::activated() {
    services_.state.moduleEditor.CARICAMENTO_INGRESSI = QString();
}

void ModuleEditor::nameFocused(const QString& text) {
    services_.state.moduleEditor.NOME_PRECEDENTE = text;
}

QString ModuleEditor::inputNameEdited(int k, const QString& text) {
    NameBox& box = inputs_.at(k);
    // Leading blanks are stripped and the duplicate mark is cleared. A linked input emptied gets
    // back the name saved by nameFocused().
    box.text = withoutLeadingBlanks(text);
    box.duplicate = false;
    if (box.text.isEmpty() && box.linked) {
        warn(services_.texts.text(linkedNameText), services_.texts.text(attentionTitle));
        box.text = services_.state.moduleEditor.NOME_PRECEDENTE;
    }
    return box.text;
}

QString ModuleEditor::outputNameEdited(int k, const QString& text) {
    ProgramState& state = services_.state;
    NameBox& box = outputs_.at(k);
    box.text = withoutLeadingBlanks(text);
    box.duplicate = false;
    // The rules run in order: a non-empty name is kept; a linked output is restored; a flag may be
    // emptied; an output that another output ANDs with, or that the project reports as an AND
    // condition, is restored; otherwise its own AND digits are cleared.
    if (!box.text.isEmpty()) {
        return box.text;
    }
    const QString previous = state.moduleEditor.NOME_PRECEDENTE;
    if (box.linked) {
        warn(services_.texts.text(linkedNameText), services_.texts.text(attentionTitle));
        box.text = previous;
        return box.text;
    }
    if (k > inputCount) {
        // Flag names may be emptied.
        return box.text;
    }
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    // Output j is row j + 8, so rows 9 to 16 are the outputs present in the table.
    const int rows = qMin(16, table.NUMERO_RIGHE_MODULO);
    // An output that another output of the module needs on (its AND condition) keeps its name.
    for (int row = 9; row <= rows; ++row) {
        const QString& mode = table.PUNTO_MODO[row];
        // Characters 8 to 15 of an output's mode are its AND digits, one per output: for k = 3 the
        // digit is at index 10, and 1 to 9 there means that output needs output 3.
        if (mode.size() > k + 7 && isDigitOtherThanZero(mode.at(k + 7))) {
            const QString& other = outputs_.at(row - 8).text;
            warn(other + QStringLiteral("  SI ATTIVA SOLO SE QUESTA USCITA è ATTIVA ") + u'\n' +
                     QStringLiteral("ELIMINARE PRIMA LA FUNZIONE  <AND>  IN   ") + other,
                 services_.texts.text(attentionTitle));
            box.text = previous;
            return box.text;
        }
    }
    // When the project cannot tell whether the output is an AND condition, the name stays.
    const bool asked = showingDatabaseErrors(services_.dialogs, services_.texts, [&] {
        LinkUsage(services_.database, state, services_.dialogs, services_.texts).CERCA_SE_USATO_COME_AND(code_, k);
    });
    // A lookup that failed counts like a yes, so the name stays.
    if (!asked || state.link.USATO_COME_AND == u"SI") {
        box.text = previous;
        return box.text;
    }
    // An output without a name keeps no AND conditions of its own.
    const int row = k + 8;
    if (row <= table.NUMERO_RIGHE_MODULO) {
        QString& mode = table.PUNTO_MODO[row];
        // Padding with '0' to 16 characters keeps the replacement of positions 8 to 15 in range.
        if (mode.size() < 16) {
            mode = mode.leftJustified(16, u'0');
        }
        mode.replace(8, 8, QStringLiteral("00000000"));
    }
    return box.text;
}

void ModuleEditor::moduleNameEdited(const QString& text) {
    moduleName_ = text;
}

void ModuleEditor::receiverChosen(int index) {
    // Out-of-range indexes are ignored, so the choice never points past the list.
    if (index >= 0 && index < receivers_.size()) {
        chosenReceiver_ = index;
    }
}

void ModuleEditor::sendOutputMask(const QString& message) {
    services_.commands.INVIA_COMANDO_VALORE(code_, services_.state.moduleEditor.MASCHERA_USCITE_INVERTITE, message);
}

void ModuleEditor::outputTest(int k) {
    NameBox& box = outputs_.at(k);
    // Never both outputs of an interlocked pair: on a shutter they drive the motor both ways.
    if (k <= inputCount && box.background != Background::TestOn) {
        for (const int partner : interlockPartners(services_.state.module.TABELLA_PUNTI_MODULO, k)) {
            if (outputs_.at(partner).background == Background::TestOn) {
                warn(interlockedTestRefusal(k, partner), services_.texts.text(outputInconsistencyTitle));
                return;
            }
        }
    }
    // A box that is on turns TestOff; any other background, highlighted included, turns TestOn.
    box.background = box.background == Background::TestOn ? Background::TestOff : Background::TestOn;
    // Bit j - 1 stands for output j, built from outputs 1 to 8 only, so flag boxes never set a
    // bit. For example, outputs 1 and 3 on give mask 5.
    qint32 mask = 0;
    for (int j = 1; j <= inputCount; ++j) {
        if (outputs_.at(j).background == Background::TestOn) {
            mask |= 1 << (j - 1);
        }
    }
    services_.state.moduleEditor.MASCHERA_USCITE_INVERTITE = mask;
    sendOutputMask(QString());
}

void ModuleEditor::inputTest(int k) {
    const QChar letter = inputKinds_.at(k);
    // Only plain push-buttons and switches can be played; an input without a kind cannot.
    if (letter != u'P' && letter != u'I') {
        warn(services_.texts.text(testKindText), inputTestTitle);
        return;
    }
    NameBox& box = inputs_.at(k);
    box.background = box.background == Background::TestOn ? Background::TestOff : Background::TestOn;
    // The input number is sent with 251 when the box turns on and with 9 when it turns off.
    services_.commands.INVIA_COMANDO_DOPPIO(code_, QString::number(k),
                                            box.background == Background::TestOn ? 251 : 9);
}

bool ModuleEditor::exitConfirmed() {
    // A project open for viewing only has nothing to lose by leaving: nothing could be changed.
    if (services_.database.isReadOnly() || !hasUnsavedChanges()) {
        return true;
    }
    return leavingUnsavedConfirmed();
}

bool ModuleEditor::leavingUnsavedConfirmed() {
    const InterfaceTexts& texts = services_.texts;
    return services_.dialogs.message(texts.text(exitQuestionText), texts.text(editorTitle),
                                     DialogService::Buttons::YesNo) == DialogService::Answer::Yes;
}

void ModuleEditor::close() {
    // Guards against closing twice when several close paths run for the same window.
    if (closed_) {
        return;
    }
    closed_ = true;
    ProgramState& state = services_.state;
    // Outputs a test left switched on are released, whichever way the window closes.
    if (state.moduleEditor.MASCHERA_USCITE_INVERTITE != 0) {
        state.moduleEditor.MASCHERA_USCITE_INVERTITE = 0;
        sendOutputMask(QString::fromLatin1(ModuleCommands::noMessage));
    }
    // Frees the editor, ending the -1 that load() set.
    state.moduleEntry.EDITOR_OCCUPATO = 0;
    TORNA_ALLA_FINESTRA(state, services_.navigator);
}

void TORNA_ALLA_FINESTRA(ProgramState& state, Navigator& navigator) {
    if (state.moduleEditor.EDITOR_COLLEGAMENTI_APERTO == u"SI") {
        navigator.showLinkEditor();
    } else {
        navigator.showProjectWindow();
    }
    // Set after the navigation, so an opener waiting on it resumes once the window it returns to
    // is shown.
    state.moduleEditor.ATTESA_CHIUSURA_EDITOR = QStringLiteral("NO");
}

} // namespace quendel
