/*
 * Carries out a click on the project window's menu: it asks the navigator for the windows the
 * entry opens and returns in a ProjectMenuOutcome what the window itself must still do. A
 * programming run in progress refuses the click before anything else happens. Entries that replace
 * the screen close the report window first. openLineMonitor follows the same order as programming:
 * connection dialog, then a second look at the line.
 */
#include "shell/project_menu_actions.h"

#include "bus/bus_scan.h"
#include "common/navigator.h"
#include "common/state/program_state.h"
#include "shell/project_menu.h"

namespace quendel {

namespace {

// Entries that leave the project screen behind or replace what it shows close the report first.
bool closesReportFirst(int entry) {
    return entry == menu::addModule || entry == menu::modifyModule || entry == menu::linkModules ||
           entry == menu::programInstallation || entry == menu::backToStart;
}

} // namespace

ProjectMenuOutcome clickProjectMenu(int entry, bool projectIsEmpty, ProgramState& state, Navigator& navigator) {
    using Panel = ProjectMenuOutcome::Panel;
    ProjectMenuOutcome outcome;
    // The refusal returns before the report closes or any window is asked for.
    if (state.programmingRun.isRunning()) {
        outcome.refused = true;
        return outcome;
    }
    if (closesReportFirst(entry)) {
        outcome.hideUtilityPanel = true;
        navigator.closeReportWindow();
    }

    switch (entry) {
    case menu::addModule:
        outcome.show = Panel::SerialCode;
        break;
    case menu::modifyModule:
        // In an empty project the click only closes the report and hides the utility panel.
        if (!projectIsEmpty) {
            outcome.show = Panel::ModuleLists;
        }
        break;
    case menu::linkModules:
        navigator.showLinkEditor();
        outcome.closeWindow = true;
        break;
    case menu::utility:
        outcome.show = Panel::Utility;
        break;
    case menu::programInstallation:
        if (projectIsEmpty) {
            break;
        }
        // The refusal opens no window and leaves the connection untouched.
        if (state.bus.SCANSIONE_IN_CORSO == u"SI") {
            // The scan and a programming run never share the line.
            outcome.refusal = QString::fromLatin1(programmingRefusedDuringScanText);
            break;
        }
        // The line is checked twice: the dialog in between may bring it up, and only then does the
        // programming window open. Otherwise only the status is refreshed.
        if (!state.bus.onLine()) {
            navigator.showConnectionDialog();
            outcome.lineStatusChanged = true;
        }
        if (state.bus.onLine()) {
            navigator.showProgrammingWindow();
        }
        break;
    case menu::backToStart:
        navigator.showStartWindow();
        outcome.closeWindow = true;
        break;
    case menu::connection:
        navigator.showConnectionDialog();
        outcome.lineStatusChanged = true;
        outcome.connectionCaptionShowsStatus = true;
        break;
    case menu::busScan:
        outcome.toggleScan = true;
        break;
    case menu::exportProject:
        navigator.showExportWindow();
        break;
    case menu::cloneModules:
        navigator.showCloneWindow();
        break;
    default:
        if (entry >= menu::firstReport && entry <= menu::lastReport) {
            // Reports are numbered from 1: the first report entry opens report 1, the third opens
            // report 3.
            navigator.showReport(entry - menu::firstReport + 1);
        }
        break;
    }
    return outcome;
}

bool openLineMonitor(ProgramState& state, Navigator& navigator) {
    bool dialogShown = false;
    if (!state.bus.onLine()) {
        navigator.showConnectionDialog();
        dialogShown = true;
        // When the dialog made no connection, true is still returned so the status label is
        // refreshed, but no monitor opens.
        if (!state.bus.onLine()) {
            return dialogShown;
        }
    }
    // The suspension flag is cleared before the monitor is shown, so the monitor starts running.
    state.bus.MONITOR_SOSPESO = QStringLiteral("NO");
    navigator.showLineMonitor();
    return dialogShown;
}

} // namespace quendel
