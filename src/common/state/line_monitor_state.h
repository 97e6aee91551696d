#pragma once

#include <QString>
#include <array>

namespace quendel {

// The line monitor and its module analysis. Whether the monitor decodes at all is MONITOR_SOSPESO
// of the bus state, which the opener and the programming window switch.
struct LineMonitorState {
    // Bus address of the module analysed last (4 upper-case hexadecimal characters once started).
    QString MODULO_IN_ANALISI;
    // True from the start of an analysis until its query sequence ends.
    bool ANALISI_ATTIVA = false;
    // Step of the query sequence: -1 at the start, 0 to 15 while running.
    qint16 PASSO_ANALISI = -1;
    // The last step that sends a query.
    qint16 ULTIMO_PASSO_ANALISI = 14;
    // Module type from the identify answer; "" until one came.
    QString TIPO_MODULO_IN_ANALISI;
    // Bits seen set in the answers of the mark registers, by position 1 to 8 in the bit string.
    std::array<bool, 9> BIT_ACCUMULATI_ANALISI{};

    // Point names of the module analysed last, for the hover panel: entry i is the i-th live row of
    // the module in ID order (inputs 1 to 8, then outputs and flags). Entry 0 is never written; the
    // names stay while the program runs.
    static constexpr int nameEntries = 101;
    std::array<QString, nameEntries> NOMI_PUNTI_MONITOR;

    // Whether the user has been told that speech is not available, which is said once a run.
    bool speechUnavailableTold = false;

    friend bool operator==(const LineMonitorState&, const LineMonitorState&) = default;
};

} // namespace quendel
