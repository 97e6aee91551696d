#pragma once

#include <QString>

namespace quendel {

struct ProgramState;

// The rows of a module that is not yet in the project, built in the point table TABELLA_PUNTI_MODULO
// for `CODICE_MODULO` (type `TIPO_MODULO`, module number `ULTIMO_PROGRESSIVO` + 1). Neither touches
// the project: the module store appends the rows when the user saves.

// The eight input rows, kind letter `lettera` and `tipologia` (every caller passes "INPUT"). A letter
// longer than one character becomes "P", and the last door-phone page "FFF323" always takes "z"; the
// letter used is left in `lettera`. NUMERO_RIGHE_MODULO becomes 8.
void PREPARA_INGRESSI_MODULO(ProgramState& state, const QString& tipologia, QString& lettera);

// The output rows after the inputs: outputs 1 to 8, and for the relay types with flags ("11", "12",
// "15", "25") the flags as outputs 9 to 24. NUMERO_RIGHE_MODULO becomes the rows built.
void PREPARA_USCITE_MODULO(ProgramState& state, const QString& tipologia);

} // namespace quendel
