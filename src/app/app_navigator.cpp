#include "app/app_navigator.h"

#include "app/application.h"

#include <QApplication>
#include <QWidget>

namespace quendel {

void AppNavigator::showStartWindow() {
    Q_UNUSED(application_)
}

void AppNavigator::showConnectionDialog() {
    // The connection dialog SERIALE is built with the serial link; until then the program stays off line.
}

void AppNavigator::showNewProjectWindow() {
    // The new-project window Form2 is built with project creation.
}

void AppNavigator::showProjectWindow() {
    // The project window Form3 is built with the project window.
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

} // namespace quendel
