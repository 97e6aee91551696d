/*
 * Reads link rows of table `associazioni` through ProjectDatabase into the shared link state. Each
 * entry point first clears the result words it writes. It then finds a main row, either by its two
 * point identifiers or by ID, and reads the rows at the following IDs only when isFollowOnRow
 * accepts them. LEGGI_ASSOCIAZIONE fills LINK_CORRENTE and the effect parameters, CERCA_LINK_E
 * only classifies a pair, CERCA_LINK_PER_ID builds a text description, and DATI_DEL_LINK fills the
 * ANALISI_* values. The helpers above them turn two-part stored times and flag characters into
 * display text.
 */
#include "store/link_reader.h"

#include "common/state/program_state.h"
#include "common/text_number.h"
#include "store/link_encoding.h"
#include "store/link_list.h"
#include "store/project_database.h"
#include "store/record_associazione.h"

#include <QHash>

#include <optional>

namespace quendel {
namespace {

const QString crlf = QStringLiteral("\r\n");

// Yields row id + 1 only when it is a follow-on row, so an absent row and a row that is another
// link's main row both give nullopt.
std::optional<RecordAssociazione> followOnRowAfter(const ProjectDatabase& database, qint64 id) {
    std::optional<RecordAssociazione> row = linkRowWithId(database, id + 1);
    if (row && !isFollowOnRow(*row)) {
        return std::nullopt;
    }
    return row;
}

QString yesNo(bool value) {
    return value ? QStringLiteral("SI") : QStringLiteral("NO");
}

// Elements 9k to 9k + 8 of PARAMETRI_EFFETTO from the parameter row of channel k.
void readEffectParameters(QStringList& effect, int channel, const RecordAssociazione& row) {
    // Grows the list to the 27 slots of three channels of nine values, so that channel 2 (base 18,
    // up to index 26) stays in range; a list already that long is kept as it is.
    if (effect.size() < 27) {
        effect.resize(27);
    }
    const int base = channel * 9;
    effect[base + 0] = row.on_;
    effect[base + 1] = row.off_;
    // Each stored pair is written second part first: tempo_off2 before tempo_off1, and tempo_on2
    // before tempo_on1.
    effect[base + 2] = numericText(row.tempo_off2);
    effect[base + 3] = numericText(row.tempo_off1);
    effect[base + 4] = numericText(row.tempo_on2);
    effect[base + 5] = numericText(row.tempo_on1);
    effect[base + 6] = row.minuto;
    // The last two slots are "SI" or "NO" from two flag characters of this parameter row's own
    // `modo_`, not the main row's.
    effect[base + 7] = yesNo(flagAt(row.modo_, modo_char::comparedValue));
    effect[base + 8] = yesNo(flagAt(row.modo_, modo_char::toggle));
}

QString eventWord(const QString& modo) {
    return generatesEvents(modo) ? QStringLiteral("EVENTI") : QString();
}

// A time of two parts as the decimal text of high * 256 + low.
QString timeText(const QString& high, const QString& low) {
    // Example: high "1" and low "44" give 1 * 256 + 44 = 300, returned as "300".
    return numberText(numericValue(high) * 256 + numericValue(low));
}

// The time before switch-off of a `dato13`: characters 1-3 * 256 + characters 4-6.
QString switchOffText(const QString& dato13) {
    // Example: a `dato13` starting "001044" gives high "001" and low "044", so 1 * 256 + 44 = 300.
    return timeText(dato13.left(3), dato13.mid(3, 3));
}

} // namespace

void LinkReader::LEGGI_ASSOCIAZIONE() {
    LinkState& state = state_.link;
    LinkCorrente& link = state.LINK_CORRENTE;
    // Resets the outcome, ID_LINK and the scalar link fields to their empty-link defaults;
    // LINK_ID_RX and LINK_ID_TX are the search key and are left as they are.
    state.ESITO_ASSOCIAZIONE = QString();
    state.ID_LINK = 0;
    link.LINK_OPZIONE = QStringLiteral(" ");
    link.LINK_TEMPO_ON1 = QStringLiteral("0");
    link.LINK_TEMPO_ON2 = QStringLiteral("0");
    link.LINK_MODO = QStringLiteral("000000000");
    link.LINK_ON = QStringLiteral("0");
    link.LINK_OFF = QStringLiteral("0");
    link.LINK_TEMPO_OFF1 = QStringLiteral("0");
    link.LINK_TEMPO_OFF2 = QStringLiteral("0");
    link.TEMPO_SPEGNIMENTO_ALTO = QStringLiteral("000");
    link.TEMPO_SPEGNIMENTO_BASSO = QStringLiteral("000");
    link.LINK_AND = QStringLiteral("00000000");
    link.LINK_MINUTO = QStringLiteral("00");
    link.LINK_ORA = QStringLiteral("00");
    link.LINK_GIORNO = QStringLiteral("00");
    link.LINK_SETTIMANA = QStringLiteral("00000000");

    // The lowest ID among the rows joining the pair is taken as the main row; any later row for
    // the same pair is ignored.
    const QList<RecordAssociazione> found =
        linkRows(database_, QStringLiteral("identificativoRX = ? AND identificativoTX = ? ORDER BY ID LIMIT 1"),
                 {link.LINK_ID_RX, link.LINK_ID_TX});
    if (found.isEmpty()) {
        state.ESITO_ASSOCIAZIONE = QStringLiteral("NUOVO");
        return;
    }
    const RecordAssociazione& main = found.first();
    state.ESITO_ASSOCIAZIONE = QStringLiteral("ESISTE_GIA");
    state.ID_LINK = main.ID;
    link.LINK_OPZIONE = main.opzione;
    // Only the first time parts pass through numericText; tempo_on2 and tempo_off2 are copied as
    // stored.
    link.LINK_TEMPO_ON1 = numericText(main.tempo_on1);
    link.LINK_TEMPO_ON2 = main.tempo_on2;
    link.LINK_MODO = main.modo_;
    link.LINK_ON = main.on_;
    // ON_PRECEDENTE and OFF_PRECEDENTE keep the stored values beside the editable LINK_ON and
    // LINK_OFF copies.
    state.ON_PRECEDENTE = main.on_;
    link.LINK_OFF = main.off_;
    state.OFF_PRECEDENTE = main.off_;
    link.LINK_TEMPO_OFF1 = numericText(main.tempo_off1);
    link.LINK_TEMPO_OFF2 = main.tempo_off2;
    link.LINK_AND = main.and_;
    link.LINK_MINUTO = main.minuto;
    link.LINK_ORA = main.ora;
    link.LINK_GIORNO = main.giorno;
    link.LINK_SETTIMANA = main.settimana;
    const TempoCollegamento switchOff = splitDato13(main.dato13);
    link.TEMPO_SPEGNIMENTO_ALTO = switchOff.alto;
    link.TEMPO_SPEGNIMENTO_BASSO = switchOff.basso;
    // readMessageMask receives the link as filled so far, after every field above has been set.
    link.MASCHERA_MESSAGGI = readMessageMask(main.numero_uscita, link);

    // Parameter rows: red (or the only channel) at ID + 1; green at ID + 3 and blue at ID + 5, each
    // after its own channel's main row, whose `modo_` carries that channel's event flag.
    const bool rgb = state.TIPO_UTILIZZATORE == u"RGB";
    // One range query fetches every candidate row, keyed by ID, so a gap shows up as an absent
    // key. Example: main ID 40 gives 41 alone, or 41 to 45 for RGB.
    QHash<qint64, RecordAssociazione> rows;
    for (RecordAssociazione& record :
         linkRows(database_, QStringLiteral("ID BETWEEN ? AND ?"), {main.ID + 1, main.ID + (rgb ? 5 : 1)})) {
        rows.insert(record.ID, std::move(record));
    }
    // The pointer returned points into `rows`, which is not modified after this point, so it stays
    // valid for the rest of the method.
    const auto parameterRow = [&](qint64 id) -> const RecordAssociazione* {
        const auto found = rows.constFind(id);
        return found != rows.constEnd() && isFollowOnRow(*found) ? &*found : nullptr;
    };

    const RecordAssociazione* red = parameterRow(main.ID + 1);
    // Without a follow-on row at ID + 1, the link keeps its main-row values only, and no event
    // word or effect slot is written.
    if (!red) {
        return;
    }
    readEffectParameters(link.PARAMETRI_EFFETTO, 0, *red);
    // The red channel's event word comes from the main row's mode (LINK_MODO), not from the
    // parameter row.
    state.EVENTI_CANALE_ROSSO = eventWord(link.LINK_MODO);
    if (!rgb) {
        return;
    }
    QString* const flags[] = {&state.EVENTI_CANALE_VERDE, &state.EVENTI_CANALE_BLU};
    for (int channel = 1; channel <= 2; ++channel) {
        // Channel 1 (green) reads its parameters at ID + 3 and its mode row at ID + 2; channel 2
        // (blue) uses ID + 5 and ID + 4. A missing blue parameter row returns with green already
        // filled and blue untouched.
        const RecordAssociazione* parameters = parameterRow(main.ID + 2 * channel + 1);
        if (!parameters) {
            return;
        }
        readEffectParameters(link.PARAMETRI_EFFETTO, channel, *parameters);
        // The channel's mode row is not checked with isFollowOnRow; when it is absent, that
        // channel's event word is cleared.
        const auto channelMain = rows.constFind(main.ID + 2 * channel);
        *flags[channel - 1] = channelMain != rows.constEnd() ? eventWord(channelMain->modo_) : QString();
    }
}

// Reads only ID and note, and touches no LINK_CORRENTE field.
void LinkReader::CERCA_LINK_E() {
    LinkState& state = state_.link;
    state.ESITO_LINK = QString();
    state.ID_LINK = 0;
    const QueryResult found = database_.query(QStringLiteral("SELECT ID, note FROM associazioni WHERE identificativoRX = ? "
                                                             "AND identificativoTX = ? ORDER BY ID LIMIT 1"),
                                              {state.LINK_CORRENTE.LINK_ID_RX, state.LINK_CORRENTE.LINK_ID_TX});
    if (found.isEmpty()) {
        state.ESITO_LINK = QStringLiteral("NUOVO");
        return;
    }
    const ResultRow row = found.first();
    // A main row whose note equals notaValoreRiferimento is reported as "IMPOSTA"; any other note
    // gives "ESISTE_GIA".
    state.ESITO_LINK = row.text(QStringLiteral("note")) == notaValoreRiferimento ? QStringLiteral("IMPOSTA")
                                                                                : QStringLiteral("ESISTE_GIA");
    state.ID_LINK = row.integer(QStringLiteral("ID"));
}

void LinkReader::CERCA_LINK_PER_ID(qint64 ID_UNIVOCO) {
    LinkState& state = state_.link;
    state.ESITO_LINK = QString();
    const std::optional<RecordAssociazione> found = linkRowWithId(database_, ID_UNIVOCO);
    if (!found) {
        state.ESITO_LINK = QStringLiteral("NUOVO");
        return;
    }
    state.ESITO_LINK = QStringLiteral("ESISTE_GIA");
    // Below programming level 2 only the outcome is set, and DESCRIZIONE_LINK keeps its earlier
    // text.
    if (state_.interface.LIVELLO_PROGRAMMAZIONE < 2) {
        return;
    }
    const RecordAssociazione& row = *found;
    const QString onTime = timeText(row.tempo_on1, row.tempo_on2);
    const QString delay = timeText(row.tempo_off1, row.tempo_off2);
    const QString blink = flagAt(row.settimana, settimana_char::blink) ? QStringLiteral("Lampeggio ON") : QString();
    const QString names = row.identificativoTX + QStringLiteral("  --->   ") + row.identificativoRX + crlf +
                          row.nick_trasmittente + QStringLiteral("   --->   ") + row.nick_ricevente;
    // Only the first 8 characters of `modo_` are shown.
    const QString mode = row.modo_.left(8);
    const auto word = [&](int position, const QString& text) {
        return flagAt(row.modo_, position) ? text : QString();
    };
    const QString compared = word(modo_char::comparedValue, QStringLiteral("USA VALORE COMPARATO  "));
    // Either event flag, on or off, gives the single word "EVENTO SI".
    const QString event = flagAt(row.modo_, modo_char::eventOn) || flagAt(row.modo_, modo_char::eventOff)
                              ? QStringLiteral("EVENTO SI  ")
                              : QString();
    const QString inverted = word(modo_char::invertedInput, QStringLiteral("CONSIDERA INGRESSO INVERTITO  "));
    const QString retrigger = word(modo_char::retrigger, QStringLiteral("TEMPO RETRIG. "));
    const QString toggle = word(modo_char::toggle, QStringLiteral("PASSO PASSO  "));
    const QString values = QStringLiteral("Valore on=") + row.on_ + QStringLiteral(" Valore off=") + row.off_;

    // A main row with no follow-on row after it is reported as "NUOVO" although it exists, and
    // DESCRIZIONE_LINK is not written.
    const std::optional<RecordAssociazione> next = followOnRowAfter(database_, ID_UNIVOCO);
    if (!next) {
        state.ESITO_LINK = QStringLiteral("NUOVO");
        return;
    }
    const QString switchOff = switchOffText(next->dato13);

    QStringList lines;
    // Output numbers below 9 get the timing line and every flag word; other outputs get an empty
    // second line and only the compared and inverted words.
    if (numericValue(row.numero_uscita) < 9) {
        lines = {names,
                 QStringLiteral("T.ON=") + onTime + QStringLiteral("      T.RIT.ACCENSIONE=") + delay +
                     QStringLiteral("       T.RIT.SPEGNIMENTO=") + switchOff,
                 QStringLiteral("Modo=") + mode,
                 compared + event + inverted + toggle + retrigger,
                 values,
                 blink};
    } else {
        lines = {names, QString(), QStringLiteral("Modo=") + mode, compared + inverted, values, blink};
    }
    state.DESCRIZIONE_LINK = lines.join(crlf);
    // When the receiver nick starts with "MESSAGGIO", the built text is replaced by the names, a
    // blank line and the mode.
    if (row.nick_ricevente.left(9) == u"MESSAGGIO") {
        state.DESCRIZIONE_LINK = names + crlf + crlf + QStringLiteral("Modo=") + mode;
    }
}

void LinkReader::DATI_DEL_LINK(qint64 ID_UNIVOCO) {
    LinkState& state = state_.link;
    state.ESITO_LINK = QString();
    const std::optional<RecordAssociazione> found = linkRowWithId(database_, ID_UNIVOCO);
    if (!found) {
        state.ESITO_LINK = QStringLiteral("NUOVO");
        return;
    }
    const RecordAssociazione& row = *found;
    state.ANALISI_TEMPO_ON = timeText(row.tempo_on1, row.tempo_on2);
    state.ANALISI_TEMPO_OFF = timeText(row.tempo_off1, row.tempo_off2);
    state.MODO_LINK_ANALIZZATO = row.modo_.left(8);
    state.ANALISI_CONDIZIONE_AND = row.and_;
    state.ANALISI_VALORE_ON = row.on_;
    state.ANALISI_VALORE_OFF = row.off_;
    // ANALISI_TEMPO_SPEGNIMENTO is written only when a follow-on row exists; otherwise it keeps
    // its earlier value.
    if (const std::optional<RecordAssociazione> next = followOnRowAfter(database_, ID_UNIVOCO)) {
        state.ANALISI_TEMPO_SPEGNIMENTO = switchOffText(next->dato13);
    }
}

} // namespace quendel
