#pragma once

#include "common/state/advanced_options_state.h"
#include "common/state/link_state.h"
#include "common/state/pending_link_state.h"
#include "common/ui/full_screen.h"
#include "links/advanced_options.h"
#include "links/light_effect_session.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quendel {

class BusLink;
class Clock;
class DialogService;
class InterfaceTexts;
class LightEffectPanel;
class PacedSender;
class ProjectDatabase;
struct ProgramState;

// What the advanced-options dialog works with.
struct AdvancedOptionsServices {
    ProgramState& state;
    ProjectDatabase& database;
    const InterfaceTexts& texts;
    DialogService& dialogs;
    BusLink& link;
    Clock& clock;
};

// AVANZATE, the advanced options of the pending link, modal over the link editor: the options panel
// Frame1 (on/off values, source of a reference value, thresholds, AND mask, event and blink flags) or,
// for RGB and dimmer users, the light-effect panel Frame8. It writes the pending link and the options
// only; the link editor stores them. While it is open the receive handler only records bytes, and
// the colours picked in the effect panel are sent to the user's output, paced.
class AVANZATE final : public QDialog {
    Q_OBJECT
public:
    AVANZATE(AdvancedOptionsServices services, const AdvancedOptionsContext& context, QWidget* parent = nullptr);
    ~AVANZATE() override;

    // How the dialog was asked for: by a mode (which may confirm itself) or by the OPZIONI button.
    enum class Opening { ForMode, ForOptionsButton };
    // Runs the dialog: opened for a mode with CONFERMA_AUTOMATICA it confirms itself at once without
    // showing (and shows only when that confirmation is refused); otherwise it is shown modal until a
    // confirmation, or the user leaving it, closes it. Returns the outcome of the confirmation.
    AdvancedCommit run(Opening opening = Opening::ForMode);
    // Whether a confirmation closed the dialog; false when the user left it with Escape or the close
    // box, which brings the pending link and its options back to what they were at the opening, a
    // threshold page leaving the thresholds it showed then.
    bool confirmed() const { return committed_; }

    const AdvancedCommit& outcome() const { return outcome_; }
    LightEffectSession& effectSession() { return *session_; }

    // Escape and the close box: the dialog closes and what it changed is taken back (a threshold
    // page leaves the thresholds it showed as it opened). Where values
    // were typed since the opening, the person is asked first, and No keeps the dialog open with them.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    // Enter confirms the panel shown, as its OK does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The OK of the options panel (0) and of the effect panel (1).
    void Label29_Click(int index);

    void PREPARA_PAGINA_AVANZATE();
    void buildOptionsPanel();
    void buildAndMask(QFrame* frame);
    void buildValuePanels(QFrame* frame);
    // A box of the options panel that takes a number of `field`.
    QLineEdit* newNumberBox(QWidget* parent, const QString& name, const QRect& place,
                            const NumberField& field);
    void loadControls();
    void showOnOffRows();
    void showThresholds();
    // The mains voltage box as it settles once left: 1 to 750 volts, the step following it.
    void settleVoltage();
    void Combo2_Click(int index);
    void Command1_Click(int index);
    void Check5_Click(bool ticked);
    void forceColour(Rgb colour);
    AdvancedControls readControls() const;
    // The values typed in the dialog: the on and off values, the voltage, the bridge channel and the
    // light effect's fields.
    QStringList typedValues() const;

    // What the dialog may change, as it stood when the dialog opened.
    struct Opened {
        LinkState link;
        PendingLinkState pendingLink;
        AdvancedOptionsState advancedOptions;
    };

    AdvancedOptionsServices services_;
    const Opened opened_;
    AdvancedOptionsContext context_;
    AdvancedPanels panels_;
    AdvancedControls loaded_;
    QStringList typedAtOpening_;
    // The entry of the source list chosen last, -1 none.
    int chosenSource_ = -1;
    // The bridge's channel box has been given its channel: from then on it keeps what it holds,
    // whatever source is chosen in between.
    bool channelGiven_ = false;
    AdvancedCommit outcome_;
    bool committed_ = false;
    std::unique_ptr<LightEffectSession> session_;
    PacedSender* sender_ = nullptr;
    FullScreenOnce fullScreen_;

    QFrame* frame1_ = nullptr;
    QLabel* label3_ = nullptr;
    QFrame* frame3_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QLabel* label1_ = nullptr;
    std::array<QCheckBox*, 9> check4_{};
    QCheckBox* check2_ = nullptr;
    QFrame* frame4_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label5_ = nullptr;
    QFrame* frame5_ = nullptr;
    QCheckBox* check5_ = nullptr;
    QFrame* frame6_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLabel* label12_ = nullptr;
    QFrame* frame7_ = nullptr;
    QLineEdit* text7_ = nullptr;
    QLineEdit* text8_ = nullptr;
    QLabel* label6_ = nullptr;
    QLabel* label8_ = nullptr;
    QFrame* shape9_ = nullptr;
    std::array<QPushButton*, 4> command1_{};
    QFrame* frame9_ = nullptr;
    QLabel* label2_ = nullptr;
    QFrame* frame10_ = nullptr;
    QLineEdit* text3_ = nullptr;
    LightEffectPanel* frame8_ = nullptr;
};

} // namespace quendel
