/*
 * Replays the link rows of a project as a programming run reads them and reports what that run
 * would send. forEachProgrammedLink drives a ProjectProgrammingSource row by row. One collector
 * keeps the non-empty encoded records, the other keeps the input-channel field of the links sent
 * by the web bridge.
 */
#include "support/programmed_links.h"

#include "bus/project_programming_source.h"
#include "store/link_encoding.h"

#include <functional>

namespace quendel::test {
namespace {

// Walks the link rows as the programming run reads and encodes them.
void forEachProgrammedLink(const ProjectDatabase& database, const ModuleLookupState& modules,
                           const std::function<void(const QString& transmitter, const RecordLinkProgrammazione&)>& visit) {
    ProjectProgrammingSource source(database, modules);
    ElencoRegolatori regulators;
    // Rows count from 1 up to the number loadLinks returns, and loadLinks runs before any row is
    // read. A single regulators object serves the whole walk.
    for (int row = 1, rows = source.loadLinks(); row <= rows; ++row) {
        visit(source.linkTransmitter(row), source.linkRow(row, regulators));
    }
}

} // namespace

QStringList programmedLinkRecords(const ProjectDatabase& database, const ModuleLookupState& modules) {
    QStringList records;
    forEachProgrammedLink(database, modules, [&](const QString&, const RecordLinkProgrammazione& link) {
        // Rows that encode to an empty record are left out.
        if (!link.RECORD_PROGRAMMAZIONE.isEmpty()) {
            records.append(link.RECORD_PROGRAMMAZIONE);
        }
    });
    return records;
}

QStringList bridgePresetChannels(const ProjectDatabase& database, const ModuleLookupState& modules) {
    QStringList channels;
    forEachProgrammedLink(database, modules, [&](const QString& transmitter, const RecordLinkProgrammazione& link) {
        // Only links whose transmitter is the web bridge give a channel; all other rows are
        // ignored.
        if (transmitter == nickWebBridge) {
            channels.append(link.NUMERO_INGRESSO_HEX);
        }
    });
    return channels;
}

} // namespace quendel::test
