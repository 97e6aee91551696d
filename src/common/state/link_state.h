#pragma once

#include <QString>
#include <QStringList>

namespace quendel {

// LINK_CORRENTE: the link being edited or just read, one text per column of `associazioni`, and its
// companions. The link editor fills it to store a link row and reads it back to show one.
struct LinkCorrente {
    QString LINK_ID_RX;             // identificativoRX: the user point
    QString LINK_NUMERO_USCITA;     // numero_uscita
    QString LINK_NICK_RICEVENTE;    // nick_ricevente
    QString LINK_ID_TX;             // identificativoTX: the command point
    QString LINK_NUMERO_INGRESSO;   // numero_ingresso: the command number
    QString LINK_NICK_TRASMITTENTE; // nick_trasmittente
    QString LINK_OPZIONE;           // opzione
    QString LINK_TEMPO_ON1;         // tempo_on1
    QString LINK_TEMPO_ON2;         // tempo_on2
    QString LINK_MODO;              // modo_
    QString LINK_ON;                // on_
    QString LINK_OFF;               // off_
    QString LINK_NOTE;              // note
    QString LINK_TEMPO_OFF1;        // tempo_off1
    QString LINK_TEMPO_OFF2;        // tempo_off2
    QString LINK_AND;               // "and"
    QString LINK_MINUTO;            // minuto
    QString LINK_ORA;               // ora
    QString LINK_GIORNO;            // giorno
    QString LINK_SETTIMANA;         // settimana
    QString LINK_DATO13;            // dato13

    // Companions, not columns.
    QString LINK_NUMERICO_RICEVENTE;    // module number of the user point
    QString LINK_NUMERICO_TRASMITTENTE; // module number of the command point
    QString TEMPO_SPEGNIMENTO_ALTO;     // the two parts of LINK_DATO13
    QString TEMPO_SPEGNIMENTO_BASSO;
    // Messages of a messages link: 96 "0"/"1", message k at character 97 - k.
    QString MASCHERA_MESSAGGI;
    // The 27 light-effect values of a dimmer or RGB link: elements 9k to 9k + 8 for channel k (0 red,
    // 1 green, 2 blue) are MAX, MIN, TEMPO first, TEMPO second, STEP first, STEP second, START,
    // continuous cycle "SI"/"NO", fast switch-off "SI"/"NO".
    QStringList PARAMETRI_EFFETTO = QStringList(27);

    friend bool operator==(const LinkCorrente&, const LinkCorrente&) = default;
};

// The link store's shared words: the current link and what the link operations leave behind.
struct LinkState {
    LinkCorrente LINK_CORRENTE;

    // Result of LEGGI_ASSOCIAZIONE: "ESISTE_GIA", "NUOVO", or "" while it runs.
    QString ESITO_ASSOCIAZIONE;
    // Result of the other finders: "NUOVO", "ESISTE_GIA", "IMPOSTA" or "".
    QString ESITO_LINK;
    // ID of the row found, 0 when none; the delete acts on it.
    qint64 ID_LINK = 0;
    // `on_` and `off_` of the stored link, to compare with newly chosen values.
    QString ON_PRECEDENTE;
    QString OFF_PRECEDENTE;
    // "EVENTI" when that channel of a dimmer or RGB link generates events, else "".
    QString EVENTI_CANALE_ROSSO;
    QString EVENTI_CANALE_VERDE;
    QString EVENTI_CANALE_BLU;
    // Multi-line description of a link.
    QString DESCRIZIONE_LINK;
    // Values of one link for the link diagram.
    QString ANALISI_TEMPO_ON;
    QString ANALISI_TEMPO_OFF;
    QString ANALISI_TEMPO_SPEGNIMENTO;
    QString MODO_LINK_ANALIZZATO;
    QString ANALISI_CONDIZIONE_AND;
    QString ANALISI_VALORE_ON;
    QString ANALISI_VALORE_OFF;

    // Usage tests: "SI" / "N0" (letter N, digit zero); "SI" / ""; the user point of the link found.
    QString USATO_COME_AND;
    QString LINK_TROVATO;
    QString COLLEGATO_A;

    // Rows of the link table: before the last deletion of a module's links, or as last loaded.
    qint64 NUMERO_RIGHE = 0;

    // Set by the link editor when a user point is chosen: its kind word ("RGB" makes the reading take
    // the three colour channels) and its key (the point's row ID, or a display module's list key).
    QString TIPO_UTILIZZATORE;
    QString ID_UTILIZZATORE;

    friend bool operator==(const LinkState&, const LinkState&) = default;
};

} // namespace quendel
