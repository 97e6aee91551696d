#pragma once

#include <QDir>
#include <QTest>
#include <QWidget>

namespace quendel::test {

// A click with the left button in the middle of a control.
inline void click(QWidget* control) {
    QVERIFY(control);
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// A click on the control named `name` of `window`, once it is shown and enabled.
inline void clickControl(QWidget* window, const char* name) {
    QVERIFY(window);
    auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
    QVERIFY2(control, name);
    QTRY_VERIFY(control->isVisible() && control->isEnabled());
    click(control);
}

// The pointer moving over a control (sent to it alone, whatever the real pointer does meanwhile).
inline void hover(QWidget* control) {
    QVERIFY(control);
    QMouseEvent move(QEvent::MouseMove, QPointF(control->rect().center()), control->mapToGlobal(QPointF(1, 1)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
}

// Saves a picture of the window when QUENDEL_SCREENSHOTS names a folder, so that a person can look.
inline void saveScreenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("QUENDEL_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
}

} // namespace quendel::test
