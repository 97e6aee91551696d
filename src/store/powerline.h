#pragma once

#include <QString>

namespace quendel {

class ProjectDatabase;
struct ProgramState;

// The fixed link of a mains-powerline modulator (type "1F"): its input 8 commands its output 1 and
// is named after it with the prefix "(COMANDO) ".
class Powerline {
public:
    Powerline(ProjectDatabase& database, ProgramState& state) : database_(database), state_(state) {}

    // Names input 8 and adds the link of every live type-"1F" module whose input 8 has no name yet.
    // Each module is repaired in one transaction.
    void POWERLINE();

    // Adds the link of module UT (module number nn, output-1 name NO) with its follow-on row, in
    // one transaction, unless the two points are already linked. LINK_CORRENTE is left holding the
    // follow-on row when a link was added, the main row otherwise.
    void GENERA_ASSOCIAZIONE_PWLINE(const QString& UT, const QString& nn, const QString& NO);

private:
    ProjectDatabase& database_;
    ProgramState& state_;
};

} // namespace quendel
