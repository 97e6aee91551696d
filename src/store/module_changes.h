#pragma once

#include <QString>

namespace quendel {

class ProjectDatabase;
struct ProgramState;

// The module editor's changes to a module together with the upkeep of its links, each one
// transaction: when any part fails, DatabaseError is thrown and the project and the program state
// are left as they were.
class ModuleChanges {
public:
    ModuleChanges(ProjectDatabase& database, ProgramState& state) : database_(database), state_(state) {}

    // Rewrites module CODICE_MODULO from the point table and copies its point names into its links.
    void saveModule();

    // Moves module CODICE_MODULO to the code written in PUNTO_CODICE and its links to the bus
    // address of CODICE_SOSTITUTO.
    void replaceModule();

    // Marks module CODICE_MODULO deleted (CANCELLA_IN_MODIFICA is "SI" meanwhile, "" afterwards)
    // and deletes every link with an end on it.
    void deleteModule();

private:
    ProjectDatabase& database_;
    ProgramState& state_;
};

} // namespace quendel
