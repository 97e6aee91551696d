#include "app/app_navigator.h"

#include "app/application.h"
#include "bus/line_monitor.h"
#include "bus/programming_session.h"
#include "bus/ui/byte_graph_window.h"
#include "bus/ui/connection_window.h"
#include "bus/ui/line_monitor_window.h"
#include "bus/ui/programming_window.h"
#include "bus/ui/regulator_window.h"
#include "links/ui/link_editor_window.h"
#include "modules/ui/serial_output_window.h"
#include "reports/ui/clone_window.h"
#include "reports/ui/export_window.h"
#include "reports/ui/report_window.h"
#include "modules/ui/module_editor_window.h"
#include "shell/ui/new_project_window.h"
#include "shell/ui/project_window.h"
#include "shell/ui/start_window.h"
#include "common/dialog_service.h"
#include "store/database_guard.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>

namespace quendel {

AppNavigator::AppNavigator(Application& application) : application_(application) {
    // The windows that show the line status follow it when it changes behind them.
    lineStatusConnection_ = QObject::connect(&application.portSearch(), &PortSearch::lineStatusChanged, [this] {
        if (startWindow_) {
            startWindow_->model().lineStatusChanged();
        }
        if (projectWindow_) {
            projectWindow_->refreshLineStatus();
        }
        if (linkEditor_) {
            linkEditor_->refreshLineStatus();
        }
        if (moduleEditor_) {
            moduleEditor_->lineStatusChanged();
        }
        if (programmingWindow_) {
            programmingWindow_->lineStatusChanged();
        }
    });
}

AppNavigator::~AppNavigator() {
    QObject::disconnect(lineStatusConnection_);
    delete lineMonitorWindow_.data();
    delete moduleEditor_.data();
    delete serialOutputEditor_.data();
    delete linkEditor_.data();
    delete programmingWindow_.data();
    delete startWindow_.data();
    delete byteGraph_.data();
    delete projectWindow_.data();
}

void AppNavigator::bringForward(QWidget& window) {
    placement_.show(window);
    window.raise();
    window.activateWindow();
}

void AppNavigator::execOver(QDialog& dialog, const QWidget* covered) {
    if (covered != nullptr) {
        placeOver(dialog, *covered);
    }
    dialog.exec();
}

void AppNavigator::showStartWindow() {
    // As with the project window: one that has unloaded (or is unloading, as when a refused project
    // hands back to the start) is loaded anew rather than shown on its way out.
    if (!startWindow_ || !startWindow_->isVisible()) {
        startWindow_ =
            new Form1(StartWindowServices{application_.state(), application_.texts(), application_.folder(),
                                          application_.dialogs(), *this, application_.portSearch(),
                                          application_.busTests(), application_.database()});
    }
    bringForward(*startWindow_);
}

void AppNavigator::showConnectionDialog() {
    SERIALE dialog(application_.state().bus, application_.state().display, application_.portSearch(),
                   application_.busLink().catalogue(), application_.texts());
    dialog.exec();
}

void AppNavigator::showNewProjectWindow() {
    bringForward(*new Form2(application_.shellServices()));
}

void AppNavigator::showProjectWindow() {
    // A loaded project window is only brought forward; one that has unloaded (or is unloading) is
    // loaded anew, which lists the project's modules again.
    if (!projectWindow_ || !projectWindow_->isVisible()) {
        projectWindow_ = new Form3(application_.shellServices(), application_.serviceMode(), application_.busScan(),
                                   application_.busTests());
    }
    bringForward(*projectWindow_);
}

void AppNavigator::endProgram() {
    // Every window goes away at once; the windows themselves are destroyed with the application
    // when the event loop has returned.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        window->hide();
    }
    QCoreApplication::quit();
}

// The project window unloads itself when it hands over to an editor, and the editor brings it back
// when it closes.
void AppNavigator::showModuleEditor() {
    // One editor at a time: a new opening replaces one still on screen.
    delete moduleEditor_.data();
    delete serialOutputEditor_.data();
    moduleEditor_ = new MODULI(application_.moduleEditorServices());
    // A refused type closes its window by itself, without ever showing it.
    if (!moduleEditor_->editor().refused()) {
        bringForward(*moduleEditor_);
    }
}

void AppNavigator::showSerialOutputEditor() {
    // One editor at a time: a new opening replaces one still on screen.
    delete serialOutputEditor_.data();
    Application& app = application_;
    serialOutputEditor_ = new Form11(
        SerialOutputEditorServices{app.state(), app.database(), app.dialogs(), app.texts(), app.navigator()});
    bringForward(*serialOutputEditor_);
}

// The project window shows the link editor and unloads; a module editor opened from the link editor
// comes back to it, which then reloads its lists and keeps the chosen points.
void AppNavigator::showLinkEditor() {
    if (linkEditor_) {
        bringForward(*linkEditor_);
        linkEditor_->returnFromModuleEditor();
        return;
    }
    Application& app = application_;
    linkEditor_ = new Form9(LinkEditorWindowServices{
        LinkEditorServices{app.state(), app.database(), app.dialogs(), app.texts(), *this}, app.busLink(),
        app.clock()});
    bringForward(*linkEditor_);
    linkEditor_->CARICA_COMBO();
}

void AppNavigator::showProgrammingWindow() {
    if (!programmingWindow_) {
        Application& app = application_;
        programming_ = std::make_unique<ProgrammingSession>(app.busLink(), app.database(), app.state(), app.clock(),
                                                             app.dialogs(), app.texts());
        BusLink& link = app.busLink();
        programmingWindow_ = new Form4(ProgrammingWindowServices{
            app.state(), app.texts(), app.dialogs(), app.clock(), app.folder(), programming_->run(),
            [&link] { link.open(); }, [&link] { return link.isOpen(); },
            [this] {
                // The run ends with its window; the project window comes back.
                QTimer::singleShot(0, [this] {
                    if (!programmingWindow_) {
                        programming_.reset();
                    }
                    if (projectWindow_) {
                        bringForward(*projectWindow_);
                    } else {
                        showProjectWindow();
                    }
                });
            },
            [this] { tuneRegulator(); }});
    }
    if (projectWindow_) {
        projectWindow_->hide();
    }
    // The monitor stays off and out of sight while the installation is programmed.
    if (lineMonitorWindow_) {
        lineMonitorWindow_->hide();
    }
    bringForward(*programmingWindow_);
}

void AppNavigator::showLineMonitor() {
    if (!lineMonitorWindow_) {
        Application& app = application_;
        auto monitor = std::make_unique<LineMonitor>(LineMonitor::Services{
            app.state(), app.busLink(), app.database(), app.texts(), app.clock(), app.voice()});
        lineMonitorWindow_ = new Form8(app.state(), std::move(monitor), app.dialogs());
    }
    bringForward(*lineMonitorWindow_);
}

// The windows below come with the bus, programming and report parts of the program; the project
// window stays open while they are asked for, so nothing else happens until they exist.

void AppNavigator::showReport(int report) {
    MDIForm1& frame = application_.mainFrame();
    if (!reportWindow_) {
        Application& app = application_;
        reportWindow_ =
            new Form18(ReportWindowServices{app.database(), app.dialogs(), app.texts(), *this, app.folder()});
        // Frameless: the window manager's frame, titled after the report, is the only one; the child
        // area adds no title bar, icon or buttons of its own.
        QMdiSubWindow* child = frame.childArea().addSubWindow(reportWindow_, Qt::FramelessWindowHint);
        child->setAttribute(Qt::WA_DeleteOnClose);
        // The frame is titled after the report it shows.
        QObject::connect(reportWindow_, &QWidget::windowTitleChanged, &frame, &QWidget::setWindowTitle);
        // The frame is only the report's frame: closing the report in any way hides it again.
        QObject::connect(reportWindow_, &Form18::closed, &frame, &QWidget::hide);
    }
    bringForward(frame);
    reportWindow_->parentWidget()->showMaximized();
    switch (report) {
    case 1:
        reportWindow_->STAMPA_1();
        break;
    case 2:
        reportWindow_->STAMPA_2();
        break;
    case 3:
        reportWindow_->STAMPA_3();
        break;
    case 4:
        reportWindow_->STAMPA_4();
        break;
    case 5:
        reportWindow_->STAMPA_5();
        break;
    default:
        break;
    }
}

void AppNavigator::showExportWindow() {
    Application& app = application_;
    FrmMain window(ExportWindowServices{app.state(), app.database(), app.folder(), app.dialogs(), app.texts()},
                   projectWindow_.data());
    execOver(window, projectWindow_.data());
}

void AppNavigator::showCloneWindow() {
    Application& app = application_;
    MACRO window(CloneWindowServices{app.state(), app.database(), app.folder(), app.dialogs(), app.texts()},
                 projectWindow_.data());
    execOver(window, projectWindow_.data());
}

void AppNavigator::showByteGraph() {
    if (!byteGraph_) {
        byteGraph_ = new GRAFICO(application_.state().bus, application_.state().display, application_.clock());
    }
    bringForward(*byteGraph_);
}

void AppNavigator::tuneRegulator() {
    Application& app = application_;
    // The window reads the regulator's module as it opens.
    showingDatabaseErrors(app.dialogs(), app.texts(), [&] {
        AVANZATE2 window(RegulatorWindowServices{app.state(), app.database(), app.busLink(), app.clock(), *this,
                                                 app.dialogs(), app.texts()},
                         programmingWindow_);
        execOver(window, programmingWindow_);
    });
}

void AppNavigator::leaveClosedProject(const QString& message) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        QTimer::singleShot(0, &application_.mainFrame(), [this, message] { leaveClosedProject(message); });
        return;
    }
    closeReportWindow();
    // Hidden at once and deleted once control is back in the event loop, as a window may be the one
    // whose handler is running; a window deleted so never asks to save.
    const QList<QPointer<QWidget>> windows{moduleEditor_.data(),      serialOutputEditor_.data(),
                                           linkEditor_.data(),        programmingWindow_.data(),
                                           lineMonitorWindow_.data(), byteGraph_.data(),
                                           projectWindow_.data()};
    for (const QPointer<QWidget>& window : windows) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
    if (programmingWindow_) {
        // The run outlives its window, which follows it to the end.
        QObject::connect(programmingWindow_, &QObject::destroyed, &application_.mainFrame(),
                         [this] { programming_.reset(); });
    }
    showStartWindow();
    application_.dialogs().message(message, {}, DialogService::Buttons::Ok, DialogService::Icon::Warning);
}

void AppNavigator::reloadProjectWindow() {
    if (!projectWindow_ || !projectWindow_->isVisible()) {
        return;
    }
    projectWindow_->hide();
    projectWindow_->deleteLater();
    projectWindow_ = nullptr;
    showProjectWindow();
}

void AppNavigator::listProjectModulesAgain() {
    if (projectWindow_ && projectWindow_->isVisible()) {
        projectWindow_->CERCA_MODULI();
    }
}

void AppNavigator::closeReportWindow() {
    MDIForm1& frame = application_.mainFrame();
    frame.childArea().closeAllSubWindows();
    frame.hide();
}

} // namespace quendel
