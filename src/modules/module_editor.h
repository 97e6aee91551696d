#pragma once

#include "common/number_field.h"
#include "modules/badge_cards.h"
#include "modules/catalogue_dispatch.h"
#include "modules/input_values_panel.h"
#include "modules/module_editor_view.h"
#include "modules/output_functions.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quendel {

class Clock;
class DialogService;
class InterfaceTexts;
class ModuleCommands;
class Navigator;
class ProjectDatabase;
struct ProgramState;

// What the module editor works with.
struct ModuleEditorServices {
    ProgramState& state;
    ProjectDatabase& database;
    DialogService& dialogs;
    const InterfaceTexts& texts;
    Navigator& navigator;
    ModuleCommands& commands;
    // Times the flash of the badge reader's card boxes.
    Clock& clock;
};

// The editors' way back: the link editor when it opened the editor, else the project window; an
// opener that waits for the editor's close (ATTESA_CHIUSURA_EDITOR) then goes on.
void TORNA_ALLA_FINESTRA(ProgramState& state, Navigator& navigator);

// The module editor MODULI without its widgets: it reads the module of `CODICE_MODULO` into the point
// table, has the type catalogue lay it out and fill its lists (as the catalogue's view of the editor),
// holds what the editor's boxes and lists show, applies the rules of the names as they are typed, runs
// the bus tests of the points and saves, deletes or replaces the module. The window shows what it
// holds and passes every user action to it.
class ModuleEditor final : public ModuleEditorView {
public:
    static constexpr int inputCount = 8;
    // Outputs 1 to 8, then flags 1 to 16 as boxes 9 to 24.
    static constexpr int outputBoxCount = 24;

    // Background of a name box.
    enum class Background { Normal, TestOn, TestOff, Highlight };

    struct NameBox {
        QString text;
        // A link uses the point: the name may not be emptied.
        bool linked = false;
        // The duplicate check marked the name (red text).
        bool duplicate = false;
        Background background = Background::Normal;
    };

    // What the small picture of an output shows: `nero` for a normally closed output (its panel does
    // not open), `azzurro` for one with AND conditions or interlocks, `alone` otherwise.
    enum class OutputLook { Normal, Conditions, Closed };

    // The output-options panel `Frame12` of one output, as it opens and while it is open.
    struct OutputPanel {
        int output = 0;
        // The AND and interlock section (relay types); none when the type has no such section.
        bool interlocksShown = false;
        // The values of the on and off events, as the boxes show them.
        bool eventValuesShown = false;
        QString onValue;
        QString offValue;
        // The opener of the dimmer parameters (an output set to VARIATORE).
        bool dimmerOpenerShown = false;
        // The emergency value as a percentage and the consent to commands during the emergency.
        bool emergencyShown = false;
        int emergencyPercent = 0;
        bool consent = false;
    };

    // What the user left in the output panel's boxes when leaving it.
    struct OutputPanelEntries {
        QString onValue;
        QString offValue;
        int emergencyPercent = 0;
        bool consent = false;
    };

    // A card box `Text9(event)` of the badge reader: at rest it shows the placeholder; while a code is
    // typed, what is typed so far; after a complete code it flashes green (added) or red (removed)
    // with the code until the flash ends.
    enum class CardFlash { None, Added, Removed };
    struct CardBox {
        QString text = badge_cards::placeholder;
        CardFlash flash = CardFlash::None;
    };

    // The bar's buttons.
    enum Button { Save = 1, Delete = 2, Replace = 3, Options = 4, GroupEvents = 5, Flags = 7, Exit = 8 };

    explicit ModuleEditor(ModuleEditorServices services);

    // The load step: reads the module (or builds the rows of a new one), fills the boxes and lists and
    // works out the receiver choice and the highlight. EDITOR_OCCUPATO is -1 from here until close().
    void load();

    // The type was refused, or the project could not be read (the user was told why): the window
    // hides its panels and closes itself once its load has returned.
    bool refused() const;
    bool isNewModule() const;
    // A button the bar draws as unavailable: delete and replace of a module not yet in the project;
    // save, delete and replace while the editor is open for viewing only.
    bool buttonUnavailable(int button) const;
    // The project cannot be written: the editor shows the module and takes no change.
    bool viewingOnly() const;
    // What the user is told about it, in the language of the interface.
    QString viewingOnlyReason() const;
    // The help text of a button of the bar ("" where the help keeps its text).
    QString buttonHelp(int button) const;

    // What the catalogue laid out and filled.
    const EditorLayout& layout() const { return layout_; }
    QString title() const;
    bool inputShown(int k) const;
    bool outputShown(int k) const;
    const InputPanelLayout* inputPanel(int k) const;
    const OutputPanelLayout* outputPanel(int k) const;
    bool buttonShown(int button) const;
    const QList<InputKindChoice>& inputKindChoices(int k) const { return inputKindChoices_.at(k); }
    const QStringList& cardList(int k) const { return cardLists_.at(k); }
    const QList<point_mode::Contact>& outputContacts(int k) const { return outputContacts_.at(k); }
    const ParameterPanel& parameters() const { return parameters_; }
    // The 8-character serial printed on the module, the line state, the module name and whether it
    // may be changed, whether the options and group-events captions are lit.
    const QString& serial() const { return serial_; }
    const QString& lineState() const { return lineState_; }
    // The line state read again, after the program went on line or off line.
    void refreshLineState();
    const QString& moduleName() const { return moduleName_; }
    bool moduleNameLocked() const;
    bool optionsLit() const { return optionsLit_; }
    bool groupEventsLit() const { return groupEventsLit_; }

    const NameBox& input(int k) const { return inputs_.at(k); }
    const NameBox& output(int k) const { return outputs_.at(k); }
    // The kind chosen for input k (a null character when its list has no selection) and whether the
    // input carries values of its own.
    QChar inputKind(int k) const { return inputKinds_.at(k); }
    bool inputHasValues(int k) const { return inputValues_.at(k); }
    // The contact chosen for output k (none when its list has no selection) and whether the output
    // has AND conditions or interlocks.
    std::optional<point_mode::Contact> outputContact(int k) const { return chosenContacts_.at(k); }
    bool outputHasFunctions(int k) const { return outputFunctions_.at(k); }

    // The radio modules offered as paired receiver, the one chosen (-1 none) and whether the choice
    // is shown at all (not when the project has a single radio module).
    const QStringList& receivers() const { return receivers_; }
    int chosenReceiver() const { return chosenReceiver_; }
    bool receiverChoiceShown() const;

    // The box that takes the focus when the window opens: 1 to 8 an input, 9 to 16 output k - 8,
    // 0 none.
    int highlightedPoint() const { return highlighted_; }

    // Ends the loading state: the lists now take the user's choices.
    void activated();

    // The user's editing. `k` is the input (1 to 8) or the output box (1 to 24) number.
    void nameFocused(const QString& text);
    // A name box's text changed to `text`; returns the text the box must now show (leading blanks
    // removed, or the previous name when the name may not be emptied).
    QString inputNameEdited(int k, const QString& text);
    QString outputNameEdited(int k, const QString& text);
    void moduleNameEdited(const QString& text);
    // The user chose a kind in the list of input k: a kind other than the one shown before drops the
    // input's values at once.
    void inputKindChosen(int k, QChar letter);
    // The kind list of input k is about to open. A link uses the input: its kind cannot change, the
    // user is told which link to delete first and the list stays closed (false).
    bool inputKindListMayOpen(int k);
    // The user chose a contact for output k; returns the contact the list shows afterwards. The rules:
    // normally closed is refused once for each interlock of the output (back to normally open);
    // VARIATORE on outputs 5 to 8 makes input k the output's dimmer push-button, and leaving it
    // releases that input unless a link uses it (the list then stays on VARIATORE).
    point_mode::Contact outputContactChosen(int k, point_mode::Contact contact);
    // The contact list of output k is about to open; an unnamed output has no contact to choose: the
    // user is told to name it first, the list shows normally open and stays closed (false).
    bool outputContactListMayOpen(int k);
    OutputLook outputLook(int k) const;

    // Button 4: the options panel `Frame7` with the module's parameters (MOSTRA_OPZIONI_MODULO "READ").
    void openOptions();
    // The picture of input k: the same panel with the values of the input's kind (APRI_VALORI_INGRESSO).
    // The analog kinds on a module reading analog values on a timer show why there is nothing to set.
    void openInputValues(int k);
    // True while `Frame7` shows the values of one point rather than the module options.
    bool valuesPanelOpen() const { return valuesPanelOpen_; }
    int valuesPoint() const { return valuesPoint_; }
    const InputValuesPanel& valuesPanel() const { return valuesPanel_; }
    // `Label11`: empty for the module options.
    QString panelHeading() const;
    // What box `box` (0 to 5) of `Frame7` takes: three digits, 0 to 255, or to 100 for a percentage.
    NumberField panelBoxField(int box) const;
    // "CONFERMA": the boxes (and the type's choice) go into the point table: the module's parameters,
    // or the three values of the point whose values are shown, each in its three-digit form.
    void confirmPanel(const ParameterEntries& entries);
    // Escape: `Frame7` closes and the point table keeps what it held when the panel opened.
    void leavePanel();

    // The flag panel `Frame3` opens: "CHIUDI" keeps the flag names typed from here on (a save stores
    // them), Escape drops them.
    void openFlagPanel();
    // Escape: the flag names are back as they were when the panel opened.
    void leaveFlagPanel();

    // Whether the picture of output k opens a panel: not for a picture the type hides, an unnamed or a
    // normally closed output.
    bool outputPanelOpens(int k) const;
    // The picture of output k: false when no panel opens (see outputPanelOpens()). USCITA_CORRENTE
    // takes k in every case.
    bool openOutputPanel(int k);
    const OutputPanel& outputPanel() const { return outputPanel_; }
    // The AND and interlock boxes of the open panel (box j AND with output j, box 8 + j interlock).
    const OutputInterlockPanel* interlocks() const { return interlocks_ ? &*interlocks_ : nullptr; }
    void interlockBoxTicked(int box, bool ticked);
    // What the on (or off) box takes: three digits, 1 to 251, for 0 stands for the module's default
    // (251 on, 9 off); and where the emergency slider lands (type "25" relays are either off or fully on).
    static NumberField eventValueField(bool onEvent);
    int emergencySliderMoved(int percent) const;
    // "CHIUDE": the masks, the event values and the emergency value go into the point table.
    void closeOutputPanel(const OutputPanelEntries& entries);
    // Escape: the panel closes and the point table keeps what it held when the panel opened.
    void leaveOutputPanel();
    // The dimmer parameters' picture: the panel's entries are stored as by "CHIUDE", then the values
    // panel opens on the output's dimmer input.
    void openDimmerParameters(const OutputPanelEntries& entries);

    // The badge reader's card boxes. The box of `event` now holds `text` (the window lets only
    // upper-case hexadecimal digits in): a complete code toggles it in the event's list and starts
    // the flash. Returns true when the flash starts now, so that its end is to be timed; a flash
    // already running ends for every box at once. A person who types on into a box still flashing
    // does not wait for the flash: it ends at once, and `text` is what they typed next.
    bool cardBoxEdited(int event, const QString& text);
    const CardBox& cardBox(int event) const { return cardBoxes_.at(event); }
    bool cardFlashing() const { return cardFlashing_; }
    // One second after the flash began: every flashing card box back to rest. A box being typed
    // into keeps what it holds.
    void cardFlashEnded();
    static constexpr int cardFlashMs = 1000;
    // The events whose card box holds a code not yet complete, in order.
    QList<int> incompleteCardCodes() const;
    // After a save that went back to a card code left incomplete: the event whose box takes the
    // keyboard, with its code selected; 0 after any other save.
    int cardToComplete() const { return cardToComplete_; }
    void receiverChosen(int index);

    // Double-click tests over the bus: output (and flag) boxes switch the module's outputs, input
    // boxes play a press or release of the input.
    void outputTest(int k);
    void inputTest(int k);

    // The bar's actions. Each returns true when the window may close (ESITO_AZIONE "SI").
    // A card code left incomplete is not dropped without a word: the person is asked, naming its
    // event, whether to go back and complete it (Enter and Escape) or to save without it.
    bool save();
    // The badge reader saves through its options panel: a refused save leaves that panel open, with
    // the bar hidden, until "CONFERMA" returns to the editor.
    bool saveGoesThroughOptions() const;
    bool remove();
    // Whether leaving now loses anything: a module not yet in the project, or one whose points,
    // names, choices, cards or a card code being typed differ from what was loaded.
    bool hasUnsavedChanges() const;
    // Asks before leaving without saving, when leaving loses anything.
    bool exitConfirmed();

    // The replacement panel's serial box now holds `text`. A code of another type or with wrong check
    // characters is Refused (the box is emptied for a new code); one the project could not be read or
    // changed for is NotStored (told, with why): the box keeps the code, to try again.
    // The module goes over as the project holds it, with what the panels confirmed since: names,
    // kinds, contacts, cards or a receiver chosen in the editor and not saved would be lost, so the
    // person is first asked, as when leaving without saving. The answer that loses nothing (Enter's
    // and Escape's) replaces nothing: Kept, the box keeps the code and the editor what it holds.
    enum class Replacement { Incomplete, Refused, NotStored, AlreadyInProject, Kept, Done };
    Replacement replacementTyped(const QString& text);

    // Every way the window closes ends here: the outputs held by a test are released, the editor is
    // free again and the window that opened it comes back.
    void close();

    // The catalogue's view of the editor.
    void showLayout(const EditorLayout& layout) override;
    void setInputKinds(int input, const QList<InputKindChoice>& choices) override;
    void setCardList(int event, const QStringList& cards) override;
    void setOutputContacts(int output, const QList<point_mode::Contact>& contacts) override;
    void showOutputName(int output, const QString& name, bool linked) override;
    void showOutputOption(int output, const OutputOptionShown& shown) override;
    void showFlagName(int flag, const QString& name) override;
    void showParameters(const ParameterPanel& panel) override;
    ParameterEntries parameterEntries() const override;
    QStringList cardListEntries(int event) const override;
    QChar shownInputKind(int input) const override;

private:
    // What the editor holds that a save would store: the module's rows, which the panels write, and
    // what the boxes and lists show.
    struct Edits {
        QList<QStringList> rows;
        QStringList names;
        QString kinds;
        QList<std::optional<point_mode::Contact>> contacts;
        QString moduleName;
        int receiver = -1;
        QList<QStringList> cards;
        friend bool operator==(const Edits&, const Edits&) = default;
    };
    Edits edits() const;

    void dispatch(const QString& word);
    void loadInputs();
    void loadReceivers();
    void writeBadgeReaderOptions();
    void takeHighlight();
    void deriveDimmerInputs();
    void makeDimmerInput(int k);
    void storeOutputPanel(const OutputPanelEntries& entries);

    bool savingWithoutIncompleteCards();
    // Whether a replacement now would leave behind anything the person changed.
    bool replacementDropsEdits() const;
    // Asks whether to leave without saving; true for Yes.
    bool leavingUnsavedConfirmed();
    // Event `event` as the window shows it: the caption of its panel, and its name when it has one.
    QString eventShown(int event) const;
    bool hasRowsToStore();
    bool safetyInputsAllowed();
    bool namesAreUnique(ProgramState& state);
    // The boxes into the point table of `state`, and that table into the project: run on a draft of
    // the program state, so that a save the project refuses leaves the table as it was.
    void writeBoxesIntoTable(ProgramState& state);
    void store(ProgramState& state);
    QString kindLetterToStore(int k, const PointTable& table) const;
    bool hasFlags() const;

    void warn(const QString& text, const QString& title);
    void sendOutputMask(const QString& message);

    ModuleEditorServices services_;
    ModuleTypeDispatch catalogue_;
    EditorLayout layout_;
    std::array<QList<InputKindChoice>, inputCount + 1> inputKindChoices_;
    std::array<QStringList, inputCount + 1> cardLists_;
    std::array<QList<point_mode::Contact>, inputCount + 1> outputContacts_;
    ParameterPanel parameters_;
    bool parametersShown_ = false;
    QString type_;
    // The module the window opened on; the tests and their release address it.
    QString code_;
    QString serial_;
    QString lineState_;
    QString moduleName_;
    bool optionsLit_ = false;
    bool groupEventsLit_ = false;
    bool newModule_ = false;
    // The project could not be read at the load: the window closes as for a refused type.
    bool unreadable_ = false;
    bool closed_ = false;
    std::array<NameBox, inputCount + 1> inputs_;
    std::array<NameBox, outputBoxCount + 1> outputs_;
    std::array<QChar, inputCount + 1> inputKinds_{};
    std::array<bool, inputCount + 1> inputValues_{};
    std::array<std::optional<point_mode::Contact>, inputCount + 1> chosenContacts_;
    std::array<bool, inputCount + 1> outputFunctions_{};
    QStringList receivers_;
    int chosenReceiver_ = -1;
    int highlighted_ = 0;
    bool valuesPanelOpen_ = false;
    int valuesPoint_ = 0;
    InputValuesPanel valuesPanel_;
    // The names of the output boxes when the flag panel opened.
    std::array<NameBox, outputBoxCount + 1> namesAtFlagPanel_;
    OutputPanel outputPanel_;
    std::optional<OutputInterlockPanel> interlocks_;
    std::array<CardBox, inputCount + 1> cardBoxes_{};
    bool cardFlashing_ = false;
    int cardToComplete_ = 0;
    // What the editor held once loaded, and how many rows the module had.
    Edits loaded_;
    int loadedRows_ = 0;
};

} // namespace quendel
