#pragma once

#include "common/state/point_table.h"

#include <QString>

namespace quendel {

// The module in use: the point table and the words the module store and the module editor exchange.
struct ModuleState {
    PointTable TABELLA_PUNTI_MODULO;
    // Code (6 characters) of the module to rewrite or delete.
    QString CODICE_MODULO;
    // Code of the module that replaces CODICE_MODULO (set by the module editor).
    QString CODICE_SOSTITUTO;
    // Result of the last read: "NUOVO_MODULO" or "MODULO_ESISTENTE".
    QString ESITO_MODULO;
    // "SI" makes MODIFICA_MODULO mark the module's rows deleted.
    QString CANCELLA_IN_MODIFICA;
    // "SI" when `riserva3` of row 1 (RISERVA3_PRIMA_ATTIVA), of row 2 or 3 (RISERVA3_ALTRE_ATTIVE) of the
    // module just read holds a value above zero, else "".
    QString RISERVA3_PRIMA_ATTIVA;
    QString RISERVA3_ALTRE_ATTIVE;
    // The 18-character working copy of the module's six parameter fields (characters 9 to 26 of
    // `riserva3` of row 1) while the options panel edits them.
    QString PARAMETRI_DEFAULT;

    friend bool operator==(const ModuleState&, const ModuleState&) = default;
};

} // namespace quendel
