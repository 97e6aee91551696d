#pragma once

#include <QStringList>

namespace quendel {
class ProjectDatabase;
struct ModuleLookupState;
} // namespace quendel

namespace quendel::test {

// The link records (35 characters each) that programming the project sends to the receiving
// modules, in the order the programming run sends them: one for each link row with a receiver.
QStringList programmedLinkRecords(const ProjectDatabase& database, const ModuleLookupState& modules);

// The channels (two hexadecimal digits each) that programming the project presets on the web bridge,
// in the order the programming run sends them: one for each bridge link it programs.
QStringList bridgePresetChannels(const ProjectDatabase& database, const ModuleLookupState& modules);

} // namespace quendel::test
