// Where the keyboard goes in the link editor and its group builder as panels and dialogs come and go,
// and that a person sees it there.
#include "links/ui/link_editor_harness.h"
#include "links/ui/link_editor_window_kit.h"

#include "common/ui/focus_frame.h"
#include "common/ui/focus_return.h"
#include "common/ui/text_box_guard.h"
#include "support/focus_audit.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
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
    test::backInFront(window);
}

// The pair chosen with the mouse, then Tab from the user side's last stop, its list of stored links, to
// the first mode offered, which Space chooses.
void chooseFirstModeBySpace(LinkEditorHarness& h, const QString& user, qint64 userKey, const QString& command) {
    test::backInFront(h.window);
    h.pickUser(user, userKey);
    h.pickCommand(command);
    QVERIFY(test::tabTo(h.control(QStringLiteral("LISTA_COMANDANTI"))));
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

// The link editor's areas in the order its job reads them: the command side, the user side, the
// panel the chosen pair shows at the upper right, then the menu's COLLEGA and Esci.
const test::ReadingAreas linkEditorJob{{QStringLiteral("Frame3")},
                                       {QStringLiteral("Frame2")},
                                       {QStringLiteral("Frame4"), QStringLiteral("Frame9"), QStringLiteral("Frame12"),
                                        QStringLiteral("Frame6")},
                                       {QStringLiteral("Image4_1"), QStringLiteral("Image4_2")}};

// Chooses the entry `text` (the one with `key` when given) of a point list that has the keyboard, by
// the keys alone: F4 opens it, Home and Down walk to the entry, Enter takes it.
void chooseByKeys(QComboBox* list, const QString& text, qint64 key = -1) {
    QCOMPARE(QApplication::focusWidget(), list);
    const int index = test::entryIndex(list, text, key < 0 ? QVariant() : QVariant(key));
    QVERIFY(index >= 0);
    QTest::keyClick(list, Qt::Key_F4);
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    test::listOpenedOrClosed(list);
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(view, Qt::Key_Down);
    }
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    test::listOpenedOrClosed(list);
    QCOMPARE(list->currentIndex(), index);
    QCOMPARE(QApplication::focusWidget(), list);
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
    void tabReachesTheMessagesOfADisplayWhereTheyShow();
    void opensOnTheCommandListAndTabFollowsTheJob();
    void aSidesCaptionsGiveTheKeyboardToWhatTheyName();
    void collegaWithNothingPendingSaysWhatIsMissing_data();
    void collegaWithNothingPendingSaysWhatIsMissing();
    void aPageButtonThatGreysHandsTheKeyboardToTheOther();
    void theGroupBuildersCaptionsGiveTheKeyboardToWhatTheyName();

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
    test::backInFront(h.window);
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

// A display module's messages chosen as the user point: Tab from the user list goes to the module's
// code and on to the messages, each stop shown with the focus frame around it and nothing over it;
// in the message list Down moves to the next message and Space ticks it, the modes staying offered.
void TestLinkEditorFocus::tabReachesTheMessagesOfADisplayWhereTheyShow() {
    LinkEditorHarness h;
    test::backInFront(h.window);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.pickUser(QStringLiteral("MESSAGGIO del modulo Display"));
    auto* messages = h.control<QListWidget>(QStringLiteral("List1"));
    QVERIFY(messages->isVisible());
    QCOMPARE(messages->count(), 2);
    const QStringList modes = h.visibleOptions();
    QVERIFY(!modes.isEmpty());

    QVERIFY(test::tabTo(h.users()));
    QStringList stops;
    for (QWidget* focused = h.users(); focused != messages && stops.size() < 10;) {
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        QVERIFY(focused);
        stops.append(focused->objectName());
        QCOMPARE(test::focusNotSeenOn(*focused), QString());
    }
    QCOMPARE(stops, (QStringList{QStringLiteral("Label26_1"), QStringLiteral("List1")}));

    QCOMPARE(messages->currentRow(), 0);
    QTest::keyClick(messages, Qt::Key_Down);
    QCOMPARE(messages->currentRow(), 1);
    QTest::keyClick(messages, Qt::Key_Space);
    QVERIFY(messages->item(1)->isSelected());
    QVERIFY(!messages->item(0)->isSelected());
    const PointList& listed = h.window->editor().view().messages;
    QCOMPARE(listed.size(), 2);
    QVERIFY(listed.at(1).selected && !listed.at(0).selected);
    QCOMPARE(h.navigator.calls, QStringList());
    QCOMPARE(h.visibleOptions(), modes);
    QCOMPARE(test::focusNotSeenOn(*messages), QString());
}

// The window opens with the keyboard on the command list, where the job begins. The job done by keys:
// a command point, Tab on to the user list, a user point; with the modes of the pair offered, Tab goes
// down the command side, the user side, the modes as they stand, then COLLEGA and Esci, the help "i"
// last, and round to the command side again (Shift+Tab back the same way); Space chooses a mode and
// Enter on COLLEGA stores the link.
// A click on a side's words gives the keyboard to what they name, whichever box had it: "(Filtra per )"
// its name filter, the heading its point list, the caption over the stored links their list. The
// letters typed next go into the filter clicked, not the other side's.
void TestLinkEditorFocus::aSidesCaptionsGiveTheKeyboardToWhatTheyName() {
    const TextBoxGuard guard;
    LinkEditorHarness h;
    test::backInFront(h.window);
    auto* userFilter = h.control<QLineEdit>(QStringLiteral("Text16"));
    auto* commandFilter = h.control<QLineEdit>(QStringLiteral("Text8"));
    test::click(userFilter);
    QTest::keyClicks(userFilter, QStringLiteral("LU"));
    QTest::mouseClick(h.control(QStringLiteral("Text14")), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), commandFilter);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("PU"));
    QCOMPARE(commandFilter->text(), QStringLiteral("PU"));
    QCOMPARE(userFilter->text(), QStringLiteral("LU"));

    struct Click {
        const char* words;
        QWidget* keyboardAfter;
    };
    for (const Click click : {Click{"Text15", userFilter}, Click{"Label17", h.commands()}, Click{"Label18", h.users()},
                              Click{"Label6", h.control(QStringLiteral("LISTA_COMANDATI"))},
                              Click{"Label5", h.control(QStringLiteral("LISTA_COMANDANTI"))}}) {
        test::click(commandFilter);
        QTest::mouseClick(h.control(QString::fromLatin1(click.words)), Qt::LeftButton);
        QVERIFY2(QApplication::focusWidget() == click.keyboardAfter, click.words);
    }
}

void TestLinkEditorFocus::opensOnTheCommandListAndTabFollowsTheJob() {
    // As in the program, boxes that only show a value (the stored link's number) take no keyboard.
    const TextBoxGuard guard;
    LinkEditorHarness h;
    test::backInFront(h.window);
    QCOMPARE(test::focusNotSeenOn(*h.commands()), QString());

    chooseByKeys(h.commands(), QStringLiteral("Puls sala"));
    QVERIFY(test::tabTo(h.users()));
    chooseByKeys(h.users(), QStringLiteral("Luce sala "), 9);
    const QStringList modes = [&h] {
        QStringList shown;
        for (int i = 1; i <= 9; ++i) {
            if (h.option(i)->isVisible()) {
                shown.append(h.option(i)->objectName());
            }
        }
        return shown;
    }();
    QCOMPARE(modes.size(), 6);
    const QStringList expected = QStringList{"Combo_UTILIZZATORI", "Label26_1", "LISTA_COMANDANTI"} + modes +
                                 QStringList{"Image4_1", "Image4_2", "Image13", "Text8", "Text18", "Combo_COMANDI",
                                             "Check3", "Label26_0", "LISTA_COMANDATI", "Text16", "Text17"};
    QCOMPARE(names(test::tabStops(*h.window)), expected);
    QCOMPARE(test::tabFaults(*h.window, linkEditorJob), QStringList());

    QVERIFY(test::tabTo(h.option(1)));
    QTest::keyClick(h.option(1), Qt::Key_Space);
    QVERIFY(h.control<QTimer>("Timer1")->isActive());
    QWidget* collega = h.control(QStringLiteral("Image4_1"));
    QVERIFY(test::tabTo(collega));
    QTest::keyClick(collega, Qt::Key_Return);
    QCOMPARE(h.linkRows().size(), 2);
    QCOMPARE(h.dialogs.shown().size(), 0);
}

void TestLinkEditorFocus::collegaWithNothingPendingSaysWhatIsMissing_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<qint64>("userKey");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("byKeys");
    QTest::addColumn<int>("hoverText");
    QTest::addColumn<QString>("said");
    QTest::newRow("nothing chosen, Enter")
        << QString() << qint64(-1) << QString() << true << 208
        << "NUOVO COLLEGAMENTO\r\nPrimo passo :\r\nPrima di poter collegare devi selezionare un punto di comando e "
           "un punto utilizzatore";
    QTest::newRow("a command point, a click")
        << QString() << qint64(-1) << "Puls sala" << false << 204
        << "Per realizzare un collegamento seleziona anche un punto utilizzatore";
    QTest::newRow("a user point, Enter") << "Luce sala " << qint64(9) << QString() << true << 205
                                         << "Per realizzare un collegamento seleziona anche un punto di comando";
    QTest::newRow("both points and their modes, a click")
        << "Luce sala " << qint64(9) << "Puls sala" << false << 209
        << "Prima di poter collegare devi selezionare un modo di funzionamento tra quelli elencati  qua a  destra";
}

// COLLEGA, drawn off while no link waits, still answers Enter and a click: it stores nothing and says
// in a message what the link needs, in the words its hover help shows there.
void TestLinkEditorFocus::collegaWithNothingPendingSaysWhatIsMissing() {
    QFETCH(QString, user);
    QFETCH(qint64, userKey);
    QFETCH(QString, command);
    QFETCH(bool, byKeys);
    QFETCH(int, hoverText);
    QFETCH(QString, said);
    LinkEditorHarness h;
    test::backInFront(h.window);
    if (!user.isEmpty()) {
        h.pickUser(user, userKey);
    }
    if (!command.isEmpty()) {
        h.pickCommand(command);
    }
    QWidget* collega = h.control(QStringLiteral("Image4_1"));
    test::hover(collega);
    QVERIFY(h.control(QStringLiteral("Frame5"))->isVisible());
    QCOMPARE(h.control<QLabel>(QStringLiteral("Label15"))->text(), link_window::keepArrowsWhole(h.texts.text(hoverText)));

    h.dialogs.clear();
    if (byKeys) {
        QVERIFY(test::tabTo(collega));
        QTest::keyClick(collega, Qt::Key_Return);
    } else {
        test::click(collega);
    }
    QCOMPARE(h.dialogs.shown().size(), 1);
    QCOMPARE(h.dialogs.shown().first().text, said);
    QCOMPARE(h.dialogs.shown().first().title, QStringLiteral("             A T T E N Z I O N E           "));
    QCOMPARE(h.dialogs.shown().first().buttons, DialogService::Buttons::Ok);
    QVERIFY(h.linkRows().isEmpty());
    QVERIFY(!h.control<QTimer>("Timer1")->isActive());
    if (byKeys) {
        QCOMPARE(QApplication::focusWidget(), collega);
    }
}

// The relays on two pages: ">>" clicked turns to the last page and greys, and the keyboard goes to
// "<<", where Space turns back to the first page; there "<<" greys in its turn and hands the keyboard
// to ">>". It never lands in the group's list of names, where Space does nothing.
void TestLinkEditorFocus::aPageButtonThatGreysHandsTheKeyboardToTheOther() {
    LinkEditorHarness h(QStringLiteral("group_builder_pages.sql"));
    QWidget* builder = h.openGroupBuilderOnRelaysByKeyboard();
    QVERIFY(builder);
    auto* previous = builder->findChild<QWidget*>(QStringLiteral("Command1"));
    auto* next = builder->findChild<QWidget*>(QStringLiteral("Command2"));
    auto* firstBox = builder->findChild<QWidget*>(QStringLiteral("Check1_1"));
    test::click(next);
    QVERIFY(!next->isEnabled() && !firstBox->isVisible());
    QCOMPARE(QApplication::focusWidget(), previous);
    QTest::keyClick(previous, Qt::Key_Space);
    QVERIFY(firstBox->isVisible());
    QCOMPARE(QApplication::focusWidget(), next);
}

// The relays listed, the keyboard on the second box: a click on "GRUPPO COMPOSTO DA :" gives the
// group's names the keyboard, and a click on the heading over the boxes gives it to the page's first
// box, where Space ticks that box, not the one the keyboard was on before.
void TestLinkEditorFocus::theGroupBuildersCaptionsGiveTheKeyboardToWhatTheyName() {
    const TextBoxGuard guard;
    LinkEditorHarness h;
    QWidget* builder = h.openGroupBuilderOnRelaysByKeyboard();
    QVERIFY(builder);
    const auto child = [&](const char* name) { return builder->findChild<QWidget*>(QString::fromLatin1(name)); };
    auto* second = qobject_cast<QCheckBox*>(child("Check1_2"));
    auto* first = qobject_cast<QCheckBox*>(child("Check1_1"));
    QVERIFY(first && second);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    test::click(child("Label2"));
    QCOMPARE(QApplication::focusWidget(), child("Text1"));
    test::click(child("Label3"));
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Space);
    QVERIFY(first->isChecked() && !second->isChecked());
}

QTEST_MAIN(TestLinkEditorFocus)
#include "tst_link_editor_focus.moc"
