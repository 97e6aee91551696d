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
    // The sample project that the clone window copies modules from: its name (the file name without
    // its last four characters) and its full path.
    QString NOME_PROGETTO_IMPORTA;
    QString PERCORSO_PROGETTO_IMPORTA;

    friend bool operator==(const ProjectState&, const ProjectState&) = default;
};

} // namespace quendel
