/*
 * Drives the start and project windows of a running application, on line to a simulated interface,
 * and checks the exact bytes that interface receives. The register test, the two text-record tests
 * and the project window's toggle are clicked in order. The test waits for the stream to reach the
 * expected length before one whole comparison, so any extra, missing or reordered frame fails.
 */
#include "app/application.h"
#include "bus/frame.h"
#include "e2e/simulator_process.h"
#include "support/application_run.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quendel;

// The service tests of the start and project windows, from the person's clicks to the bytes the
// programming interface receives.
class TestBusTestsEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void registerTestTextRecordsAndOptoCodeReachTheInterface();
};

void TestBusTestsEndToEnd::registerTestTextRecordsAndOptoCodeReachTheInterface() {
    // The one simulated module gives the register test an answer to show.
    test::SimulatorProcess simulator({"--module", "0A0B:05:69=5C"});
    QVERIFY(simulator.isReady());
    test::ApplicationRun run;
    run.useProjectFromFixture(QStringLiteral("every_module_type.sql"), QStringLiteral("Casa"));
    QVERIFY(run.goOnLine(simulator.devicePath()));

    // The start window: the address, the register test and the module's answer.
    run.application().navigator().showStartWindow();
    QWidget* start = test::visibleWindow("Form1");
    QVERIFY(start);
    auto* address = start->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* value = start->findChild<QLabel*>(QStringLiteral("Label16"));
    QVERIFY(address && value);
    test::click(address);
    QTest::keyClicks(address, "0a0b");
    test::clickControl(start, "registerTest");
    // Straight after the click the label shows this placeholder; the module's answer replaces it
    // later, hence the timed wait below.
    QCOMPARE(value->text(), QString("  - - - -"));
    QTRY_COMPARE_WITH_TIMEOUT(value->text(), QString("5C"), test::SimulatorProcess::patienceMs);
    test::clickControl(start, "textRecordTest1");
    test::clickControl(start, "textRecordTest2");

    // The project window's "OPTO CODE" toggle, on and, once its second frame has gone, off.
    run.application().navigator().showProjectWindow();
    QWidget* project = nullptr;
    QTRY_VERIFY((project = test::visibleWindow("Form3")) != nullptr);
    auto* opto = project->findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(opto);
    test::click(opto);
    QVERIFY(opto->isChecked());
    // endsWith, not contains: the wait ends only once that frame is the last thing received.
    QTRY_VERIFY_WITH_TIMEOUT(simulator.receivedBytes().endsWith(QByteArray("(406000000FF]\0", 14)),
                             test::SimulatorProcess::patienceMs);
    test::click(opto);
    QVERIFY(!opto->isChecked());

    // The test frames go out wrapped: "00", the frame with its checksum appended, then a zero byte
    // and "_". The toggle's three frames go bare, each already ending in a zero byte.
    const QByteArray expected =
        "00" + withChecksum("(40A0B693D]") + QByteArray("\0_", 2) +                       //
        "00" + withChecksum("\x16" "10A0B010TEST 1\x17") + QByteArray("\0_", 2) +       //
        "00" + withChecksum("\x16" "10A0B020TEST 2\x17") + QByteArray("\0_", 2) +       //
        QByteArray("(3D6000000FC]\0", 14) + QByteArray("(406000000FF]\0", 14) +         //
        QByteArray("(3F6000000FE]\0", 14);
    // Waiting on the size first makes the final comparison run once, on the complete stream.
    QTRY_COMPARE_WITH_TIMEOUT(simulator.receivedBytes().size(), expected.size(),
                              test::SimulatorProcess::patienceMs);
    QCOMPARE(simulator.receivedBytes(), expected);
}

QTEST_MAIN(TestBusTestsEndToEnd)
#include "tst_bus_tests_e2e.moc"
