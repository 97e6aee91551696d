#pragma once

#include <QtGlobal>

namespace quendel {

// Full-screen mode and its scale factors, in percent.
struct DisplayState {
    bool SCHERMO_INTERO = false;
    qint32 SCALA_X = 100;
    qint32 SCALA_Y = 100;

    friend bool operator==(const DisplayState&, const DisplayState&) = default;
};

} // namespace quendel
