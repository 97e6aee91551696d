#pragma once

#include "common/state/interface_state.h"

namespace quendel {

// A click on the help marker of the start, new-project or project window: `AIUTO_ATTIVO` switches
// between 1 and 0. Returns whether the help is on now.
inline bool switchHelp(InterfaceState& choices) {
    choices.AIUTO_ATTIVO = choices.AIUTO_ATTIVO != 0 ? 0 : 1;
    return choices.AIUTO_ATTIVO != 0;
}

} // namespace quendel
