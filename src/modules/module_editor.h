#pragma once

#include "modules/catalogue_dispatch.h"
#include "modules/module_editor_view.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quendel {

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
};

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

    // The bar's buttons.
    enum Button { Save = 1, Delete = 2, Replace = 3, Options = 4, GroupEvents = 5, Flags = 7, Exit = 8 };

    explicit ModuleEditor(ModuleEditorServices services);

    // The load step: reads the module (or builds the rows of a new one), fills the boxes and lists and
    // works out the receiver choice and the highlight. EDITOR_OCCUPATO is -1 from here until close().
    void load();

    // The type was refused: the window hides its panels and closes itself once its load has returned.
    bool refused() const;
    bool isNewModule() const;
    // A button the bar draws as unavailable: delete and replace of a module not yet in the project.
    bool buttonUnavailable(int button) const;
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
    void inputKindChosen(int k, QChar letter);
    void outputContactChosen(int k, point_mode::Contact contact);
    void receiverChosen(int index);

    // Double-click tests over the bus: output (and flag) boxes switch the module's outputs, input
    // boxes play a press or release of the input.
    void outputTest(int k);
    void inputTest(int k);

    // The bar's actions. Each returns true when the window may close (ESITO_AZIONE "SI").
    bool save();
    bool remove();
    // Asks before leaving without saving.
    bool exitConfirmed();

    // The replacement panel's serial box now holds `text`.
    enum class Replacement { Incomplete, Refused, AlreadyInProject, Done };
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
    void dispatch(const QString& word);
    void loadInputs();
    void loadReceivers();
    void writeBadgeReaderOptions();
    void takeHighlight();

    bool safetyInputsAllowed();
    bool namesAreUnique();
    void writeBoxesIntoTable();
    void store();
    QString kindLetterToStore(int k) const;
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
};

} // namespace quendel
