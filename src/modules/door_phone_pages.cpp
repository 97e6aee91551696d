#include "modules/door_phone_pages.h"

#include "common/state/program_state.h"
#include "common/state/state_draft.h"
#include "modules/new_module_rows.h"
#include "store/module_store.h"
#include "store/project_database.h"

#include <algorithm>
#include <array>

namespace quendel {

namespace {

const QString firstPage = QStringLiteral("FFF023");
const QString lastPage = QStringLiteral("FFF323");
const std::array<QString, 4> pages{firstPage, QStringLiteral("FFF123"), QStringLiteral("FFF223"), lastPage};

// The page description that the rows of a page carry in `note`, by row.
QString pageNote(int page, int row) {
    if (page < 4) {
        return QStringLiteral("PAGINA %1 VIDEOCITOFONO").arg(page);
    }
    if (row <= 5) {
        return QStringLiteral("CRONOTERMOSTATI  VIDEOCITOFONO");
    }
    if (row <= 8) {
        return QStringLiteral("TIMER  VIDEOCITOFONO");
    }
    if (row <= 10) {
        return QStringLiteral("ANALOGICO  VIDEOCITOFONO");
    }
    return QStringLiteral("LIBERO  VIDEOCITOFONO");
}

bool isNew(const ProgramState& state) {
    return state.module.ESITO_MODULO == u"NUOVO_MODULO";
}

void addPage(ModuleStore& store, ProgramState& state, int page, const QString& code) {
    state.module.CODICE_MODULO = code;
    QString letter = QStringLiteral("v");
    PREPARA_INGRESSI_MODULO(state, QStringLiteral("INPUT"), letter);
    PREPARA_USCITE_MODULO(state, QStringLiteral("VCITOF"));
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    for (int row = 1; row <= table.NUMERO_RIGHE_MODULO; ++row) {
        table.PUNTO_NOTE[row] = pageNote(page, row);
    }
    store.AGGIUNGI_MODULO();
}

} // namespace

void CREA_MODULI_VIDEOCITOFONO(ProjectDatabase& database, ProgramState& shared) {
    // The pages are read and written on a draft of the state: pages the project refuses leave the
    // point table and the module's code as they were.
    changingStateOnSuccess(shared, [&](ProgramState& state) {
        // A page chosen by its code opens; the interface entered by the device's serial opens on page 1.
        const QString chosen = isDoorPhonePage(state.module.CODICE_MODULO) ? state.module.CODICE_MODULO : firstPage;
        ModuleStore store(database, state);
        store.LEGGI_MODULO(firstPage);
        if (!isNew(state)) {
            state.module.CODICE_MODULO = chosen;
            return;
        }
        database.transaction([&] {
            addPage(store, state, 1, firstPage);
            for (int page = 2; page <= 4; ++page) {
                const QString& code = pages.at(static_cast<std::size_t>(page - 1));
                store.LEGGI_MODULO(code);
                if (isNew(state)) {
                    addPage(store, state, page, code);
                }
            }
        });
        state.module.CODICE_MODULO = chosen;
    });
}

bool isDoorPhonePage(const QString& codice) {
    return std::find(pages.begin(), pages.end(), codice) != pages.end();
}

} // namespace quendel
