#pragma once

#include "common/state/link_state.h"
#include "common/state/pending_link_state.h"

#include <QStringList>

#include <optional>

namespace quendel {

// What clicking option `index` of a mode family sets (the values table of the mode choice).
struct ModeChoice {
    // LINK_ON and LINK_OFF; nothing leaves the value as it was (families "6" and "CORRENTE", whose
    // thresholds come from the dialog).
    std::optional<QString> on;
    std::optional<QString> off;
    QString PASSO_PASSO;  // "1" or ""
    QString INVERTITO;    // "1" or ""
    QString SOLO_ACCENDE; // "SI" or ""
    QString SOLO_SPEGNE;  // "SI" or ""
    QString VARIA_COLORI; // "SI" or ""
    bool CONFERMA_AUTOMATICA = false;
    bool PRESET_REGOLAZIONE_LUCE = false;
    bool GESTIONE_EMERGENZA = false;
    // The command's kind letter becomes this ("A" for a direct analog command of a dimmer).
    std::optional<QString> letter;
    // The sub-mode: the page the option names, 1 when it names none; an RGB user always takes page 6
    // and a dimmer user page 7 (their links always carry light-effect values).
    int TIPO_PAGINA_AVANZATE = 1;
    // The page the option itself names (1 when none), whatever page the user's kind takes instead.
    int namedPage = 1;
    // The "Ricaricabile" box is hidden.
    bool retriggerHidden = false;
};

// The values of option `index` (1..9) of `family` for a user of kind TIPO_UTILIZZATORE. A family
// without values (or "0") gives a choice that changes no action value and keeps page 1.
ModeChoice chooseMode(const QString& family, int index, const QString& TIPO_UTILIZZATORE);

// Option1_Click's effect on the state: the eight mode flags are reset and set from the choice,
// OPZIONE_SCELTA := the index, OPZIONE_GIA_SCELTA := "SI" when character 9 of LINK_MODO names the
// same index, LINK_ON / LINK_OFF and the page as chosen; LAMPEGGIO_AMMESSO is lowered for a mode
// that only switches off (never raised here). The thresholds confirmed for an earlier mode are no
// longer the link's own.
void applyModeChoice(const ModeChoice& choice, int index, PendingLinkState& options, LinkCorrente& link);

// What follows a choice, the first that holds: the light-regulation preset, then pending; pending at
// once (colours vary, automatic confirmation, or a VARIATORE output); the door-phone code; the
// emergency value; else the times panel, then the advanced-options dialog for pages 4 to 9 and 20 to
// 22, or pending.
enum class ModeFollowUp { LightPreset, Pending, DoorPhone, Emergency, TimesThenDialog, TimesThenPending };
ModeFollowUp followUp(const PendingLinkState& options, const QString& TIPO_UTILIZZATORE,
                      const QString& MODO_UTILIZZATORE);

// Whether the advice against toggle modes for groups is due: a toggle mode for "USA GRUPPO" on the
// times path.
bool adviseAgainstToggleForGroup(const PendingLinkState& options, bool gruppo);

// The stored option clicked again: what the stored link shows, and the flags it stored, which the
// link keeps however its light effects are left. On a light-effect page (TIPO_PAGINA_AVANZATE 6 or 7)
// a character 1 that goes with the page's own character is the start from the last switch-on, not
// the AND condition.
struct StoredOptionView {
    bool optionsNote = false;        // "Ci sono opzioni selezionate" (AND mask, blink or flags)
    bool condizioneUsciteAttive = false;
    bool eventoACambioStato = false;
    bool usaUltimaAccensione = false;
    bool blink = false;              // "Lampeggio", character 1 of LINK_SETTIMANA
    bool retriggerable = true;       // character 7 of LINK_MODO
};
StoredOptionView storedOptionView(const LinkCorrente& link, int TIPO_PAGINA_AVANZATE);

// A new mode for a new link, or another option than the stored one: the four time fields "0" and the
// switch-off pair "000"; LAMPEGGIO 0.
void clearTimesForNewMode(LinkCorrente& link, PendingLinkState& options);

// MOSTRA_TEMPI_MODO: which frames of the times panel the mode shows.
struct TimePanels {
    bool panel = true;      // Frame9, the times panel
    bool activation = true; // Frame1
    bool delay = true;      // Frame7
    bool switchOff = true;  // Frame10
    bool flagNote = false;  // Frame11, "I rele flag non dispongono di timer"
    bool blinkEditor = false; // Frame12, indicator outputs 1 to 6
};
struct TimePanelContext {
    QString TIPO_UTILIZZATORE;
    QString LINK_NUMERO_USCITA;
    bool USCITA_SPECIALE = false;
    bool messaggi = false;
};
TimePanels MOSTRA_TEMPI_MODO(const PendingLinkState& options, const TimePanelContext& context);

// CODIFICA_COLLEGAMENTO_VIDEOCITOFONO: for output n of a door-phone page, LINK_TEMPO_ON1 "0",
// LINK_TEMPO_ON2 the page's code (FFF023: n + 100; FFF123: n + 108; FFF223: n + 116 below 4, else
// n + 246; FFF323: n + 150; another module leaves it), LINK_NUMERO_USCITA "1".
void CODIFICA_COLLEGAMENTO_VIDEOCITOFONO(LinkCorrente& link, const QString& CODICE_UTILIZZATORE);

// APPLICA_PRESET_LUCE_AMBIENTE: the first channel's TEMPO 1 and 1, STEP 10 and 10, START 200 (elements
// 2 to 6); the other elements keep their values.
void APPLICA_PRESET_LUCE_AMBIENTE(QStringList& PARAMETRI_EFFETTO);

} // namespace quendel
