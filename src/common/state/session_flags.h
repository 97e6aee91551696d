#pragma once

#include <QString>

namespace quendel {

// Flags of the whole run that the main frame reads and the windows set ("SI" / "NO").
struct SessionFlags {
    // "SI" makes the serial receive handler keep only the byte sample of each character.
    QString RICEZIONE_SOSPESA = QStringLiteral("NO");
    // "NO" while the project window is loaded, "SI" after it has unloaded, "" before it ever loaded.
    QString USCITA_PERMESSA;

    friend bool operator==(const SessionFlags&, const SessionFlags&) = default;
};

} // namespace quendel
