/*
 * Builds the line, the project source and the run; members are built in declaration order, so
 * line_ and source_ exist before run_ takes references to them.
 */
#include "bus/programming_session.h"

#include "common/state/program_state.h"

namespace quendel {

ProgrammingSession::ProgrammingSession(BusLink& link, const ProjectDatabase& database, ProgramState& state,
                                       Clock& clock, DialogService& dialogs, const InterfaceTexts& texts)
    : line_(link),
      source_(database, state.modules),
      run_(line_, source_, clock, dialogs, state.programmingRun, texts) {}

} // namespace quendel
