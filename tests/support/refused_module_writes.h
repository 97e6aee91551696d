#pragma once

#include "store/project_database.h"

#include <QString>

#include <array>

namespace quendel::test {

namespace refused_module_writes {
inline constexpr std::array<const char*, 3> writes{"UPDATE", "DELETE", "INSERT"};
} // namespace refused_module_writes

// Has the open project refuse every write into its module table with the message "disco pieno", as
// a full disk refuses it, until allowModuleWrites().
inline void refuseModuleWrites(const ProjectDatabase& database) {
    for (const char* when : refused_module_writes::writes) {
        database.execute(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON nick BEGIN SELECT RAISE(ABORT, "
                                        "'disco pieno'); END")
                             .arg(QLatin1String(when)));
    }
}

// The project takes writes into its module table again.
inline void allowModuleWrites(const ProjectDatabase& database) {
    for (const char* when : refused_module_writes::writes) {
        database.execute(QStringLiteral("DROP TRIGGER refuse_%1").arg(QLatin1String(when)));
    }
}

} // namespace quendel::test
