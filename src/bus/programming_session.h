#pragma once

#include "bus/bus_programming_line.h"
#include "bus/programming_run.h"
#include "bus/project_programming_source.h"

namespace quendel {

class BusLink;
class Clock;
class DialogService;
class InterfaceTexts;
class ProjectDatabase;
struct ProgramState;

// A programming run on the program's serial link and the open project, with what it needs, for as
// long as the programming window is open.
class ProgrammingSession {
public:
    ProgrammingSession(BusLink& link, const ProjectDatabase& database, ProgramState& state, Clock& clock,
                       DialogService& dialogs, const InterfaceTexts& texts);

    ProgrammingRun& run() { return run_; }

private:
    BusProgrammingLine line_;
    ProjectProgrammingSource source_;
    ProgrammingRun run_;
};

} // namespace quendel
