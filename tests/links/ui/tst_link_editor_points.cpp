#include "links/ui/link_editor_harness.h"
#include "links/ui/link_editor_window_kit.h"
#include "links/point_list_keys.h"

#include "common/own_texts.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/indicator_style.h"
#include "common/ui/list_highlight.h"
#include "common/ui/picture_button.h"
#include "support/list_audit.h"
#include "support/window_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace quendel;
using test::LinkEditorHarness;

// The link editor's two points: how each is chosen, filtered and chosen again, and what shows of it.
class TestLinkEditorPoints : public QObject {
    Q_OBJECT
private slots:
    void aCodeFilterTellsAKeyItDoesNotTake();
    void userHeadingFollowsTheKindOfPointChosen();
    void aCodeFilterThatDropsTheChosenPointClearsWhatDescribedIt_data();
    void aCodeFilterThatDropsTheChosenPointClearsWhatDescribedIt();
    void messagesLinkNeedsAMessage();
    void pointsAreChosenAgainByTheirKey();
    void pointListsMoveFromTheEntryTheyShow();
    void aNameTypedWithItsBlanksChoosesItsPoint_data();
    void aNameTypedWithItsBlanksChoosesItsPoint();
    void pointIdentityOpensTheModuleEditor_data();
    void pointIdentityOpensTheModuleEditor();
    void aConfirmedGroupLeavesOnlyAChosenPointDescribed_data();
    void aConfirmedGroupLeavesOnlyAChosenPointDescribed();
    void aLinkDeletedFromItsReviewLeavesNothingOfTheDroppedPoint_data();
    void aLinkDeletedFromItsReviewLeavesNothingOfTheDroppedPoint();
};

namespace {

// What a side of the link editor shows of its chosen point: the entry its list shows, the point's
// identity, the caption over its stored links, and those links.
QStringList sideShows(const LinkEditorHarness& h, int side) {
    QComboBox* list = side == 0 ? h.commands() : h.users();
    return {list->currentText(), h.control<QLabel>(controlArrayName("Label26", side))->text(),
            h.control<QLabel>(side == 0 ? "Label6" : "Label5")->text(),
            h.lines(side == 0 ? "LISTA_COMANDATI" : "LISTA_COMANDANTI").join(u'|')};
}

const QStringList nothingShown{QString(), QString(), QString(), QString()};

} // namespace

// The user side's heading asks for what its place offers: the messages of a display module while
// they are listed, a user point once a point of another kind is chosen.
void TestLinkEditorPoints::userHeadingFollowsTheKindOfPointChosen() {
    LinkEditorHarness h;
    auto* heading = h.control<QLabel>(QStringLiteral("Label18"));
    const QString pointHeading = QStringLiteral("SELEZIONA UN PUNTO UTILIZZATORE");
    const QString messagesHeading = QStringLiteral("SELEZIONA I MESSAGGI DA COMANDARE");
    QCOMPARE(heading->text(), pointHeading);
    h.pickUser(QStringLiteral("MESSAGGIO del modulo Display"));
    QCOMPARE(heading->text(), messagesHeading);
    h.pickUser(QStringLiteral("Luce sala "), 9);
    QCOMPARE(heading->text(), pointHeading);
    h.pickUser(QStringLiteral("MESSAGGIO del modulo Display"));
    QCOMPARE(heading->text(), messagesHeading);
    h.pickUser(QStringLiteral("RGB --->  Rosso  Verde  Blu"));
    QCOMPARE(heading->text(), pointHeading);
}

void TestLinkEditorPoints::aCodeFilterThatDropsTheChosenPointClearsWhatDescribedIt_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<qint64>("key");
    QTest::addColumn<qint64>("commandKey"); // -1: the button "Puls sala"
    QTest::addColumn<int>("side");          // 0 the command side's code filter, 1 the user side's
    QTest::newRow("a user point, the user code") << "Luce sala " << qint64(9) << qint64(-1) << 1;
    QTest::newRow("a display's messages, the user code")
        << "MESSAGGIO del modulo Display" << qint64(-1) << qint64(-1) << 1;
    QTest::newRow("a command point, the command code") << "Luce sala " << qint64(9) << qint64(-1) << 0;
    // A dimmer commanded by a state change, which shows the emergency choice beside the user point.
    QTest::newRow("a state-change command, the command code")
        << "" << qint64(user_key::pointKey(30, user_key::Band::Dimmer))
        << qint64(command_key::pointKey(10, command_key::Band::On)) << 0;
}

void TestLinkEditorPoints::aCodeFilterThatDropsTheChosenPointClearsWhatDescribedIt() {
    QFETCH(QString, user);
    QFETCH(qint64, key);
    QFETCH(qint64, commandKey);
    QFETCH(int, side);
    // The stored link of the long-names rows drives a relay with events on, which the command list
    // then offers as a state change.
    LinkEditorHarness h(QStringLiteral("link_editor.sql"), nullptr, {QStringLiteral("link_editor_long_names.sql")});
    h.pickUser(user.isEmpty() ? QString() : user, key); // an empty name: by the key alone
    h.pickCommand(commandKey < 0 ? QStringLiteral("Puls sala") : QString(), commandKey);
    auto* emergency = h.control("Check2");
    QCOMPARE(emergency->isVisible(), commandKey >= 0);
    const std::array<QString, 2> identities{h.control<QLabel>("Label26_0")->text(), h.control<QLabel>("Label26_1")->text()};
    QVERIFY(!identities[0].isEmpty() && !identities[1].isEmpty());
    QVERIFY(!h.visibleOptions().isEmpty());

    auto* filter = h.control<QLineEdit>(side == 0 ? "Text18" : "Text17");
    test::click(filter);
    QTest::keyClicks(filter, QStringLiteral("ffffff"));
    QCOMPARE((side == 0 ? h.commands() : h.users())->currentIndex(), -1);
    QCOMPARE(h.control<QLabel>(controlArrayName("Label26", side))->text(), QString());
    QCOMPARE(h.control<QLabel>(controlArrayName("Label26", 1 - side))->text(), identities[1 - side]);
    QCOMPARE(h.control<QLabel>(side == 0 ? "Label6" : "Label5")->text(), QString());
    QCOMPARE(h.lines(side == 0 ? "LISTA_COMANDATI" : "LISTA_COMANDANTI"), QStringList());
    QVERIFY(!h.control("List1")->isVisible());
    QCOMPARE(h.control<QLabel>("Label18")->text(), QStringLiteral("SELEZIONA UN PUNTO UTILIZZATORE"));
    QCOMPARE(h.visibleOptions(), QStringList());
    QVERIFY(!emergency->isVisible());
    QCOMPARE(h.window->focusWidget(), filter);
}

void TestLinkEditorPoints::messagesLinkNeedsAMessage() {
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.pickUser(QStringLiteral("MESSAGGIO del modulo Display"));
    auto* messages = h.control<QListWidget>("List1");
    QVERIFY(messages->isVisible());
    QCOMPARE(messages->count(), 2);
    h.clickOption(h.option(1)->isVisible() ? 1 : 2);
    h.store();
    QCOMPARE(h.dialogs.shown().last().text, QStringLiteral("Non hai selezionato nessun messaggio  "));
    QVERIFY(h.linkRows().isEmpty());
    QVERIFY(h.control<QTimer>("Timer1")->isActive());

    const QList<QListWidgetItem*> welcome = messages->findItems(QStringLiteral("Benvenuto"), Qt::MatchExactly);
    QCOMPARE(welcome.size(), 1);
    test::clickLine(messages, messages->row(welcome.first()));
    h.store();
    const QStringList rows = h.linkRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.first().section(u'|', 1, 2), QStringLiteral("0A0B1E/0|00"));
    QCOMPARE(rows.first().section(u'|', 20, 20), QStringLiteral("00000001"));
    // The user side starts afresh: nothing chosen, and nothing that reads as a choice.
    QVERIFY(!messages->isVisible());
    QCOMPARE(h.users()->currentIndex(), -1);
    QCOMPARE(h.control<QLabel>("Label5")->text(), QString());
    QCOMPARE(h.control<QLabel>("Label26_1")->text(), QString());
    QCOMPARE(h.lines("LISTA_COMANDANTI"), QStringList{});
}

void TestLinkEditorPoints::pointsAreChosenAgainByTheirKey() {
    LinkEditorHarness h;
    // Two outputs named alike: the one of module 0C0C11 stays chosen after the store.
    h.pickUser(QStringLiteral("Luce sala "), 16);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    h.store();
    QCOMPARE(h.linkRows().first().section(u'|', 1, 1), QStringLiteral("0C0C11/1"));
    QCOMPARE(h.users()->currentData().toLongLong(), qint64(16));
    QCOMPARE(h.control<QLabel>("Label26_1")->text(), QStringLiteral("0C0C11/1"));
}

// A point list opens on the entry it shows highlighted, the first while no point is chosen and the
// chosen one after: Down and Up move from it, whether it was opened by a click on its arrow or from
// the keyboard, and Enter takes the point the list shows.
void TestLinkEditorPoints::pointListsMoveFromTheEntryTheyShow() {
    ScaledIndicatorStyle::installForProgram();
    const ListHighlight highlight;
    LinkEditorHarness h;
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window));
    // Presses `keys` in the open list of `list`, each entry reached shown highlighted; Enter takes the
    // last and closes the list.
    const auto walk = [](QComboBox* list, int opensOn, const QList<std::pair<Qt::Key, int>>& keys) {
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        test::listOpenedOrClosed(list);
        QCOMPARE(view->currentIndex().row(), opensOn);
        QCOMPARE(test::currentEntryFaults(*view), QStringList());
        for (const auto& [key, row] : keys) {
            QTest::keyClick(view, key);
            QCOMPARE(view->currentIndex().row(), row);
            QCOMPARE(test::currentEntryFaults(*view), QStringList());
        }
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
        test::listOpenedOrClosed(list);
    };

    QComboBox* users = h.users();
    test::clickArrow(users);
    walk(users, 0, {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}});
    QCOMPARE(users->currentText(), QStringLiteral("Luce cucina "));
    QCOMPARE(h.control<QLabel>("Label26_1")->text(), QStringLiteral("0A0111/2"));

    QVERIFY(test::tabTo(users));
    QTest::keyClick(users, Qt::Key_F4);
    walk(users, 1, {{Qt::Key_Up, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}});
    QCOMPARE(users->currentIndex(), 2);
    QCOMPARE(h.control<QLabel>("Label26_1")->text(), QStringLiteral("0A0111/1"));

    // The command list opens on its first heading; the first point is a Down away.
    QComboBox* commands = h.commands();
    QVERIFY(test::tabTo(commands));
    QTest::keyClick(commands, Qt::Key_Down, Qt::AltModifier);
    walk(commands, 0, {{Qt::Key_Down, 1}});
    QCOMPARE(commands->currentText(), QStringLiteral("Interruttore"));
    QCOMPARE(h.control<QLabel>("Label26_0")->text(), QStringLiteral("0A0111/2"));
}

void TestLinkEditorPoints::aNameTypedWithItsBlanksChoosesItsPoint_data() {
    QTest::addColumn<int>("side"); // 0 the command list, 1 the user list
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("told");
    const auto miss = [](const char* search) {
        return ownText(OwnText::NoEntryBeginsWith, Language::Italian).arg(QLatin1String(search));
    };
    // "puls" alone finds "Puls cucina", the first point beginning so.
    QTest::newRow("a command after its first word") << 0 << "puls s" << "Puls sala" << "0A0111/1" << "";
    QTest::newRow("a held entry, blanks and all")
        << 0 << "tasto   p" << "Tasto   Pulsante tenuto " << "0A0111/11" << "";
    QTest::newRow("a command no point is named")
        << 0 << "puls x" << "Puls cucina" << "0C0C11/1" << miss("puls x");
    QTest::newRow("a user point after its first word") << 1 << "luce s" << "Luce sala " << "0A0111/1" << "";
    QTest::newRow("a user point no point is named")
        << 1 << "luce  " << "Luce cucina " << "0A0111/2" << miss("luce  ");
}

// A name typed on a closed point list finds the entry that begins with all of it, blanks and all: the
// blank goes on with the search and does not open the list; where no entry begins so the person is
// told, and the point found before stays chosen, no other.
void TestLinkEditorPoints::aNameTypedWithItsBlanksChoosesItsPoint() {
    QFETCH(int, side);
    QFETCH(QString, typed);
    const TextBoxGuard guard;
    LinkEditorHarness h;
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window));
    QComboBox* list = side == 0 ? h.commands() : h.users();
    QVERIFY(test::tabTo(list));

    QTest::keyClicks(list, typed);
    QVERIFY(!list->view()->isVisible());
    QTEST(list->currentText(), "chosen");
    QTEST(h.control<QLabel>(controlArrayName("Label26", side))->text(), "identity");
    QTEST(test::refusalTip(h.window), "told");
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(h.dialogs.shownTexts(), QStringList());
}

void TestLinkEditorPoints::pointIdentityOpensTheModuleEditor_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("label");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("highlight");
    QTest::addColumn<bool>("editorHidden");
    QTest::newRow("command point") << "Luce sala " << 0 << "showModuleEditor" << "0A0111" << 1 << true;
    QTest::newRow("user point") << "Luce cucina " << 1 << "showModuleEditor" << "0A0111" << 10 << true;
    QTest::newRow("display module keeps the editor shown")
        << "MESSAGGIO del modulo Display" << 1 << "showSerialOutputEditor" << "0A0B1E" << 8 << false;
}

// Label26 opens the module editor of the point it names, waits until it closes, and the link
// editor comes back.
void TestLinkEditorPoints::pointIdentityOpensTheModuleEditor() {
    QFETCH(QString, user);
    QFETCH(int, label);
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(int, highlight);
    QFETCH(bool, editorHidden);
    LinkEditorHarness h;
    h.pickCommand(QStringLiteral("Puls sala"));
    h.pickUser(user);
    bool hiddenMeanwhile = false;
    const auto closeEditor = [&] {
        hiddenMeanwhile = !h.window->isVisible();
        QTimer::singleShot(20, [&] {
            h.state.moduleEditor.ATTESA_CHIUSURA_EDITOR = QStringLiteral("NO");
            h.window->show();
        });
    };
    h.navigator.onModuleEditor = closeEditor;
    h.navigator.onSerialOutputEditor = closeEditor;
    h.clickControl(QStringLiteral("Label26_%1").arg(label));
    QCOMPARE(h.navigator.calls, QStringList{call});
    QCOMPARE(h.state.module.CODICE_MODULO, code);
    QCOMPARE(h.state.moduleEditor.PUNTO_DA_EVIDENZIARE, highlight);
    QCOMPARE(hiddenMeanwhile, editorHidden);
    QCOMPARE(h.state.moduleEditor.ATTESA_CHIUSURA_EDITOR, QStringLiteral("NO"));
}

// A user module's code filter takes hexadecimal digits: a "g" is told beside the box, naming what it
// takes, and the code typed on goes on where it was.
void TestLinkEditorPoints::aCodeFilterTellsAKeyItDoesNotTake() {
    LinkEditorHarness h;
    auto* codeFilter = h.control<QLineEdit>("Text17");
    test::click(codeFilter);
    QTest::keyClicks(codeFilter, QStringLiteral("0c"));
    QTest::keyClicks(codeFilter, QStringLiteral("g"));
    QCOMPARE(codeFilter->text(), QStringLiteral("0C"));
    QCOMPARE(test::refusalTip(codeFilter->window()), ownText(OwnText::HexadecimalDigitsOnly, Language::Italian));
    QCOMPARE(codeFilter->window()->focusWidget(), codeFilter);
    QTest::keyClicks(codeFilter, QStringLiteral("0c"));
    QCOMPARE(codeFilter->text(), QStringLiteral("0C0C"));
    QCOMPARE(test::refusalTip(codeFilter->window()), ownText(OwnText::HexadecimalDigitsOnly, Language::Italian));
    QVERIFY(h.dialogs.shown().isEmpty());
}


void TestLinkEditorPoints::aConfirmedGroupLeavesOnlyAChosenPointDescribed_data() {
    QTest::addColumn<bool>("chosenMeanwhile");
    QTest::newRow("the dimmer chosen before the group was made") << false;
    QTest::newRow("a relay chosen while the group builder is open") << true;
}

// A dimmer chosen, then "CREA GRUPPO", a relay ticked and CONFERMA: the user side shows no point, and
// nothing of the dimmer (its caption, its identity, its links, the modes of the pair) is left there;
// a point chosen while the builder was open stays chosen, with what describes it. The command side
// keeps its point.
void TestLinkEditorPoints::aConfirmedGroupLeavesOnlyAChosenPointDescribed() {
    QFETCH(bool, chosenMeanwhile);
    LinkEditorHarness h;
    h.pickCommand(QStringLiteral("Puls sala"));
    const QStringList command = sideShows(h, 0);
    h.pickUser(QString(), user_key::pointKey(30, user_key::Band::Dimmer));
    QCOMPARE(sideShows(h, 1).mid(0, 3),
             (QStringList{"Dimmer sala", "100130/1", QStringLiteral("Dimmer sala") + h.texts.text(206)}));
    QVERIFY(!h.visibleOptions().isEmpty());

    h.pickUser(QStringLiteral("CREA GRUPPO"));
    QWidget* builder = test::visibleWindow("Form17");
    QVERIFY(builder);
    test::click(builder->findChild<QWidget*>(QStringLiteral("Option1_1")));
    auto* first = builder->findChild<QCheckBox*>(QStringLiteral("Check1_1"));
    QVERIFY(first);
    test::click(first);
    if (chosenMeanwhile) {
        h.pickUser(QStringLiteral("Luce sala "), 9);
    }
    test::click(builder->findChild<QWidget*>(QStringLiteral("Label29")));
    QVERIFY(!builder->isVisible());
    QCOMPARE(h.users()->itemText(0), QStringLiteral("USA GRUPPO"));

    if (chosenMeanwhile) {
        QCOMPARE(h.users()->currentData().toLongLong(), qint64(9));
        QCOMPARE(sideShows(h, 1), (QStringList{"Luce sala ", "0A0111/1", QStringLiteral("Luce sala ") + h.texts.text(206), ""}));
        QVERIFY(!h.visibleOptions().isEmpty());
    } else {
        QCOMPARE(h.users()->currentIndex(), -1);
        QCOMPARE(sideShows(h, 1), nothingShown);
        QCOMPARE(h.visibleOptions(), QStringList());
    }
    QCOMPARE(h.control<QLabel>("Label18")->text(), QStringLiteral("SELEZIONA UN PUNTO UTILIZZATORE"));
    QCOMPARE(sideShows(h, 0), command);
}

void TestLinkEditorPoints::aLinkDeletedFromItsReviewLeavesNothingOfTheDroppedPoint_data() {
    QTest::addColumn<int>("reviewedFrom"); // the side whose list of stored links the review opens from
    QTest::addColumn<QString>("line");     // the line of that list double-clicked
    QTest::addColumn<QString>("left");     // what that list holds once the link is deleted
    QTest::newRow("reviewed from the user side") << 1 << "Puls sala" << "Interruttore";
    QTest::newRow("reviewed from the command side") << 0 << "Luce sala " << "Luce cucina ";
}

// The relay driven by a switch and a button, the button driving a second relay too; the relay and
// the button chosen. One of their links reviewed from a side's list of stored links drops the other
// side's point, and once the link is deleted that side still shows nothing of it (neither its entry,
// its identity, its caption nor its stored links, although it has others); the reviewed side keeps
// its point, its list without the deleted link.
void TestLinkEditorPoints::aLinkDeletedFromItsReviewLeavesNothingOfTheDroppedPoint() {
    QFETCH(int, reviewedFrom);
    QFETCH(QString, line);
    QFETCH(QString, left);
    LinkEditorHarness h;
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Interruttore"));
    h.clickOption(1);
    h.store();
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    h.store();
    h.pickUser(QStringLiteral("Luce cucina "), 10);
    h.clickOption(1);
    h.store();
    h.pickUser(QStringLiteral("Luce sala "), 9);
    QCOMPARE(h.lines("LISTA_COMANDANTI"), (QStringList{"Interruttore", "Puls sala"}));
    QCOMPARE(h.lines("LISTA_COMANDATI"), (QStringList{"Luce sala ", "Luce cucina "}));
    QStringList kept = sideShows(h, reviewedFrom);

    const QString listName = reviewedFrom == 1 ? QStringLiteral("LISTA_COMANDANTI") : QStringLiteral("LISTA_COMANDATI");
    test::doubleClickLine(h.control<QListWidget>(listName), static_cast<int>(h.lines(listName).indexOf(line)));
    QVERIFY(h.control("Frame6")->isVisible());
    QCOMPARE(sideShows(h, 1 - reviewedFrom), nothingShown);
    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    h.clickControl(QStringLiteral("Label24_0"));
    QCOMPARE(h.linkRows().size(), 4);
    QVERIFY(!h.control("Frame6")->isVisible());

    QCOMPARE(sideShows(h, 1 - reviewedFrom), nothingShown);
    kept[3] = left;
    QCOMPARE(sideShows(h, reviewedFrom), kept);
    QCOMPARE(h.visibleOptions(), QStringList());
}

QTEST_MAIN(TestLinkEditorPoints)
#include "tst_link_editor_points.moc"
