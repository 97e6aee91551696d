#pragma once

#include "common/state/interface_state.h"
#include "texts/interface_texts.h"

namespace quendel::test {

// The interface texts with the Italian catalogue loaded.
struct ItalianTexts {
    ItalianTexts() {
        state.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
    }
    InterfaceState state;
    InterfaceTexts texts{state};
};

} // namespace quendel::test
