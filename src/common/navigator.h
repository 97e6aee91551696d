#pragma once

namespace quendel {

// Moving between the program's windows. Core code and windows ask for the next window here; the
// application's composition root decides how each one is built and shows it.
class Navigator {
public:
    virtual ~Navigator() = default;

    // The start window, shown modeless.
    virtual void showStartWindow() = 0;

    // The connection dialog, shown modal: returns once it has closed, with the port state and the
    // status text left in the bus state.
    virtual void showConnectionDialog() = 0;

    // The new-project window, shown modeless.
    virtual void showNewProjectWindow() = 0;

    // The project window, shown modeless; it opens the project named in the project state.
    virtual void showProjectWindow() = 0;

    // Unloads every window of the program, the main frame included, and ends the run.
    virtual void endProgram() = 0;

    // The windows that the project window opens.

    // The module editor MODULI on the module of `CODICE_MODULO` (type `TIPO_MODULO`); it shows
    // itself once loaded and brings the project window back when it closes.
    virtual void showModuleEditor() = 0;
    // The editor of the serial-output display module Form11, shown modeless, on `CODICE_MODULO`.
    virtual void showSerialOutputEditor() = 0;
    // The link editor Form9, shown modeless, with its point lists filled (CARICA_COMBO).
    virtual void showLinkEditor() = 0;
    // The programming window Form4, shown modeless in front of the project window.
    virtual void showProgrammingWindow() = 0;
    // The line monitor Form8, shown modeless in front of the project window.
    virtual void showLineMonitor() = 0;
    // The report window Form18, shown modeless in the main frame, drawing report 1 to 5
    // (STAMPA_1 to STAMPA_5).
    virtual void showReport(int report) = 0;
    // Unloads the report window, if any, and hides the main frame again.
    virtual void closeReportWindow() = 0;
    // The export window FrmMain, shown modal: returns once it has closed.
    virtual void showExportWindow() = 0;
    // The clone window MACRO, shown modal: returns once it has closed.
    virtual void showCloneWindow() = 0;
    // The received-byte graph GRAFICO, shown modeless.
    virtual void showByteGraph() = 0;
};

} // namespace quendel
