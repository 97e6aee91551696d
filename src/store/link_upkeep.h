#pragma once

#include <QString>

namespace quendel {

class ProjectDatabase;
struct ProgramState;

// Keeps the links of table `associazioni` in step when a module changes: the emergency values of its
// outputs, the names of its points, its bus address, its deletion. Each operation is one
// transaction (joining the caller's when there is one) and throws DatabaseError on failure.
class LinkUpkeep {
public:
    LinkUpkeep(ProjectDatabase& database, ProgramState& state) : database_(database), state_(state) {}

    // The emergency links of one output (mode index 9 in `modo_`, user point `identifier`) take
    // characters 7-9 of `outputValues` in `tempo_on1` and `consent` ("10" or "11") as characters
    // 2-3 of `settimana`.
    void AGGIORNA_EMERGENZA_NEI_LINK(const QString& identifier, const QString& outputValues, const QString& consent);

    // Copies the point names of the point table into every link of CODICE_MODULO: outputs into
    // `nick_ricevente`, inputs (also held down) and output state changes into `nick_trasmittente`.
    void AGGIORNA_NICK_NEI_LINK_DA_FORM5();

    // Moves every link of CODICE_MODULO to the module code CODICE_SOSTITUTO (its first 6
    // characters: bus address and type), on both ends.
    void AGGIORNA_NUMEROMODULO_NEI_LINK();

    // Deletes every link with an end on module `NUMERO`, each with the follow-on row right after it; a
    // reference-value link goes whole (its main row and its source's rows), and the bridge channels
    // no link uses any more are free again. NUMERO_RIGHE becomes the number of link rows before the
    // deletion.
    void ELIMINA_COLLEGAMENTI_DEL_MODULO(const QString& NUMERO);

private:
    ProjectDatabase& database_;
    ProgramState& state_;
};

} // namespace quendel
