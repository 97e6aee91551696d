#pragma once

#include "common/text_number.h"

#include <QString>

#include <optional>

namespace quendel {

struct RecordAssociazione;
struct LinkCorrente;

// The stored words and encodings of table `associazioni`: how a link is spelt in its rows.

// `note` of a RECORD_SECONDA_PAGINA and of a RECORD_VALORE_RIFERIMENTO.
inline const QString notaSecondaPagina = QStringLiteral("SECONDA PAGINA");
inline const QString notaValoreRiferimento = QStringLiteral("IMPOSTA IL VALORE DI RIFERIMENTO");
// `nick_trasmittente` of a RECORD_SECONDA_RIGA and of a web-bridge command.
inline const QString nickSecondaRiga = QStringLiteral("SECONDA RIGA");
inline const QString nickWebBridge = QStringLiteral("TAVRO_BRIDGE");
// `nick_trasmittente` of a timed event.
inline const QString nickAlleOre = QStringLiteral("ALLE_ORE");
// Module code of the web-bridge pseudo-module.
inline const QString codiceWebBridge = QStringLiteral("FFFEFF");
// Prefix of the name of a mains modulator's input 8, the command point of its fixed link.
inline const QString prefissoComando = QStringLiteral("(COMANDO) ");

// Command numbers (`numero_ingresso` and the number after the "/" of `identificativoTX`).
namespace command_number {
inline constexpr int firstInput = 1;          // 1-8: input n
inline constexpr int firstHeldInput = 9;      // 9-16: input n - 8 held down
inline constexpr int firstOutputChange = 17;  // 17-24: state change of output n - 16
inline constexpr int lastOutputChange = 24;
inline constexpr int groupAAtLeastOne = 26;   // 26, 27: group a, at least one / all
inline constexpr int groupAAll = 27;
inline constexpr int groupBAtLeastOne = 28;
inline constexpr int groupBAll = 29;
inline constexpr int groupCAtLeastOne = 30;
inline constexpr int groupCAll = 31;
inline constexpr int presence = 252;
inline constexpr int secondRowOffset = 128;   // a RECORD_SECONDA_RIGA: the main row's number + 128
} // namespace command_number

// The point row (1-8 inputs, 9 onwards outputs) of the command module whose name a command number
// carries: input n for 1-8 and 9-16 (held down), output n - 16 (row n - 8) for 17-24; 0 otherwise.
int commandPointRow(int commandNumber);

// IDENTIFICATIVO_PUNTO: module code, "/", point number in decimal without leading zeros.
QString IDENTIFICATIVO_PUNTO(const QString& codice, qint64 numero);

// The two halves of an IDENTIFICATIVO_PUNTO; nothing when the text has no "/".
struct PointIdentifier {
    QString codice;
    QString numero;
};
std::optional<PointIdentifier> splitPointIdentifier(const QString& identifier);

// Whether a row belongs to the row before it: the follow-on test of the delete operations.
bool isFollowOnRow(const RecordAssociazione& row);
bool isFollowOnRow(const QString& identificativoRX, const QString& note, const QString& nick_trasmittente);

// MODO_COLLEGAMENTO: the flag characters of `modo_` (1-based positions).
namespace modo_char {
inline constexpr int andActive = 1;     // AND outputs active (else inactive); last switch-on values
inline constexpr int comparedValue = 2; // "USA VALORE COMPARATO"
inline constexpr int analog = 3;        // analog command
inline constexpr int eventOn = 4;       // 4 and 5 together: the link generates an event
inline constexpr int eventOff = 5;
inline constexpr int invertedInput = 6; // command input inverted
inline constexpr int retrigger = 7;     // "TEMPO RETRIG."
inline constexpr int toggle = 8;        // "PASSO PASSO"
inline constexpr int modeIndex = 9;     // index 1-9 of the operating mode (a digit)
} // namespace modo_char
// Index of the emergency option of an event link (character 9 of `modo_`).
inline constexpr QChar emergencyModeIndex = u'9';

// Whether character `position` (1-based) of a flag string is "1".
bool flagAt(const QString& flags, int position);
// Characters 4 and 5 of `modo_` both "1": the link generates an event when the output changes.
bool generatesEvents(const QString& modo);

// SETTIMANA_COLLEGAMENTO: the characters of `settimana` (1-based positions).
namespace settimana_char {
inline constexpr int blink = 1;        // the output blinks
inline constexpr int consent = 2;      // 2-3: emergency consent pair, "11" or "10"
inline constexpr int onTenths = 3;     // `tempo_on2` counts tenths
inline constexpr int offTenths = 4;    // `tempo_off2` counts tenths
inline constexpr int dato13Tenths = 5; // the low part of `dato13` counts tenths
} // namespace settimana_char
// Replaces characters 2-3 of a `settimana` with the consent pair; a shorter text is first padded
// with "0" to 3 characters.
QString withConsentPair(const QString& settimana, const QString& consent);

// TEMPO_COLLEGAMENTO: a time as a high and a low decimal text, value = high * 256 + low, counted in
// tenths of a second when the low part ends in "D".
struct TempoCollegamento {
    QString alto;
    QString basso;
    bool tenths = false;
};
// The link editor's encoding of a time: module types "25" and "26" count tenths below 409 s.
TempoCollegamento encodeLinkTime(qint64 hours, qint64 minutes, qint64 seconds, qint64 tenths,
                                 const QString& tipoModulo);
// high * 256 + low, each part read by its numeric value (a trailing "D" is ignored).
qint64 linkTimeValue(const QString& alto, const QString& basso);

// `dato13`, the time before switch-off written as one text: high padded to 3 digits, then low
// padded to at least 3 characters ("000060", "000125D", "00005D").
QString joinDato13(const QString& alto, const QString& basso);
// Characters 1-3 and 4-7 of a `dato13`, each "0" when empty.
TempoCollegamento splitDato13(const QString& dato13);

// The message mask of a messages link spread over the twelve 8-character chunks of the current
// link: chunks 1-5 in numero_uscita, tempo_on1, tempo_on2, tempo_off1, tempo_off2, chunk 6 in `and`,
// chunks 7-11 in on_, off_, minuto, ora, giorno, chunk 12 in `settimana`; `and` and `settimana`
// unchanged, the others as decimal.
void writeMessageMask(LinkCorrente& link, const QString& mask);
// The mask put back together from a stored link's `numero_uscita` and the fields read into `link`.
QString readMessageMask(const QString& numero_uscita, const LinkCorrente& link);

} // namespace quendel
