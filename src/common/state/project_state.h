#pragma once

#include <QString>

namespace quendel {

// The project in use.
struct ProjectState {
    // Full path of the project file.
    QString PERCORSO_PROGETTO;
    // Name of the project as the windows show it.
    QString NOME_PROGETTO;
    // "SI" once the project window has opened the project database.
    QString DATABASE_APERTO;
};

} // namespace quendel
