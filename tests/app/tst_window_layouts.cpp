// Every window of the program, walked through as a person opens them, in each language, at design
// size and in full screen, must fit the screen's work area with no control cut or covering another,
// and Tab must go round it in reading order, stopping only where a key can act and never kept.
// The screen's size is the platform's: the suite runs this program on screens of several sizes. One
// more row in full screen has a window manager that frames each maximised window only after it has
// shown, as a real one may: each window then fits the size it was left with.
#include "e2e/simulator_process.h"
#include "links/point_list_keys.h"
#include "modules/serial_check.h"
#include "support/application_run.h"
#include "support/fixtures.h"
#include "support/focus_audit.h"
#include "support/late_title_bar.h"
#include "support/layout_audit.h"
#include "support/list_audit.h"
#include "support/settled_layout.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace quendel;

namespace {

// The faults found in each window, by the window's object name and the moment it was audited.
class LayoutWalk {
public:
    // `row` is "<language>-<screen>-design" or "<language>-<screen>-full[-framed-late]". The walk at
    // design size runs first and notes the size of each text, which the walk in full screen then compares.
    explicit LayoutWalk(QString row)
        : row_(std::move(row)), language_(row_.section(QLatin1Char('-'), 0, 0)) {}

    void audit(const QString& moment, QWidget* window) {
        QVERIFY2(window, qPrintable(moment));
        // Windows scale themselves for full screen once activated, which a window manager does to a
        // window that has just been shown.
        if (!QTest::qWaitForWindowActive(window, 500)) {
            window->activateWindow();
            QVERIFY2(QTest::qWaitForWindowActive(window), qPrintable(moment));
        }
        test::waitForSettledLayout(*window);
        test::saveScreenshot(*window, QStringLiteral("%1-%2").arg(row_, moment));
        faults_[window->objectName()] << prefixed(moment, lookFaults(*window, moment));
    }

    // Where `window` stands after full screen was switched off: where it stood before.
    void auditPlace(const QString& moment, const QWidget* window, const QPoint& expected) {
        QVERIFY2(window, qPrintable(moment));
        if (window->pos() != expected) {
            faults_[window->objectName()] << QStringLiteral("[%1] window at (%2,%3), stood at (%4,%5)")
                                                 .arg(moment)
                                                 .arg(window->x())
                                                 .arg(window->y())
                                                 .arg(expected.x())
                                                 .arg(expected.y());
        }
    }

    // Audits the modal window `name` once it has shown and been activated, after `prepare` (what a
    // person does in it first), then closes it as from its title bar; the click that opens it
    // follows this call. `moment` tells apart the ways a window opens (its name if none).
    void auditModalWhenShown(const QString& name, const std::function<void(QWidget*)>& prepare = {},
                             const QString& moment = {}) {
        auto* poll = new QTimer(qApp);
        poll->setInterval(20);
        const QString seen = moment.isEmpty() ? name : moment;
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, name, prepare, seen] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal->objectName() != name || !modal->isActiveWindow()) {
                return;
            }
            poll->deleteLater();
            test::waitForSettledLayout(*modal);
            if (prepare) {
                prepare(modal);
                test::waitForSettledLayout(*modal);
            }
            test::saveScreenshot(*modal, QStringLiteral("%1-%2").arg(row_, seen));
            faults_[name] << prefixed(seen, lookFaults(*modal, seen));
            modal->close();
        });
        poll->start();
    }

    // Audits the toolkit's modal dialog of class `className` once it has shown and been activated, as
    // the toolkit lays it out, and again after a click on the button `moreButton` finds (one that
    // shows more of it) when given; then closes it as from its title bar.
    void auditToolkitDialogWhenShown(const QString& moment, const char* className,
                                     const std::function<QWidget*(QWidget*)>& moreButton = {}) {
        auto* poll = new QTimer(qApp);
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, moment, className, moreButton] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->inherits(className) || !modal->isActiveWindow()) {
                return;
            }
            poll->deleteLater();
            test::waitForSettledLayout(*modal);
            test::saveScreenshot(*modal, QStringLiteral("%1-%2").arg(row_, moment));
            faults_[QLatin1String(className)] << prefixed(moment, test::toolkitDialogFaults(*modal));
            if (QWidget* button = moreButton ? moreButton(modal) : nullptr) {
                test::click(button);
                test::waitForSettledLayout(*modal);
                const QString more = moment + QStringLiteral("-more");
                test::saveScreenshot(*modal, QStringLiteral("%1-%2").arg(row_, more));
                faults_[QLatin1String(className)] << prefixed(more, test::toolkitDialogFaults(*modal));
            }
            modal->close();
        });
        poll->start();
    }

    // Audits the lines of the drop-down list `name` of `window` as a person sees them, in its open
    // popup, and the entry it opens on, then closes the popup with Escape.
    void auditListPopup(const QString& moment, QWidget* window, const QString& name) {
        auto* list = window->findChild<QComboBox*>(name);
        QVERIFY2(list, qPrintable(name));
        test::clickArrow(list);
        QAbstractItemView* popup = list->view();
        QTRY_VERIFY2(popup->isVisible(), qPrintable(name));
        test::waitForSettledLayout(*popup->window());
        test::saveScreenshot(*popup->window(), QStringLiteral("%1-%2").arg(row_, moment));
        faults_[window->objectName()] << prefixed(moment, test::layoutFaults(*popup->window()))
                                      << prefixed(moment, test::currentEntryFaults(*popup));
        QTest::keyClick(popup, Qt::Key_Escape);
        QTRY_VERIFY2(!popup->isVisible(), qPrintable(name));
    }

    const QMap<QString, QStringList>& faults() const { return faults_; }

    // What the window `name` was designed with that the audit would otherwise take for a fault.
    void allow(const QString& name, const test::LayoutAllowList& allowed) { allowed_.insert(name, allowed); }
    // How a person reads the window `name`, whose Tab order follows the job rather than the page.
    void readAreas(const QString& name, const test::ReadingAreas& areas) { readingAreas_.insert(name, areas); }

    // Full screen was chosen with these factors. A window larger than the start window is scaled
    // less to fit the screen (the byte graph, a fifth wider, the most): the audit allows for a fifth
    // less.
    void fullScreenChosen(const DisplayState& display) {
        fullScreenScale_ = std::min(display.SCALA_X, display.SCALA_Y) * 8 / 10;
    }

private:
    // Layout, captions' text, markers, the title and, in full screen, controls left at their design
    // size, the texts against those the same window showed at the same moment at design size; then
    // the way round the window with Tab and Shift+Tab.
    QStringList lookFaults(QWidget& window, const QString& moment) const {
        const test::LayoutAllowList allowed = allowed_.value(window.objectName());
        QStringList faults = test::layoutFaults(window, allowed) + test::captionTextFaults(window, allowed) +
                             test::markerFaults(window) + test::titleFaults(window);
        const QString seen = language_ + QLatin1Char('/') + moment;
        if (fullScreenScale_ > 100 && window.isMaximized()) {
            faults << test::unscaledFaults(window, fullScreenScale_)
                   << test::unscaledTextFaults(window, designTextSizes().value(seen), fullScreenScale_);
        } else if (row_.endsWith(QLatin1String("-design"))) {
            designTextSizes().insert(seen, test::textSizes(window));
        }
        faults << test::tabFaults(window, readingAreas_.value(window.objectName()))
               << test::shownValueBoxFaults(window);
        return faults;
    }

    // The text sizes each window showed at design size, by language and moment, kept from one row
    // of the walk to the next.
    static QMap<QString, test::TextSizes>& designTextSizes() {
        static QMap<QString, test::TextSizes> sizes;
        return sizes;
    }

    static QStringList prefixed(const QString& moment, const QStringList& faults) {
        QStringList lines;
        for (const QString& fault : faults) {
            lines << QStringLiteral("[%1] %2").arg(moment, fault);
        }
        return lines;
    }

    QString row_;
    QString language_;
    int fullScreenScale_ = 0;
    QMap<QString, QStringList> faults_;
    QMap<QString, test::LayoutAllowList> allowed_;
    QMap<QString, test::ReadingAreas> readingAreas_;
};


void typeSerialCode(QWidget* project, const QString& code) {
    test::clickControl(project, "Image1_0");
    QTest::keyClicks(project->findChild<QLineEdit*>(QStringLiteral("Text3")), code + CALCOLA_CHECKSUM_CODICE(code));
}

} // namespace

class TestWindowLayouts : public QObject {
    Q_OBJECT
private slots:
    void everyWindowFits_data();
    void everyWindowFits();
    void busWindowsFit_data() { everyWindowFits_data(); }
    void busWindowsFit();
};

void TestWindowLayouts::everyWindowFits_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("lateTitleBar");
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const std::array<const char*, 4> languages{"italiano", "espanol", "francais", "deutsch"};
    for (int language = 0; language < 4; ++language) {
        for (const bool full : {false, true}) {
            const QString row = QStringLiteral("%1-%2x%3-%4")
                                    .arg(QLatin1String(languages[static_cast<std::size_t>(language)]))
                                    .arg(screen.width())
                                    .arg(screen.height())
                                    .arg(full ? QStringLiteral("full") : QStringLiteral("design"));
            QTest::newRow(qPrintable(row)) << language << full << false;
        }
    }
    QTest::newRow(qPrintable(QStringLiteral("italiano-%1x%2-full-framed-late").arg(screen.width()).arg(screen.height())))
        << 0 << true << true;
}

void TestWindowLayouts::everyWindowFits() {
    QFETCH(int, language);
    QFETCH(bool, fullScreen);
    QFETCH(bool, lateTitleBar);
    std::optional<test::LateTitleBar> windowManager;
    if (lateTitleBar) {
        windowManager.emplace(30);
    }
    LayoutWalk walk(QString::fromLatin1(QTest::currentDataTag()));
    // The bar of a selected swatch row of the light effects connects its band to the colour box,
    // passing behind the row's caption.
    walk.allow(QStringLiteral("AVANZATE"), {{{QStringLiteral("Shape15"), QStringLiteral("Picture*")},
                                             {QStringLiteral("Shape15"), QStringLiteral("Label7_*")}},
                                            {}});
    test::ApplicationRun run;
    const QString project = run.useProjectFromFixture(QStringLiteral("link_editor.sql"), QStringLiteral("Casa"));
    test::buildProjectFromFixture(project, QStringLiteral("link_editor_long_names.sql"), false);
    test::buildProjectFromFixture(project, QStringLiteral("window_walk_sensors.sql"), false);
    QVERIFY(run.application().start());

    // The start window, in the chosen language and size; then the new-project window and back.
    QWidget* start = test::shownWindow("Form1");
    test::clickControl(start, qPrintable(QStringLiteral("Image3_%1").arg(language)));
    if (fullScreen) {
        // Switched on, off and on again: off, the window stands where it stood.
        const QPoint designPlace = start->pos();
        test::clickControl(start, "Label11");
        walk.audit(QStringLiteral("start-full-screen"), start);
        test::clickControl(start, "Label11");
        QTRY_VERIFY(!start->isMaximized());
        walk.auditPlace(QStringLiteral("start-full-screen-off"), start, designPlace);
        test::clickControl(start, "Label11");
        walk.fullScreenChosen(run.application().state().display);
    }
    walk.audit(QStringLiteral("start"), start);
    test::clickControl(start, "Image4_1");
    QWidget* newProject = test::shownWindow("Form2");
    walk.audit(QStringLiteral("new-project"), newProject);
    test::clickControl(newProject, "Image4_2");
    start = test::shownWindow("Form1");
    walk.audit(QStringLiteral("start-again"), start);

    // The project window with each of its panels, and what its utility panel opens.
    run.dialogs().queueFile(project);
    test::clickControl(start, "Image4_0");
    QWidget* projectWindow = test::shownWindow("Form3");
    walk.audit(QStringLiteral("project"), projectWindow);
    test::clickControl(projectWindow, "Image1_1");
    walk.audit(QStringLiteral("project-lists"), projectWindow);
    walk.auditListPopup(QStringLiteral("module-list"), projectWindow, QStringLiteral("Combo1"));
    walk.auditListPopup(QStringLiteral("point-list"), projectWindow, QStringLiteral("Combo2"));
    test::clickControl(projectWindow, "Image1_3");
    // The pointer over a utility button shows its help in the help panel.
    test::hover(projectWindow->findChild<QWidget*>(QStringLiteral("Image1_10")));
    walk.audit(QStringLiteral("project-utility"), projectWindow);
    // Each of the five reports in the main frame, left by its EXIT.
    for (int report = 1; report <= 5; ++report) {
        if (report > 1) {
            test::clickControl(projectWindow, "Image1_3");
        }
        test::clickControl(projectWindow, qPrintable(QStringLiteral("Image1_%1").arg(report + 5)));
        QWidget* frame = test::shownWindow("MDIForm1");
        walk.audit(QStringLiteral("report-%1").arg(report), frame);
        const QPointer<QWidget> reportWindow = frame->findChild<QWidget*>(QStringLiteral("Form18"));
        if (report == 1) {
            // The print dialog its STAMPA opens, the same for every report.
            // Its button that shows the options is the one whose caption ends with ">>".
            walk.auditToolkitDialogWhenShown(QStringLiteral("print-dialog"), "QPrintDialog", [](QWidget* dialog) {
                QWidget* options = nullptr;
                for (auto* button : dialog->findChildren<QPushButton*>()) {
                    if (button->isVisible() && button->text().endsWith(QLatin1String(">>"))) {
                        options = button;
                    }
                }
                return options;
            });
            test::clickControl(reportWindow, "Command3");
            QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
            QVERIFY(walk.faults().contains(QStringLiteral("QPrintDialog")));
        }
        test::clickControl(reportWindow, "Command4");
        QTRY_VERIFY(!test::visibleWindow("MDIForm1") && reportWindow.isNull());
        // The window manager gives the keyboard back to the project window (the offscreen platform
        // leaves it with the hidden frame, which would not be activated again when it shows).
        projectWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(projectWindow));
    }
    test::clickControl(projectWindow, "Image1_3");
    walk.auditModalWhenShown(QStringLiteral("SERIALE"));
    test::clickControl(projectWindow, "Image1_11");
    walk.auditModalWhenShown(QStringLiteral("FrmMain"));
    test::clickControl(projectWindow, "Image1_13");
    // The clone window with the modules of a sample listed under a group name.
    const QString sample = run.folder().filePath(QStringLiteral("Campione.MRB"));
    test::buildProjectFromFixture(sample, QStringLiteral("clone_sample.sql"));
    walk.auditModalWhenShown(QStringLiteral("MACRO"), [&run, &sample](QWidget* clone) {
        run.dialogs().queueFile(sample);
        test::clickControl(clone, "Image1_1");
        auto* group = clone->findChild<QLineEdit*>(QStringLiteral("Text2"));
        QVERIFY(group);
        QTRY_VERIFY(group->isVisible());
        QTest::keyClicks(group, QStringLiteral("Sala"));
        QTest::keyClick(group, Qt::Key_Return);
        QTRY_VERIFY(clone->findChild<QWidget*>(QStringLiteral("Frame1"))->isVisible());
    });
    test::clickControl(projectWindow, "Image1_15");
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(walk.faults().contains(QStringLiteral("MACRO")));

    // The link editor and its group builder. The link editor is read as its job goes: the command
    // side, the user side, the panel the chosen pair shows at the upper right, then COLLEGA and Esci.
    walk.readAreas(QStringLiteral("Form9"), {{QStringLiteral("Frame3")},
                                             {QStringLiteral("Frame2")},
                                             {QStringLiteral("Frame4"), QStringLiteral("Frame9"),
                                              QStringLiteral("Frame12"), QStringLiteral("Frame6")},
                                             {QStringLiteral("Image4_1"), QStringLiteral("Image4_2")}});
    test::clickControl(projectWindow, "Image1_2");
    QWidget* linkEditor = test::shownWindow("Form9");
    walk.audit(QStringLiteral("link-editor"), linkEditor);
    auto* users = linkEditor->findChild<QComboBox*>(QStringLiteral("Combo_UTILIZZATORI"));
    QVERIFY(users);
    test::chooseEntry(users, users->count() - 1); // the group builder
    QWidget* groupBuilder = test::shownWindow("Form17");
    walk.audit(QStringLiteral("group-builder"), groupBuilder);
    // The relays' list in place of the choice of kind.
    test::clickControl(groupBuilder, "Option1_1");
    QTRY_VERIFY(groupBuilder->findChild<QWidget*>(QStringLiteral("Frame2"))->isVisible());
    walk.audit(QStringLiteral("group-builder-relays"), groupBuilder);
    groupBuilder->close();
    // An RGB user, whose caption names its three channels; a dimmer that takes part in emergencies
    // with a state change for command, which offers every mode of an event, the emergency mode last.
    linkEditor = test::shownWindow("Form9");
    auto* commands = linkEditor->findChild<QComboBox*>(QStringLiteral("Combo_COMANDI"));
    test::chooseEntry(users, QString(), QVariant::fromValue(user_key::pointKey(20, user_key::Band::Rgb)));
    walk.audit(QStringLiteral("link-editor-rgb-user"), linkEditor);
    // A display module's messages, listed where the stored links of a chosen point stand.
    test::chooseEntry(users, QStringLiteral("MESSAGGIO del modulo Display"));
    walk.audit(QStringLiteral("link-editor-messages"), linkEditor);
    test::chooseEntry(users, QString(), QVariant::fromValue(user_key::pointKey(30, user_key::Band::Dimmer)));
    test::chooseEntry(commands, QString(), QVariant::fromValue(command_key::pointKey(10, command_key::Band::On)));
    auto* emergencyMode = linkEditor->findChild<QWidget*>(QStringLiteral("Option1_9"));
    QVERIFY(emergencyMode);
    QTRY_VERIFY(emergencyMode->isVisible());
    walk.audit(QStringLiteral("link-editor-emergency-mode"), linkEditor);
    // A pair and a mode, then the advanced options.
    test::chooseEntry(linkEditor->findChild<QComboBox*>(QStringLiteral("Combo_UTILIZZATORI")),
                      QStringLiteral("Luce sala "), 9);
    test::chooseEntry(linkEditor->findChild<QComboBox*>(QStringLiteral("Combo_COMANDI")),
                      QStringLiteral("Puls sala"));
    auto* firstMode = linkEditor->findChild<QWidget*>(QStringLiteral("Option1_1"));
    QVERIFY(firstMode);
    QTRY_VERIFY(firstMode->isVisible());
    test::click(firstMode);
    walk.audit(QStringLiteral("link-editor-times"), linkEditor);
    walk.auditModalWhenShown(QStringLiteral("AVANZATE"));
    test::clickControl(linkEditor, "Label29_0");
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(walk.faults().contains(QStringLiteral("AVANZATE")));
    // The light effects of a dimmer and of an RGB output, which choosing the mode opens.
    for (const auto& [user, moment] : {std::pair{user_key::pointKey(30, user_key::Band::Dimmer), "light-effects"},
                                       std::pair{user_key::pointKey(20, user_key::Band::Rgb), "rgb-light-effects"}}) {
        test::chooseEntry(users, QString(), QVariant::fromValue(user));
        test::chooseEntry(commands, QStringLiteral("Puls sala"));
        QTRY_VERIFY(firstMode->isVisible());
        walk.auditModalWhenShown(
            QStringLiteral("AVANZATE"),
            [](QWidget* effects) { QVERIFY(effects->findChild<QWidget*>(QStringLiteral("Frame8"))->isVisible()); },
            QLatin1String(moment));
        test::click(firstMode);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    }
    const QPointer<QWidget> closedEditor = linkEditor;
    linkEditor->close();
    QTRY_VERIFY(closedEditor.isNull());

    // The advanced options of the other kinds of command and user, each with the panels it shows, in
    // service mode (five double-clicks on the project window's corner), which adds the web bridge's
    // channel box to a source chosen on the bridge.
    projectWindow = test::shownWindow("Form3");
    for (int click = 0; click < 5; ++click) {
        QTest::mouseDClick(projectWindow->findChild<QWidget*>(QStringLiteral("Label25")), Qt::LeftButton);
    }
    QTRY_COMPARE(run.state().serviceMode.MODO_ASSISTENZA, QStringLiteral("SI"));
    test::clickControl(projectWindow, "Image1_2");
    linkEditor = test::shownWindow("Form9");
    users = linkEditor->findChild<QComboBox*>(QStringLiteral("Combo_UTILIZZATORI"));
    commands = linkEditor->findChild<QComboBox*>(QStringLiteral("Combo_COMANDI"));
    firstMode = linkEditor->findChild<QWidget*>(QStringLiteral("Option1_1"));
    const auto chooseBridge = [](QWidget* options) {
        auto* sources = options->findChild<QComboBox*>(QStringLiteral("Combo2"));
        test::chooseEntry(sources, 0);
        QTRY_VERIFY(options->findChild<QWidget*>(QStringLiteral("Text4"))->isVisible());
    };
    const qint64 relay = user_key::pointKey(9, user_key::Band::Relay);
    const qint64 indicator = user_key::pointKey(40, user_key::Band::Indicator);
    struct AdvancedPage {
        const char* moment;
        qint64 user;
        const char* command;
        int mode;
        std::function<void(QWidget*)> prepare;
    };
    const std::array<AdvancedPage, 6> advancedPages{{
        {"advanced-source-bridge", relay, "Sonda luce", 2, chooseBridge},
        {"advanced-temperature", relay, "Sonda clima", 1, {}},
        {"advanced-thermostat-bridge", relay, "Sonda clima", 2,
         [&chooseBridge](QWidget* options) {
             chooseBridge(options);
             QTRY_VERIFY(options->findChild<QWidget*>(QStringLiteral("Frame9"))->isVisible());
         }},
        {"advanced-power", relay, "Corrente forno", 1, {}},
        {"advanced-indicator-temperature", indicator, "Sonda clima", 1, {}},
        {"advanced-indicator-values", indicator, "Sonda luce", 1, {}},
    }};
    for (const AdvancedPage& page : advancedPages) {
        test::chooseEntry(users, QString(), QVariant::fromValue(page.user));
        test::chooseEntry(commands, QLatin1String(page.command));
        auto* mode = linkEditor->findChild<QWidget*>(QStringLiteral("Option1_%1").arg(page.mode));
        QVERIFY(mode);
        QTRY_VERIFY2(mode->isVisible(), page.moment);
        bool shown = false;
        walk.auditModalWhenShown(
            QStringLiteral("AVANZATE"),
            [&shown, &page](QWidget* options) {
                shown = true;
                if (page.prepare) {
                    page.prepare(options);
                }
            },
            QLatin1String(page.moment));
        // A threshold or source page of a thermostat opens with the mode; the others from the times
        // panel's OPZIONI.
        test::click(mode);
        if (!shown) {
            // The times panel's OPZIONI, or the window's own where a mode has no times.
            const auto* timesOptions = linkEditor->findChild<QWidget*>(QStringLiteral("Label29_0"));
            QTRY_VERIFY2(timesOptions->isVisible() ||
                             linkEditor->findChild<QWidget*>(QStringLiteral("Label29_1"))->isVisible(),
                         page.moment);
            test::clickControl(linkEditor, timesOptions->isVisible() ? "Label29_0" : "Label29_1");
        }
        QTRY_VERIFY2(shown && QApplication::activeModalWidget() == nullptr, page.moment);
    }
    // An indicator's mode shows the blink editor in place of the times.
    QTRY_VERIFY(linkEditor->findChild<QWidget*>(QStringLiteral("Frame12"))->isVisible());
    walk.audit(QStringLiteral("link-editor-blink"), linkEditor);
    // A stored link's review in the same place, opened with a double-click on its line under the
    // command that has it.
    test::chooseEntry(commands, QStringLiteral("Corrente forno"));
    auto* storedLinks = linkEditor->findChild<QListWidget*>(QStringLiteral("LISTA_COMANDATI"));
    QVERIFY(storedLinks);
    QTRY_VERIFY(storedLinks->isVisible() && storedLinks->count() > 0);
    test::doubleClickLine(storedLinks, 0);
    QTRY_VERIFY(linkEditor->findChild<QWidget*>(QStringLiteral("Frame6"))->isVisible());
    walk.audit(QStringLiteral("link-editor-review"), linkEditor);
    test::clickControl(linkEditor, "Label24_1");
    linkEditor->close();

    // The module editors, entered by serial code.
    projectWindow = test::shownWindow("Form3");
    typeSerialCode(projectWindow, QStringLiteral("00A123"));
    QWidget* moduleEditor = test::shownWindow("MODULI");
    walk.audit(QStringLiteral("module-editor"), moduleEditor);
    run.dialogs().queueAnswer(DialogService::Answer::Yes);
    test::clickControl(moduleEditor, "Image1_8");
    // A relay module of the project, with its group events.
    projectWindow = test::shownWindow("Form3");
    typeSerialCode(projectWindow, QStringLiteral("0A0111"));
    moduleEditor = test::shownWindow("MODULI");
    walk.audit(QStringLiteral("relay-module-editor"), moduleEditor);
    // The panels that take the place of its points: the replacement, the flags and the options.
    test::clickControl(moduleEditor, "Image1_3");
    walk.audit(QStringLiteral("relay-module-replacement"), moduleEditor);
    test::clickControl(moduleEditor, "Label15");
    test::clickControl(moduleEditor, "Image1_7");
    walk.audit(QStringLiteral("relay-module-flags"), moduleEditor);
    test::clickControl(moduleEditor, "Label34");
    test::clickControl(moduleEditor, "Image1_4");
    walk.audit(QStringLiteral("relay-module-options"), moduleEditor);
    QTest::keyClick(moduleEditor, Qt::Key_Escape);
    // The options of its first output, with the second output ticked for a function: both named first.
    for (const char* name : {"Text1_1", "Text1_2"}) {
        test::clickControl(moduleEditor, name);
        QTest::keyClicks(moduleEditor->findChild<QLineEdit*>(QLatin1String(name)), QStringLiteral("Luce prova"));
    }
    test::clickControl(moduleEditor, "Image8_1");
    auto* function = moduleEditor->findChild<QCheckBox*>(QStringLiteral("Check4_2"));
    QVERIFY(function);
    QTRY_VERIFY(function->isVisible());
    QTest::mouseClick(function, Qt::LeftButton, {}, QPoint(8, function->height() / 2));
    QTRY_VERIFY(function->isChecked());
    walk.audit(QStringLiteral("relay-output-options"), moduleEditor);
    test::clickControl(moduleEditor, "Label36");
    // The group events of the first output while on, which switch the second relay on.
    walk.auditModalWhenShown(QStringLiteral("ASSOCIA"), [](QWidget* dialog) {
        for (const char* name : {"Check2_1", "Check3_2"}) {
            auto* box = dialog->findChild<QCheckBox*>(QLatin1String(name));
            QVERIFY2(box && box->isEnabled(), name);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            QTRY_VERIFY2(box->isChecked(), name);
        }
    });
    test::clickControl(moduleEditor, "Image1_5");
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(walk.faults().contains(QStringLiteral("ASSOCIA")));
    run.dialogs().queueAnswer(DialogService::Answer::Yes);
    test::clickControl(moduleEditor, "Image1_8");
    // A new badge reader, with the choice of its kind.
    projectWindow = test::shownWindow("Form3");
    typeSerialCode(projectWindow, QStringLiteral("00051A"));
    moduleEditor = test::shownWindow("MODULI");
    test::clickControl(moduleEditor, "Image1_4");
    QTRY_VERIFY(moduleEditor->findChild<QWidget*>(QStringLiteral("Option1"))->isVisible());
    walk.audit(QStringLiteral("badge-reader-options"), moduleEditor);
    test::clickControl(moduleEditor, "Label9");
    run.dialogs().queueAnswer(DialogService::Answer::Yes);
    test::clickControl(moduleEditor, "Image1_8");
    // The module editors of other kinds of module: the analog and sensor inputs of the project with
    // the values of an input (left by its CONFERMA), and new dimmer, RGB, radio and thermal probe
    // modules, the dimmer's with its options (left by Escape).
    struct ModulePanels {
        const char* code;
        const char* moment;
        const char* opener;
        const char* closer; // nullptr: Escape
    };
    for (const ModulePanels& module : {ModulePanels{"0F0F0B", "sensor-module-editor", "Image5_1", "Label9"},
                                       ModulePanels{"000105", "dimmer-module-editor", "Image1_4", nullptr},
                                       ModulePanels{"000816", "rgb-module-editor", nullptr, nullptr},
                                       ModulePanels{"00144A", "radio-module-editor", nullptr, nullptr},
                                       ModulePanels{"001650", "thermal-probe-editor", nullptr, nullptr}}) {
        projectWindow = test::shownWindow("Form3");
        typeSerialCode(projectWindow, QLatin1String(module.code));
        moduleEditor = test::shownWindow("MODULI");
        walk.audit(QLatin1String(module.moment), moduleEditor);
        if (module.opener != nullptr) {
            test::clickControl(moduleEditor, module.opener);
            walk.audit(QLatin1String(module.moment) + QStringLiteral("-panel"), moduleEditor);
            if (module.closer != nullptr) {
                test::clickControl(moduleEditor, module.closer);
            } else {
                QTest::keyClick(moduleEditor, Qt::Key_Escape);
            }
        }
        run.dialogs().queueAnswer(DialogService::Answer::Yes);
        test::clickControl(moduleEditor, "Image1_8");
    }
    projectWindow = test::shownWindow("Form3");
    typeSerialCode(projectWindow, QStringLiteral("03041E"));
    QWidget* displayEditor = test::shownWindow("Form11");
    walk.audit(QStringLiteral("display-editor"), displayEditor);
    // Its lists open, its help panel beside the bar, and the idle message in place of the messages.
    walk.auditListPopup(QStringLiteral("display-messages"), displayEditor, QStringLiteral("Combo1"));
    walk.auditListPopup(QStringLiteral("display-modes"), displayEditor, QStringLiteral("Combo4"));
    walk.auditListPopup(QStringLiteral("display-colours"), displayEditor, QStringLiteral("Combo3"));
    test::clickControl(displayEditor, "Image13");
    QTRY_VERIFY(displayEditor->findChild<QWidget*>(QStringLiteral("Frame4"))->isVisible());
    walk.audit(QStringLiteral("display-editor-help"), displayEditor);
    test::clickControl(displayEditor, "Image13");
    auto* idleMessage = displayEditor->findChild<QCheckBox*>(QStringLiteral("Check2"));
    QVERIFY(idleMessage);
    test::click(idleMessage);
    QTRY_VERIFY(idleMessage->isChecked());
    walk.audit(QStringLiteral("display-editor-idle-message"), displayEditor);

    QStringList faults;
    for (auto window = walk.faults().cbegin(); window != walk.faults().cend(); ++window) {
        for (const QString& fault : window.value()) {
            faults << window.key() + QLatin1Char(' ') + fault;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The windows of the bus, on line with the simulator: programming the installation, with its report
// and the tuning of the regulator it met, the line monitor with each of its panels and the byte graph.
void TestWindowLayouts::busWindowsFit() {
    QFETCH(int, language);
    QFETCH(bool, fullScreen);
    QFETCH(bool, lateTitleBar);
    std::optional<test::LateTitleBar> windowManager;
    if (lateTitleBar) {
        windowManager.emplace(30);
    }
    test::SimulatorProcess simulator({"--module", "0102:15", "--regulator", "0A1B:40"});
    QVERIFY(simulator.isReady());
    LayoutWalk walk(QString::fromLatin1(QTest::currentDataTag()));
    // The regulator's markers stand across their bars; the report panel's caption is a rule of dashes
    // that the panel's edge ends.
    walk.allow(QStringLiteral("AVANZATE2"), {{{QStringLiteral("Shape4"), QStringLiteral("Shape6*")},
                                              {QStringLiteral("Shape3"), QStringLiteral("Shape2")}},
                                             {}});
    walk.allow(QStringLiteral("Form4"), {{}, {QStringLiteral("Frame1Caption")}});
    test::ApplicationRun run;
    const QString project =
        run.useProjectFromFixture(QStringLiteral("programming_regulator.sql"), QStringLiteral("Casa"));
    QVERIFY(run.goOnLine(simulator.devicePath()));
    QVERIFY(run.application().start());
    QWidget* start = test::shownWindow("Form1");
    test::clickControl(start, qPrintable(QStringLiteral("Image3_%1").arg(language)));
    if (fullScreen) {
        test::clickControl(start, "Label11");
        walk.fullScreenChosen(run.application().state().display);
    }
    run.dialogs().queueFile(project);
    test::clickControl(start, "Image4_0");
    QWidget* projectWindow = test::shownWindow("Form3");

    // The programming window runs by itself; once it has ended it lists the regulator it met.
    ProgramState& state = run.state();
    test::clickControl(projectWindow, "Image1_4");
    QWidget* programming = test::shownWindow("Form4");
    QTRY_COMPARE_WITH_TIMEOUT(state.programmingRun.PROGRAMMAZIONE_IN_CORSO, QStringLiteral("IN CORSO"),
                              test::SimulatorProcess::patienceMs);
    QTRY_COMPARE_WITH_TIMEOUT(state.programmingRun.PROGRAMMAZIONE_IN_CORSO, QString(), 60000);
    walk.audit(QStringLiteral("programming"), programming);
    walk.auditListPopup(QStringLiteral("regulator-list"), programming, QStringLiteral("Combo_REGOLATORI"));
    test::clickControl(programming, "Image1_1");
    walk.audit(QStringLiteral("programming-report"), programming);
    test::clickControl(programming, "Image1_1");
    // The tuning window, once a brightness has been set and the regulator has reported where its
    // sensor and its lamps stand.
    walk.auditModalWhenShown(QStringLiteral("AVANZATE2"), [](QWidget* tuning) {
        QTest::keyClick(tuning->findChild<QWidget*>(QStringLiteral("Slider1")), Qt::Key_End);
        QTRY_VERIFY_WITH_TIMEOUT(tuning->findChild<QLabel*>(QStringLiteral("Label6"))->text() != u"---",
                                 test::SimulatorProcess::patienceMs);
        QTRY_VERIFY(tuning->findChild<QWidget*>(QStringLiteral("Label1"))->isEnabled());
    });
    // Chosen from the list by keyboard: its popup opened, the first entry taken with Enter.
    auto* regulators = programming->findChild<QComboBox*>(QStringLiteral("Combo_REGOLATORI"));
    QVERIFY(regulators);
    QTest::mouseClick(regulators, Qt::LeftButton, {},
                      QPoint(regulators->width() - 10, regulators->height() / 2));
    QTRY_VERIFY(regulators->view()->isVisible());
    QTest::keyClick(regulators->view(), Qt::Key_Down);
    QTest::keyClick(regulators->view(), Qt::Key_Return);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(walk.faults().contains(QStringLiteral("AVANZATE2")));
    test::clickControl(programming, "Image1_2");
    projectWindow = test::shownWindow("Form3");

    // The line monitor, reduced, extended and analysing a module; then the byte graph.
    test::clickControl(projectWindow, "Label17");
    QWidget* monitor = test::shownWindow("Form8");
    walk.audit(QStringLiteral("line-monitor"), monitor);
    for (const char* option : {"Option1_0", "Option1_1"}) {
        test::clickControl(monitor, option);
        walk.audit(QStringLiteral("line-monitor-") + QLatin1String(option), monitor);
    }
    monitor->close();
    test::clickControl(test::shownWindow("Form3"), "Command10");
    walk.audit(QStringLiteral("byte-graph"), test::shownWindow("GRAFICO"));

    QStringList faults;
    for (auto window = walk.faults().cbegin(); window != walk.faults().cend(); ++window) {
        for (const QString& fault : window.value()) {
            faults << window.key() + QLatin1Char(' ') + fault;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestWindowLayouts)
#include "tst_window_layouts.moc"
