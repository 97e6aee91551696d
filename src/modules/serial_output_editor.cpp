/*
 * Edits a serial-output module that stores display messages: each message number is a point-table
 * row whose nick is the message name and whose riserva2 and riserva3 hold the encoded record. load
 * reads the module or prepares a new one and keeps a snapshot from contents(). The boxes hold what
 * is typed for message current_, and commit writes them into that row before each switch of
 * message (list rebuild, list opening, entry choice, idle message toggle, save). shown_ keeps the
 * boxes as last displayed so unkeptTyping can tell what a message too short to store would lose.
 * save writes the module name into every row's note and adds or modifies the module in one
 * transaction; close runs its steps once.
 */
#include "modules/serial_output_editor.h"

#include "common/dialog_service.h"
#include "common/navigator.h"
#include "common/own_texts.h"
#include "common/state/program_state.h"
#include "common/state/state_draft.h"
#include "modules/display_message.h"
#include "modules/module_editor.h"
#include "modules/serial_check.h"
#include "store/database_error.h"
#include "store/database_guard.h"
#include "store/database_messages.h"
#include "store/module_changes.h"
#include "store/module_lookups.h"
#include "store/module_store.h"
#include "store/project_database.h"
#include "texts/interface_texts.h"

#include <algorithm>

namespace quendel {

namespace {

// Catalogue text numbers for the exit and delete questions and their titles.
constexpr int exitQuestionText = 128;
constexpr int exitTitleText = 129;
constexpr int deleteTitleText = 166;
constexpr int deleteQuestionText = 167;

// A note starting with this mark sets showsCount_; the mark is stripped from the name shown and
// put back on save.
const QString showCountMark = QStringLiteral("*");

QString messageLabel(int message) {
    return QStringLiteral("Messaggio n° ") + QString::number(message);
}

QString availableLabel(int message) {
    return QStringLiteral("Disponibile n° ") + QString::number(message);
}

} // namespace

SerialOutputEditor::SerialOutputEditor(SerialOutputEditorServices services) : services_(services) {}

void SerialOutputEditor::load() {
    ProgramState& state = services_.state;
    ModuleState& module = state.module;
    // Set to -1 while the editor is open; close() puts 0 back.
    state.moduleEntry.EDITOR_OCCUPATO = -1;
    closed_ = false;
    current_ = 0;
    // The serial is the module code followed by its two check characters.
    serial_ = module.CODICE_MODULO + CALCOLA_CHECKSUM_CODICE(module.CODICE_MODULO);
    module.CANCELLA_IN_MODIFICA = QString();
    unreadable_ = !showingDatabaseErrors(services_.dialogs, services_.texts, [&] {
        ModuleStore(services_.database, state).LEGGI_MODULO(module.CODICE_MODULO);
        newModule_ = module.ESITO_MODULO != u"MODULO_ESISTENTE";
        if (newModule_) {
            // The new module is numbered after the highest module number of the project.
            ModuleLookups(services_.database, state).LEGGI_N_PROGRESSIVO();
        }
    });
    // A module that could not be read is prepared like a new one.
    if (newModule_ || unreadable_) {
        PREPARA_OUT_232(state);
    }
    PointTable& table = module.TABELLA_PUNTI_MODULO;
    // A module read with fewer rows than the editor uses gets the missing ones empty.
    table.ensureRows(rowCount);
    // Row 1's note holds the module name: "*Hall" gives showsCount_ true and the name "Hall".
    const QString note = table.PUNTO_NOTE[1];
    showsCount_ = note.startsWith(showCountMark);
    moduleName_ = showsCount_ ? note.mid(1) : note;
    // Snapshot that hasUnsavedChanges compares against.
    loaded_ = contents();
}

// Writes the pending boxes into copies of the table and name, so the result includes what would be
// stored now without changing the state.
SerialOutputEditor::Contents SerialOutputEditor::contents() const {
    PointTable table = services_.state.module.TABELLA_PUNTI_MODULO;
    QString name = boxes_.name;
    writeMessage(table, name);
    Contents shown{{}, {}, moduleName_, showsCount_};
    // Messages 1 to idleMessage, the idle message included.
    for (int message = 1; message <= idleMessage; ++message) {
        shown.names.append(table.PUNTO_NICK[message]);
        shown.records.append(display_message::join(table.PUNTO_RISERVA2[message], table.PUNTO_RISERVA3[message]));
    }
    return shown;
}

bool SerialOutputEditor::hasUnsavedChanges() const {
    // A new module always counts as changed, so leaving it asks even when nothing was typed.
    return newModule_ || contents() != loaded_;
}

QString SerialOutputEditor::rowText(int message) const {
    const PointTable& table = services_.state.module.TABELLA_PUNTI_MODULO;
    return display_message::join(table.PUNTO_RISERVA2[message], table.PUNTO_RISERVA3[message]);
}

SerialOutputEditor::Entry SerialOutputEditor::entryFor(int message) const {
    // A message whose text cannot be stored is offered as available.
    const bool holdsText = display_message::decode(rowText(message)).text.size() >= 3;
    return {holdsText ? messageLabel(message) : availableLabel(message), message};
}

// Rebuilds the list from every message that has a name, or message 1 alone when none has; current_
// set to 0 makes the commit inside entryChosen write nothing and show start from an empty text.
void SerialOutputEditor::AGGIORNA_COMBO() {
    commit();
    const PointTable& table = services_.state.module.TABELLA_PUNTI_MODULO;
    entries_.clear();
    for (int message = 1; message <= messageCount; ++message) {
        if (!table.PUNTO_NICK[message].isEmpty()) {
            entries_.append({QStringLiteral("Messaggio n°  ") + QString::number(message), message});
        }
    }
    if (entries_.isEmpty()) {
        entries_.append({QStringLiteral("Messaggio n°  1"), 1});
    }
    boxes_ = {};
    current_ = 0;
    entryChosen(0);
}

int SerialOutputEditor::currentEntry() const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [this](const Entry& entry) { return entry.message == current_; });
    // -1 when current_ is not listed, as for 0 or the idle message.
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

// The notice is taken before writeMessage, because writeMessage clears a name it cannot store and
// the notice must still see it.
void SerialOutputEditor::commit() {
    // Kept until the window tells it, whatever switch comes first.
    if (QString unkept = unkeptTypingNotice(); !unkept.isEmpty()) {
        unkeptNotice_ = std::move(unkept);
    }
    writeMessage(services_.state.module.TABELLA_PUNTI_MODULO, boxes_.name);
    // What was not kept is told once: the boxes as stored now stand for the message as shown.
    shown_ = boxes_;
    persistenceTyped_ = false;
}

QStringList SerialOutputEditor::unkeptTyping() const {
    // Nothing to report while no message, or one out of range, is current.
    if (current_ < 1 || current_ > idleMessage) {
        return {};
    }
    QStringList lines;
    const QString name = boxes_.name.trimmed();
    // A name is reported only for a numbered message, when storedName refuses it, it is not empty
    // and it differs from the name last shown.
    if (current_ != idleMessage && !display_message::storedName(name, boxes_.text) && !name.isEmpty() &&
        name != shown_.name.trimmed()) {
        lines.append(QStringLiteral("NOME DEL MESSAGGIO: ") + name);
    }
    const QChar mode = display_message::displayModes().at(static_cast<std::size_t>(boxes_.mode)).letter;
    // Text, mode and persistence are reported only when encode gives an empty record, so none of
    // them would be stored.
    if (display_message::encode(boxes_.persistence, mode, boxes_.text).isEmpty()) {
        // The red code an empty message opens with is no typing.
        const bool textTyped = boxes_.text != shown_.text && boxes_.text != display_message::shownText({});
        if (textTyped && !boxes_.text.isEmpty()) {
            lines.append(QStringLiteral("TESTO DEL MESSAGGIO: ") + boxes_.text);
        }
        if (boxes_.mode != shown_.mode) {
            lines.append(QStringLiteral("MODO: ") +
                         display_message::displayModes().at(static_cast<std::size_t>(boxes_.mode)).name);
        }
        // Persistence counts only when typed since the last show or commit, not when set from the
        // text length.
        if (persistenceTyped_ && boxes_.persistence != shown_.persistence) {
            lines.append(QStringLiteral("TEMPO DI PERSISTENZA: ") + boxes_.persistence);
        }
    }
    return lines;
}

QString SerialOutputEditor::unkeptTypingNotice() const {
    const QStringList lines = unkeptTyping();
    if (lines.isEmpty()) {
        return {};
    }
    // The idle message is named in words, the others by number.
    const QString message =
        current_ == idleMessage ? QStringLiteral("MESSAGGIO A VUOTO") : messageLabel(current_);
    return ownText(OwnText::ShortMessageKeepsLess, services_.texts.language()).arg(message) + u'\n' +
           lines.join(u'\n');
}

// Shared by commit, which writes into the state, and contents(), which writes into copies; does
// nothing while current_ is 0.
void SerialOutputEditor::writeMessage(PointTable& table, QString& name) const {
    if (current_ < 1 || current_ > idleMessage) {
        return;
    }
    if (current_ != idleMessage) {
        const std::optional<QString> stored = display_message::storedName(name, boxes_.text);
        if (stored) {
            table.PUNTO_NICK[current_] = *stored;
        } else {
            // A refused name is cleared in the box passed, so after commit the name box is empty.
            name.clear();
        }
    }
    const QChar mode = display_message::displayModes().at(static_cast<std::size_t>(boxes_.mode)).letter;
    const display_message::StoredRecord stored =
        display_message::split(display_message::encode(boxes_.persistence, mode, boxes_.text));
    table.PUNTO_RISERVA2[current_] = stored.riserva2;
    table.PUNTO_RISERVA3[current_] = stored.riserva3;
}

// Before the list opens, pending typing is committed and the current entry relabelled; when every
// listed message holds a record, one more free number is added, so the list grows one at a time.
void SerialOutputEditor::listOpened() {
    commit();
    const int entry = currentEntry();
    if (entry >= 0) {
        // Texts under three characters label the entry as available, longer ones as a message.
        entries_[entry].label = boxes_.text.size() < 3 ? availableLabel(current_) : messageLabel(current_);
    }
    const PointTable& table = services_.state.module.TABELLA_PUNTI_MODULO;
    const bool allHoldText = std::all_of(entries_.begin(), entries_.end(), [&](const Entry& listed) {
        return !table.PUNTO_RISERVA2[listed.message].isEmpty();
    });
    if (!allHoldText) {
        return;
    }
    // The first message not listed yet; the list ends with message 97.
    for (int message = 1; message <= messageCount; ++message) {
        const auto later = std::find_if(entries_.begin(), entries_.end(),
                                        [&](const Entry& listed) { return listed.message >= message; });
        if (later == entries_.end() || later->message != message) {
            entries_.insert(later, {availableLabel(message), message});
            return;
        }
    }
}

void SerialOutputEditor::entryChosen(int index) {
    // An index out of range, such as -1, does nothing.
    if (index < 0 || index >= entries_.size()) {
        return;
    }
    // Committed before current_ changes, so the typing goes into the message being left.
    commit();
    const int message = entries_.at(index).message;
    const QString number = QString::number(message);
    const QString& stored = services_.state.module.TABELLA_PUNTI_MODULO.PUNTO_NICK[message];
    // A stored nick wins; otherwise, with repeatName_ on and a name at least as long as the
    // number, its last characters give way to the new number: "Sala 9" chosen for message 10 gives
    // "Sala" + " 10" = "Sala 10".
    if (!stored.isEmpty()) {
        boxes_.name = stored;
    } else if (boxes_.name.size() < number.size() || !repeatName_) {
        boxes_.name = messageLabel(message);
    } else {
        // "NOME_BASE_MESSAGGIO": the name shown, without as many characters as the new number has.
        const QString base = boxes_.name.left(boxes_.name.size() - number.size());
        boxes_.name = base + u' ' + number;
    }
    show(message);
}

void SerialOutputEditor::show(int message) {
    // Computed before current_ changes: with no message current, the typed text is not passed on.
    const QString shown =
        display_message::recordToShow(rowText(message), repeatText_, current_ == 0 ? QString() : boxes_.text);
    current_ = message;
    const display_message::Message decoded = display_message::decode(shown);
    boxes_.text = decoded.text;
    // A stored message keeps its persistence; an empty one follows the length of what is typed.
    persistenceSet_ = !rowText(message).isEmpty();
    boxes_.persistence =
        persistenceSet_ ? decoded.persistence : display_message::automaticPersistence(boxes_.text.size());
    // A mode letter that modePosition does not know leaves the previous mode in the box.
    if (const std::optional<int> mode = display_message::modePosition(decoded.mode)) {
        boxes_.mode = *mode;
    }
    // As the window shows it: a short text closed with the red code.
    shown_ = boxes_;
    shown_.text = display_message::shownText(boxes_.text);
    // The persistence just shown counts as not typed.
    persistenceTyped_ = false;
}

// Either way both repeats stop. Turning it on commits and shows the idle message; turning it off
// commits it, then returns to the first list entry with current_ 0 and an empty text.
void SerialOutputEditor::setIdleMessageShown(bool shown) {
    if (shown == idleMessageShown()) {
        return;
    }
    repeatName_ = false;
    repeatText_ = false;
    if (shown) {
        commit();
        show(idleMessage);
        return;
    }
    commit();
    boxes_.text.clear();
    current_ = 0;
    entryChosen(0);
}

// Strips leading blanks only and returns the text the box should show.
QString SerialOutputEditor::nameEdited(const QString& text) {
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == u' ') {
        ++blanks;
    }
    boxes_.name = text.mid(blanks);
    return boxes_.name;
}

QString SerialOutputEditor::textEdited(const QString& text) {
    // The text is reduced by printableText; until a persistence is set, persistence follows its
    // length.
    boxes_.text = display_message::printableText(text);
    if (!persistenceSet_) {
        boxes_.persistence = display_message::automaticPersistence(boxes_.text.size());
    }
    return boxes_.text;
}

// Any edit, even to the same value, fixes persistence, so later text edits no longer change it.
void SerialOutputEditor::persistenceEdited(const QString& text) {
    boxes_.persistence = text;
    persistenceSet_ = true;
    persistenceTyped_ = true;
}

bool SerialOutputEditor::viewingOnly() const {
    return services_.database.isReadOnly();
}

QString SerialOutputEditor::viewingOnlyReason() const {
    return readOnlyProjectMessage(services_.database, services_.texts.language());
}

bool SerialOutputEditor::save() {
    ProgramState& state = services_.state;
    // ESITO_AZIONE starts at "SI" and turns "NO" on each refusal or failure.
    state.moduleEntry.ESITO_AZIONE = QStringLiteral("SI");
    if (refusingReadOnlyEdit(services_.dialogs, services_.texts, services_.database)) {
        return false;
    }
    // What was typed for a message whose text is too short to keep it is given up only when the person
    // says so.
    if (const QString unkept = unkeptTypingNotice(); !unkept.isEmpty()) {
        const Language language = services_.texts.language();
        if (services_.dialogs.message(unkept + QStringLiteral("\n\n") + ownText(OwnText::SaveAllTheSame, language),
                                      ownText(OwnText::WarningTitle, language), DialogService::Buttons::YesNo,
                                      DialogService::Icon::Warning,
                                      DialogService::Answer::No) != DialogService::Answer::Yes) {
            state.moduleEntry.ESITO_AZIONE = QStringLiteral("NO");
            return false;
        }
    }
    // Leaving the idle message view commits it and returns to the list; otherwise a plain commit.
    if (idleMessageShown()) {
        setIdleMessageShown(false);
    } else {
        commit();
    }
    // The person has just been asked about what the message does not keep.
    unkeptNotice_.clear();
    // Checked after committing, so the typed messages are already in the table when a missing name
    // stops the save.
    if (moduleName_.isEmpty()) {
        services_.dialogs.message(QStringLiteral("E necessario assegnare un nome ak modulo"),
                                  QStringLiteral("A  V  V  I  S  O "));
        state.moduleEntry.ESITO_AZIONE = QStringLiteral("NO");
        return false;
    }
    // The count mark goes back in front of the name.
    const QString note = (showsCount_ ? showCountMark : QString()) + moduleName_;
    try {
        // The module's name goes into the rows of a draft of the state, which the state takes once the
        // rows are saved.
        changingStateOnSuccess(state, [&](ProgramState& draft) {
            PointTable& table = draft.module.TABELLA_PUNTI_MODULO;
            // Every row from 1 to rowCount gets the same note, and the row count is set to
            // rowCount before storing.
            for (int row = 1; row <= rowCount; ++row) {
                table.PUNTO_NOTE[row] = note;
            }
            table.NUMERO_RIGHE_MODULO = rowCount;
            draft.module.CANCELLA_IN_MODIFICA = QString();
            // A DatabaseError thrown here reaches the catch below, which reports it and returns
            // false.
            services_.database.transaction([&] {
                ModuleStore store(services_.database, draft);
                if (newModule_) {
                    store.AGGIUNGI_MODULO();
                } else {
                    store.MODIFICA_MODULO();
                }
            });
        });
    } catch (const DatabaseError& error) {
        services_.dialogs.message(databaseFailureMessage(error, services_.texts.language()), {}, DialogService::Buttons::Ok, DialogService::Icon::Warning);
        state.moduleEntry.ESITO_AZIONE = QStringLiteral("NO");
        return false;
    }
    return true;
}

bool SerialOutputEditor::remove() {
    ProgramState& state = services_.state;
    state.moduleEntry.ESITO_AZIONE = QStringLiteral("SI");
    if (refusingReadOnlyEdit(services_.dialogs, services_.texts, services_.database)) {
        return false;
    }
    // A new module gives "NO" without asking anything.
    if (newModule_) {
        // A module not in the project yet has nothing to delete; the button does nothing.
        state.moduleEntry.ESITO_AZIONE = QStringLiteral("NO");
        return false;
    }
    const InterfaceTexts& texts = services_.texts;
    // The catalogue text holds the question itself on its second line.
    const QString question = texts.text(deleteQuestionText);
    if (services_.dialogs.message(question, texts.text(deleteTitleText), DialogService::Buttons::YesNo) !=
        DialogService::Answer::Yes) {
        state.moduleEntry.ESITO_AZIONE = QStringLiteral("NO");
        return false;
    }
    try {
        // Deletes through the state itself, with no draft.
        ModuleChanges(services_.database, state).deleteModule();
    } catch (const DatabaseError& error) {
        services_.dialogs.message(databaseFailureMessage(error, services_.texts.language()), {}, DialogService::Buttons::Ok, DialogService::Icon::Warning);
        state.moduleEntry.ESITO_AZIONE = QStringLiteral("NO");
        return false;
    }
    return true;
}

bool SerialOutputEditor::exitConfirmed() {
    ProgramState& state = services_.state;
    const InterfaceTexts& texts = services_.texts;
    // A project open for viewing only has nothing to lose by leaving: nothing could be changed.
    const bool leave = services_.database.isReadOnly() || !hasUnsavedChanges() ||
                       services_.dialogs.message(texts.text(exitQuestionText), texts.text(exitTitleText),
                                                 DialogService::Buttons::YesNo) == DialogService::Answer::Yes;
    state.moduleEntry.ESITO_AZIONE = leave ? QStringLiteral("SI") : QStringLiteral("NO");
    return leave;
}

void SerialOutputEditor::close() {
    // closed_ makes later calls do nothing, so EDITOR_OCCUPATO is reset and TORNA_ALLA_FINESTRA
    // runs once; load clears closed_ again.
    if (closed_) {
        return;
    }
    closed_ = true;
    services_.state.moduleEntry.EDITOR_OCCUPATO = 0;
    TORNA_ALLA_FINESTRA(services_.state, services_.navigator);
}

} // namespace quendel
