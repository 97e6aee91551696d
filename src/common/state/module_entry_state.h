#pragma once

#include <QString>
#include <QtGlobal>

namespace quendel {

// What the project window hands to the module editors when it opens one, and what they hand back.
struct ModuleEntryState {
    // Type of the module typed or chosen in the project window (characters 5-6 of its code).
    QString TIPO_CODICE_MODULO;
    // Type of the module being edited; copied from TIPO_CODICE_MODULO just before an editor opens.
    QString TIPO_MODULO;
    // "SI" once the module type has been refused as not supported; "NO" before an editor opens.
    QString TIPO_NON_SUPPORTATO;
    // "SI" before an action or an editor starts; "NO" when it was refused and the window stays.
    QString ESITO_AZIONE;
    // -1 while a module editor is open, 0 otherwise.
    qint32 EDITOR_OCCUPATO = 0;
    // True while code selects entries of the module list for a comparison: list clicks are ignored.
    bool CONFRONTO_IN_CORSO = false;

    friend bool operator==(const ModuleEntryState&, const ModuleEntryState&) = default;
};

} // namespace quendel
