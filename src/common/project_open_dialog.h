#pragma once

#include <QString>

namespace quendel {

// The file dialog that chooses a project: the start window's open entry and the clone window's
// sample project.
inline const QString openProjectTitle = QStringLiteral("Selezionare il file da aprire");
inline const QString openProjectFilter = QStringLiteral("*.mdb|*.mdb;*.MRB|*.MRB");

} // namespace quendel
