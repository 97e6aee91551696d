#pragma once

#include <QApplication>
#include <QWidget>

namespace quendel::test {

// The shown top-level window whose object name is `name` ("Form1", "Form3"...), or nullptr.
inline QWidget* visibleWindow(const char* name) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() == QLatin1String(name) && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

} // namespace quendel::test
