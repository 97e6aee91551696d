#include "store/module_changes.h"

#include "common/state/program_state.h"
#include "store/link_upkeep.h"
#include "store/module_store.h"
#include "store/project_database.h"

namespace quendel {

void ModuleChanges::saveModule() {
    database_.transaction([&] {
        ModuleStore(database_, state_).MODIFICA_MODULO();
        LinkUpkeep(database_, state_).AGGIORNA_NICK_NEI_LINK_DA_FORM5();
    });
}

void ModuleChanges::replaceModule() {
    database_.transaction([&] {
        ModuleStore(database_, state_).MODIFICA_MODULO();
        LinkUpkeep(database_, state_).AGGIORNA_NUMEROMODULO_NEI_LINK();
    });
}

void ModuleChanges::deleteModule() {
    ModuleState& module = state_.module;
    const QString code = module.CODICE_MODULO;
    // The delete writes the "FF" codes into the point table; a delete that fails leaves it as it was.
    const QStringList codes = module.TABELLA_PUNTI_MODULO.PUNTO_CODICE;
    module.CANCELLA_IN_MODIFICA = QStringLiteral("SI");
    try {
        database_.transaction([&] {
            ModuleStore(database_, state_).MODIFICA_MODULO();
            LinkUpkeep(database_, state_).ELIMINA_COLLEGAMENTI_DEL_MODULO(code);
        });
    } catch (...) {
        module.TABELLA_PUNTI_MODULO.PUNTO_CODICE = codes;
        module.CANCELLA_IN_MODIFICA = QStringLiteral("");
        throw;
    }
    module.CANCELLA_IN_MODIFICA = QStringLiteral("");
}

} // namespace quendel
