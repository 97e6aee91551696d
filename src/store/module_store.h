#pragma once

#include <QString>

namespace quendel {

class ProjectDatabase;
struct ProgramState;

// Moves one module between table `nick` and the point table TABELLA_PUNTI_MODULO. Each write is
// one transaction: on failure it throws DatabaseError and the project is left as it was.
class ModuleStore {
public:
    ModuleStore(ProjectDatabase& database, ProgramState& state) : database_(database), state_(state) {}

    // Reads the live rows of module `NUMERO` (6-character code) in ID order into the point table and
    // sets ESITO_MODULO and the two `riserva3` flags. A code without rows sets "NUOVO_MODULO" and
    // leaves the point table as it was.
    void LEGGI_MODULO(const QString& NUMERO);

    // Appends rows 1 to NUMERO_RIGHE_MODULO of the point table as new rows, with IDs continuing
    // after the table's rows and the module number MODULO_NICK_NUMERICO.
    void AGGIUNGI_MODULO();

    // Rewrites the rows of CODICE_MODULO, in ID order, from rows 1 to NUMERO_RIGHE_MODULO of the
    // point table (a new code there moves the module). With CANCELLA_IN_MODIFICA "SI" the rows are
    // marked deleted instead. Refreshes the emergency values of the links of its emergency outputs.
    void MODIFICA_MODULO();

    // Marks every row of CODICE_MODULO deleted; names and other columns stay.
    void CANCELLA_MODULO();

private:
    void rewrite(bool deleting);

    ProjectDatabase& database_;
    ProgramState& state_;
};

} // namespace quendel
