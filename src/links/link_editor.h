#pragma once

#include "common/state/link_state.h"
#include "common/state/pending_link_state.h"
#include "links/advanced_options.h"
#include "links/blink_pattern.h"
#include "links/command_point_list.h"
#include "links/link_times.h"
#include "links/mode_families.h"
#include "links/point_list_entry.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace quendel {

class DialogService;
class InterfaceTexts;
class Navigator;
class ProjectDatabase;
struct ProgramState;

struct LinkEditorServices {
    ProgramState& state;
    ProjectDatabase& database;
    DialogService& dialogs;
    const InterfaceTexts& texts;
    Navigator& navigator;
};

// One line of the lists of stored links (LISTA_COMANDATI, LISTA_COMANDANTI): its text and link ID.
struct StoredLinkLine {
    QString text;
    qint64 id = 0;
    friend bool operator==(const StoredLinkLine&, const StoredLinkLine&) = default;
};

// The link editor Form9 without its window: the two point lists and what choosing in them does,
// the pair check, the offered modes and the click on one, the times and the blink of the pending
// link, storing it, and the review and deletion of a stored link. The window shows what view()
// holds after each call and passes every user action on.
class LinkEditor {
public:
    // What the window shows.
    struct View {
        PointList userEntries;    // Combo_UTILIZZATORI
        PointList commandEntries; // Combo_COMANDI
        int userIndex = -1;
        int commandIndex = -1;
        // Bumped whenever the entries of a list are replaced (the window refills only then).
        int userRevision = 0;
        int commandRevision = 0;

        QString instructions;     // Label15
        QString userCaption;      // Label5
        QString commandCaption;   // Label6
        QString modeSentence;     // Label9
        QString userListCaption;  // Label18
        std::array<QString, 2> pointIds; // Label26(0) command, Label26(1) user

        QList<StoredLinkLine> commandLinks; // LISTA_COMANDATI
        QList<StoredLinkLine> userLinks;    // LISTA_COMANDANTI

        bool messagesShown = false;  // List1
        PointList messages;
        int messagesRevision = 0;

        std::array<bool, 10> optionVisible{};      // Option1(1..9)
        std::array<QString, 10> optionCaption;
        int optionGreen = 0;                        // the option shown in green, 0 none
        bool modesShown = true;                     // Frame4

        bool timesShown = false;    // Frame9
        bool activationShown = true; // Frame1
        bool delayShown = true;      // Frame7
        bool switchOffShown = true;  // Frame10
        bool flagNoteShown = false;  // Frame11
        bool retriggerShown = true;  // Label1 and Check1
        bool retriggerable = true;   // Check1
        std::array<TimeBoxes, 3> times; // activation, delay, switch-off
        std::array<bool, 3> tenthsShown{};
        QString modeSummary;         // label22
        QString optionsNote;         // Label19
        bool optionsButtonShown = true; // Label29(0), the OPZIONI button of the times panel

        bool blinkShown = false;     // Frame12
        BlinkPattern blink;

        bool emergencyShown = false; // Check2

        bool managementShown = false; // Frame6
        QString linkDescription;      // Label21
        qint64 shownLinkId = 0;       // Text10, Label23

        bool pending = false;         // COLLEGAMENTO_DA_CONFERMARE
    };

    explicit LinkEditor(LinkEditorServices services);

    const View& view() const { return view_; }

    // Form_Load: the words of a newly loaded editor.
    void load();
    // CARICA_COMBO: both point lists filled anew.
    void CARICA_COMBO();
    // Fills the point lists when their last filling failed (the project was locked by another
    // program): run before each action of the user, so that the lists come back once the lock is gone.
    void fillListsIfUnread();
    // RICARICO_OGGETTI: lists and links reloaded, the chosen points chosen again by their keys, no
    // mode chosen.
    void RICARICO_OGGETTI();
    // NUMERO_MODULI (the caption's count) read again from the project, with the module list: the
    // module editor may have added or deleted a module.
    void countModules();

    // The filters above the lists: Text16 and Text17 (user names, user module code), Text8 and Text18
    // (command names, command module code). A change that reloads a list drops its choice, so with a
    // link pending it asks first: false when the link is kept and the filters stay as they were.
    bool setUserFilters(const QString& name, const QString& moduleCode);
    bool setCommandFilters(const QString& name, const QString& moduleCode);
    const QString& userNameFilter() const { return userNameFilter_; }
    const QString& userModuleFilter() const { return userModuleFilter_; }
    const QString& commandNameFilter() const { return commandNameFilter_; }
    const QString& commandModuleFilter() const { return commandModuleFilter_; }

    // The one question before a link chosen but not stored is given up: with a link pending, asks
    // whether to drop it (No, the safe answer, keeps it and returns false); Yes, or nothing pending,
    // returns true with nothing pending any more. Every action that changes a chosen point or leaves
    // the editor passes through here first.
    bool mayDropPendingLink();

    // A list is about to drop down: false when a pending link is kept (the user answered No).
    bool openingList(bool userList);
    // The selection handlers of Combo_UTILIZZATORI and Combo_COMANDI (-1: no selection). With a link
    // pending they ask first; kept, the choice stays as it was.
    void chooseUser(int index);
    void chooseCommand(int index);
    // The message ticks of a messages user (List1): the message numbers chosen. They complete the
    // link rather than change its points: the pending link takes them as they are when it is stored,
    // so they ask nothing (storing without a message is refused, and the user then ticks one).
    void setSelectedMessages(const QList<int>& messages);

    // Option1_Click: mode `index` (1..9) chosen. `openAdvanced` opens the advanced-options dialog and
    // returns whether the user gave up on it.
    void clickMode(int index);
    // A change of a time box: the row's boxes as typed, which the view keeps while the user types; the
    // link takes them as they will settle. Returns them settled.
    TimeBoxes timeBoxesChanged(TimeRow row, const TimeBoxes& boxes);
    // The time boxes left: the view shows every row as it settled.
    void settleTimes();
    void setRetriggerable(bool ticked);
    void setEmergency(bool ticked) { emergency_ = ticked; }
    // The blink pattern as the user edits it: the on and off times as typed, even empty or out of
    // range, until settleBlinkTimes().
    void setBlink(const BlinkPattern& blink);
    // The on and off time boxes left (or COLLEGA pressed): both times settle between 1 and 255.
    void settleBlinkTimes();
    // Hover help: interface text `entry` becomes the instructions the help panel shows.
    void showInstructions(int entry);

    // The advanced-options opener (Label29): what the dialog does, and what follows it.
    void openAdvancedOptions();

    // The project cannot be written: links are shown and reviewed, none stored or deleted.
    bool viewingOnly() const;
    // What the user is told about it, in the language of the interface.
    QString viewingOnlyReason() const;

    // COLLEGA (Image4(1)): stores the pending link. With none pending it stores nothing and says what the
    // link still needs, in the words of COLLEGA's hover help: the two points, one of them, or a mode.
    void store();

    // LISTA_COMANDANTI / LISTA_COMANDATI: a click chooses the line's other end, a double click shows
    // the stored link. Both ask first when a link is pending.
    void clickUserLinkLine(int row);
    void clickCommandLinkLine(int row);
    void doubleClickUserLinkLine(int row);
    void doubleClickCommandLinkLine(int row);
    // Label24(0) Elimina and Label24(1) Chiudi of the management panel.
    void deleteShownLink();
    void closeShownLink();

    // The group builder lists the user points: the user list gives up its choice, as every drop of a
    // point does, after the one question when a link is pending (false: the link and the choice stay).
    bool giveUpUserChoice();
    // A confirmed or dropped group reloads the user list, with or without the group entries; the user
    // point chosen stays chosen, found again by its key (a group entry that is gone is given up).
    void reloadUserList();

    // The command list loaded anew (the learn mode after a new module was entered). The chosen command
    // point stays chosen, found again by its key.
    void reloadCommandList();
    // Label26(0) as the learn mode writes it: `caption` shown for the command point `identity`
    // (IDENTIFICATIVO_PUNTO, "CCCCCC/n").
    void showCommandPoint(const QString& identity, const QString& caption);

    // Which editor a module opens in: the display module has its own.
    enum class ModuleEditorChoice { None, ModuleEditor, SerialOutputEditor };
    // A point identity under a list (Label26) clicked: the module of the point shown there becomes the
    // module to edit, the first digit of its number (plus 8 on the user side) the point to highlight,
    // and the link editor waits for the editor. With no point shown the module found last is taken
    // and no editor opens. The identity is the point's, whatever words its caption carries.
    ModuleEditorChoice preparePointModule(bool userSide);
    // Learn mode found a module the project lacks: it is entered as a new module of the type it told.
    ModuleEditorChoice prepareNewModuleFromLearnMode();

    // Learn mode: chooses the command entry named `name` as a click does; false when none is.
    bool chooseCommandByName(const QString& name);

    // The group: the text the group builder leaves in Text9 and the group state.
    QString STRINGA_GRUPPO;
    QString STATO_GRUPPO = QStringLiteral("VUOTO");
    QString MODO_GRUPPO;
    // Group kind chosen in the group builder (TIPO_GRUPPO), 0 none.
    int TIPO_GRUPPO = 0;

    // What the window must do for the editor.
    std::function<void()> showGroupBuilder;
    // Opens the advanced-options dialog modally; returns ESITO_AVANZATE == "SI" (the user gave up).
    std::function<bool()> runAdvancedOptions;
    // What the advanced-options dialog is told of the pair, and what its confirmation leaves here.
    AdvancedOptionsContext advancedOptionsContext() const;
    void advancedOptionsConfirmed(const AdvancedCommit& commit);

    // The choices, as the mode and store steps read them.
    const QString& TESTO_UTILIZZATORE() const { return TESTO_UTILIZZATORE_; }
    const QString& TESTO_COMANDO() const { return TESTO_COMANDO_; }
    const QString& TIPO_COMANDO() const { return TIPO_COMANDO_; }
    const QString& CODICE_COMANDO() const { return CODICE_COMANDO_; }
    void setCODICE_COMANDO(const QString& code) { CODICE_COMANDO_ = code; }
    const QString& CODICE_UTILIZZATORE() const { return CODICE_UTILIZZATORE_; }
    const QString& TIPO_MODULO() const { return TIPO_MODULO_; }

private:
    bool listsUnread_ = false;
    // What a reload reads anew: everything, or what follows the links alone (a link was stored or
    // deleted: the user points, the command inputs and the aggregations are as they were).
    enum class Reload { Everything, LinkDependent };
    void reload(Reload what);
    void fillUserList();
    void fillCommandList(Reload what = Reload::Everything);
    void fillCommandLinks();
    void fillUserLinks();
    void clearModes();
    void AZZERA_MODI_OPERATIVI();
    void VERIFICA_PUNTI_SCELTI();
    void refusePair();
    void PREPARA_MODI_OPERATIVI();
    void MOSTRA_TEMPI_MODO();
    void MOSTRA_TEMPI_COLLEGAMENTO();
    void clearTimeBoxes();
    // The blink editor's pattern: the stored link's, or the default of a new one.
    void showStoredBlink();
    void resetBlink();
    // No point chosen on that side any more, whichever way it went (a filter, a header or group entry,
    // a stored link's review or its deletion, a refused pair, a point gone from the project): its code,
    // its caption, its stored links or messages and what names it go from view, and with them the pair
    // (dropPair). Whoever drops a point with a link pending has asked first (mayDropPendingLink).
    void dropUserChoice();
    void dropCommandChoice();
    // The pair is gone: its mode sentence, its modes, the panel of a chosen mode and the link that
    // waited to be stored with it.
    void dropPair();
    // The entry of the user list that holds the point chosen before a reload: the same key, or for the
    // group the entry "USA GRUPPO"; -1 when it is not listed any more.
    int userEntryOf(qint64 key, const QString& text) const;
    void MOSTRA_LINK_SELEZIONATO(qint64 id);
    void followChoice();
    // List1 shown or not, with the heading of the user side that asks for what it offers: the
    // messages of a display module, or a user point.
    void showMessageList(bool shown);
    // Label26(side) shows the point `identity`, under `caption` when one is given.
    void showPointIdentity(std::size_t side, const QString& identity, const QString& caption = {});
    QString text(int entry) const;

    LinkEditorServices s_;
    View view_;
    CommandListParts commandParts_; // view_.commandEntries, by the reasons its parts change
    QString userNameFilter_;
    QString userModuleFilter_;
    QString commandNameFilter_;
    QString commandModuleFilter_;

    // The IDENTIFICATIVO_PUNTO behind Label26(0) (command) and Label26(1) (user).
    std::array<QString, 2> pointIdentity_;
    QString TESTO_UTILIZZATORE_;
    QString TESTO_COMANDO_;
    qint64 userKey_ = 0;      // key of the chosen user entry, 0 for a group entry
    qint64 commandKey_ = 0;
    QString ULTIMO_PUNTO_SCELTO;
    QString TIPO_COMANDO_;
    QString COMANDO_DI_RGB_;
    QString CODICE_COMANDO_;
    QString TIPOLOGIA_COMANDO_;
    QString CODICE_UTILIZZATORE_;
    QString MODO_UTILIZZATORE_;
    QString TIPO_MODULO_;
    bool USCITA_SPECIALE_ = false;
    bool emergency_ = false;
    QList<int> selectedMessages_;

    // What a store of the pending link takes from the editor.
    struct LinkAsChosen {
        LinkState link;
        PendingLinkState options;
        std::array<TimeBoxes, 3> times;
        bool retriggerable = true;
        BlinkPattern blink;
        bool emergency = false;
        QList<int> messages;
        friend bool operator==(const LinkAsChosen&, const LinkAsChosen&) = default;
    };
    LinkAsChosen linkAsChosen() const;
    // The link as it stood when a stored link's own mode was chosen again, before anything was changed
    // in it: while the pending link is still the same, storing it would change nothing, and giving it up
    // asks nothing.
    std::optional<LinkAsChosen> storedLinkAsShown_;
};

} // namespace quendel
