#pragma once

#include <QString>

#include <optional>

namespace quendel {

class ProjectDatabase;

// The decisions of the link editor that need no window: reading a chosen point, the command end of
// a link, and whether two chosen points may be linked.

// The title of the link editor's warnings: a link not yet stored, a link that cannot be stored yet.
inline const QString attenzioneTitle = QStringLiteral("             A T T E N Z I O N E           ");

// The interface text of COLLEGA's hover help that says what a link still needs before it can be
// stored: both points (208), the user point (204), the command point (205), or one of the modes (209).
int textForWhatTheLinkNeeds(bool userChosen, bool commandChosen);

// One row of `nick` as the link editor reads it (LEGGI_RIGA_ID).
struct NickRow {
    QString codice;
    QString numero_filo;
    QString nick;
    QString nick_numerico;
    QString tipologia;
    QString modo;
    QString connesso;
    QString riserva2;
};
// The row with `id`; nothing when there is none (a missing row never lends the previous one's values).
std::optional<NickRow> nickRow(const ProjectDatabase& database, qint64 id);

// Whether output `output` of module `codice` takes part in the module's own aggregation events
// (its character of `riserva3` of the module's first row is not "0").
bool outputInOwnAggregation(const ProjectDatabase& database, const QString& codice, const QString& output);

// CONSENSO_UTILIZZATORE from a user point's `connesso`: "e" in position 2 consents to commands, "E"
// does not, anything else says nothing.
QString consentOf(const QString& connesso);

// The command end of a link chosen through a key of the command list.
struct CommandEnd {
    QString TIPO_COMANDO;
    QString COMANDO_DI_RGB;
    QString ID_COMANDO;
    QString CODICE_COMANDO;
    QString LINK_NUMERO_INGRESSO;
    QString LINK_NICK_TRASMITTENTE;
    QString LINK_NUMERICO_TRASMITTENTE;
    QString LETTERA_MODO_COMANDO; // after PREPARA_EVENTI_COMANDO
    QString TIPOLOGIA_COMANDO;    // after PREPARA_EVENTI_COMANDO
    QString RISERVA2_COMANDO;
    QString LINK_ID_TX;
};
// The command end of `key` (not a header) on the point row it names; nothing when that row is gone.
std::optional<CommandEnd> commandEnd(const ProjectDatabase& database, qint64 key);

// The pair check (VERIFICA_PUNTI_SCELTI) on what the two choices left.
struct PairInput {
    QString TESTO_UTILIZZATORE;
    QString TESTO_COMANDO;
    QString LINK_NICK_TRASMITTENTE;
    QString LINK_NICK_RICEVENTE;
    QString TIPO_UTILIZZATORE;
    QString TIPO_COMANDO;
    QString CODICE_COMANDO;
    QString CODICE_UTILIZZATORE;
    QString LINK_NUMERO_USCITA;
    QString LETTERA_MODO_COMANDO;
    bool userSelected = false; // the user list shows a choice
};
enum class PairVerdict {
    NeedUser,        // no user point yet (text 204)
    NeedCommand,     // no command point yet (text 205)
    Nothing,         // both names empty
    Refused,         // a forbidden pair ("OPERAZIONE NON CONSENTITA")
    RefusedRegulator, // a regulator driven from its own module: the user choice is dropped first
    Silent,          // a door-phone call button with a door-phone page: no message, no modes
    NoModes,         // accepted, but the choice is not complete enough for modes
    Offer,           // accepted: the modes are offered
};
PairVerdict checkPair(const ProjectDatabase& database, const PairInput& pair);

} // namespace quendel
