/*
 * Drives the whole application from its start window with the simulator's device added to the port
 * catalogue. The first test connects through the connection dialog, checks the port, the open
 * device and the window's captions, then disconnects; the second connects directly through the
 * port search, destroys the simulator and expects the window to fall back off line and report the
 * lost programmer once.
 */
#include "app/application.h"
#include "bus/ui/connection_window.h"
#include "e2e/simulator_process.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace quendel;

namespace {

// Gives a readable placeholder when the label is missing, so a comparison fails with a message
// instead of dereferencing null.
QString caption(QWidget* window, const char* name) {
    auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

} // namespace

// The whole way from the start window's connect entry to the simulator and back.
class TestStartWindowConnection : public QObject {
    Q_OBJECT
private slots:
    void connectEntryOpensTheConnectionWindowAndGoesOnLine();
    void statusFollowsAnInterfaceThatGoesAway();
};

void TestStartWindowConnection::connectEntryOpensTheConnectionWindowAndGoesOnLine() {
    test::SimulatorProcess interface;
    QVERIFY(interface.isReady());
    test::TestFolder folder;
    test::ScriptedDialogService dialogs;
    // The voice factory hands back an empty pointer.
    Application application(folder.folder(), dialogs, [] { return std::unique_ptr<SpeechVoice>(); });
    // The simulator's device follows the machine's own ports in the list; only it is opened.
    QVERIFY(application.busLink().catalogue().addDevicePath(interface.devicePath()));

    application.navigator().showStartWindow();
    QWidget* window = test::visibleWindow("Form1");
    QVERIFY(window);

    QString shownTitle;
    // Queued before the click, this zero timer fires inside the modal dialog's own event loop,
    // picks the last list entry, the simulator's device, and records the title; if no dialog is up
    // it does nothing and the title check fails.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<SERIALE*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        shownTitle = dialog->windowTitle();
        auto* list = dialog->findChild<QComboBox*>("ComboCOM");
        test::chooseEntry(list, list->count() - 1);
    });
    QTest::mouseClick(window->findChild<QWidget*>("Image4_2"), Qt::LeftButton);

    // The simulator's device is the last entry and ports count from 1, so its number equals the
    // entry count.
    const int port = static_cast<int>(application.busLink().catalogue().entries().size());
    QCOMPARE(shownTitle, QString(" GESTIONE CONNESSIONE PROGRAMMATORE"));
    QCOMPARE(application.state().bus.PORTA_COM, port);
    QVERIFY(application.busLink().isOpen());
    QCOMPARE(application.busLink().openDevicePath(), interface.devicePath());
    QCOMPARE(caption(window, "label22"), QStringLiteral("ON_LINE  su comm    %1").arg(port));
    QCOMPARE(caption(window, "Label9"), QString("Disconnetti "));

    // Disconnecting closes the port.
    QTest::mouseClick(window->findChild<QWidget*>("Image4_2"), Qt::LeftButton);
    QVERIFY(!application.busLink().isOpen());
    QCOMPARE(application.state().bus.PORTA_COM, 0);
    QCOMPARE(caption(window, "label22"), QString("OFF_LINE "));
}

void TestStartWindowConnection::statusFollowsAnInterfaceThatGoesAway() {
    // Held by pointer so the simulator can be destroyed in mid-test.
    auto interface = std::make_unique<test::SimulatorProcess>();
    QVERIFY(interface->isReady());
    test::TestFolder folder;
    test::ScriptedDialogService dialogs;
    Application application(folder.folder(), dialogs, [] { return std::unique_ptr<SpeechVoice>(); });
    QVERIFY(application.busLink().catalogue().addDevicePath(interface->devicePath()));
    const int port = static_cast<int>(application.busLink().catalogue().entries().size());
    application.navigator().showStartWindow();
    QWidget* window = test::visibleWindow("Form1");
    QVERIFY(window);
    // Picks the port directly, without the connection dialog.
    QVERIFY(application.portSearch().chooseManually(port));
    QCOMPARE(caption(window, "label22"), QStringLiteral("ON_LINE  su comm    %1").arg(port));

    // The adapter is pulled out: its device goes away with the simulator.
    interface.reset();
    // The link notices the lost device on its own; the wait allows up to the simulator's patience.
    QTRY_COMPARE_WITH_TIMEOUT(application.state().bus.PORTA_COM, 0, test::SimulatorProcess::patienceMs);
    QCOMPARE(caption(window, "label22"), QString("OFF_LINE "));
    QCOMPARE(caption(window, "Label9"), QString("Connetti all'impianto"));
    // And the user is told what happened.
    QCOMPARE(dialogs.shown().size(), 1);
    QVERIFY(dialogs.shown().first().text.startsWith("PROGRAMMATORE SCOLLEGATO\n"));
}

QTEST_MAIN(TestStartWindowConnection)
#include "tst_start_window_connection.moc"
