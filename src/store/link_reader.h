#pragma once

#include <QtGlobal>

namespace quendel {

class ProjectDatabase;
struct ProgramState;

// Reads links of table `associazioni` into LINK_CORRENTE and the link store's result words.
// A parameter row is read by its position after the main row only when it is a follow-on row: a
// row there that is another link's main row is treated as missing.
class LinkReader {
public:
    LinkReader(const ProjectDatabase& database, ProgramState& state) : database_(database), state_(state) {}

    // The link between LINK_ID_RX and LINK_ID_TX, with the light-effect values of its parameter
    // rows (the three colour channels when TIPO_UTILIZZATORE is "RGB"). ESITO_ASSOCIAZIONE
    // becomes "ESISTE_GIA" or "NUOVO", ID_LINK its ID or 0.
    void LEGGI_ASSOCIAZIONE();

    // Whether a row joins LINK_ID_RX and LINK_ID_TX: ESITO_LINK "NUOVO", "ESISTE_GIA" or, for a
    // reference-value row, "IMPOSTA"; ID_LINK the row's ID or 0.
    void CERCA_LINK_E();

    // Tests a link by its ID and, from the professional level up, describes it in DESCRIZIONE_LINK.
    void CERCA_LINK_PER_ID(qint64 ID_UNIVOCO);

    // The values of one link that the link diagram draws (ANALISI_*).
    void DATI_DEL_LINK(qint64 ID_UNIVOCO);

private:
    const ProjectDatabase& database_;
    ProgramState& state_;
};

} // namespace quendel
