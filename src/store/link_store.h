#pragma once

#include <QtGlobal>

namespace quendel {

class ProjectDatabase;
struct ProgramState;
struct RecordAssociazione;

// Whether a link row may be stored: a RECORD_SECONDA_PAGINA, or a row whose `identificativoRX` and
// `identificativoTX` both name a point (a module code, "/", a number).
bool namesItsPoints(const RecordAssociazione& row);

// Adds and deletes rows of table `associazioni`. A link of several rows is written by one add per
// row, main row first; run them inside ProjectDatabase::transaction to store the link whole.
class LinkStore {
public:
    LinkStore(ProjectDatabase& database, ProgramState& state) : database_(database), state_(state) {}

    // Appends LINK_CORRENTE, as it stands, as a new row with the highest ID plus 1 (1 in an empty
    // table) and returns that ID. Afterwards CODICE_MODULO holds ID_UTILIZZATORE. A row that does not
    // name its points (namesItsPoints()) is refused with DatabaseError, and nothing is written.
    qint64 AGGIUNGI_LINK();

    // Deletes row ID_LINK and, in the same transaction, the follow-on row right after it.
    void CANCELLA_LINK();

    // Deletes row ID_LINK + 1 when it is a follow-on row.
    void CANCELLA_LINK_SUCESSIVO();

private:
    ProjectDatabase& database_;
    ProgramState& state_;
};

} // namespace quendel
