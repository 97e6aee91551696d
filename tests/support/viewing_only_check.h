#pragma once

#include "support/window_test_support.h"

#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <QWidget>

// What a person sees of a window opened for viewing only (common/ui/viewing_only.h).
namespace quendel::test {

// The window's notice is shown inside the window, whole, with no control over or under it, and its
// text holds `reason`.
inline void verifyViewingOnlyNotice(QWidget& window, const QString& reason) {
    auto* notice = window.findChild<QLabel*>(QStringLiteral("readOnlyNotice"));
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->text().contains(reason), qPrintable(notice->text()));
    QVERIFY2(window.rect().contains(notice->geometry()), "the notice lies outside the window");
    QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
    for (QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A background picture behind the whole window is no control.
        const bool background = other->geometry().contains(window.rect());
        if (other != notice && other->isVisible() && !other->isWindow() && !background) {
            QVERIFY2(!other->geometry().intersects(notice->geometry()), qPrintable(other->objectName()));
        }
    }
}

// The pointer coming to rest on `entry`, which is disabled, shows `reason` as its tooltip.
inline void verifyTellsWhyDisabled(QWidget* entry, const QString& reason) {
    QVERIFY(entry);
    QVERIFY2(!entry->isEnabled(), qPrintable(entry->objectName()));
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QTest::mouseMove(entry->window()->windowHandle(), QPoint(0, 0));
    movePointerOnto(entry);
    QTRY_VERIFY2(QToolTip::isVisible(), qPrintable(entry->objectName()));
    QVERIFY2(QToolTip::text().contains(reason), qPrintable(entry->objectName() + QStringLiteral(": ") + QToolTip::text()));
    // Drawn as an enabled control's tooltip, not greyed with the entry.
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown->inherits("QTipLabel") && shown->isVisible()) {
            QVERIFY2(shown->isEnabled(), qPrintable(entry->objectName()));
        }
    }
    QToolTip::hideText();
}

} // namespace quendel::test
