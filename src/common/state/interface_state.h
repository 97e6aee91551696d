#pragma once

#include <QString>
#include <QtGlobal>

namespace quendel {

// The user's choices for the interface: language of the texts, programming level, help panel.
struct InterfaceState {
    // Code of the language loaded last: "ITA", "SPA", "FRA" or "TED"; empty until the first one.
    QString LINGUA;
    // Slot of the text catalogue in use, as a decimal text; the start window sets it to "1".
    QString INDICE_TESTI;
    // 1 SMART, 2 PROFESSIONALE, 3 AVANZATO; 0 until the start window first loads.
    qint32 LIVELLO_PROGRAMMAZIONE = 0;
    // 1 while the help panels explain the control under the pointer, 0 while they are off.
    qint32 AIUTO_ATTIVO = 0;
    // The level area (0 SMART, 1 PROFESSIONALE, 2 AVANZATO) whose help the start window wrote last;
    // kept for the whole run.
    qint32 levelHelpShown = 0;

    friend bool operator==(const InterfaceState&, const InterfaceState&) = default;
};

} // namespace quendel
