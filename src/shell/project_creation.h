#pragma once

#include <QString>

namespace quendel {

struct ShellServices;

// CREA_PROGETTO: creates the project `name` as a copy of the template in the program folder, opens
// it and asks for the project window. The name must give a plain file of the program folder that
// does not exist yet; otherwise the user is told why and nothing is written. Returns true once the
// project window has been asked for: the new-project window then unloads itself.
bool CREA_PROGETTO(ShellServices& services, const QString& name);

} // namespace quendel
