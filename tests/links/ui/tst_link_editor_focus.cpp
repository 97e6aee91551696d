// Where the keyboard goes in the link editor and its group builder as panels and dialogs come and go,
// and that a person sees it there.
#include "links/ui/link_editor_harness.h"

#include "common/ui/focus_frame.h"
#include "common/ui/focus_return.h"
#include "support/focus_audit.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QListWidget>
#include <QTest>

using namespace quendel;
using test::LinkEditorHarness;

namespace {

// The OK of the advanced-options dialog's panel that shows (the options' or the light effect's),
// pressed from the keyboard.
void confirmByKeys(AVANZATE& dialog) {
    auto* options = dialog.findChild<QWidget*>(QStringLiteral("Frame1"));
    QWidget* ok = dialog.findChild<QWidget*>(options != nullptr && options->isVisible() ? QStringLiteral("Label29_0")
                                                                                         : QStringLiteral("Label29_1"));
    QVERIFY(test::tabTo(ok));
    QTest::keyClick(ok, Qt::Key_Space);
}

// The window in front again once a dialog over it has closed, as the window manager brings it back.
void backInFront(QWidget* window) {
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// The pair chosen with the mouse, then Tab from the menu's last entry to the first mode offered, which
// Space chooses.
void chooseFirstModeBySpace(LinkEditorHarness& h, const QString& user, qint64 userKey, const QString& command) {
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window));
    h.pickUser(user, userKey);
    h.pickCommand(command);
    QVERIFY(test::tabTo(h.control(QStringLiteral("Image4_2"))));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* mode = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    QVERIFY(mode && mode->parentWidget()->objectName() == QStringLiteral("Frame4"));
    QTest::keyClick(mode, Qt::Key_Space);
}

QStringList names(const QList<QWidget*>& controls) {
    QStringList out;
    for (const QWidget* control : controls) {
        out.append(control->objectName());
    }
    return out;
}

} // namespace

class TestLinkEditorFocus : public QObject {
    Q_OBJECT
private slots:
    void aChosenModeHandsTheKeyboardToThePanelThatFollows_data();
    void aChosenModeHandsTheKeyboardToThePanelThatFollows();
    void theOptionsDialogGivesTheKeyboardBackToOpzioni();
    void closingAReviewGivesTheKeyboardBackToItsList_data();
    void closingAReviewGivesTheKeyboardBackToItsList();
    void choosingAKindHandsTheKeyboardToTheFirstPoint_data();
    void choosingAKindHandsTheKeyboardToTheFirstPoint();

private:
    const FocusReturn focusReturn_;
    const FocusFrame focusFrame_;
};

void TestLinkEditorFocus::aChosenModeHandsTheKeyboardToThePanelThatFollows_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<qint64>("userKey");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("firstStop");
    QTest::newRow("relay: the times") << "Luce sala " << qint64(9) << "Puls sala" << "Frame9" << "Text1";
    QTest::newRow("RGB: the light effect, then the times")
        << "RGB --->  Rosso  Verde  Blu" << qint64(-1) << "Puls sala" << "Frame9" << "Text1";
    QTest::newRow("indicator light: the blink editor")
        << "Spia allarme" << qint64(200040) << "Interruttore" << "Frame12" << "Option2_0";
}

// The modes give way to the panel the chosen mode leads to, in the same place: the keyboard goes on
// to its first stop, also when a dialog the mode opened came between, rather than back to the help
// "i" it came from into the modes.
void TestLinkEditorFocus::aChosenModeHandsTheKeyboardToThePanelThatFollows() {
    QFETCH(QString, user);
    QFETCH(qint64, userKey);
    QFETCH(QString, command);
    QFETCH(QString, panel);
    QFETCH(QString, firstStop);
    LinkEditorHarness h;
    bool dialogShown = false;
    h.onAdvancedOptions = [&dialogShown](AVANZATE& dialog) {
        dialogShown = true;
        confirmByKeys(dialog);
    };
    chooseFirstModeBySpace(h, user, userKey, command);
    if (user.startsWith(QStringLiteral("RGB"))) {
        QTRY_VERIFY(dialogShown);
        backInFront(h.window);
    }
    QVERIFY(h.control(panel)->isVisible());
    QVERIFY(!h.control(QStringLiteral("Frame4"))->isVisible());
    QCOMPARE(test::focusNotSeenOn(*h.control(firstStop)), QString());
}

// OPZIONI pressed from the keyboard: once the dialog is confirmed, the keyboard is back on OPZIONI.
void TestLinkEditorFocus::theOptionsDialogGivesTheKeyboardBackToOpzioni() {
    LinkEditorHarness h;
    bool dialogShown = false;
    h.onAdvancedOptions = [&dialogShown](AVANZATE& dialog) {
        dialogShown = true;
        confirmByKeys(dialog);
    };
    chooseFirstModeBySpace(h, QStringLiteral("Luce sala "), 9, QStringLiteral("Puls sala"));
    QWidget* options = h.control(QStringLiteral("Label29_0"));
    QVERIFY(test::tabTo(options));
    QTest::keyClick(options, Qt::Key_Space);
    QTRY_VERIFY(dialogShown);
    backInFront(h.window);
    QCOMPARE(test::focusNotSeenOn(*options), QString());
}

void TestLinkEditorFocus::closingAReviewGivesTheKeyboardBackToItsList_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("byKeys");
    QTest::addColumn<Qt::Key>("close");
    QTest::newRow("user side: Enter on the line, Space on Chiudi") << "LISTA_COMANDANTI" << true << Qt::Key_Space;
    QTest::newRow("command side: double-click, Enter on Chiudi") << "LISTA_COMANDATI" << false << Qt::Key_Return;
    QTest::newRow("user side: Enter on the line, Escape") << "LISTA_COMANDANTI" << true << Qt::Key_Escape;
    QTest::newRow("command side: double-click, Escape on Chiudi") << "LISTA_COMANDATI" << false << Qt::Key_Escape;
}

// A stored link's review, opened from a line of a list, closed by Chiudi after Tab went round the
// window to it, or by Escape: the editor stays, and the keyboard is back on that list.
void TestLinkEditorFocus::closingAReviewGivesTheKeyboardBackToItsList() {
    QFETCH(QString, list);
    QFETCH(bool, byKeys);
    QFETCH(Qt::Key, close);
    LinkEditorHarness h;
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window));
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    h.store();
    auto* links = h.control<QListWidget>(list);
    QCOMPARE(links->count(), 1);
    if (byKeys) {
        QVERIFY(test::tabTo(links));
        QTest::keyClick(links, Qt::Key_Home);
        QTest::keyClick(links, Qt::Key_Return);
    } else {
        test::doubleClickLine(links, 0);
    }
    QWidget* review = h.control(QStringLiteral("Frame6"));
    QVERIFY(review->isVisible());
    QCOMPARE(QApplication::focusWidget(), links);

    QWidget* chiudi = h.control(QStringLiteral("Label24_1"));
    // Escape where the keyboard is: on the list the review came from, or on Chiudi.
    if (close != Qt::Key_Escape || !byKeys) {
        QVERIFY(test::tabTo(chiudi));
    }
    QTest::keyClick(QApplication::focusWidget(), close);
    QVERIFY(!review->isVisible());
    QVERIFY(h.window && h.window->isVisible());
    QCOMPARE(test::focusNotSeenOn(*links), QString());
}

void TestLinkEditorFocus::choosingAKindHandsTheKeyboardToTheFirstPoint_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("boxesOnThePage");
    QTest::addColumn<bool>("paged");
    QTest::newRow("one page") << "link_editor.sql" << 3 << false;
    QTest::newRow("two pages") << "group_builder_pages.sql" << 20 << true;
}

// RELE chosen with Space in the group builder: the choice of kind gives way to the relays' list, whose
// first box takes the keyboard; Tab goes down the page's boxes, then to the next page's button.
void TestLinkEditorFocus::choosingAKindHandsTheKeyboardToTheFirstPoint() {
    QFETCH(QString, fixture);
    QFETCH(int, boxesOnThePage);
    QFETCH(bool, paged);
    LinkEditorHarness h(fixture);
    QWidget* builder = h.openGroupBuilderOnRelaysByKeyboard();
    QVERIFY(builder);
    auto* first = builder->findChild<QWidget*>(QStringLiteral("Check1_1"));
    QVERIFY(first);
    QCOMPARE(test::focusNotSeenOn(*first), QString());

    QStringList expected;
    for (int box = 1; box <= boxesOnThePage; ++box) {
        expected.append(controlArrayName("Check1", box));
    }
    if (paged) {
        expected.append(QStringLiteral("Command2"));
    }
    QCOMPARE(names(test::tabStops(*builder)).mid(0, expected.size()), expected);
}

QTEST_MAIN(TestLinkEditorFocus)
#include "tst_link_editor_focus.moc"
