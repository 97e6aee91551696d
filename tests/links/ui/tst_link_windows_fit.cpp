// The link editor and its advanced options on a real screen size: each window inside the screen's
// work area, no control cut off or covering another, in each of the link editor's panels. The
// fullScreen column runs them maximised and scaled as full-screen mode does.
#include "links/ui/link_editor_harness.h"
#include "shell/start_rules.h"
#include "support/layout_audit.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quendel;
using test::LinkEditorHarness;

namespace {

// The faults found, also written out in full (a comparison shows only their start).
QString faults(const QWidget& window) {
    const QString found = test::layoutFaults(window).join(u'\n');
    if (!found.isEmpty()) {
        qWarning().noquote() << found;
    }
    return found;
}

} // namespace

class TestLinkWindowsFit : public QObject {
    Q_OBJECT
private slots:
    void everyPanelFits_data();
    void everyPanelFits();
    void groupBuilderRowsScaleWithTheWindow();
    void groupBuilderOpensWholeOverTheLinkEditor_data();
    void groupBuilderOpensWholeOverTheLinkEditor();
};

void TestLinkWindowsFit::everyPanelFits_data() {
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("design size") << false;
    QTest::newRow("full screen") << true;
}

void TestLinkWindowsFit::everyPanelFits() {
    QFETCH(bool, fullScreen);
    LinkEditorHarness h;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (fullScreen) {
        const FullScreenScale scale = fullScreenScale(screen.width() * 15.0, screen.height() * 15.0);
        h.state.display.SCHERMO_INTERO = true;
        h.state.display.SCALA_X = scale.SCALA_X;
        h.state.display.SCALA_Y = scale.SCALA_Y;
    }
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window));
    const QString size = QStringLiteral("%1x%2%3").arg(screen.width()).arg(screen.height()).arg(fullScreen ? "_full" : "");
    QCOMPARE(faults(*h.window), QString());

    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    test::saveScreenshot(*h.window, QStringLiteral("fit_modes_") + size);
    QCOMPARE(faults(*h.window), QString());
    h.clickOption(1);
    test::saveScreenshot(*h.window, QStringLiteral("fit_times_") + size);
    QCOMPARE(faults(*h.window), QString());

    QString dialogFaults = QStringLiteral("not opened");
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        dialogFaults = faults(dialog);
        test::saveScreenshot(dialog, QStringLiteral("fit_options_") + size);
        test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_0")));
    };
    h.clickControl(QStringLiteral("Label29_0"));
    QTRY_COMPARE(dialogFaults, QString());
    h.onAdvancedOptions = {};
    h.store();

    h.pickUser(QStringLiteral("Spia allarme"), 200040);
    h.pickCommand(QStringLiteral("Interruttore"));
    h.clickOption(h.option(1)->isVisible() ? 1 : 2);
    test::saveScreenshot(*h.window, QStringLiteral("fit_blink_") + size);
    QCOMPARE(faults(*h.window), QString());
}

// In full screen the rows the group builder lists once a kind of user is chosen are written as large
// as the kinds above them, beside ticks of the same scale.
void TestLinkWindowsFit::groupBuilderRowsScaleWithTheWindow() {
    LinkEditorHarness h;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const FullScreenScale scale = fullScreenScale(screen.width() * 15.0, screen.height() * 15.0);
    h.state.display.SCHERMO_INTERO = true;
    h.state.display.SCALA_X = scale.SCALA_X;
    h.state.display.SCALA_Y = scale.SCALA_Y;
    h.pickUser(QStringLiteral("CREA GRUPPO"));
    QWidget* builder = test::visibleWindow("Form17");
    QVERIFY(builder);
    QVERIFY(QTest::qWaitForWindowActive(builder));
    auto* kind = builder->findChild<QRadioButton*>(QStringLiteral("Option1_1"));
    const qreal designPoints = QApplication::font().pointSizeF();
    QVERIFY2(kind->font().pointSizeF() > designPoints * 1.2, qPrintable(QString::number(kind->font().pointSizeF())));
    test::click(kind);
    auto* row = builder->findChild<QCheckBox*>(QStringLiteral("Check1_1"));
    QVERIFY(row && row->isVisible());
    QCOMPARE(row->font().pointSizeF(), kind->font().pointSizeF());
    test::saveScreenshot(*builder, QStringLiteral("fit_group_builder"));
    QCOMPARE(faults(*builder), QString());
}

void TestLinkWindowsFit::groupBuilderOpensWholeOverTheLinkEditor_data() {
    everyPanelFits_data();
}

// The link editor dragged towards the screen's bottom-right corner: the group builder still opens
// over it, whole inside the screen's work area.
void TestLinkWindowsFit::groupBuilderOpensWholeOverTheLinkEditor() {
    QFETCH(bool, fullScreen);
    LinkEditorHarness h;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    if (fullScreen) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const FullScreenScale scale = fullScreenScale(screen.width() * 15.0, screen.height() * 15.0);
        h.state.display.SCHERMO_INTERO = true;
        h.state.display.SCALA_X = scale.SCALA_X;
        h.state.display.SCALA_Y = scale.SCALA_Y;
    } else {
        h.window->move(available.bottomRight() - QPoint(300, 200));
    }
    h.pickUser(QStringLiteral("CREA GRUPPO"));
    QWidget* builder = test::visibleWindow("Form17");
    QVERIFY(builder);
    QVERIFY(QTest::qWaitForWindowExposed(builder));
    const QRect frame = builder->frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(frame.x()).arg(frame.y())
                                                       .arg(frame.width()).arg(frame.height())));
    QVERIFY(frame.intersects(h.window->frameGeometry()));
}

int main(int argc, char** argv) {
    // One screen of the size QUENDEL_TEST_SCREEN names ("1366x768"; 1920x1080 when unset).
    const QStringList size = qEnvironmentVariable("QUENDEL_TEST_SCREEN", QStringLiteral("1920x1080")).split(u'x');
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        return 2;
    }
    file.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,
        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(size.value(0), size.value(1))
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toUtf8());
    QApplication app(argc, argv);
    TestLinkWindowsFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_link_windows_fit.moc"
