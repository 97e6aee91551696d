#pragma once

#include "common/navigator.h"
#include "common/ui/window_placement.h"

#include <QMetaObject>
#include <QPointer>

#include <memory>

class QDialog;

namespace quendel {

class Application;
class Form1;
class Form3;
class Form4;
class Form11;
class Form18;
class Form9;
class GRAFICO;
class Form8;
class MODULI;
class ProgrammingSession;

// Builds and shows the program's windows when the core or another window asks for them.
class AppNavigator final : public Navigator {
public:
    explicit AppNavigator(Application& application);
    ~AppNavigator() override;
    AppNavigator(const AppNavigator&) = delete;
    AppNavigator& operator=(const AppNavigator&) = delete;

    void showStartWindow() override;
    void showConnectionDialog() override;
    void showNewProjectWindow() override;
    void showProjectWindow() override;
    void endProgram() override;
    void showModuleEditor() override;
    void showSerialOutputEditor() override;
    void showLinkEditor() override;
    void showProgrammingWindow() override;
    void showLineMonitor() override;
    void showReport(int report) override;
    void closeReportWindow() override;
    void showExportWindow() override;
    void showCloneWindow() override;
    void showByteGraph() override;

    // Every window of the project goes, without a question and without saving, and the start window
    // comes with `message` over it: for a project that was closed under the windows (its file was
    // renamed, deleted or replaced). A dialog shown modal over them is dismissed as Escape dismisses
    // it, and the windows go once its loop has returned.
    void leaveClosedProject(const QString& message);
    // The project window, when it is shown, is loaded anew: it shows whether the project can be
    // written as it can now. A window hidden behind an editor is loaded anew when it comes back.
    void reloadProjectWindow();
    // The project window, when it is shown, lists the project's modules again and counts them.
    void listProjectModulesAgain();

private:
    // Opens the modal `dialog` over the window it covers (see placeOver) and waits for it to close.
    static void execOver(QDialog& dialog, const QWidget* covered);
    // Shows `window` in its place (see WindowPlacement) and in front of the others.
    void bringForward(QWidget& window);
    // The regulator tuning window AVANZATE2 on INDIRIZZO_REGOLATORE, shown modal over the programming
    // window: returns once it has closed.
    void tuneRegulator();

    Application& application_;
    // The start window while it is loaded; it deletes itself when it unloads.
    QPointer<Form1> startWindow_;
    // The project window while it is loaded; it deletes itself when it unloads.
    QPointer<Form3> projectWindow_;
    // The programming window while it is loaded, and the programming run it shows.
    QPointer<Form4> programmingWindow_;
    std::unique_ptr<ProgrammingSession> programming_;
    // The report window while it is loaded, inside the main frame; it goes away with its frame child.
    QPointer<Form18> reportWindow_;
    // The display-module editor while it is loaded; it deletes itself when it closes.
    QPointer<Form11> serialOutputEditor_;
    // The received-byte graph while it is open; it deletes itself when closed.
    QPointer<GRAFICO> byteGraph_;
    // The line monitor while it is loaded; it deletes itself, with its monitor, when it closes.
    QPointer<Form8> lineMonitorWindow_;
    QMetaObject::Connection lineStatusConnection_;
    // The module editor while it is loaded; it deletes itself when it closes.
    QPointer<MODULI> moduleEditor_;
    // The link editor while it is loaded; it deletes itself when it closes.
    QPointer<Form9> linkEditor_;
    WindowPlacement placement_;
};

} // namespace quendel
