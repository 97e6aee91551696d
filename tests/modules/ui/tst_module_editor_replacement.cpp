#include "common/ui/focus_frame.h"
#include "common/ui/focus_return.h"
#include "common/ui/text_box_guard.h"
#include "modules/ui/module_editor_harness.h"
#include "support/focus_audit.h"
#include "support/refused_module_writes.h"

using namespace quendel;
using test::EditorWindowHarness;
using test::serial;

// The replacement of a module from its editor, as a person does it: what it keeps of what was typed
// in the editor, and where the keyboard is while its panel is open and once it closes.
class TestModuleEditorReplacement : public QObject {
    Q_OBJECT
private slots:
    void aReplacementAsksBeforeDroppingWhatWasTyped_data();
    void aReplacementAsksBeforeDroppingWhatWasTyped();
    void theKeyboardStaysInThePanelAndEscapeGoesBackToItsButton_data();
    void theKeyboardStaysInThePanelAndEscapeGoesBackToItsButton();

private:
    // As the application has them.
    const FocusReturn focusReturn_;
    const FocusFrame focusFrame_;
};

void TestModuleEditorReplacement::aReplacementAsksBeforeDroppingWhatWasTyped_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("asked");
    QTest::newRow("a name typed") << "name" << true;
    QTest::newRow("a name a full disk kept from the project") << "name, refused save" << true;
    QTest::newRow("an option confirmed, which goes over") << "option" << false;
}

// A replacement takes over the module as the project holds it, with what the panels confirmed; the
// editor then closes. A name typed and not saved would be lost: the person is asked first, as when
// leaving without saving. No (Enter's and Escape's answer) keeps the editor with the name and the
// panel with the code typed, Enter in the code asks again, Yes replaces without the name. An option
// confirmed in its panel goes over with the module: nothing is asked.
void TestModuleEditorReplacement::aReplacementAsksBeforeDroppingWhatWasTyped() {
    QFETCH(QString, edit);
    QFETCH(bool, asked);
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    QLineEdit* name = h.box("Text2", 2);
    if (edit == u"option") {
        h.clickButton(ModuleEditor::Options);
        test::retype(h.control<QLineEdit>("Text4_1"), "77");
        h.clickControl("Label9");
    } else {
        h.typeName(name, "CAMPANELLO");
    }
    if (edit == u"name, refused save") {
        test::refuseModuleWrites(h.database);
        h.clickButton(ModuleEditor::Save);
        QVERIFY(h.dialogs.shownTexts().last().contains("disco pieno"));
        test::allowModuleWrites(h.database);
    }
    h.dialogs.clear();
    h.clickButton(ModuleEditor::Replace);
    auto* code = h.control<QLineEdit>("Text3");
    const QString replacement = serial("0D1015");
    const QString replaced("Sostituzione avvenuta con successo  ");
    if (!asked) {
        QTest::keyClicks(code, replacement);
        QTRY_VERIFY(h.editor.isNull());
        QCOMPARE(h.dialogs.shownTexts(), QStringList{replaced});
        QCOMPARE(h.field("riserva3", "0D1015", 1).mid(11, 3), QString("077"));
        return;
    }

    h.dialogs.queueAnswer(DialogService::Answer::No);
    QTest::keyClicks(code, replacement);
    QCOMPARE(h.dialogs.shown().size(), 1);
    const test::ScriptedDialogService::Shown question = h.dialogs.shown().last();
    QCOMPARE(question.text, QString("Vuoi veramente uscire senza salvare  ?"));
    QCOMPARE(question.title, QString(" GESTIONE  MODULO "));
    QCOMPARE(question.buttons, DialogService::Buttons::YesNo);
    QCOMPARE(question.safeAnswer, DialogService::Answer::No);
    QVERIFY(h.editor && h.control("Frame5")->isVisible());
    QCOMPARE(code->text(), replacement);
    QCOMPARE(QApplication::focusWidget(), code);
    QCOMPARE(name->text(), QString("CAMPANELLO"));
    QCOMPARE(h.rows("SELECT count(*) AS v FROM nick WHERE codice = '0A0A15'"), QStringList{"32"});

    h.dialogs.queueAnswer(DialogService::Answer::Yes);
    QTest::keyClick(code, Qt::Key_Return);
    QTRY_VERIFY(h.editor.isNull());
    QCOMPARE(h.dialogs.shownTexts(), (QStringList{question.text, question.text, replaced}));
    QCOMPARE(h.rows("SELECT count(*) AS v FROM nick WHERE codice = '0D1015'"), QStringList{"32"});
    QCOMPARE(h.field("nick", "0D1015", 2), QString());
}

void TestModuleEditorReplacement::theKeyboardStaysInThePanelAndEscapeGoesBackToItsButton_data() {
    QTest::addColumn<QString>("escapeOn");
    QTest::newRow("the code box") << "Text3";
    QTest::newRow("ANNULLA") << "Label15";
    QTest::newRow("the module's name, clicked") << "Text24";
    QTest::newRow("nowhere, after a click on the serial shown") << "Label7";
}

// While the replacement panel is open Tab and Shift+Tab go round its code box and ANNULLA, never to
// the module's name; Escape, wherever the keyboard is then, closes the panel and gives the keyboard
// back to "SOSTITUISCI MODULO", where Space opens the panel again and the name is as it was.
void TestModuleEditorReplacement::theKeyboardStaysInThePanelAndEscapeGoesBackToItsButton() {
    QFETCH(QString, escapeOn);
    // The program's guard of every text box, as the application has it.
    const TextBoxGuard guard;
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    auto* moduleName = h.control<QLineEdit>("Text24");
    const QString held = moduleName->text();
    QVERIFY(!held.isEmpty());
    QWidget* replace = h.control(controlArrayName("Image1", ModuleEditor::Replace));
    QWidget* panel = h.control("Frame5");
    auto* code = h.control<QLineEdit>("Text3");
    QWidget* cancel = h.control("Label15");
    test::click(replace);
    QVERIFY(panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), code);

    QCOMPARE(test::tabStops(*h.editor), (QList<QWidget*>{code, cancel}));
    QTest::keyClick(code, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), cancel);
    QTest::keyClick(cancel, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), code);

    if (escapeOn == u"Label15") {
        QTest::keyClick(code, Qt::Key_Tab);
    } else if (escapeOn != u"Text3") {
        h.clickControl(escapeOn);
    }
    QWidget* keyboard = QApplication::focusWidget();
    QCOMPARE(keyboard, escapeOn == u"Label7" ? nullptr : h.control(escapeOn));
    QTest::keyClick(keyboard != nullptr ? keyboard : h.editor.data(), Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
    QCOMPARE(test::focusNotSeenOn(*replace), QString());

    QTest::keyClick(replace, Qt::Key_Space);
    QVERIFY(panel->isVisible());
    QCOMPARE(QApplication::focusWidget(), code);
    QCOMPARE(moduleName->text(), held);
}

QTEST_MAIN(TestModuleEditorReplacement)
#include "tst_module_editor_replacement.moc"
