#pragma once

#include "common/state/advanced_options_state.h"
#include "common/state/bus_state.h"
#include "common/state/display_state.h"
#include "common/state/interface_state.h"
#include "common/state/line_monitor_state.h"
#include "common/state/link_state.h"
#include "common/state/module_editor_state.h"
#include "common/state/module_entry_state.h"
#include "common/state/module_lookup_state.h"
#include "common/state/module_state.h"
#include "common/state/pending_link_state.h"
#include "common/state/programming_run_state.h"
#include "common/state/project_state.h"
#include "common/state/service_mode_state.h"
#include "common/state/session_flags.h"

namespace quendel {

// The state of a run that the windows and services share, grouped by the part of the program that
// owns each group. The application creates one and hands it by reference; tests create their own.
struct ProgramState {
    SessionFlags session;
    ProjectState project;
    DisplayState display;
    ServiceModeState serviceMode;
    ModuleEntryState moduleEntry;
    ProgrammingRunState programmingRun;
    InterfaceState interface;
    BusState bus;
    ModuleState module;
    ModuleEditorState moduleEditor;
    ModuleLookupState modules;
    LinkState link;
    LineMonitorState lineMonitor;
    PendingLinkState pendingLink;
    AdvancedOptionsState advancedOptions;

    // Calls `visit` with a pointer to each group above, in order. A new group is named here too.
    template <typename Visit> static void forEachGroup(Visit&& visit) {
        visit(&ProgramState::session);
        visit(&ProgramState::project);
        visit(&ProgramState::display);
        visit(&ProgramState::serviceMode);
        visit(&ProgramState::moduleEntry);
        visit(&ProgramState::programmingRun);
        visit(&ProgramState::interface);
        visit(&ProgramState::bus);
        visit(&ProgramState::module);
        visit(&ProgramState::moduleEditor);
        visit(&ProgramState::modules);
        visit(&ProgramState::link);
        visit(&ProgramState::lineMonitor);
        visit(&ProgramState::pendingLink);
        visit(&ProgramState::advancedOptions);
    }

    friend bool operator==(const ProgramState&, const ProgramState&) = default;
};

} // namespace quendel
