/*
 * Lists the hex input channel of every link row whose transmitter is the web bridge.
 */
#include "support/bridge_presets.h"

#include "bus/project_programming_source.h"
#include "store/link_encoding.h"

namespace quendel::test {

QStringList bridgePresetChannels(const ProjectDatabase& database, const ModuleLookupState& modules) {
    ProjectProgrammingSource source(database, modules);
    ElencoRegolatori regulators;
    QStringList channels;
    // Link rows are numbered from 1 up to the count that loadLinks returns.
    for (int row = 1, rows = source.loadLinks(); row <= rows; ++row) {
        if (source.linkTransmitter(row) == nickWebBridge) {
            channels.append(source.linkRow(row, regulators).NUMERO_INGRESSO_HEX);
        }
    }
    return channels;
}

} // namespace quendel::test
