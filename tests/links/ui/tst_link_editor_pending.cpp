#include "link_editor_harness.h"

#include "common/dialog_service.h"
#include "common/ui/question_letters.h"
#include "common/ui/widget_dialog_service.h"
#include "support/question_typing.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace quendel;
using test::LinkEditorHarness;

namespace {

const QString notConfirmed = QStringLiteral("Non hai confermato il collegamento\r\nSei sicuro di non volerlo confermare?");

} // namespace

class TestLinkEditorPending : public QObject {
    Q_OBJECT
private slots:
    void everyWayOfChangingAPointAsksFirst_data();
    void everyWayOfChangingAPointAsksFirst();
    void leavingAsksFirstWhateverTheWay_data();
    void leavingAsksFirstWhateverTheWay();
    void tickingAMessageCompletesThePendingLink_data();
    void tickingAMessageCompletesThePendingLink();
    void escapeInAPopupClosesThePopupAlone_data();
    void escapeInAPopupClosesThePopupAlone();
    void leavingWithAPendingLinkAsksFirst();
    void pendingLinkIsKeptWhenTheUserSaysNo();
    void typingOnDoesNotAnswerThePendingLinkQuestion();
};

void TestLinkEditorPending::everyWayOfChangingAPointAsksFirst_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("arrow key on the command list") << "down";
    QTest::newRow("Home on the command list") << "home";
    QTest::newRow("End on the command list") << "end";
    QTest::newRow("a letter on the command list") << "letter";
    QTest::newRow("wheel over the command list") << "wheel";
    QTest::newRow("click on a stored link of the user point") << "storedLine";
    QTest::newRow("double-click on a stored link of the user point") << "storedReview";
    QTest::newRow("typing a command name filter") << "nameFilter";
    QTest::newRow("typing a whole user module code") << "codeFilter";
    QTest::newRow("a kind chosen in the group builder, which lists the user points") << "groupKind";
}

// With a link chosen and not stored, any change of a chosen point asks the one question. No keeps
// the link pending and both points as they were (the control acted on shows the choice again);
// Yes moves on.
void TestLinkEditorPending::everyWayOfChangingAPointAsksFirst() {
    QFETCH(QString, way);
    LinkEditorHarness h;
    // The group builder opened first, to choose a kind of point once the link waits.
    QWidget* builder = nullptr;
    if (way == u"groupKind") {
        h.pickUser(QStringLiteral("CREA GRUPPO"));
        builder = test::visibleWindow("Form17");
        QVERIFY(builder);
    }
    // A stored link of the relay, so that its list of commanding points has a line.
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    h.store();
    h.pickCommand(QStringLiteral("Interruttore"));
    h.clickOption(1);
    auto* blinking = h.control<QTimer>("Timer1");
    QVERIFY(blinking->isActive());
    auto* stored = h.control<QListWidget>("LISTA_COMANDANTI");
    QCOMPARE(stored->count(), 1);
    auto* nameFilter = h.control<QLineEdit>("Text8");
    auto* codeFilter = h.control<QLineEdit>("Text17");

    const auto act = [&] {
        QComboBox* commands = h.commands();
        if (way == u"down" || way == u"home" || way == u"end" || way == u"letter") {
            commands->setFocus(Qt::TabFocusReason);
            const Qt::Key key = way == u"down" ? Qt::Key_Down
                                : way == u"home" ? Qt::Key_Home
                                : way == u"end"  ? Qt::Key_End
                                                 : Qt::Key_L;
            // A letter typed after a pause starts a new search rather than adding to the last one.
            QTest::qWait(QApplication::keyboardInputInterval() + 50);
            QTest::keyClick(commands, key);
        } else if (way == u"wheel") {
            test::turnWheel(commands, -1);
        } else if (way == u"storedLine") {
            test::clickLine(stored, 0);
        } else if (way == u"storedReview") {
            test::doubleClickLine(stored, 0);
        } else if (way == u"nameFilter") {
            QTest::keyClicks(nameFilter, QStringLiteral("p"));
        } else if (way == u"groupKind") {
            test::click(builder->findChild<QWidget*>(QStringLiteral("Option1_1")));
        } else {
            QTest::keyClicks(codeFilter, QStringLiteral("0C0C11"));
        }
    };

    // A double-click is two actions in a row: each asks, and each is answered No.
    h.dialogs.clear();
    for (int i = 0; i < 3; ++i) {
        h.dialogs.queueAnswer(DialogService::Answer::No);
    }
    act();
    QVERIFY(!h.dialogs.shown().isEmpty());
    for (const auto& shown : h.dialogs.shown()) {
        QCOMPARE(shown.text, notConfirmed);
        QCOMPARE(shown.safeAnswer, DialogService::Answer::No);
    }
    QVERIFY(blinking->isActive());
    QCOMPARE(h.commands()->currentText(), QStringLiteral("Interruttore"));
    QCOMPARE(h.users()->currentText(), QStringLiteral("Luce sala "));
    QCOMPARE(nameFilter->text(), QString());
    // Only the character that would have reloaded the list is taken back.
    QCOMPARE(codeFilter->text(), way == u"codeFilter" ? QStringLiteral("0C0C1") : QString());
    QVERIFY(!h.control("Frame6")->isVisible());
    if (builder != nullptr) {
        // The builder still asks for a kind, none of them chosen.
        QVERIFY(builder->findChild<QWidget*>(QStringLiteral("Frame4"))->isVisible());
        QVERIFY(!builder->findChild<QRadioButton*>(QStringLiteral("Option1_1"))->isChecked());
    }
    // Kept, it is the link COLLEGA stores.
    h.dialogs.clear();
    h.store();
    QCOMPARE(h.linkRows().size(), 4);
    QVERIFY(!blinking->isActive());

    // Pending again: Yes gives it up and the action goes on.
    h.pickCommand(QStringLiteral("Interruttore"));
    h.clickOption(2);
    QVERIFY(blinking->isActive());
    h.dialogs.clear();
    act();
    QVERIFY2(!h.dialogs.shown().isEmpty(), qPrintable(h.commands()->currentText()));
    QCOMPARE(h.dialogs.shown().first().text, notConfirmed);
    QVERIFY(!blinking->isActive());
    if (way == u"nameFilter") {
        QCOMPARE(nameFilter->text(), QStringLiteral("p"));
    } else if (way == u"codeFilter") {
        QCOMPARE(h.users()->currentIndex(), -1); // the list holds the other module's points alone
    } else if (way == u"storedLine") {
        QCOMPARE(h.commands()->currentText(), QStringLiteral("Puls sala"));
    } else if (way == u"storedReview") {
        QVERIFY(h.control("Frame6")->isVisible());
    } else if (way == u"groupKind") {
        QVERIFY(builder->findChild<QWidget*>(QStringLiteral("Frame2"))->isVisible());
        QCOMPARE(h.users()->currentIndex(), -1);
        QCOMPARE(h.control<QLabel>("Label5")->text(), QString());
    } else {
        QVERIFY(h.commands()->currentText() != QStringLiteral("Interruttore"));
    }
}

void TestLinkEditorPending::leavingAsksFirstWhateverTheWay_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Esci") << "exit";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("the window's close button") << "close";
}

void TestLinkEditorPending::leavingAsksFirstWhateverTheWay() {
    QFETCH(QString, way);
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    const auto leave = [&] {
        if (way == u"exit") {
            h.clickControl(QStringLiteral("Image4_2"));
        } else if (way == u"escape") {
            QTest::keyClick(h.window, Qt::Key_Escape);
        } else {
            h.window->close(); // what the window manager's close button asks of the window
        }
    };
    h.dialogs.queueAnswer(DialogService::Answer::No);
    leave();
    QCOMPARE(h.dialogs.shown().last().text, notConfirmed);
    QVERIFY(h.window->isVisible());
    QVERIFY(h.control<QTimer>("Timer1")->isActive());
    QVERIFY(!h.navigator.calls.contains(QStringLiteral("showProjectWindow")));

    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    leave();
    QVERIFY(!h.window || !h.window->isVisible());
    QVERIFY(h.navigator.calls.contains(QStringLiteral("showProjectWindow")));
    QVERIFY(h.linkRows().isEmpty());
}

void TestLinkEditorPending::tickingAMessageCompletesThePendingLink_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click on a message") << false;
    QTest::newRow("space on a message") << true;
}

// The ticked messages complete the pending link rather than change its points: ticking one asks
// nothing, the link stays pending, and COLLEGA stores it with every message ticked.
void TestLinkEditorPending::tickingAMessageCompletesThePendingLink() {
    QFETCH(bool, byKey);
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("MESSAGGIO del modulo Display"));
    h.pickCommand(QStringLiteral("Puls sala"));
    auto* messages = h.control<QListWidget>("List1");
    const int welcome = messages->row(messages->findItems(QStringLiteral("Benvenuto"), Qt::MatchExactly).value(0));
    const int alarm = 1 - welcome;
    test::clickLine(messages, welcome);
    h.clickOption(h.option(1)->isVisible() ? 1 : 2);
    auto* blinking = h.control<QTimer>("Timer1");
    QVERIFY(blinking->isActive());

    h.dialogs.clear();
    if (byKey) {
        // The arrow keys move to the line without ticking it; Space ticks it.
        messages->setFocus(Qt::TabFocusReason);
        QCOMPARE(messages->currentRow(), welcome);
        QTest::keyClick(messages, alarm > welcome ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(messages->currentRow(), alarm);
        QTest::keyClick(messages, Qt::Key_Space);
    } else {
        test::clickLine(messages, alarm);
    }
    QVERIFY(h.dialogs.shown().isEmpty());
    QVERIFY(messages->item(welcome)->isSelected() && messages->item(alarm)->isSelected());
    QVERIFY(blinking->isActive());
    h.store();
    QVERIFY(!h.linkRows().isEmpty());
    QCOMPARE(h.linkRows().first().section(u'|', 20, 20), QStringLiteral("00000011"));
}

void TestLinkEditorPending::escapeInAPopupClosesThePopupAlone_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("user list") << "Combo_UTILIZZATORI";
    QTest::newRow("command list") << "Combo_COMANDI";
}

// Escape in an open drop-down closes the drop-down alone: the editor stays, its choice unchanged;
// a second Escape, with the list closed, leaves the editor.
void TestLinkEditorPending::escapeInAPopupClosesThePopupAlone() {
    QFETCH(QString, list);
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    auto* combo = h.control<QComboBox>(list);
    const QString chosen = combo->currentText();
    combo->setFocus(Qt::TabFocusReason);
    // F4 opens the list where the keyboard is; the link is given up first.
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    QTest::keyClick(combo, Qt::Key_F4);
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    h.dialogs.clear();
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(h.dialogs.shown().isEmpty());
    QVERIFY(h.window->isVisible());
    QCOMPARE(combo->currentText(), chosen);
    QVERIFY(!h.navigator.calls.contains(QStringLiteral("showProjectWindow")));

    QTest::keyClick(combo, Qt::Key_Escape);
    QVERIFY(h.navigator.calls.contains(QStringLiteral("showProjectWindow")));
}

// Leaving with a link not stored asks first; No keeps the window and the link.
void TestLinkEditorPending::leavingWithAPendingLinkAsksFirst() {
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    h.dialogs.queueAnswer(DialogService::Answer::No);
    h.clickControl(QStringLiteral("Image4_2"));
    QCOMPARE(h.dialogs.shown().last().text,
             QStringLiteral("Non hai confermato il collegamento\r\nSei sicuro di non volerlo confermare?"));
    QVERIFY(h.window->isVisible());
    QVERIFY(!h.navigator.calls.contains(QStringLiteral("showProjectWindow")));
    h.store();
    QCOMPARE(h.linkRows().size(), 2);

    // Another link (the stored one chosen again as it is would lose nothing).
    h.pickCommand(QStringLiteral("Interruttore"));
    h.clickOption(1);
    QVERIFY(h.control<QTimer>("Timer1")->isActive());
    const qsizetype asked = h.dialogs.shown().size();
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    h.clickControl(QStringLiteral("Image4_2"));
    QCOMPARE(h.dialogs.shown().size(), asked + 1);
    QVERIFY(!h.window || !h.window->isVisible());
    QVERIFY(h.navigator.calls.contains(QStringLiteral("showProjectWindow")));
}

void TestLinkEditorPending::pendingLinkIsKeptWhenTheUserSaysNo() {
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    h.dialogs.queueAnswer(DialogService::Answer::No);
    test::clickArrow(h.commands());
    QCOMPARE(h.dialogs.shown().last().text,
             QStringLiteral("Non hai confermato il collegamento\r\nSei sicuro di non volerlo confermare?"));
    QVERIFY(!h.commands()->view()->isVisible());
    QVERIFY(h.control<QTimer>("Timer1")->isActive());
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    test::clickArrow(h.commands());
    QTRY_VERIFY(h.commands()->view()->isVisible());
    QTest::keyClick(h.commands()->view(), Qt::Key_Escape);
    QTRY_VERIFY(!h.commands()->view()->isVisible());
    QVERIFY(!h.control<QTimer>("Timer1")->isActive());
    h.store();
    QVERIFY(h.linkRows().isEmpty());
}

// With the program's own message boxes: typing "Puls" into the command filter with a link pending,
// the first letter asks the question and the letters typed on as it comes up ("s" among them, the
// letter of "Si" in Italian, and the letters of every button) answer nothing. Escape keeps the link.
void TestLinkEditorPending::typingOnDoesNotAnswerThePendingLinkQuestion() {
    WidgetDialogService realBoxes;
    const QuestionLetterGuard letters;
    LinkEditorHarness h(QStringLiteral("link_editor.sql"), &realBoxes);
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    auto* blinking = h.control<QTimer>("Timer1");
    QVERIFY(blinking->isActive());
    auto* nameFilter = h.control<QLineEdit>("Text8");
    nameFilter->setFocus(Qt::TabFocusReason);

    bool stillAsking = false;
    test::typeOnAsAQuestionComesUp(stillAsking, QStringLiteral("uls"));
    QTest::keyClick(nameFilter, Qt::Key_P, Qt::ShiftModifier);
    QVERIFY(stillAsking);
    QVERIFY(blinking->isActive());
    QCOMPARE(h.commands()->currentText(), QStringLiteral("Puls sala"));
    QCOMPARE(nameFilter->text(), QString());
    h.store();
    QCOMPARE(h.linkRows().size(), 2);
}

QTEST_MAIN(TestLinkEditorPending)
#include "tst_link_editor_pending.moc"
