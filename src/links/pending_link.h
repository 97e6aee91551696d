#pragma once

#include "common/state/link_state.h"
#include "common/state/pending_link_state.h"

namespace quendel {

// The pending link, LINK_CORRENTE, and what storing it composes from the mode and the options. The
// row layouts themselves (character positions of `modo_` and `settimana`, the time pairs, `dato13`)
// are the link store's: store/link_encoding.h.

// A pair of points about to be read: every option the dialogs set starts from its default, so that
// nothing of the link made before carries over. No AND condition on active outputs, no event on a
// change of state, no blink, no start from the last switch-on, no channel events, and the light
// effect of a new link as the effect page offers it for the user's kind and the command's letter.
// Reading a stored link of the pair then replaces what it stored.
void startPairFromDefaults(LinkState& links, PendingLinkState& options);

// COLLEGAMENTO_SALVATO taken from the pending link; LINK_NOTE and the switch-off pair have no copy.
CollegamentoSalvato salvaCollegamento(const LinkCorrente& link);
// RIPRISTINA_COLLEGAMENTO_SALVATO: all 22 fields back; LINK_NOTE is not touched.
void RIPRISTINA_COLLEGAMENTO_SALVATO(LinkCorrente& link, const CollegamentoSalvato& saved);
// The partial restores of the writers: the user side alone (LINK_ID_RX to LINK_NICK_RICEVENTE), or
// the command side and options alone (LINK_ID_TX to LINK_DATO13).
void restoreUserSide(LinkCorrente& link, const CollegamentoSalvato& saved);
void restoreCommandSide(LinkCorrente& link, const CollegamentoSalvato& saved);

// MODO_COLLEGAMENTO of a main row: "00000000" and OPZIONE_SCELTA, with
//   1 when CONDIZIONE_USCITE_ATTIVE or USA_ULTIMA_ACCENSIONE,
//   2 when VARIA_COLORI is "SI", or USA_ULTIMA_ACCENSIONE on the RGB page (6),
//   3 for an analog command (letter "A", "V" or "K"), or USA_ULTIMA_ACCENSIONE on the dimmer page (7),
//   4 and 5 when EVENTO_A_CAMBIO_STATO,
//   6 when INVERTITO is "1",
//   7 when `retriggerable` ("Ricaricabile" ticked), except on the threshold pages 4 and 8,
//   8 when PASSO_PASSO is "1".
QString MODO_COLLEGAMENTO(const PendingLinkState& options, bool retriggerable);

// Whether a stored `modo_` starts from the values of the last switch-on, as MODO_COLLEGAMENTO writes
// USA_ULTIMA_ACCENSIONE on the light-effect pages: character 1 together with character 2 on the RGB
// page (6), with character 3 on the dimmer page (7). Never on another page. Character 1 alone is the
// AND condition's.
bool storedUsesLastSwitchOn(const QString& LINK_MODO, int TIPO_PAGINA_AVANZATE);

// SETTIMANA_COLLEGAMENTO: `settimana` (8 characters; a shorter text is first padded with "0") with
//   1 the blink flag (LAMPEGGIO),
//   2-3 in an emergency link the consent pair, "11" or "10" (left as it was without a consent),
//   3 in every other link: LINK_TEMPO_ON2 counts tenths,
//   4 LINK_TEMPO_OFF2 counts tenths, 5 TEMPO_SPEGNIMENTO_BASSO counts tenths;
// characters 6 to 8 keep their value.
QString SETTIMANA_COLLEGAMENTO(const LinkCorrente& link, const PendingLinkState& options);

// The composing step of storing a main row: LINK_OPZIONE := the command's kind letter, LINK_MODO,
// LINK_MINUTO, LINK_ORA, LINK_GIORNO := "00", LINK_DATO13 := the switch-off pair joined, then
// LINK_SETTIMANA.
void composeMainRow(LinkCorrente& link, const PendingLinkState& options, bool retriggerable);

} // namespace quendel
