// Full screen through the real application, on screens of the sizes installers use: the project
// window keeps filling the screen at its scale when a scan ends or is stopped (the window loads itself
// again then), the report's page grows with its frame at each opening, the export window opens
// maximised and scaled, and windows designed smaller than the project window lay their contents over
// the whole screen as it does.
#include "common/scaling.h"
#include "common/ui/twips.h"
#include "e2e/simulator_process.h"
#include "links/point_list_keys.h"
#include "common/ui/widget_dialog_service.h"
#include "support/application_run.h"
#include "support/late_title_bar.h"
#include "support/layout_audit.h"
#include "support/settled_layout.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

using namespace quendel;

namespace {

QRect workArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The start window switched to full screen, then the project `project` opened from it.
QWidget* openProjectInFullScreen(test::ApplicationRun& run, const QString& project) {
    if (!run.application().start()) {
        return nullptr;
    }
    QWidget* start = test::shownWindow("Form1");
    test::clickControl(start, "Label11");
    run.dialogs().queueFile(project);
    test::clickControl(start, "Image4_0");
    QWidget* projectWindow = test::shownWindow("Form3");
    if (projectWindow != nullptr && !QTest::qWaitForWindowActive(projectWindow)) {
        projectWindow->activateWindow();
    }
    return projectWindow;
}

// The controls along the project window's edges, below its menu and on its utility panel: where they
// stand in the window, and their font.
const QStringList edgeControls{"Label26", "Image1_15", "Label17",   "Command10", "Command1", "Label20",
                               "Label23", "Frame4",    "Image1_13", "Label24",   "Label1"};

struct ControlLook {
    QRect place;
    qreal points = 0;
    friend bool operator==(const ControlLook&, const ControlLook&) = default;
};

QMap<QString, ControlLook> looksOf(const QWidget& window) {
    QMap<QString, ControlLook> looks;
    for (const QString& name : edgeControls) {
        const auto* control = window.findChild<QWidget*>(name);
        if (control == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        looks.insert(name, {QRect(control->mapTo(&window, QPoint(0, 0)), control->size()),
                            control->font().pointSizeF()});
    }
    return looks;
}

QStringList outsideTheWindow(const QWidget& window, const QMap<QString, ControlLook>& looks) {
    QStringList outside;
    for (auto [name, look] : looks.asKeyValueRange()) {
        if (!window.rect().contains(look.place)) {
            outside << name;
        }
    }
    return outside;
}

// What of `window` its visible controls leave empty along each edge, as parts of its width and
// height; a control covering the whole window (its background) counts for nothing.
struct EmptyEdges {
    double left = 1;
    double top = 1;
    double right = 1;
    double bottom = 1;
};

EmptyEdges emptyEdges(const QWidget& window) {
    QRect covered;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isWindow() || !control->isVisibleTo(&window)) {
            continue;
        }
        const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (!place.contains(window.rect())) {
            covered |= place;
        }
    }
    if (covered.isEmpty()) {
        return {};
    }
    const double width = window.width();
    const double height = window.height();
    return {covered.left() / width, covered.top() / height, (width - covered.right() - 1) / width,
            (height - covered.bottom() - 1) / height};
}

// A window filling the work area with its contents spread over it: no edge left empty beyond the
// margin its design keeps there, at most a sixth.
QString fillFault(const QWidget& window) {
    const EmptyEdges empty = emptyEdges(window);
    constexpr double margin = 1.0 / 6;
    if (window.frameGeometry() != workArea() || empty.left > margin || empty.top > margin ||
        empty.right > margin || empty.bottom > margin) {
        return QStringLiteral("%1 at %2 x %3, %4 of %5 x %6: empty left %7, top %8, right %9, bottom %10")
            .arg(window.objectName())
            .arg(window.frameGeometry().x())
            .arg(window.frameGeometry().y())
            .arg(window.frameGeometry().width())
            .arg(window.frameGeometry().height())
            .arg(workArea().width())
            .arg(workArea().height())
            .arg(empty.left, 0, 'f', 2)
            .arg(empty.top, 0, 'f', 2)
            .arg(empty.right, 0, 'f', 2)
            .arg(empty.bottom, 0, 'f', 2);
    }
    return {};
}

} // namespace

class TestFullScreenWindows : public QObject {
    Q_OBJECT
private slots:
    void scanLeavesTheProjectWindowFillingTheScreen_data();
    void scanLeavesTheProjectWindowFillingTheScreen();
    void reportPageGrowsWithItsFrameAtEachOpening();
    void exportWindowOpensMaximisedAndScaled();
    void smallerWindowsFillTheScreen();
    void toolkitDialogsStandWholeOverIt_data();
    void toolkitDialogsStandWholeOverIt();

private:
    // Runs `open`, then, once the modal window `name` is shown and active, takes `look` of it and
    // closes it.
    void lookAtModal(const QString& name, const std::function<void()>& open,
                     const std::function<void(QWidget&)>& look);
};

void TestFullScreenWindows::lookAtModal(const QString& name, const std::function<void()>& open,
                                        const std::function<void(QWidget&)>& look) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->objectName() != name || !modal->isActiveWindow()) {
            return;
        }
        poll.stop();
        test::waitForSettledLayout(*modal);
        seen = true;
        look(*modal);
        modal->close();
    });
    poll.start();
    open();
    QTRY_VERIFY2(seen && QApplication::activeModalWidget() == nullptr, qPrintable(name));
}

void TestFullScreenWindows::scanLeavesTheProjectWindowFillingTheScreen_data() {
    QTest::addColumn<bool>("stopped");
    QTest::newRow("sweep to its end") << false;
    QTest::newRow("stopped from the menu") << true;
}

void TestFullScreenWindows::scanLeavesTheProjectWindowFillingTheScreen() {
    QFETCH(bool, stopped);
    // Module 0001 is in the project: the scan ends with no question.
    test::SimulatorProcess simulator({"--module", "0001:05"});
    QVERIFY(simulator.isReady());
    test::ApplicationRun run;
    const QString project =
        run.useProjectFromFixture(QStringLiteral("every_module_type.sql"), QStringLiteral("Casa"));
    QVERIFY(run.goOnLine(simulator.devicePath()));
    BusScan& scan = run.application().busScan();
    if (!stopped) {
        scan.setLastAddress(0x06);
    }
    QWidget* window = openProjectInFullScreen(run, project);
    QVERIFY(window);
    QTRY_VERIFY(window->isMaximized());
    QTRY_COMPARE(window->frameGeometry(), workArea());
    const QRect filling = window->geometry();
    const QMap<QString, ControlLook> scaled = looksOf(*window);
    QCOMPARE(outsideTheWindow(*window, scaled), QStringList());
    // Designed 120 px wide.
    QVERIFY(scaled.value(QStringLiteral("Command1")).place.width() > 120);

    test::clickControl(window, "Image1_3");
    test::clickControl(window, "Image1_12");
    QVERIFY(scan.active());
    if (stopped) {
        QTRY_VERIFY_WITH_TIMEOUT(run.state().bus.INDIRIZZO_SCANSIONE >= 3,
                                 test::SimulatorProcess::patienceMs);
        test::clickControl(window, "Image1_3");
        test::clickControl(window, "Image1_12");
    }
    auto* scanPanel = window->findChild<QWidget*>(QStringLiteral("Frame5"));
    QVERIFY(scanPanel);
    QTRY_VERIFY_WITH_TIMEOUT(!scan.active() && !scanPanel->isVisible(), test::SimulatorProcess::patienceMs);
    test::waitForSettledLayout(*window);

    // The window loaded itself again: still maximised, as large, every control where it stood at
    // its scale; the utility panel opens inside it again.
    QVERIFY(window->isMaximized());
    QCOMPARE(window->geometry(), filling);
    QCOMPARE(looksOf(*window), scaled);
    test::clickControl(window, "Image1_3");
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("Frame4"))->isVisible());
    QCOMPARE(looksOf(*window), scaled);
    test::saveScreenshot(*window,
                         QStringLiteral("full-screen-after-scan-%1").arg(stopped ? "stopped" : "ended"));
}

// Each report opened in full screen fills the screen, its page enlarged by its frame's factors and
// painted to its new edges; the frame leaves full screen with the report, so that once full screen is
// switched off the next report opens at its design size.
void TestFullScreenWindows::reportPageGrowsWithItsFrameAtEachOpening() {
    test::ApplicationRun run;
    const QString project =
        run.useProjectFromFixture(QStringLiteral("every_module_type.sql"), QStringLiteral("Casa"));
    QWidget* window = openProjectInFullScreen(run, project);
    QVERIFY(window);
    const DisplayState& display = run.state().display;
    const auto pageOf = [](QWidget* frame) {
        auto* pageArea = frame->findChild<QScrollArea*>(QStringLiteral("pageArea"));
        return pageArea != nullptr ? pageArea->widget() : nullptr;
    };
    // The modules report twice: the report window is made anew at each opening.
    for (int opening = 1; opening <= 2; ++opening) {
        test::clickControl(window, "Image1_3");
        test::clickControl(window, "Image1_10");
        QWidget* frame = test::shownWindow("MDIForm1");
        QTRY_VERIFY(frame->isMaximized());
        QTRY_COMPARE(frame->frameGeometry(), workArea());
        QWidget* page = pageOf(frame);
        QVERIFY(page);
        const QSize design = page->sizeHint();
        // Enlarged as much as its frame, designed smaller than the screen, grew to fill it.
        const qint32 scaleX = fittedScale(display.SCALA_X, frame->width(), twipsToPixels(11900));
        const qint32 scaleY = fittedScale(display.SCALA_Y, frame->height(), twipsToPixels(8232));
        const ControlGeometry grown = scaleControl({0, 0, design.width(), design.height(), 0}, scaleX, scaleY);
        QCOMPARE(page->size(), QSize(grown.width, grown.height));
        // Centred in the area that shows it, which fills the report inside its frame.
        QWidget* shownArea = page->parentWidget();
        const QRect shownPlace(shownArea->mapTo(frame, QPoint(0, 0)), shownArea->size());
        QVERIFY2(frame->rect().contains(shownPlace) && shownPlace.width() > frame->width() * 9 / 10,
                 qPrintable(QStringLiteral("%1 px wide at %2").arg(shownPlace.width()).arg(shownPlace.x())));
        QVERIFY(std::abs(page->x() + page->width() / 2 - shownArea->width() / 2) <= 1);
        // The group frames reach the page's right edge, past the width of the page at design size.
        const QImage painted = page->grab().toImage();
        int rightmost = 0;
        for (int x = 0; x < painted.width(); ++x) {
            for (int y = 0; y < painted.height(); y += 2) {
                if (painted.pixelColor(x, y).lightness() < 128) {
                    rightmost = x;
                    break;
                }
            }
        }
        QVERIFY2(rightmost > design.width(), qPrintable(QString::number(rightmost)));
        // Its buttons grew with it.
        auto* exit = frame->findChild<QPushButton*>(QStringLiteral("Command4"));
        QVERIFY(exit->font().pointSizeF() >= QFont().pointSizeF() * display.SCALA_X / 100 - 1);
        test::saveScreenshot(*frame, QStringLiteral("full-screen-report-%1").arg(opening));
        const QPointer<QWidget> report = frame->findChild<QWidget*>(QStringLiteral("Form18"));
        test::click(exit);
        QTRY_VERIFY(!test::visibleWindow("MDIForm1") && report.isNull());
    }

    // Full screen switched off at the start window: the next report keeps its frame's design size.
    test::clickControl(window, "Image1_5");
    QWidget* start = test::shownWindow("Form1");
    test::clickControl(start, "Label11");
    QTRY_VERIFY(!start->isMaximized());
    run.dialogs().queueFile(project);
    test::clickControl(start, "Image4_0");
    window = test::shownWindow("Form3");
    test::clickControl(window, "Image1_3");
    test::clickControl(window, "Image1_10");
    QWidget* frame = test::shownWindow("MDIForm1");
    QVERIFY(!frame->isMaximized());
    QCOMPARE(frame->width(), frame->minimumWidth());
    QVERIFY(frame->width() < workArea().width() * 3 / 4);
    QWidget* page = pageOf(frame);
    QVERIFY(page);
    QCOMPARE(page->size(), page->sizeHint());
}

void TestFullScreenWindows::exportWindowOpensMaximisedAndScaled() {
    test::ApplicationRun run;
    const QString project =
        run.useProjectFromFixture(QStringLiteral("every_module_type.sql"), QStringLiteral("Casa"));
    QWidget* window = openProjectInFullScreen(run, project);
    QVERIFY(window);
    const DisplayState& display = run.state().display;

    // The export window is modal: it is looked at while it is open, then closed as from its Exit.
    bool seen = false;
    bool maximised = false;
    QRect place;
    qreal points = 0;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->objectName() != u"FrmMain" || !modal->isActiveWindow()) {
            return;
        }
        poll.stop();
        test::waitForSettledLayout(*modal);
        seen = true;
        maximised = modal->isMaximized();
        place = modal->frameGeometry();
        points = modal->findChild<QPushButton*>(QStringLiteral("Command2"))->font().pointSizeF();
        test::saveScreenshot(*modal, QStringLiteral("full-screen-export"));
        test::clickControl(modal, "Command2");
    });
    poll.start();
    test::clickControl(window, "Image1_3");
    test::clickControl(window, "Image1_13");
    QTRY_VERIFY(seen && QApplication::activeModalWidget() == nullptr);
    QVERIFY(maximised);
    QCOMPARE(place, workArea());
    QVERIFY2(points >= QFont().pointSizeF() * display.SCALA_X / 100 - 1, qPrintable(QString::number(points)));
}

// The advanced options, the light effects of a dimmer link and of an RGB link, the line monitor in each of its layouts
// and the byte graph, all designed smaller than the project window, fill the screen in full screen.
void TestFullScreenWindows::smallerWindowsFillTheScreen() {
    // On line, as the line monitor needs.
    test::SimulatorProcess simulator({"--module", "0A01:11"});
    QVERIFY(simulator.isReady());
    test::ApplicationRun run;
    const QString project = run.useProjectFromFixture(QStringLiteral("link_editor.sql"), QStringLiteral("Casa"));
    QVERIFY(run.goOnLine(simulator.devicePath()));
    QWidget* window = openProjectInFullScreen(run, project);
    QVERIFY(window);
    QStringList faults;
    const auto lookAt = [&faults](QWidget& shown, const QString& moment) {
        QTRY_VERIFY(shown.isMaximized());
        QTRY_COMPARE(shown.frameGeometry(), workArea());
        test::saveScreenshot(shown, QStringLiteral("full-screen-%1").arg(moment));
        if (const QString fault = fillFault(shown); !fault.isEmpty()) {
            faults << moment + QStringLiteral(": ") + fault;
        }
    };

    test::clickControl(window, "Image1_2");
    QWidget* linkEditor = test::shownWindow("Form9");
    auto* users = linkEditor->findChild<QComboBox*>(QStringLiteral("Combo_UTILIZZATORI"));
    auto* commands = linkEditor->findChild<QComboBox*>(QStringLiteral("Combo_COMANDI"));
    QVERIFY(users && commands);
    // A relay and a push-button: the options panel, opened from OPZIONI.
    test::chooseEntry(users, QStringLiteral("Luce sala "), 9);
    test::chooseEntry(commands, QStringLiteral("Puls sala"));
    auto* firstMode = linkEditor->findChild<QWidget*>(QStringLiteral("Option1_1"));
    QTRY_VERIFY(firstMode->isVisible());
    test::click(firstMode);
    lookAtModal(
        QStringLiteral("AVANZATE"), [linkEditor] { test::clickControl(linkEditor, "Label29_0"); },
        [&lookAt](QWidget& options) { lookAt(options, QStringLiteral("advanced-options")); });
    // A dimmer and an RGB output (the colour box and three channels): choosing the mode opens the
    // light effects by itself.
    for (const auto& [user, moment] : {std::pair{user_key::pointKey(30, user_key::Band::Dimmer), "light-effects"},
                                       std::pair{user_key::pointKey(20, user_key::Band::Rgb), "rgb-light-effects"}}) {
        test::chooseEntry(users, QString(), QVariant::fromValue(user));
        test::chooseEntry(commands, QStringLiteral("Puls sala"));
        QTRY_VERIFY(firstMode->isVisible());
        lookAtModal(
            QStringLiteral("AVANZATE"), [firstMode] { test::click(firstMode); },
            [&lookAt, moment](QWidget& effects) {
                QVERIFY(effects.findChild<QWidget*>(QStringLiteral("Frame8"))->isVisible());
                lookAt(effects, QLatin1String(moment));
            });
    }
    linkEditor->close();

    window = test::shownWindow("Form3");
    test::clickControl(window, "Label17");
    QWidget* monitor = test::shownWindow("Form8");
    QVERIFY(QTest::qWaitForWindowActive(monitor));
    lookAt(*monitor, QStringLiteral("line-monitor"));
    for (const char* layout : {"Option1_0", "Option1_1", "Option1_2"}) {
        test::clickControl(monitor, layout);
        lookAt(*monitor, QStringLiteral("line-monitor-") + QLatin1String(layout));
    }
    monitor->close();
    test::clickControl(test::shownWindow("Form3"), "Command10");
    QWidget* graph = test::shownWindow("GRAFICO");
    QVERIFY(QTest::qWaitForWindowActive(graph));
    QTRY_VERIFY(graph->isMaximized());
    QTRY_COMPARE(graph->frameGeometry(), workArea());
    test::saveScreenshot(*graph, QStringLiteral("full-screen-byte-graph"));
    // The graph is drawn; its one control, the button, stays in the bottom right corner.
    const EmptyEdges graphEmpty = emptyEdges(*graph);
    QVERIFY2(graphEmpty.right < 1.0 / 6 && graphEmpty.bottom < 1.0 / 6,
             qPrintable(QStringLiteral("%1 %2").arg(graphEmpty.right).arg(graphEmpty.bottom)));
    graph->close();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestFullScreenWindows::toolkitDialogsStandWholeOverIt_data() {
    QTest::addColumn<bool>("lateTitleBar");
    QTest::newRow("framed as it shows") << false;
    QTest::newRow("framed late") << true;
}

// The program's questions and messages and its file dialogs, raised over the project window in full
// screen: each lies whole inside the screen, its buttons whole, and Escape leaves it.
void TestFullScreenWindows::toolkitDialogsStandWholeOverIt() {
    QFETCH(bool, lateTitleBar);
    std::optional<test::LateTitleBar> windowManager;
    if (lateTitleBar) {
        windowManager.emplace(30);
    }
    test::ApplicationRun run;
    const QString project = run.useProjectFromFixture(QStringLiteral("link_editor.sql"), QStringLiteral("Casa"));
    QWidget* window = openProjectInFullScreen(run, project);
    QVERIFY(window);
    QTRY_VERIFY(window->isMaximized());
    WidgetDialogService shownDialogs;
    DialogService& dialogs = shownDialogs;
    const QString longName = QStringLiteral("Impianto del condominio di via dei Mille, scala B, quadro generale");
    const std::array<std::pair<const char*, std::function<void()>>, 4> asks{{
        {"question",
         [&] {
             dialogs.message(QStringLiteral("Il modulo è stato modificato. Salvare le modifiche prima di uscire?"),
                             QStringLiteral("ATTENZIONE"), DialogService::Buttons::YesNo,
                             DialogService::Icon::Question);
         }},
        {"message naming a file",
         [&] {
             dialogs.message(QStringLiteral("Il file %1.MRB non è un progetto valido: è danneggiato o incompleto")
                                 .arg(longName),
                             QStringLiteral("ATTENZIONE"), DialogService::Buttons::Ok, DialogService::Icon::Warning);
         }},
        {"open file",
         [&] { dialogs.openFileName(QStringLiteral("APRI PROGETTO"), run.folder().path(), QStringLiteral("MRB|*.MRB")); }},
        {"save file",
         [&] {
             dialogs.saveFileName(QStringLiteral("SALVA CON NOME"), run.folder().filePath(longName + QStringLiteral(".pdf")),
                                  QStringLiteral("PDF|*.pdf"));
         }},
    }};
    QStringList faults;
    for (const auto& [moment, ask] : asks) {
        bool seen = false;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&, moment = moment] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isActiveWindow()) {
                return;
            }
            poll.stop();
            test::waitForSettledLayout(*modal);
            seen = true;
            test::saveScreenshot(*modal, QStringLiteral("full-screen-%1").arg(QLatin1String(moment)));
            for (const QString& fault : test::toolkitDialogFaults(*modal)) {
                faults << QLatin1String(moment) + QStringLiteral(": ") + fault;
            }
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        poll.start();
        ask();
        QVERIFY2(seen && QApplication::activeModalWidget() == nullptr, moment);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFullScreenWindows)
#include "tst_full_screen_windows.moc"
