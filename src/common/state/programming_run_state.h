#pragma once

#include <QString>

namespace quendel {

// The programming run of the installation, as other windows see it.
struct ProgrammingRunState {
    // "IN CORSO" while the programming window programs the installation, "" otherwise. Written only
    // by the programming window; every entry of the project window's menu is refused meanwhile.
    QString PROGRAMMAZIONE_IN_CORSO;
};

} // namespace quendel
