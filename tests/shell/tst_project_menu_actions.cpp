/*
 * Tests clickProjectMenu, which turns a click on a project menu entry into navigator calls and a
 * ProjectMenuOutcome. The outcome tells the window which panel to show, whether to close and what
 * to refresh, given whether the project has modules and the bus state in ProgramState. It also
 * tests openLineMonitor. A RecordingNavigator records each call by name, and its
 * onConnectionDialog hook plays the person choosing a port by setting PORTA_COM, where 0 means off
 * line here.
 */
#include "common/state/program_state.h"
#include "shell/project_menu.h"
#include "shell/project_menu_actions.h"
#include "support/recording_navigator.h"

#include <QTest>

using namespace quendel;
using Panel = ProjectMenuOutcome::Panel;

// Registered so the panel can be a QTest data column.
Q_DECLARE_METATYPE(quendel::ProjectMenuOutcome::Panel)

class TestProjectMenuActions : public QObject {
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
    void everyEntryIsRefusedDuringAProgrammingRun();
    void programmingIsRefusedWhileTheScanDrivesTheLine();
    void lineMonitorAsksForTheConnectionFirst();
};

// Each row gives the entry index, whether the project is empty, whether a port is open, whether
// the connection dialog opens one, the expected calls, the panel to show and whether the window
// closes.
void TestProjectMenuActions::entries_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<bool>("dialogConnects");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<bool>("closeWindow");
    const QString report = QStringLiteral("closeReportWindow");
    // Most entries close the report window first; utility, reports, connection, scan, export, the
    // unused entry and clone do not.
    QTest::newRow("add module") << 0 << true << false << false << QStringList{report} << Panel::SerialCode << false;
    QTest::newRow("modify, modules") << 1 << false << false << false << QStringList{report} << Panel::ModuleLists
                                     << false;
    QTest::newRow("modify, empty") << 1 << true << false << false << QStringList{report} << Panel::None << false;
    QTest::newRow("link, even empty") << 2 << true << false << false << QStringList{report, "showLinkEditor"}
                                      << Panel::None << true;
    QTest::newRow("utility") << 3 << false << false << false << QStringList{} << Panel::Utility << false;
    // Programming an empty project stops after closing the report, even on line.
    QTest::newRow("program, empty") << 4 << true << true << false << QStringList{report} << Panel::None << false;
    QTest::newRow("program, on line") << 4 << false << true << false
                                      << QStringList{report, "showProgrammingWindow"} << Panel::None << false;
    // Off line, programming first shows the connection dialog. If the hook sets port 3, the
    // programming window follows in the same click.
    QTest::newRow("program, off line, connects")
        << 4 << false << false << true << QStringList{report, "showConnectionDialog", "showProgrammingWindow"}
        << Panel::None << false;
    // If the dialog leaves the port at 0, the click ends there.
    QTest::newRow("program, off line, no port")
        << 4 << false << false << false << QStringList{report, "showConnectionDialog"} << Panel::None << false;
    QTest::newRow("back to start") << 5 << false << false << false << QStringList{report, "showStartWindow"}
                                   << Panel::None << true;
    // Entries 6 to 10 call showReport with 1 to 5.
    QTest::newRow("report 1") << 6 << true << false << false << QStringList{"showReport 1"} << Panel::None << false;
    QTest::newRow("report 5") << 10 << true << false << false << QStringList{"showReport 5"} << Panel::None << false;
    // The connection entry shows the dialog even when a port is already open.
    QTest::newRow("connection, also on line")
        << 11 << false << true << true << QStringList{"showConnectionDialog"} << Panel::None << false;
    // The scan entry makes no call and works only through outcome.toggleScan.
    QTest::newRow("scan") << 12 << false << false << false << QStringList{} << Panel::None << false;
    QTest::newRow("export") << 13 << false << false << false << QStringList{"showExportWindow"} << Panel::None
                            << false;
    QTest::newRow("unused") << 14 << false << false << false << QStringList{} << Panel::None << false;
    QTest::newRow("clone") << 15 << false << false << false << QStringList{"showCloneWindow"} << Panel::None << false;
}

void TestProjectMenuActions::entries() {
    QFETCH(int, entry);
    QFETCH(bool, empty);
    QFETCH(bool, onLine);
    QFETCH(bool, dialogConnects);
    QFETCH(QStringList, calls);
    QFETCH(Panel, panel);
    QFETCH(bool, closeWindow);

    ProgramState state;
    state.bus.PORTA_COM = onLine ? 2 : 0;
    test::RecordingNavigator navigator;
    navigator.onConnectionDialog = [&] { state.bus.PORTA_COM = dialogConnects ? 3 : 0; };

    const ProjectMenuOutcome outcome = clickProjectMenu(entry, empty, state, navigator);
    QCOMPARE(navigator.calls, calls);
    QCOMPARE(outcome.show, panel);
    QCOMPARE(outcome.closeWindow, closeWindow);
    QVERIFY(!outcome.refused);
    // hideUtilityPanel is set exactly when the report window was closed. lineStatusChanged is set
    // exactly when the connection dialog was shown, whatever the dialog did.
    QCOMPARE(outcome.hideUtilityPanel, calls.contains(QStringLiteral("closeReportWindow")));
    QCOMPARE(outcome.lineStatusChanged, calls.contains(QStringLiteral("showConnectionDialog")));
    QCOMPARE(outcome.connectionCaptionShowsStatus, entry == menu::connection);
    QCOMPARE(outcome.toggleScan, entry == menu::busScan);
    QVERIFY(outcome.refusal.isEmpty());
}

// While a scan is running, programming is refused with a refusal text and no programming window.
void TestProjectMenuActions::programmingIsRefusedWhileTheScanDrivesTheLine() {
    ProgramState state;
    state.bus.PORTA_COM = 1;
    state.bus.SCANSIONE_IN_CORSO = QStringLiteral("SI");
    test::RecordingNavigator navigator;
    const ProjectMenuOutcome outcome = clickProjectMenu(menu::programInstallation, false, state, navigator);
    QVERIFY(!navigator.calls.contains(QStringLiteral("showProgrammingWindow")));
    QVERIFY(outcome.refusal.startsWith(QStringLiteral("SCANSIONE IMPIANTO IN CORSO")));
    // The scan entry itself still stops it.
    QVERIFY(clickProjectMenu(menu::busScan, false, state, navigator).toggleScan);
}

// During a programming run, every entry is refused with no panel, no close and no navigator call
// at all.
void TestProjectMenuActions::everyEntryIsRefusedDuringAProgrammingRun() {
    ProgramState state;
    state.bus.PORTA_COM = 1;
    state.programmingRun.PROGRAMMAZIONE_IN_CORSO = QStringLiteral("IN CORSO");
    test::RecordingNavigator navigator;
    for (int entry = 0; entry < menu::entryCount; ++entry) {
        const ProjectMenuOutcome outcome = clickProjectMenu(entry, false, state, navigator);
        QVERIFY(outcome.refused);
        QCOMPARE(outcome.show, Panel::None);
        QVERIFY(!outcome.closeWindow);
    }
    QVERIFY(navigator.calls.isEmpty());
}

// The result is true for the two calls that showed the connection dialog and false for the one
// that did not. MONITOR_SOSPESO becomes "NO" only once the monitor is shown.
void TestProjectMenuActions::lineMonitorAsksForTheConnectionFirst() {
    ProgramState state;
    state.bus.MONITOR_SOSPESO = QStringLiteral("SI");
    test::RecordingNavigator navigator;
    QVERIFY(openLineMonitor(state, navigator));
    QCOMPARE(navigator.calls, QStringList{"showConnectionDialog"});
    QCOMPARE(state.bus.MONITOR_SOSPESO, QStringLiteral("SI"));

    navigator.calls.clear();
    navigator.onConnectionDialog = [&] { state.bus.PORTA_COM = 1; };
    QVERIFY(openLineMonitor(state, navigator));
    QCOMPARE(navigator.calls, (QStringList{"showConnectionDialog", "showLineMonitor"}));
    QCOMPARE(state.bus.MONITOR_SOSPESO, QStringLiteral("NO"));

    navigator.calls.clear();
    // PORTA_COM is still 1 from the previous call, so the monitor opens without asking for the
    // connection.
    QVERIFY(!openLineMonitor(state, navigator));
    QCOMPARE(navigator.calls, QStringList{"showLineMonitor"});
}

QTEST_GUILESS_MAIN(TestProjectMenuActions)
#include "tst_project_menu_actions.moc"
