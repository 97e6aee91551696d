#include "common/ui/widget_dialog_service.h"
#include "modules/ui/module_editor_harness.h"
#include "support/question_typing.h"
#include "support/refusal_tips.h"
#include "support/refused_module_writes.h"

#include <QMessageBox>
#include <QPushButton>

using namespace quendel;
using test::EditorWindowHarness;

namespace {

const QString cardCodeRefused = QStringLiteral("NON AMMESSO: UNA CARD È UN CODICE DI 6 CARATTERI 0-9, A-F");

// What the next message box said, once a person has answered it.
struct Told {
    QString text;
    bool answered = false;
};

// The next message box is answered as a person does: `answer` is called on it once it is up.
void answerNextMessage(Told& told, const std::function<void(QMessageBox&)>& answer) {
    told = Told{};
    test::onceMessageBoxShown([&told, answer](QMessageBox& box) {
        told.text = box.text();
        told.answered = true;
        answer(box);
    });
}

void pressKey(QMessageBox& box, Qt::Key key) {
    QTest::keyClick(box.focusWidget() != nullptr ? box.focusWidget() : &box, key);
}

// The window a question came from has the keyboard back once it is answered: the window system gives
// it back, the offscreen platform leaves that to the test.
void backFromTheQuestion(QWidget* window) {
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
    }
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

QStringList entries(QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts.append(list->itemText(i));
    }
    return texts;
}

} // namespace

// The badge reader's card boxes in the module editor, with the program's real message boxes: what a
// box refuses, and what becomes of a code left incomplete when the module is saved.
class TestBadgeCardEntry : public QObject {
    Q_OBJECT
private slots:
    void aKeyACardBoxCannotTakeIsRefusedInWords();
    void anIncompleteCodeAtTheSaveIsCompletedOrLeftOut();
    void aCardTypedAgainIsTakenOutAndNamed();
    void aRefusedSaveKeepsTheCardsTyped();
};

// "g", "-" and a blank are refused, each with what a card code is, in a tip beside the box: the box
// keeps what was typed and the keyboard, and the characters typed next complete the code. A person
// who types on while a code flashes starts the next code at once.
void TestBadgeCardEntry::aKeyACardBoxCannotTakeIsRefusedInWords() {
    WidgetDialogService realBoxes;
    EditorWindowHarness h(QStringLiteral("module_editor.sql"), &realBoxes);
    const test::RefusalTipRecorder tips;
    h.enter("01801A");
    QLineEdit* box = h.box("Text9", 3);
    test::click(box);
    QTest::keyClicks(box, "a1");
    QCOMPARE(box->text(), QString("A1"));
    for (const QString refused : {"g", "-", " "}) {
        QTest::keyClicks(QApplication::focusWidget(), refused);
        QCOMPARE(test::refusalTip(h.editor), cardCodeRefused);
        QCOMPARE(box->text(), QString("A1"));
        QCOMPARE(box->cursorPosition(), 2);
        QVERIFY(!box->hasSelectedText());
        QCOMPARE(QApplication::focusWidget(), box);
    }
    QCOMPARE(tips.told(), (QStringList{cardCodeRefused, cardCodeRefused, cardCodeRefused}));
    QTest::qWait(20);
    QCOMPARE(QApplication::activeWindow(), h.editor.data());
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    QTest::keyClicks(QApplication::focusWidget(), "b2c3");
    QCOMPARE(entries(h.control<QComboBox>("Combo1_3")), (QStringList{"Elenco card inserite", "A1B2C3"}));
    QVERIFY(box->styleSheet().contains("#00ff00"));
    QTest::keyClicks(box, "0");
    QCOMPARE(box->text(), QString("0"));
    QVERIFY(box->styleSheet().contains("#ffffff"));
    // The flash ended with that key: its second passing later leaves the new code alone.
    h.clock.advance(ModuleEditor::cardFlashMs);
    QCOMPARE(box->text(), QString("0"));
}

// Codes left incomplete in two events when Salva is pressed: the question names both events with
// what each box holds. Escape, then Enter, go back to complete the first code left, its box taking
// the keyboard with its caret after the code, and store nothing: the characters typed next complete
// it. "No" saves without the code still left.
// Reopened, the event lists hold the cards that were complete.
void TestBadgeCardEntry::anIncompleteCodeAtTheSaveIsCompletedOrLeftOut() {
    WidgetDialogService realBoxes;
    EditorWindowHarness h(QStringLiteral("module_editor.sql"), &realBoxes);
    h.enter("01801A");
    QLineEdit* second = h.box("Text9", 2);
    QLineEdit* fifth = h.box("Text9", 5);
    test::click(second);
    QTest::keyClicks(second, "1234");
    test::click(fifth);
    QTest::keyClicks(fifth, "5678");

    Told told;
    answerNextMessage(told, [](QMessageBox& question) { pressKey(question, Qt::Key_Escape); });
    h.clickButton(ModuleEditor::Save);
    QVERIFY(told.answered);
    QVERIFY2(told.text.startsWith("Codice card incompleto in Evento lettura 2: 1234\n"
                                  "Codice card incompleto in Evento lettura 5: 5678\n\n"),
             qPrintable(told.text));
    QVERIFY(h.editor && h.editor->isVisible());
    QVERIFY(h.control("Frame1")->isVisible());
    QVERIFY(!h.control("Frame7")->isVisible());
    backFromTheQuestion(h.editor);
    QCOMPARE(QApplication::focusWidget(), second);
    QVERIFY(!second->hasSelectedText());
    QCOMPARE(second->cursorPosition(), 4);
    QCOMPARE(h.rows("SELECT count(*) AS v FROM nick WHERE codice = '01801A'"), QStringList{"0"});

    // What is typed completes the code.
    QTest::keyClicks(QApplication::focusWidget(), "5a");
    QCOMPARE(entries(h.control<QComboBox>("Combo1_2")), (QStringList{"Elenco card inserite", "12345A"}));
    h.clock.advance(ModuleEditor::cardFlashMs);

    answerNextMessage(told, [](QMessageBox& question) { pressKey(question, Qt::Key_Return); });
    h.clickButton(ModuleEditor::Save);
    QVERIFY(told.answered);
    QVERIFY2(told.text.startsWith("Codice card incompleto in Evento lettura 5: 5678\n\n"), qPrintable(told.text));
    backFromTheQuestion(h.editor);
    QCOMPARE(QApplication::focusWidget(), fifth);
    QVERIFY(!fifth->hasSelectedText());
    QCOMPARE(fifth->cursorPosition(), 4);
    QCOMPARE(h.rows("SELECT count(*) AS v FROM nick WHERE codice = '01801A'"), QStringList{"0"});

    answerNextMessage(told, [](QMessageBox& question) { test::click(question.button(QMessageBox::No)); });
    h.save();
    QVERIFY(told.answered);
    QCOMPARE(h.rows("SELECT dati_aggiuntivi1 AS v FROM nick WHERE codice = '01801A' AND campo IN ('2', '5') ORDER BY ID"),
             (QStringList{"12345A", ""}));

    h.enter("01801A");
    QCOMPARE(entries(h.control<QComboBox>("Combo1_2")), (QStringList{"Elenco card inserite", "12345A"}));
    QCOMPARE(entries(h.control<QComboBox>("Combo1_5")), QStringList{"Elenco card inserite"});
    QCOMPARE(h.box("Text9", 5)->text(), QString("n° CARD"));
}

// A code typed that the event already holds takes the card out of the list, the box flashing red, and
// the tip at the box names the card taken out (the list shows a card added); typed once more, the card
// is back.
void TestBadgeCardEntry::aCardTypedAgainIsTakenOutAndNamed() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("01801A");
    QLineEdit* box = h.box("Text9", 2);
    auto* cards = h.control<QComboBox>("Combo1_2");
    test::click(box);
    QTest::keyClicks(box, "a1b2c3");
    QCOMPARE(entries(cards), (QStringList{"Elenco card inserite", "A1B2C3"}));
    QCOMPARE(test::refusalTip(h.editor), QString());
    h.clock.advance(ModuleEditor::cardFlashMs);

    QTest::keyClicks(box, "a1b2c3");
    QCOMPARE(entries(cards), QStringList{"Elenco card inserite"});
    QVERIFY(box->styleSheet().contains("#ff0000"));
    QCOMPARE(test::refusalTip(h.editor),
             QString("CARD A1B2C3 TOLTA DALL'ELENCO (C'ERA GIÀ): SCRIVERLA ANCORA PER RIMETTERLA"));
    QCOMPARE(QApplication::focusWidget(), box);
    h.clock.advance(ModuleEditor::cardFlashMs);

    QTest::keyClicks(box, "a1b2c3");
    QCOMPARE(entries(cards), (QStringList{"Elenco card inserite", "A1B2C3"}));
}

// A save the project refuses says why and keeps the cards typed in their lists, with the module
// editor open; once the project takes writes again the same save stores them.
void TestBadgeCardEntry::aRefusedSaveKeepsTheCardsTyped() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("01801A");
    QLineEdit* box = h.box("Text9", 2);
    auto* cards = h.control<QComboBox>("Combo1_2");
    test::click(box);
    QTest::keyClicks(box, "a1b2c3");
    h.clock.advance(ModuleEditor::cardFlashMs);
    test::refuseModuleWrites(h.database);
    h.clickButton(ModuleEditor::Save);
    QVERIFY(h.dialogs.shownTexts().last().contains("disco pieno"));
    QVERIFY(h.editor && h.editor->isVisible());
    QCOMPARE(entries(cards), (QStringList{"Elenco card inserite", "A1B2C3"}));

    test::allowModuleWrites(h.database);
    h.save();
    QCOMPARE(h.rows("SELECT dati_aggiuntivi1 AS v FROM nick WHERE codice = '01801A' AND campo = '2'"),
             QStringList{"A1B2C3"});
}

QTEST_MAIN(TestBadgeCardEntry)
#include "tst_badge_card_entry.moc"
