#pragma once

#include <QString>

#include <array>

namespace quendel {

// COLLEGAMENTO_SALVATO: the 22 fields of LINK_CORRENTE as they stood when its main row was offered to
// the store, in this order: the user side (LINK_ID_RX, LINK_NUMERICO_RICEVENTE, LINK_NUMERO_USCITA,
// LINK_NICK_RICEVENTE), then the command side and the options (LINK_ID_TX to LINK_DATO13). LINK_NOTE
// and the switch-off pair have no copy. Taken and restored by links/pending_link.h.
struct CollegamentoSalvato {
    static constexpr int userSide = 4;
    std::array<QString, 22> fields;

    friend bool operator==(const CollegamentoSalvato&, const CollegamentoSalvato&) = default;
};

// The operating mode of the link being edited and the options the link editor and its dialogs set
// for it; storing the link composes them into the row (links/pending_link.h). Booleans of the
// original are bool; words keep their texts ("SI", "1", "").
struct PendingLinkState {
    // Mode family of the pair ("MONOSTABILE", "BISTABILE", "6", ...); "0" until a pair is prepared.
    QString FAMIGLIA_MODI = QStringLiteral("0");
    // Index "1".."9" of the clicked mode, and "SI" when it is the one the stored link carries.
    QString OPZIONE_SCELTA;
    QString OPZIONE_GIA_SCELTA;
    // Kind letter of the command point ("P", "t", "card", "E", "ES", "EP", "EA", "A" ...).
    QString LETTERA_MODO_COMANDO;
    // Sub-mode: the page of the advanced options and the writer of the rows.
    int TIPO_PAGINA_AVANZATE = 1;
    // 1 when "Lampeggio" is ticked; whether the dialog may offer it.
    int LAMPEGGIO = 0;
    bool LAMPEGGIO_AMMESSO = true;
    bool USA_ULTIMA_ACCENSIONE = false;
    bool CONDIZIONE_USCITE_ATTIVE = false;
    bool EVENTO_A_CAMBIO_STATO = false;
    // The thresholds in LINK_ON / LINK_OFF were confirmed on their page since the mode was chosen: the
    // page opens again on them rather than on its defaults.
    bool thresholdsConfirmed = false;
    // Mode words: "SI" / "" and "1" / "".
    QString VARIA_COLORI;
    QString INVERTITO;
    QString PASSO_PASSO;
    QString SOLO_ACCENDE;
    QString SOLO_SPEGNE;
    // The mode needs no dialog now (it confirms itself), applies the light-regulation preset, or is
    // the emergency management of an event.
    bool CONFERMA_AUTOMATICA = false;
    bool PRESET_REGOLAZIONE_LUCE = false;
    bool GESTIONE_EMERGENZA = false;
    // The user output's emergency setting: "CONSENTE_COMANDI", "NON_CONSENTE_COMANDI" or "".
    QString CONSENSO_UTILIZZATORE;
    // Source of a reference value: an analog input's row ID, or 1000000 + a web-bridge channel; 0 none.
    double SORGENTE_ANALOGICA = 0;
    // Web-bridge channel of a bridge source.
    qint16 CANALE_LIBERO = 0;

    CollegamentoSalvato COLLEGAMENTO_SALVATO;

    friend bool operator==(const PendingLinkState&, const PendingLinkState&) = default;
};

} // namespace quendel
