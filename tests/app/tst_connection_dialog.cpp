/*
 * Checks that the navigator shows the connection window modally. A timer queued before the modal
 * call inspects the active modal widget, records its title and device count and clicks Command1.
 * Once the call returns, the test checks the port stayed 0 and the link stayed closed.
 */
#include "app/application.h"
#include "bus/ui/connection_window.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quendel;

class TestConnectionDialog : public QObject {
    Q_OBJECT
private slots:
    void navigatorShowsTheConnectionWindowModally();
};

void TestConnectionDialog::navigatorShowsTheConnectionWindowModally() {
    test::TestFolder folder;
    test::ScriptedDialogService dialogs;
    Application application(folder.folder(), dialogs, [] { return std::unique_ptr<SpeechVoice>(); });
    // A device path the user adds is listed while something exists there.
    const QString device = folder.filePath("quendel-test-device");
    // Creates an empty file so that something exists at the added path.
    QFile deviceFile(device);
    QVERIFY(deviceFile.open(QIODevice::WriteOnly));
    deviceFile.close();
    QVERIFY(application.busLink().catalogue().addDevicePath(device));

    QString shownTitle;
    int listedDevices = -1;
    // A zero-delay timer fires only when an event loop runs, here the modal window's own loop, so
    // the lambda sees the window while it is shown.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<SERIALE*>(QApplication::activeModalWidget());
        if (!window) {
            return;
        }
        shownTitle = window->windowTitle();
        listedDevices = window->findChild<QComboBox*>("ComboCOM")->count();
        test::click(window->findChild<QPushButton*>("Command1"));
    });
    application.navigator().showConnectionDialog();

    QCOMPARE(shownTitle, QString(" GESTIONE CONNESSIONE PROGRAMMATORE"));
    QCOMPARE(listedDevices, static_cast<int>(application.busLink().catalogue().entries().size()));
    QCOMPARE(application.state().bus.PORTA_COM, 0);
    QVERIFY(!application.busLink().isOpen());
}

QTEST_MAIN(TestConnectionDialog)
#include "tst_connection_dialog.moc"
