#pragma once

#include <QString>

namespace quendel {

// The hidden service mode of the project window and the serial-code check it switches off.
struct ServiceModeState {
    // "SI" while the service mode is on, "" otherwise.
    QString MODO_ASSISTENZA;
    // "NO" while the check characters of typed serial codes are not tested; any other value tests them.
    QString CONTROLLO_CODICE;

    friend bool operator==(const ServiceModeState&, const ServiceModeState&) = default;
};

} // namespace quendel
