#include "store/module_changes.h"

#include "common/state/program_state.h"
#include "common/state/state_draft.h"
#include "store/link_upkeep.h"
#include "store/module_store.h"
#include "store/project_database.h"

namespace quendel {

// Each change is made on a draft of the state: a change the project refuses leaves the point table
// and the module's words as they were.

void ModuleChanges::saveModule() {
    changingStateOnSuccess(state_, [&](ProgramState& state) {
        database_.transaction([&] {
            ModuleStore(database_, state).MODIFICA_MODULO();
            LinkUpkeep(database_, state).AGGIORNA_NICK_NEI_LINK_DA_FORM5();
        });
    });
}

void ModuleChanges::replaceModule() {
    changingStateOnSuccess(state_, [&](ProgramState& state) {
        database_.transaction([&] {
            ModuleStore(database_, state).MODIFICA_MODULO();
            LinkUpkeep(database_, state).AGGIORNA_NUMEROMODULO_NEI_LINK();
        });
    });
}

void ModuleChanges::deleteModule() {
    changingStateOnSuccess(state_, [&](ProgramState& state) {
        ModuleState& module = state.module;
        const QString code = module.CODICE_MODULO;
        module.CANCELLA_IN_MODIFICA = QStringLiteral("SI");
        database_.transaction([&] {
            ModuleStore(database_, state).MODIFICA_MODULO();
            LinkUpkeep(database_, state).ELIMINA_COLLEGAMENTI_DEL_MODULO(code);
        });
        module.CANCELLA_IN_MODIFICA = QStringLiteral("");
    });
}

} // namespace quendel
