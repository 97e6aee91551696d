// A failure that a window's handler lets through is shown, and the program goes on.
#include "app/guarded_application.h"
#include "common/state/interface_state.h"
#include "store/database_error.h"
#include "support/scripted_dialog_service.h"

#include <QPushButton>
#include <QTest>

#include <stdexcept>

using namespace quendel;

// Runs its private slots against one GuardedApplication held by reference, so the application must
// outlive this object.
class TestGuardedApplication : public QObject {
    Q_OBJECT
public:
    explicit TestGuardedApplication(GuardedApplication& application) : application_(application) {}

private slots:
    void anEscapedFailureIsShownAndTheWindowStaysUsable();

private:
    GuardedApplication& application_;
};

void TestGuardedApplication::anEscapedFailureIsShownAndTheWindowStaysUsable() {
    test::ScriptedDialogService dialogs;
    InterfaceState interface;
    interface.LINGUA = QStringLiteral("TED");
    application_.setDialogs(&dialogs, &interface);
    QPushButton button(QStringLiteral("Salva"));
    int pressed = 0;
    // The handler throws a DatabaseError on the first click and a std::runtime_error on the
    // second, and returns normally on the third.
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++pressed;
        if (pressed == 1) {
            throw DatabaseError(QStringLiteral("database is locked"));
        }
        if (pressed == 2) {
            throw std::runtime_error("bad_alloc");
        }
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(dialogs.shown().size(), 1);
    // Worded in the user's language, the cause after it.
    QCOMPARE(dialogs.shown().first().text, QStringLiteral("Der Vorgang ist fehlgeschlagen.\n\ndatabase is locked"));
    QCOMPARE(dialogs.shown().first().buttons, DialogService::Buttons::Ok);

    // A standard exception is caught and shown too, with its what() text in the dialog.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(dialogs.shown().size(), 2);
    QVERIFY(dialogs.shown().last().text.contains(QStringLiteral("bad_alloc")));

    // The program went on: the button still answers.
    QTest::mouseClick(&button, Qt::LeftButton);
    // The third click reached the handler, and no new dialog was shown.
    QCOMPARE(pressed, 3);
    QCOMPARE(dialogs.shown().size(), 2);
    // Detaches the dialog service and interface state before these locals are destroyed, so the
    // application keeps no pointers to them.
    application_.setDialogs(nullptr, nullptr);
}

// The application is built first, then qExec runs the test slots under it.
int main(int argc, char** argv) {
    GuardedApplication application(argc, argv);
    TestGuardedApplication test(application);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guarded_application.moc"
