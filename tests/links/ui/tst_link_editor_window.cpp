#include "links/ui/link_editor_harness.h"
#include "links/ui/link_editor_window_kit.h"

#include "common/dialog_service.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

using namespace quendel;
using test::LinkEditorHarness;

namespace {

const QString secondPage = QStringLiteral("||||||||||||SECONDA PAGINA||||||||%1");

QString row(qint64 id, const QString& rest) {
    return QString::number(id) + u'|' + rest;
}

// "USA GRUPPO" linked to the switch in its first mode and stored: the link table's rows.
QStringList storeGroupLinkFromSwitch(LinkEditorHarness& h) {
    h.pickUser(QStringLiteral("USA GRUPPO"));
    h.pickCommand(QStringLiteral("Interruttore"));
    h.clickOption(1);
    h.store();
    return h.linkRows();
}

} // namespace

class TestLinkEditorWindow : public QObject {
    Q_OBJECT
private slots:
    void storesAPlainLinkWithItsRowsAndShowsIt();
    void everyOptionOfTheOfferedFamilyIsStored_data();
    void everyOptionOfTheOfferedFamilyIsStored();
    void overwriteIsAskedAndNoLeavesTheTable();
    void forbiddenPairsAreRefusedAndTheOlderChoiceDropped_data();
    void forbiddenPairsAreRefusedAndTheOlderChoiceDropped();
    void storedLinkIsReviewedAndDeleted();
    void enterOnAStoredLinkOpensItsReview();
    void databaseFailuresAreShownAndLeaveTheWindowUsable();
    void listsUnreadUnderAnotherProgramsLockAreReadAtTheNextAction();
    void rgbLinkIsSixRowsAskedAboutOnce();
    void groupBuilderBuildsAGroupThatIsStoredMemberByMember();
    void escapeClosesTheGroupBuilderWithoutConfirming();
    void aGroupBuilderLeftWithoutConfermaKeepsTheConfirmedGroup_data();
    void aGroupBuilderLeftWithoutConfermaKeepsTheConfirmedGroup();
    void blinkPanelHighlightsThePatternAndRunsItsPreview();
    void typedBlinkTimesAreStoredByCollegaAndShownSettled();
    void menuButtonsShowTheirLooks();
    void helpArrowsStayWithTheirWords();
};

void TestLinkEditorWindow::storesAPlainLinkWithItsRowsAndShowsIt() {
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    QCOMPARE(h.control<QLabel>("Label26_0")->text(), QStringLiteral("0A0111/1"));
    QCOMPARE(h.control<QLabel>("Label26_1")->text(), QStringLiteral("0A0111/1"));
    QVERIFY(h.option(2)->isVisible());
    test::saveScreenshot(*h.window, QStringLiteral("link_editor_modes"));
    h.clickOption(2);
    QVERIFY(h.control("Frame9")->isVisible());
    h.typeTime(QStringLiteral("Text3"), QStringLiteral("5"));
    h.typeTime(QStringLiteral("Text13"), QStringLiteral("7"));
    QVERIFY(h.control<QTimer>("Timer1")->isActive());
    test::saveScreenshot(*h.window, QStringLiteral("link_editor_pending"));
    h.store();

    QCOMPARE(h.linkRows(), (QStringList{
        row(1, "0A0111/1|1|Luce sala |0A0111/1|1|Puls sala|P|0|5|000000112|251|8||0|0|00000000|00|00|00|00000000|000007"),
        row(2, secondPage.arg("000007"))}));
    QVERIFY(!h.control<QTimer>("Timer1")->isActive());
    // Both points stay chosen, the lists show the new link, no mode is chosen.
    QCOMPARE(h.users()->currentText(), QStringLiteral("Luce sala "));
    QCOMPARE(h.commands()->currentText(), QStringLiteral("Puls sala"));
    QCOMPARE(h.lines("LISTA_COMANDATI"), QStringList{"Luce sala "});
    QCOMPARE(h.lines("LISTA_COMANDANTI").size(), 1);
    QVERIFY(h.visibleOptions().isEmpty());
}

void TestLinkEditorWindow::everyOptionOfTheOfferedFamilyIsStored_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("user");
    QTest::addColumn<qint64>("userKey");
    QTest::newRow("push-button, relay") << "Puls sala" << "Luce sala " << qint64(9);
    QTest::newRow("switch, relay") << "Interruttore" << "Luce cucina " << qint64(10);
    QTest::newRow("held button, relay") << "Tasto   Pulsante tenuto " << "Luce cucina " << qint64(10);
    QTest::newRow("push-button, flag") << "Puls sala" << "Flag nove " << qint64(100011);
    QTest::newRow("switch, indicator") << "Interruttore" << "Spia allarme" << qint64(200040);
}

// Each mode of the pair, clicked and stored, gives one link of two rows whose mode index is the
// option clicked; the overwrite question is answered Yes from the second on.
void TestLinkEditorWindow::everyOptionOfTheOfferedFamilyIsStored() {
    QFETCH(QString, command);
    QFETCH(QString, user);
    QFETCH(qint64, userKey);
    LinkEditorHarness h;
    h.pickUser(user, userKey);
    h.pickCommand(command);
    QList<int> offered;
    for (int i = 1; i <= 9; ++i) {
        if (h.option(i)->isVisible()) {
            offered.append(i);
        }
    }
    QVERIFY(!offered.isEmpty());
    for (int i : offered) {
        if (!h.option(i)->isVisible()) {
            h.pickCommand(command); // the modes come back with a new choice of the command
        }
        h.clickOption(i);
        h.store();
        const QStringList rows = h.linkRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first().section(u'|', 10, 10).right(1), QString::number(i));
        QCOMPARE(rows.last().section(u'|', 13, 13), QStringLiteral("SECONDA PAGINA"));
    }
}

void TestLinkEditorWindow::overwriteIsAskedAndNoLeavesTheTable() {
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    h.store();
    const QStringList first = h.linkRows();

    h.pickCommand(QStringLiteral("Puls sala"));
    QCOMPARE(h.option(1)->styleSheet(), QStringLiteral("color: #00ff00;"));
    h.clickOption(3);
    h.dialogs.queueAnswer(DialogService::Answer::No);
    h.store();
    QCOMPARE(h.dialogs.shown().last().title, QStringLiteral("Sovrascrivi"));
    QCOMPARE(h.linkRows(), first);

    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(3);
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    h.store();
    const QStringList rows = h.linkRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.first().section(u'|', 10, 10), QStringLiteral("000000103"));
}

void TestLinkEditorWindow::forbiddenPairsAreRefusedAndTheOlderChoiceDropped_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<qint64>("userKey");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("userFirst");
    QTest::addColumn<QString>("userLeft");
    QTest::addColumn<QString>("commandLeft");
    QTest::newRow("same name, user first") << "Luce cucina " << qint64(10) << "Luce cucina " << true << "" << "Luce cucina ";
    QTest::newRow("same name, command first") << "Luce cucina " << qint64(10) << "Luce cucina " << false << "Luce cucina " << "";
    QTest::newRow("regulator from its own module, user last") << "Regolatore" << qint64(700061) << "Sensore luce"
                                                              << false << "" << "";
    QTest::newRow("regulator from its own module, user first") << "Regolatore" << qint64(700061) << "Sensore luce"
                                                               << true << "" << "Sensore luce";
}

void TestLinkEditorWindow::forbiddenPairsAreRefusedAndTheOlderChoiceDropped() {
    QFETCH(QString, user);
    QFETCH(qint64, userKey);
    QFETCH(QString, command);
    QFETCH(bool, userFirst);
    QFETCH(QString, userLeft);
    QFETCH(QString, commandLeft);
    LinkEditorHarness h;
    if (userFirst) {
        h.pickUser(user, userKey);
        h.pickCommand(command);
    } else {
        h.pickCommand(command);
        h.pickUser(user, userKey);
    }
    QCOMPARE(h.dialogs.shown().size(), 1);
    QCOMPARE(h.dialogs.shown().first().title, QStringLiteral("OPERAZIONE NON CONSENTITA"));
    QCOMPARE(h.users()->currentText(), userLeft);
    QCOMPARE(h.commands()->currentText(), commandLeft);
    QVERIFY(h.visibleOptions().isEmpty());
}

void TestLinkEditorWindow::storedLinkIsReviewedAndDeleted() {
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    h.store();
    auto* commanders = h.control<QListWidget>("LISTA_COMANDANTI");
    QCOMPARE(commanders->count(), 1);
    // The first click chooses the line's command point; the double-click still reaches the line.
    test::doubleClickLine(commanders, 0);
    QVERIFY(h.control("Frame6")->isVisible());
    QCOMPARE(h.control<QLineEdit>("Text10")->text(), QStringLiteral("1"));
    QVERIFY(h.control<QLabel>("Label21")->text().contains(QStringLiteral("Puls sala")));
    QCOMPARE(h.commands()->currentIndex(), -1);
    test::saveScreenshot(*h.window, QStringLiteral("link_editor_review"));
    auto* help = h.control<QLabel>("Label15");
    test::hover(h.control("Label24_0"));
    QCOMPARE(help->text(), h.texts.text(310));
    // Over the description the panel's own text shows; the same button hovered again shows its text.
    test::hover(h.control("Label21"));
    QCOMPARE(help->text(), link_window::keepArrowsWhole(h.texts.text(309)));
    test::hover(h.control("Label24_0"));
    QCOMPARE(help->text(), h.texts.text(310));
    // Over the background the instructions come back and the menu buttons hover anew.
    test::hover(h.control("Image4_2"));
    QCOMPARE(help->text(), h.texts.text(296));
    QMouseEvent overBackground(QEvent::MouseMove, QPointF(515, 150), h.window->mapToGlobal(QPointF(515, 150)),
                               Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(h.window, &overBackground);
    QCOMPARE(help->text(), h.texts.text(310));
    test::hover(h.control("Image4_2"));
    QCOMPARE(help->text(), h.texts.text(296));

    h.dialogs.queueAnswer(DialogService::Answer::No);
    h.clickControl(QStringLiteral("Label24_0"));
    QCOMPARE(h.linkRows().size(), 2);

    // From the command side: the stored link of the chosen command point, double-clicked.
    h.pickCommand(QStringLiteral("Puls sala"));
    auto* commanded = h.control<QListWidget>("LISTA_COMANDATI");
    QCOMPARE(h.lines("LISTA_COMANDATI"), QStringList{"Luce sala "});
    test::doubleClickLine(commanded, 0);
    QVERIFY(h.control("Frame6")->isVisible());
    QCOMPARE(h.control<QLineEdit>("Text10")->text(), QStringLiteral("1"));
    QCOMPARE(h.users()->currentIndex(), -1);
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    h.clickControl(QStringLiteral("Label24_0"));
    QCOMPARE(h.dialogs.shown().last().text, QStringLiteral("Vuoi eliminare questo collegamento ?"));
    QVERIFY(h.linkRows().isEmpty());
    QVERIFY(!h.control("Frame6")->isVisible());
    QCOMPARE(h.lines("LISTA_COMANDANTI"), QStringList{});
}

// Enter on the focused line of either stored-link list opens the review as the double-click does.
void TestLinkEditorWindow::enterOnAStoredLinkOpensItsReview() {
    LinkEditorHarness h;
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window));
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    h.store();
    h.users()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* commanders = h.control<QListWidget>("LISTA_COMANDANTI");
    QCOMPARE(QApplication::focusWidget(), commanders);
    QTest::keyClick(commanders, Qt::Key_Home);
    QVERIFY(!h.control("Frame6")->isVisible());
    QTest::keyClick(commanders, Qt::Key_Return);
    QVERIFY(h.control("Frame6")->isVisible());
    QCOMPARE(h.control<QLineEdit>("Text10")->text(), QStringLiteral("1"));
    h.clickControl(QStringLiteral("Label24_1"));
    QVERIFY(!h.control("Frame6")->isVisible());

    h.pickCommand(QStringLiteral("Puls sala"));
    h.commands()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    auto* commanded = h.control<QListWidget>("LISTA_COMANDATI");
    QCOMPARE(QApplication::focusWidget(), commanded);
    QTest::keyClick(commanded, Qt::Key_Home);
    QTest::keyClick(commanded, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(h.control("Frame6")->isVisible());
    QCOMPARE(h.control<QLineEdit>("Text10")->text(), QStringLiteral("1"));
    QCOMPARE(h.users()->currentIndex(), -1);
}

// The project refusing a write: the reason is shown, nothing is written, and the window goes on as
// before (the link still pending, the review panel still usable), so the same action succeeds once
// the project takes it.
void TestLinkEditorWindow::databaseFailuresAreShownAndLeaveTheWindowUsable() {
    LinkEditorHarness h;
    h.database.execute(QStringLiteral(
        "CREATE TRIGGER refuse_insert BEFORE INSERT ON associazioni BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    h.store();
    QVERIFY(h.dialogs.shown().last().text.contains(QStringLiteral("refused")));
    QVERIFY(h.linkRows().isEmpty());
    QVERIFY(h.window->isVisible());
    QVERIFY(h.control<QTimer>("Timer1")->isActive());

    h.database.execute(QStringLiteral("DROP TRIGGER refuse_insert"));
    h.store();
    QCOMPARE(h.linkRows().size(), 2);
    QVERIFY(!h.control<QTimer>("Timer1")->isActive());

    h.database.execute(QStringLiteral(
        "CREATE TRIGGER refuse_delete BEFORE DELETE ON associazioni BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    test::doubleClickLine(h.control<QListWidget>("LISTA_COMANDANTI"), 0);
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    h.clickControl(QStringLiteral("Label24_0"));
    QVERIFY(h.dialogs.shown().last().text.contains(QStringLiteral("kept")));
    QCOMPARE(h.linkRows().size(), 2);
    QVERIFY(h.window->isVisible());
    h.database.execute(QStringLiteral("DROP TRIGGER refuse_delete"));
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    h.clickControl(QStringLiteral("Label24_0"));
    QVERIFY(h.linkRows().isEmpty());
}

// The editor opens while another program writes the project: the lists cannot be read, which is said
// once; the first thing the user does after the other program has finished reads them.
void TestLinkEditorWindow::listsUnreadUnderAnotherProgramsLockAreReadAtTheNextAction() {
    LinkEditorHarness h;
    const int users = h.users()->count();
    const int commands = h.commands()->count();
    QVERIFY(users > 0 && commands > 0);
    delete h.window.data();
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(h.database.path());
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        h.window = new Form9(LinkEditorWindowServices{
            LinkEditorServices{h.state, h.database, h.dialogs, h.texts, h.navigator}, h.link, h.clock});
        h.window->show();
        h.window->CARICA_COMBO();
        QCOMPARE(h.dialogs.shown().size(), 1);
        QCOMPARE(h.users()->count(), 0);
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        lock = QSqlQuery();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));

    QTest::mouseClick(h.users(), Qt::LeftButton);
    QCOMPARE(h.users()->count(), users);
    QCOMPARE(h.commands()->count(), commands);
    QCOMPARE(h.dialogs.shown().size(), 1);
    QTRY_VERIFY(h.users()->view()->isVisible());
    QTest::keyClick(h.users()->view(), Qt::Key_Escape);
    QTRY_VERIFY(!h.users()->view()->isVisible());
}

void TestLinkEditorWindow::rgbLinkIsSixRowsAskedAboutOnce() {
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("RGB --->  Rosso  Verde  Blu"));
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    h.store();
    QStringList rows = h.linkRows();
    QCOMPARE(rows.size(), 6);
    const QStringList receivers{rows.at(0).section(u'|', 1, 1), rows.at(2).section(u'|', 1, 1),
                                rows.at(4).section(u'|', 1, 1)};
    QCOMPARE(receivers, (QStringList{"0B0125/1", "0B0125/2", "0B0125/3"}));
    for (int r : {1, 3, 5}) {
        QCOMPARE(rows.at(r).section(u'|', 6, 7), QStringLiteral("SECONDA RIGA|+"));
        QCOMPARE(rows.at(r).section(u'|', 5, 5), QStringLiteral("129"));
    }

    // Storing it again asks once; No keeps the six rows as they were.
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(2);
    h.dialogs.clear();
    h.dialogs.queueAnswer(DialogService::Answer::No);
    h.store();
    QCOMPARE(h.dialogs.shown().size(), 1);
    QCOMPARE(h.linkRows(), rows);

    // Yes replaces all six, still in their places.
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(2);
    h.dialogs.clear();
    h.store();
    QCOMPARE(h.dialogs.shown().size(), 1);
    rows = h.linkRows();
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows.at(4).section(u'|', 1, 1), QStringLiteral("0B0125/3"));
    QCOMPARE(rows.at(5).section(u'|', 6, 6), QStringLiteral("SECONDA RIGA"));
}

void TestLinkEditorWindow::groupBuilderBuildsAGroupThatIsStoredMemberByMember() {
    LinkEditorHarness h;
    QCOMPARE(h.users()->itemText(h.users()->count() - 1), QStringLiteral("CREA GRUPPO"));
    h.pickUser(QStringLiteral("CREA GRUPPO"));
    QWidget* builder = test::visibleWindow("Form17");
    QVERIFY(builder);
    auto* relays = builder->findChild<QRadioButton*>(QStringLiteral("Option1_1"));
    test::click(relays);
    auto* first = builder->findChild<QCheckBox*>(QStringLiteral("Check1_1"));
    auto* second = builder->findChild<QCheckBox*>(QStringLiteral("Check1_2"));
    QVERIFY(first && second);
    QCOMPARE(first->text(), QStringLiteral("Luce cucina "));
    test::click(second);
    test::click(first);
    // The ticks are the builder's until CONFERMA.
    QCOMPARE(h.control<QLineEdit>("Text9")->text(), QString());
    test::saveScreenshot(*builder, QStringLiteral("group_builder"));
    // The point list cannot be read: the reason is shown and the builder stays with its ticks; the
    // link editor has no group yet.
    h.database.execute(QStringLiteral("ALTER TABLE nick RENAME TO nick_away"));
    QTest::mouseClick(builder->findChild<QWidget*>(QStringLiteral("Label29")), Qt::LeftButton);
    QVERIFY(h.dialogs.shown().last().text.contains(QStringLiteral("nick")));
    QVERIFY(builder->isVisible());
    QVERIFY(first->isChecked() && second->isChecked());
    QCOMPARE(h.control<QLineEdit>("Text9")->text(), QString());
    QVERIFY(h.users()->findText(QStringLiteral("USA GRUPPO")) < 0);
    h.database.execute(QStringLiteral("ALTER TABLE nick_away RENAME TO nick"));
    QTest::mouseClick(builder->findChild<QWidget*>(QStringLiteral("Label29")), Qt::LeftButton);
    QVERIFY(!builder->isVisible());
    QCOMPARE(h.control<QLineEdit>("Text9")->text(), QStringLiteral("(10)(9)"));
    QCOMPARE(h.users()->itemText(0), QStringLiteral("USA GRUPPO"));

    const QStringList rows = storeGroupLinkFromSwitch(h);
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(0).section(u'|', 1, 1), QStringLiteral("0A0111/2"));
    QCOMPARE(rows.at(2).section(u'|', 1, 1), QStringLiteral("0A0111/1"));
    QCOMPARE(rows.at(2).section(u'|', 4, 6), QStringLiteral("0A0111/2|2|Interruttore"));
}

// Escape closes the group builder as its close box does, wherever the keyboard is in it: the group is
// not confirmed, and the user list offers none.
void TestLinkEditorWindow::escapeClosesTheGroupBuilderWithoutConfirming() {
    LinkEditorHarness h;
    QWidget* builder = h.openGroupBuilderOnRelaysByKeyboard();
    QVERIFY(builder);
    auto* first = builder->findChild<QCheckBox*>(QStringLiteral("Check1_1"));
    QVERIFY(test::tabTo(first));
    QTest::keyClick(first, Qt::Key_Space);
    QVERIFY(first->isChecked());
    QTest::keyClick(first, Qt::Key_Escape);
    QVERIFY(!builder->isVisible());
    QVERIFY(h.users()->findText(QStringLiteral("USA GRUPPO")) < 0);
}

void TestLinkEditorWindow::aGroupBuilderLeftWithoutConfermaKeepsTheConfirmedGroup_data() {
    QTest::addColumn<bool>("clearAll"); // CANCELLA TUTTI, or one box unticked
    QTest::addColumn<bool>("escape");   // Escape, or the close box
    QTest::newRow("a box unticked, the close box") << false << false;
    QTest::newRow("a box unticked, Escape") << false << true;
    QTest::newRow("CANCELLA TUTTI, the close box") << true << false;
}

// A group of two relays confirmed, shown again, changed and left without CONFERMA: the link editor
// keeps the confirmed group. "USA GRUPPO" links both relays, and "VISUALIZZA GRUPPO" shows both
// ticked.
void TestLinkEditorWindow::aGroupBuilderLeftWithoutConfermaKeepsTheConfirmedGroup() {
    QFETCH(bool, clearAll);
    QFETCH(bool, escape);
    LinkEditorHarness h;
    const auto box = [](QWidget* builder, int i) {
        return builder->findChild<QCheckBox*>(controlArrayName("Check1", i));
    };
    h.pickUser(QStringLiteral("CREA GRUPPO"));
    QWidget* builder = test::visibleWindow("Form17");
    QVERIFY(builder);
    test::click(builder->findChild<QWidget*>(QStringLiteral("Option1_1")));
    test::click(box(builder, 1));
    test::click(box(builder, 2));
    test::click(builder->findChild<QWidget*>(QStringLiteral("Label29")));
    QVERIFY(!builder->isVisible());

    h.pickUser(QStringLiteral("VISUALIZZA GRUPPO"));
    QCOMPARE(test::visibleWindow("Form17"), builder);
    QVERIFY(box(builder, 1)->isChecked() && box(builder, 2)->isChecked());
    if (clearAll) {
        test::click(builder->findChild<QWidget*>(QStringLiteral("Label1")));
    } else {
        test::click(box(builder, 1));
    }
    QVERIFY(!box(builder, 1)->isChecked());
    QPointer<QWidget> left = builder;
    if (escape) {
        QTest::keyClick(box(builder, 2), Qt::Key_Escape);
    } else {
        builder->close(); // what the window manager's close button asks of the window
    }
    QVERIFY(left.isNull() || !left->isVisible());
    QCOMPARE(h.control<QLineEdit>("Text9")->text(), QStringLiteral("(10)(9)"));
    QCOMPARE(h.users()->itemText(0), QStringLiteral("USA GRUPPO"));

    const QStringList rows = storeGroupLinkFromSwitch(h);
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(0).section(u'|', 1, 1), QStringLiteral("0A0111/2"));
    QCOMPARE(rows.at(2).section(u'|', 1, 1), QStringLiteral("0A0111/1"));

    h.pickUser(QStringLiteral("VISUALIZZA GRUPPO"));
    builder = test::visibleWindow("Form17");
    QVERIFY(builder);
    QVERIFY(builder->findChild<QWidget*>(QStringLiteral("Frame2"))->isVisible());
    QVERIFY(box(builder, 1)->isChecked() && box(builder, 2)->isChecked());
    QCOMPARE(builder->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText(),
             QStringLiteral("\nLuce cucina \nLuce sala "));
}

namespace {

void fire(QTimer* timer) {
    QVERIFY(timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout");
}

QImage picture(const QLabel* label) {
    return label->pixmap().toImage();
}

bool highlighted(const QWidget* shape) {
    return shape->styleSheet().contains(QStringLiteral("4px solid"));
}

} // namespace

// The indicator-light panel: the chosen pattern's frame and lamp, and its preview ticking.
void TestLinkEditorWindow::blinkPanelHighlightsThePatternAndRunsItsPreview() {
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("Spia allarme"), 200040);
    h.pickCommand(QStringLiteral("Interruttore"));
    h.clickOption(h.option(1)->isVisible() ? 1 : 2);
    QVERIFY(h.control("Frame12")->isVisible());
    auto* timer7 = h.control<QTimer>("Timer7");
    auto* timer8 = h.control<QTimer>("Timer8");
    auto* timer9 = h.control<QTimer>("Timer9");
    auto* composite = h.control<QLabel>("Image8");
    auto* simple = h.control<QLabel>("Image2");

    // A new link: composite, alternating cells; the lamp walks them, lit on even cells.
    QVERIFY(highlighted(h.control("Shape5")) && !highlighted(h.control("Shape7")));
    QVERIFY(composite->isVisible() && !simple->isVisible());
    QVERIFY(timer9->isActive() && !timer7->isActive());
    QCOMPARE(timer9->interval(), 150);
    fire(timer9);
    const QImage lit = picture(composite);
    fire(timer9);
    const QImage dark = picture(composite);
    QVERIFY(lit != dark);
    fire(timer9);
    QCOMPARE(picture(composite), lit);
    test::saveScreenshot(*h.window, QStringLiteral("link_editor_blink_composite"));

    // A cell clicked twice shows its first picture again.
    auto* cell = h.control<QLabel>("Image6_3");
    const QImage before = picture(cell);
    h.clickControl("Image6_3");
    QVERIFY(picture(cell) != before);
    h.clickControl("Image6_3");
    QCOMPARE(picture(cell), before);

    // Simple: the first on phase lasts 100 ms, then T off and T on x 10 ms in turn.
    h.clickControl("Option2_1");
    QVERIFY(highlighted(h.control("Shape7")) && !highlighted(h.control("Shape5")));
    QVERIFY(simple->isVisible() && !composite->isVisible());
    QVERIFY(!timer9->isActive());
    QCOMPARE(timer7->interval(), 100);
    auto* off = h.control<QLineEdit>("Text23");
    test::retype(off, "255");
    const QImage simpleLit = picture(simple);
    fire(timer7);
    QVERIFY(!timer7->isActive());
    QCOMPARE(timer8->interval(), 2550);
    QVERIFY(picture(simple) != simpleLit);
    fire(timer8);
    QVERIFY(!timer8->isActive());
    QCOMPARE(timer7->interval(), 440); // T on "44"
    QCOMPARE(picture(simple), simpleLit);
    test::saveScreenshot(*h.window, QStringLiteral("link_editor_blink_simple"));

    // Steady: no preview runs; leaving the panel stops them all. Its caption is short: the click
    // goes to its marker, as the middle of the control lies past the caption.
    auto* steady = h.control("Option2_2");
    QTest::mouseClick(steady, Qt::LeftButton, {}, QPoint(8, steady->height() / 2));
    QVERIFY(highlighted(h.control("Shape13")) && h.control("Image5")->isVisible());
    QVERIFY(!timer7->isActive() && !timer8->isActive() && !timer9->isActive());
    h.clickControl("Option2_0");
    QVERIFY(timer9->isActive());
    h.pickCommand(QStringLiteral("Interruttore"));
    QVERIFY(!h.control("Frame12")->isVisible());
    QVERIFY(!timer9->isActive());
}

// T on and T off typed and COLLEGA clicked at once: the values typed are stored; a digit that would
// take a time above 255 is refused with the range.
// A time being typed is taken as it stands: erasing "12" and typing 5 gives 5, not a number the
// emptied box snapped to. Leaving the box settles an emptied time at 1, and what is stored is what
// the boxes then show.
void TestLinkEditorWindow::typedBlinkTimesAreStoredByCollegaAndShownSettled() {
    LinkEditorHarness h;
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window));
    h.openAlarmLightBlink();
    auto* on = h.control<QLineEdit>("Text22");
    auto* off = h.control<QLineEdit>("Text23");
    test::retype(on, "12");
    QTest::keyClick(on, Qt::Key_Backspace);
    QTest::keyClick(on, Qt::Key_Backspace);
    QCOMPARE(on->text(), QString()); // empty while typing
    QTest::keyClicks(on, "5");
    QCOMPARE(on->text(), QStringLiteral("5"));
    // Leaving an emptied box shows it settled.
    test::click(off);
    QTest::keyClick(off, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(off, Qt::Key_Delete);
    test::click(on);
    QCOMPARE(off->text(), QStringLiteral("1"));
    // Out of range, and still being typed in when COLLEGA is clicked.
    QVERIFY(h.dialogs.shown().isEmpty());
    test::retype(off, "300");
    QCOMPARE(off->text(), QStringLiteral("30"));
    QCOMPARE(test::refusalTip(off->window()), QString("VALORE NON AMMESSO: SCRIVERE UN NUMERO DA 1 A 255"));
    QVERIFY(h.dialogs.shown().isEmpty());
    h.store();
    const QStringList rows = h.linkRows();
    QVERIFY(!rows.isEmpty());
    const QStringList columns = rows.first().split(u'|');
    QCOMPARE(columns.at(8), QStringLiteral("0"));   // tempo_on1
    QCOMPARE(columns.at(9), QStringLiteral("5"));   // tempo_on2: T on
    QCOMPARE(columns.at(15), QStringLiteral("30")); // tempo_off2: T off
    QCOMPARE(off->text(), QStringLiteral("30"));
}

namespace {

// The look a menu button shows, told from its picture: filled amber when lit, an amber outline when
// ready, a grey one when off.
QString lookOf(QWidget* button) {
    const QImage picture = button->grab().toImage();
    const QColor inside = picture.pixelColor(picture.width() / 2, 3);
    const QColor outline = picture.pixelColor(picture.width() / 2, 0);
    if (inside.red() > 200 && inside.blue() < 100) {
        return QStringLiteral("lit");
    }
    return outline.red() - outline.blue() > 100 ? QStringLiteral("ready") : QStringLiteral("off");
}

} // namespace

// COLLEGA is off and Esci ready; the one under the pointer is lit until the pointer is over the
// background again; a pending link makes COLLEGA blink between lit and off until it is stored.
void TestLinkEditorWindow::menuButtonsShowTheirLooks() {
    LinkEditorHarness h;
    QWidget* store = h.control("Image4_1");
    QWidget* exit = h.control("Image4_2");
    const auto looks = [&] { return QStringList{lookOf(store), lookOf(exit)}; };
    QCOMPARE(looks(), (QStringList{"off", "ready"}));
    test::hover(exit);
    QCOMPARE(looks(), (QStringList{"off", "lit"}));
    test::hover(store);
    QCOMPARE(looks(), (QStringList{"lit", "ready"}));
    QMouseEvent overBackground(QEvent::MouseMove, QPointF(515, 150), h.window->mapToGlobal(QPointF(515, 150)),
                               Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(h.window, &overBackground);
    QCOMPARE(looks(), (QStringList{"off", "ready"}));

    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    QTRY_COMPARE(lookOf(store), QStringLiteral("lit"));
    QTRY_COMPARE(lookOf(store), QStringLiteral("off"));
    QTRY_COMPARE(lookOf(store), QStringLiteral("lit"));
    h.store();
    QCOMPARE(h.linkRows().size(), 2);
    QCOMPARE(looks(), (QStringList{"off", "ready"}));
    QTest::qWait(900);
    QCOMPARE(lookOf(store), QStringLiteral("off"));

}

// The help texts' arrows point at the panel on the right from the end of their words: with help on,
// each stays whole on the line of the words before it.
void TestLinkEditorWindow::helpArrowsStayWithTheirWords() {
    LinkEditorHarness h;
    h.clickControl(QStringLiteral("Image13"));
    auto* help = h.control<QLabel>("Label15");
    QVERIFY(help->isVisible());
    // The line of the shown text that holds the arrow, as the label lays its paragraphs out.
    const auto arrowLine = [help] {
        QString found;
        for (const QString& paragraph : help->text().split(u'\n')) {
            QTextLayout layout(paragraph, help->font());
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(help->contentsRect().width());
                const QString text = paragraph.mid(line.textStart(), line.textLength());
                if (text.contains(u'>')) {
                    found = text;
                }
            }
            layout.endLayout();
        }
        return found.remove(QChar(0x2060)).replace(QChar(0x00a0), u' ').trimmed();
    };
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    QVERIFY(arrowLine().endsWith(QStringLiteral("destra     ---------------->>")));
    test::saveScreenshot(*h.window, QStringLiteral("link_editor_help_arrow"));
    h.clickOption(1);
    h.store();
    test::doubleClickLine(h.control<QListWidget>("LISTA_COMANDANTI"), 0);
    test::hover(h.control("Label21"));
    QCOMPARE(arrowLine(), QStringLiteral("----------->>"));
}

QTEST_MAIN(TestLinkEditorWindow)
#include "tst_link_editor_window.moc"
