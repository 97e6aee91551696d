#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace quendel {

class DialogService;
class InterfaceTexts;
class Navigator;
class ProjectDatabase;
struct PointTable;
struct ProgramState;

// What the serial-output editor works with.
struct SerialOutputEditorServices {
    ProgramState& state;
    ProjectDatabase& database;
    DialogService& dialogs;
    const InterfaceTexts& texts;
    Navigator& navigator;
};

// The editor Form11 of the serial-output (display) module, type "1E", without its widgets. Rows 1
// to 97 of the module are its messages (name in `nick`, record in `riserva2` and `riserva3`), row
// 98 the idle message, and every row's `note` the module name ("*" in front when the panel shows the
// number of active messages).
//
// The editor holds what the window's boxes show for the message being edited; the window passes
// every change of a box here and shows what comes back. The message being edited is stored into the
// point table at every switch (another message, the idle message, the list opened, another window
// activated, save), so no way of moving on loses its text.
class SerialOutputEditor {
public:
    static constexpr int messageCount = 97;
    static constexpr int idleMessage = 98;
    static constexpr int rowCount = 99;

    // An entry of the message list: its label and the message it edits.
    struct Entry {
        QString label;
        int message = 0;
        bool operator==(const Entry&) const = default;
    };

    // The boxes of the message being edited: name, persistence, display mode (list position),
    // text with its codes.
    struct MessageBoxes {
        QString name;
        QString persistence;
        int mode = 0;
        QString text;
    };

    explicit SerialOutputEditor(SerialOutputEditorServices services);

    // Loads the module of `CODICE_MODULO` (or builds the rows of a new one); EDITOR_OCCUPATO is -1
    // from here until close().
    void load();
    bool isNewModule() const { return newModule_; }
    // The project could not be read at the load (the user was told why): the window closes at once.
    bool unreadable() const { return unreadable_; }
    // The module code followed by its check characters.
    const QString& serial() const { return serial_; }

    const QString& moduleName() const { return moduleName_; }
    void setModuleName(const QString& name) { moduleName_ = name; }
    bool showsMessageCount() const { return showsCount_; }
    void setShowsMessageCount(bool shows) { showsCount_ = shows; }

    // `AGGIORNA_COMBO`: stores the message being edited, refills the list with the named messages
    // (message 1 alone when none is named) and shows the first entry.
    void AGGIORNA_COMBO();
    const QList<Entry>& entries() const { return entries_; }
    // The entry of the message being edited, -1 while the idle message is edited.
    int currentEntry() const;
    // `MESSAGGIO_CORRENTE`: the message being edited, 1 to 98.
    int MESSAGGIO_CORRENTE() const { return current_; }

    // The list is opened: the message being edited is stored and its entry relabelled; when every
    // listed message holds a text, the first message not yet listed is offered ("Disponibile n° ").
    void listOpened();
    // An entry is chosen, by mouse or by keyboard: the message being edited is stored, the name box
    // carries the name over as the repeat option says and the chosen message is shown.
    void entryChosen(int index);

    // The idle message is ticked (it is shown instead of the list's message) or unticked (it is
    // stored and the list's first message is shown).
    void setIdleMessageShown(bool shown);
    bool idleMessageShown() const { return current_ == idleMessage; }

    const MessageBoxes& boxes() const { return boxes_; }
    // The user's editing; each returns what the box must show now.
    QString nameEdited(const QString& text);
    // The text changed: only printable characters are kept, and the persistence follows its length
    // unless the message has one of its own (stored, or typed by the user).
    QString textEdited(const QString& text);
    // The persistence typed by the user (the box takes only values of `persistenceField`).
    void persistenceEdited(const QString& text);
    void modeChosen(int position) { boxes_.mode = position >= 0 && position < 4 ? position : 0; }

    // What was typed for the message being edited that storing it would not keep, one line each with
    // the caption of its box: the name of a message whose text has fewer than 3 characters, the text
    // of fewer than 5 characters, the mode and the persistence chosen for it. Empty when it keeps all.
    QStringList unkeptTyping() const;
    // The same, told in the language of the interface; "" when nothing would be lost.
    QString unkeptTypingNotice() const;
    // What the last change of message left behind of what was typed (told once: taking it clears it).
    QString takeUnkeptNotice() { return std::exchange(unkeptNotice_, QString()); }
    void setRepeatName(bool repeat) { repeatName_ = repeat; }
    void setRepeatText(bool repeat) { repeatText_ = repeat; }

    // The project cannot be written: the editor shows the messages and stores nothing.
    bool viewingOnly() const;
    // What the user is told about it, in the language of the interface.
    QString viewingOnlyReason() const;

    // The bar's actions; each returns true when the window may close (ESITO_AZIONE "SI").
    bool save();
    bool remove();
    // Leaving asks first only when something would be lost: a new module, or messages, names or the
    // module's name other than they were loaded.
    bool exitConfirmed();
    bool hasUnsavedChanges() const;
    // Every way the window closes ends here: the editor is free again and its opener comes back.
    void close();

private:
    // What a save would store: the messages' names and records (the one being edited as it is in the
    // boxes) and the module's name.
    struct Contents {
        QStringList names;
        QStringList records;
        QString moduleName;
        bool showsCount = false;
        bool operator==(const Contents&) const = default;
    };
    Contents contents() const;
    void commit();
    // Writes the message in the boxes into `table`; `name` is cleared when the text takes no name.
    void writeMessage(PointTable& table, QString& name) const;
    void show(int message);
    Entry entryFor(int message) const;
    QString rowText(int message) const;

    SerialOutputEditorServices services_;
    QString serial_;
    QString moduleName_;
    bool showsCount_ = false;
    bool newModule_ = false;
    bool unreadable_ = false;
    bool closed_ = false;
    QList<Entry> entries_;
    // The message in the boxes; 0 before the first one is shown.
    int current_ = 0;
    MessageBoxes boxes_;
    Contents loaded_;
    // The persistence in the box is the message's own, not the one worked out from the text's length.
    bool persistenceSet_ = false;
    // The message's boxes as it was shown, and whether the person typed its persistence since.
    MessageBoxes shown_;
    bool persistenceTyped_ = false;
    QString unkeptNotice_;
    bool repeatName_ = false;
    bool repeatText_ = false;
};

} // namespace quendel
