#pragma once

#include <QApplication>
#include <QTest>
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

// The window named `name` once it is shown, waited for as a person waits for it to come up; nullptr,
// with the test failed, when it does not.
inline QWidget* shownWindow(const char* name) {
    QWidget* window = nullptr;
    [&] { QTRY_VERIFY((window = visibleWindow(name)) != nullptr); }();
    return window;
}

} // namespace quendel::test
