/*
 * Saves, restores and composes the pending link's row fields. savedFields lists 22 member pointers
 * in COLLEGAMENTO_SALVATO's order. salvaCollegamento copies along that list, and the full and
 * partial restores copy a range of it back, so all of them share one index order.
 * startPairFromDefaults resets the options before a pair is read. composeMainRow fills the
 * generated fields of a main row, building LINK_MODO with MODO_COLLEGAMENTO and, last,
 * LINK_SETTIMANA with SETTIMANA_COLLEGAMENTO.
 */
#include "links/pending_link.h"

#include "links/light_effect.h"
#include "store/link_encoding.h"

namespace quendel {
namespace {

// The fields of COLLEGAMENTO_SALVATO, in its order.
constexpr std::array<QString LinkCorrente::*, 22> savedFields{
    &LinkCorrente::LINK_ID_RX,          &LinkCorrente::LINK_NUMERICO_RICEVENTE, &LinkCorrente::LINK_NUMERO_USCITA,
    &LinkCorrente::LINK_NICK_RICEVENTE, &LinkCorrente::LINK_ID_TX,              &LinkCorrente::LINK_NUMERICO_TRASMITTENTE,
    &LinkCorrente::LINK_NUMERO_INGRESSO, &LinkCorrente::LINK_NICK_TRASMITTENTE, &LinkCorrente::LINK_OPZIONE,
    &LinkCorrente::LINK_TEMPO_ON1,      &LinkCorrente::LINK_TEMPO_ON2,          &LinkCorrente::LINK_MODO,
    &LinkCorrente::LINK_ON,             &LinkCorrente::LINK_OFF,                &LinkCorrente::LINK_TEMPO_OFF1,
    &LinkCorrente::LINK_TEMPO_OFF2,     &LinkCorrente::LINK_AND,                &LinkCorrente::LINK_MINUTO,
    &LinkCorrente::LINK_ORA,            &LinkCorrente::LINK_GIORNO,             &LinkCorrente::LINK_SETTIMANA,
    &LinkCorrente::LINK_DATO13};

// Copies indexes [from, to) back; from == to changes nothing. The same index picks both the member
// pointer and saved.fields[i], so saved.fields must keep savedFields' order.
void restore(LinkCorrente& link, const CollegamentoSalvato& saved, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        link.*savedFields[i] = saved.fields[i];
    }
}

// Only ever sets: a false `on` leaves the character as it was, which in MODO_COLLEGAMENTO is still
// the prefix's '0'. Positions are 1-based, and `flags` must be at least `position` characters
// long.
void setFlag(QString& flags, int position, bool on) {
    if (on) {
        flags[position - 1] = u'1';
    }
}

// Writes both ways, unlike setFlag, because `settimana` starts from the stored text: a flag that
// was on and is now off must be cleared.
void writeFlag(QString& flags, int position, bool on) {
    flags[position - 1] = on ? u'1' : u'0';
}

} // namespace

void startPairFromDefaults(LinkState& links, PendingLinkState& options) {
    options.CONDIZIONE_USCITE_ATTIVE = false;
    options.EVENTO_A_CAMBIO_STATO = false;
    options.thresholdsConfirmed = false;
    options.USA_ULTIMA_ACCENSIONE = false;
    options.LAMPEGGIO = 0;
    links.EVENTI_CANALE_ROSSO.clear();
    links.EVENTI_CANALE_VERDE.clear();
    links.EVENTI_CANALE_BLU.clear();
    // The default effect is picked from the user's kind and the command's letter, so both must
    // already be those of the new pair when this runs.
    links.LINK_CORRENTE.PARAMETRI_EFFETTO =
        defaultEffectFields(links.TIPO_UTILIZZATORE == u"DIMMER", options.LETTERA_MODO_COMANDO);
}

// Members that savedFields does not list are not copied and keep nothing in the result.
CollegamentoSalvato salvaCollegamento(const LinkCorrente& link) {
    CollegamentoSalvato saved;
    for (std::size_t i = 0; i < savedFields.size(); ++i) {
        saved.fields[i] = link.*savedFields[i];
    }
    return saved;
}

void RIPRISTINA_COLLEGAMENTO_SALVATO(LinkCorrente& link, const CollegamentoSalvato& saved) {
    restore(link, saved, 0, savedFields.size());
}

// Indexes 0 to userSide; restoreCommandSide takes userSide to the end, so the two together restore
// all 22 fields once, with no overlap.
void restoreUserSide(LinkCorrente& link, const CollegamentoSalvato& saved) {
    restore(link, saved, 0, CollegamentoSalvato::userSide);
}

void restoreCommandSide(LinkCorrente& link, const CollegamentoSalvato& saved) {
    restore(link, saved, CollegamentoSalvato::userSide, savedFields.size());
}

QString MODO_COLLEGAMENTO(const PendingLinkState& o, bool retriggerable) {
    // The flags are set over a cleared prefix, and OPZIONE_SCELTA follows it untouched. With only
    // EVENTO_A_CAMBIO_STATO true, just the eventOn and eventOff positions turn '1'.
    QString modo = QStringLiteral("00000000") + o.OPZIONE_SCELTA;
    const QString& letter = o.LETTERA_MODO_COMANDO;
    // USA_ULTIMA_ACCENSIONE reuses the AND flag together with the page's own flag (comparedValue
    // on page 6, analog on page 7); storedUsesLastSwitchOn reads that pair back.
    setFlag(modo, modo_char::andActive, o.CONDIZIONE_USCITE_ATTIVE || o.USA_ULTIMA_ACCENSIONE);
    setFlag(modo, modo_char::comparedValue,
            o.VARIA_COLORI == u"SI" || (o.USA_ULTIMA_ACCENSIONE && o.TIPO_PAGINA_AVANZATE == 6));
    setFlag(modo, modo_char::analog,
            letter == u"A" || letter == u"V" || letter == u"K" || (o.USA_ULTIMA_ACCENSIONE && o.TIPO_PAGINA_AVANZATE == 7));
    setFlag(modo, modo_char::eventOn, o.EVENTO_A_CAMBIO_STATO);
    setFlag(modo, modo_char::eventOff, o.EVENTO_A_CAMBIO_STATO);
    setFlag(modo, modo_char::invertedInput, o.INVERTITO == u"1");
    // The threshold pages 4 and 8 never store a retrigger, even when the caller asks for one.
    setFlag(modo, modo_char::retrigger, retriggerable && o.TIPO_PAGINA_AVANZATE != 4 && o.TIPO_PAGINA_AVANZATE != 8);
    setFlag(modo, modo_char::toggle, o.PASSO_PASSO == u"1");
    return modo;
}

bool storedUsesLastSwitchOn(const QString& LINK_MODO, int TIPO_PAGINA_AVANZATE) {
    // Only pages 6 and 7 map to a flag. A pageFlag of 0 makes the result false on any other page,
    // whatever LINK_MODO holds.
    const int pageFlag = TIPO_PAGINA_AVANZATE == 6   ? modo_char::comparedValue
                         : TIPO_PAGINA_AVANZATE == 7 ? modo_char::analog
                                                     : 0;
    return pageFlag != 0 && flagAt(LINK_MODO, modo_char::andActive) && flagAt(LINK_MODO, pageFlag);
}

QString SETTIMANA_COLLEGAMENTO(const LinkCorrente& link, const PendingLinkState& o) {
    // leftJustified pads on the right and does not cut a longer text: "1" becomes "10000000".
    QString settimana = link.LINK_SETTIMANA.leftJustified(8, u'0');
    writeFlag(settimana, settimana_char::blink, o.LAMPEGGIO == 1);
    // In an emergency link the consent pair is written instead of the on-tenths flag. Any other
    // CONSENSO_UTILIZZATORE leaves those characters as they were stored.
    if (o.GESTIONE_EMERGENZA) {
        if (o.CONSENSO_UTILIZZATORE == u"CONSENTE_COMANDI") {
            settimana = withConsentPair(settimana, QStringLiteral("11"));
        } else if (o.CONSENSO_UTILIZZATORE == u"NON_CONSENTE_COMANDI") {
            settimana = withConsentPair(settimana, QStringLiteral("10"));
        }
    } else {
        // A time text ending in 'D' counts tenths and sets the flag; any other ending clears it.
        writeFlag(settimana, settimana_char::onTenths, link.LINK_TEMPO_ON2.endsWith(u'D'));
    }
    writeFlag(settimana, settimana_char::offTenths, link.LINK_TEMPO_OFF2.endsWith(u'D'));
    writeFlag(settimana, settimana_char::dato13Tenths, link.TEMPO_SPEGNIMENTO_BASSO.endsWith(u'D'));
    return settimana;
}

void composeMainRow(LinkCorrente& link, const PendingLinkState& options, bool retriggerable) {
    link.LINK_OPZIONE = options.LETTERA_MODO_COMANDO;
    link.LINK_MODO = MODO_COLLEGAMENTO(options, retriggerable);
    // Minute, hour and day are zeroed for every main row. LINK_SETTIMANA comes last because
    // SETTIMANA_COLLEGAMENTO reads the link's current settimana and its time fields.
    link.LINK_MINUTO = QStringLiteral("00");
    link.LINK_ORA = QStringLiteral("00");
    link.LINK_GIORNO = QStringLiteral("00");
    link.LINK_DATO13 = joinDato13(link.TEMPO_SPEGNIMENTO_ALTO, link.TEMPO_SPEGNIMENTO_BASSO);
    link.LINK_SETTIMANA = SETTIMANA_COLLEGAMENTO(link, options);
}

} // namespace quendel
