#pragma once

#include <QString>

namespace quendel {

class ProjectDatabase;
struct ProgramState;

// CREA_MODULI_VIDEOCITOFONO: the video door-phone interface lives in the project as four pages,
// pseudo-modules of type "23" with the fixed codes "FFF023" to "FFF323". When page 1 is missing, the
// missing pages are written to the project at once (all of them or, on failure, none); an interface
// whose page 1 exists is left alone. `CODICE_MODULO` is left at the page the editor shows: the page
// it already named (a page chosen from the project's list), else "FFF023".
void CREA_MODULI_VIDEOCITOFONO(ProjectDatabase& database, ProgramState& state);

// Whether `codice` is one of the four door-phone pages.
bool isDoorPhonePage(const QString& codice);

} // namespace quendel
