#pragma once

#include "common/number_field.h"
#include "common/state/advanced_options_state.h"
#include "common/state/link_state.h"
#include "common/state/pending_link_state.h"
#include "links/light_effect.h"
#include "links/thresholds.h"
#include "store/web_bridge_channels.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quendel {

class DialogService;
class ProjectDatabase;
struct ProgramState;
class InterfaceTexts;
struct PointTable;

// The advanced options of the pending link: which panels a page shows, the loading of the controls
// from the pending link, the threshold pages, the source choice and the commit. The dialog AVANZATE
// shows what these decide.

// What the link editor tells the dialog about the pair being linked.
struct AdvancedOptionsContext {
    QString TIPO_UTILIZZATORE;   // "RELE", "RGB", "DIMMER", "SPIA", "OUT_SERIALE", ...
    QString CODICE_UTILIZZATORE; // six-character code of the user's module
    QString TIPO_MODULO;         // its type, two hexadecimal characters
    bool USCITA_SPECIALE = false;
    bool gruppo = false;         // the user list reads "USA GRUPPO": the link drives a group
    QString ID_COMANDO;          // row ID of the command point, left out of the source list
    bool MODO_ASSISTENZA = false; // service mode shows the bridge channel box
};

enum class EffectPage { None, Rgb, Dimmer };

// The panels of the options panel (Frame1) and the effect panel (Frame8) a page shows.
struct AdvancedPanels {
    bool options = true;     // Frame1, the options panel
    bool andMask = true;     // Frame3
    bool onOffValues = false; // Frame4
    bool event = true;       // Frame5
    bool source = false;     // Frame6
    bool thresholds = false; // Frame7
    bool voltage = false;    // Frame10
    bool blink = false;      // Check2 "Lampeggio"
    EffectPage effect = EffectPage::None; // Frame8
    std::optional<ThresholdKind> thresholdKind;
};
AdvancedPanels advancedPanels(const PendingLinkState& options, const LinkCorrente& link,
                              const AdvancedOptionsContext& context);

// "Lampeggio" is offered for the real relay outputs of the relay modules only: outputs 1 to 4 of
// types "15" and "25", 1 and 2 of types "11" and "12", and only when the mode allows blinking.
bool blinkOffered(bool LAMPEGGIO_AMMESSO, const QString& TIPO_MODULO, const QString& LINK_NUMERO_USCITA);

// The controls of the options panel and the effect panel as the loader fills them and the commit
// reads them.
struct AdvancedControls {
    QString text1; // off value, the lower row
    QString text2; // on value, the upper row
    bool option1 = true; // the ticked outputs must be active (Option1) rather than inactive (Option2)
    std::array<bool, 8> check4{}; // AND mask, outputs 1 to 8
    bool check2 = false; // "Lampeggio"
    bool check5 = false; // event on change of state
    bool check3 = false; // "USA I VALORI DELL 'ULTIMA ACCENSIONE"
    QString text4;       // bridge channel (service mode)
    bool channelBoxShown = false; // Text4 is shown: the channel is typed there
    QStringList effectFields = QStringList(effect::valueCount);
    std::array<bool, effect::valueCount> converted{}; // fields shown in red (a stored percentage)
    std::array<bool, 3> check1{}; // per-channel events
    std::array<std::optional<AndMaskBox>, 8> andBoxes; // captions of the AND mask (relay users)
};

// CARICA_OPZIONI_AVANZATE: the controls from the pending link: a stored link's flags as stored, a new
// link's as confirmed since its pair was chosen (the AND mask, the event, the blink, the light effect
// and its channel events show again when the dialog is opened again before storing). `userModule`
// holds the rows of the user's module for a relay user (nothing is read for the other kinds). Also
// sets LAMPEGGIO from a stored link.
AdvancedControls CARICA_OPZIONI_AVANZATE(const LinkState& links, PendingLinkState& options,
                                          const AdvancedOptionsContext& context, const PointTable* userModule);

// The controls for the pending link of `state`: a relay user's module is read from the project first
// (into the state's point table), for the captions of its AND boxes.
AdvancedControls loadAdvancedControls(ProjectDatabase& database, ProgramState& state,
                                      const AdvancedOptionsContext& context);

// Check5 ticked for a user point that is its own command: refused.
bool eventOnOwnChangeRefused(const LinkCorrente& link);

// The threshold pages. Opening sets the step and the thresholds from the defaults or the stored
// raw bytes; a press moves them within bounds; the voltage box changes the watts per step.
void PREPARA_SOGLIE(ThresholdKind kind, PendingLinkState& options, const LinkCorrente& link,
                    AdvancedOptionsState& advanced, const InterfaceTexts& texts);
// The kind of thresholds a mode works on, by the page it names: 4 and 5 temperature, 8 and 9 power
// (with a fixed value or one set from a source); nothing for the other pages.
std::optional<ThresholdKind> thresholdKindOfPage(int page);
// A temperature or current mode of an RGB or dimmer user opens the light effects, never the page of
// its thresholds (`namedPage`): the link takes the thresholds that page shows as it opens.
void takeOpeningThresholds(int namedPage, const PendingLinkState& options, LinkCorrente& link);
// The dialog left without its OK (Escape, the close box), once the pending link and its options
// stand again as they did when it opened: a threshold page leaves the thresholds it showed at its
// opening, so that a new link never keeps values no page sets.
void leaveAdvancedOptions(const PendingLinkState& options, LinkCorrente& link);
void pressThresholdButton(ThresholdKind kind, int button, const PendingLinkState& options,
                          AdvancedOptionsState& advanced);
// The mains voltage typed: the box's text after clamping; the step follows it. The thresholds keep
// the watts they were set to, so that a voltage typed digit by digit does not wear them down.
QString changeVoltage(const QString& text, AdvancedOptionsState& advanced);
// The thresholds as the rows show them, the buttons move them and the commit stores them: those kept,
// on whole steps of the current step.
Thresholds currentThresholds(ThresholdKind kind, const AdvancedOptionsState& advanced);

// The source chosen in the list (its key). Returns what the page shows next.
struct SourceChoice {
    bool bridge = false;        // a web-bridge channel: the bridge rows must exist
    bool showChannelBox = false; // service mode: Text4 and Label12
    QString channelText;        // Text4: the channel proposed, empty when none is left
    bool showNote = false;      // Frame9 on the thermostat page
};
SourceChoice chooseSource(qint64 key, PendingLinkState& options, bool serviceMode);
// chooseSource for the pending link of `state`; a web-bridge source also makes sure the bridge
// module's rows are in the project.
SourceChoice chooseSourceInProject(ProjectDatabase& database, ProgramState& state, qint64 key, bool serviceMode);
// The note shown after a bridge channel is chosen on the thermostat page.
QString bridgeThermostatNote();

// What the bridge channel box in service mode takes: any channel of the bridge, 1 to 255. The box
// shows the channel proposed (empty when none is left) and keeps the one typed as it is: the link
// stores that channel, and an empty box stores none.
inline constexpr NumberField serviceChannelField{.maximum = canaliWebBridge, .digits = 3, .minimum = 1};
// The channel in the bridge channel box: 0 when it holds none.
qint16 typedBridgeChannel(const QString& text);

// The commit of the dialog: index 0 is the OK of the options panel, 1 that of the effect panel. On a
// source page the OK asks, when no source is chosen, whether to give the link up (No, which Enter and
// Escape give, keeps the dialog open); with the bridge chosen but no channel for it, it says so and
// the dialog stays open.
struct AdvancedCommit {
    bool closes = true;
    QString optionsNote;       // the link editor's Label19
    bool hideOptionsButton = false; // the link editor's OPZIONI button and its picture
};
AdvancedCommit commitAdvancedOptions(int index, const AdvancedControls& controls, LinkState& links,
                                     PendingLinkState& options, AdvancedOptionsState& advanced,
                                     DialogService& dialogs, const InterfaceTexts& texts);

} // namespace quendel
