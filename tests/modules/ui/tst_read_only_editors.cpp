#include "common/ui/picture_button.h"
#include "modules/editor_harness.h"
#include "modules/ui/module_editor_window.h"
#include "modules/ui/serial_output_window.h"
#include "support/second_process.h"
#include "support/viewing_only_check.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

using namespace quendel;

// Both module editors on a project that cannot be written open for viewing only: nothing typed,
// pasted or chosen is taken, the saving entries are off, and the reason is on the window.
class TestReadOnlyEditors : public QObject {
    Q_OBJECT
private slots:
    void theModuleEditorOnlyShowsTheModule();
    void theDisplayEditorOnlyShowsTheMessages();
    void aProjectOpenElsewhereSaysSo();
};

namespace {

template <typename T = QWidget> T* control(QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

// The project of the harness, opened again on a connection that cannot write it, in Spanish.
void makeReadOnly(test::EditorHarness& h) {
    h.database.openReadOnly(h.database.path());
    h.texts.setLanguage(Language::Spanish);
}

const QString reason = QStringLiteral("Prova.MRB es de solo lectura");

// Typing and pasting into `box` leave it as it was.
void verifyTakesNoText(QLineEdit* box) {
    const QString before = box->text();
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("Nuovo"));
    QApplication::clipboard()->setText(QStringLiteral("Incollato"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), before);
}

// The module editor shown on the project's relay module.
MODULI* openRelayModule(test::EditorHarness& h) {
    h.state.module.CODICE_MODULO = QStringLiteral("0A0A15");
    h.state.moduleEntry.TIPO_MODULO = QStringLiteral("15");
    auto* window = new MODULI(
        ModuleEditorServices{h.state, h.database, h.dialogs, h.texts, h.navigator, h.commands, h.clock});
    window->show();
    return window;
}

} // namespace

void TestReadOnlyEditors::theModuleEditorOnlyShowsTheModule() {
    test::EditorHarness h;
    makeReadOnly(h);
    QPointer<MODULI> window = openRelayModule(h);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    test::verifyViewingOnlyNotice(*window, reason);

    verifyTakesNoText(control<QLineEdit>(*window, controlArrayName("Text1", 1)));
    verifyTakesNoText(control<QLineEdit>(*window, QStringLiteral("Text24")));
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        QVERIFY2(!list->isEnabled(), qPrintable(list->objectName()));
    }

    // Save and delete are unavailable, and say why: clicked, they ask nothing and change nothing.
    for (const int button : {ModuleEditor::Save, ModuleEditor::Delete, ModuleEditor::Replace}) {
        test::verifyTellsWhyDisabled(control(*window, controlArrayName("Image1", button)), reason);
    }
    const QStringList before = h.rows("SELECT ID, nick, note FROM nick ORDER BY ID");
    for (const int button : {ModuleEditor::Save, ModuleEditor::Delete, ModuleEditor::Replace}) {
        test::click(control(*window, controlArrayName("Image1", button)));
    }
    QVERIFY(h.dialogs.shown().isEmpty());
    QVERIFY(window->isVisible());
    QCOMPARE(h.rows("SELECT ID, nick, note FROM nick ORDER BY ID"), before);
    test::saveScreenshot(*window, QStringLiteral("module_editor_read_only"));

    // Leaving asks nothing: there is nothing unsaved to lose.
    test::click(control(*window, controlArrayName("Image1", ModuleEditor::Exit)));
    QTRY_VERIFY(window.isNull());
    QVERIFY(h.dialogs.shown().isEmpty());
}

void TestReadOnlyEditors::theDisplayEditorOnlyShowsTheMessages() {
    test::EditorHarness h;
    // A display module with one message, written while the project could still be written.
    h.database.execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99) "
        "INSERT INTO nick (ID, codice, campo, numero_filo, nick, note, nick_numerico, modo, tipologia, connesso, "
        "riserva, riserva2, riserva3) SELECT 900 + i, '03041E', i, i, CASE i WHEN 1 THEN 'Benvenuto' ELSE '' END, "
        "'Pannello', 9, 'I00000000000000000000000', 'OUT_SERIALE', '0', '', "
        "CASE i WHEN 1 THEN '02B\\bCIAO A TUTTI' ELSE '' END, '' FROM n"));
    makeReadOnly(h);
    h.state.module.CODICE_MODULO = QStringLiteral("03041E");
    QPointer<Form11> window = new Form11(SerialOutputEditorServices{h.state, h.database, h.dialogs, h.texts, h.navigator});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    test::verifyViewingOnlyNotice(*window, reason);

    auto* text = control<QTextEdit>(*window, QStringLiteral("RichTextBox1"));
    QTRY_COMPARE(text->toPlainText(), QStringLiteral("\\bCIAO A TUTTI"));
    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    QTest::keyClicks(text->viewport(), QStringLiteral("xyz"));
    QCOMPARE(text->toPlainText(), QStringLiteral("\\bCIAO A TUTTI"));
    verifyTakesNoText(control<QLineEdit>(*window, QStringLiteral("Text1")));
    verifyTakesNoText(control<QLineEdit>(*window, QStringLiteral("Text4")));
    // The message list still chooses what is shown; the code and mode lists take no choice.
    QVERIFY(control<QComboBox>(*window, QStringLiteral("Combo1"))->isEnabled());
    QVERIFY(!control<QComboBox>(*window, QStringLiteral("Combo3"))->isEnabled());
    QVERIFY(!control<QComboBox>(*window, QStringLiteral("Combo4"))->isEnabled());

    for (const int button : {0, 2}) {
        test::verifyTellsWhyDisabled(control(*window, controlArrayName("Image1", button)), reason);
        test::click(control(*window, controlArrayName("Image1", button)));
    }
    QVERIFY(h.dialogs.shown().isEmpty());
    QVERIFY(window->isVisible());
    test::saveScreenshot(*window, QStringLiteral("display_editor_read_only"));

    // Leaving asks nothing: there is nothing unsaved to lose.
    test::click(control(*window, controlArrayName("Image1", 5)));
    QTRY_VERIFY(window.isNull());
    QVERIFY(h.dialogs.shown().isEmpty());
}

// A project another copy of the program has open: the notice and the saving entries name that cause,
// not a file that cannot be written.
void TestReadOnlyEditors::aProjectOpenElsewhereSaysSo() {
    test::EditorHarness h;
    const QString path = h.database.path();
    h.database.close();
    test::ProjectOpenInAnotherProcess other(path);
    QVERIFY(other.isOpen());
    h.database.open(path);
    QVERIFY(h.database.isOpenElsewhere());
    h.texts.setLanguage(Language::Spanish);
    QPointer<MODULI> window = openRelayModule(h);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString elsewhere = QStringLiteral("Prova.MRB ya está abierto en otra copia del programa");
    test::verifyViewingOnlyNotice(*window, elsewhere);
    test::verifyTellsWhyDisabled(control(*window, controlArrayName("Image1", ModuleEditor::Save)), elsewhere);
    delete window.data();
}

QTEST_MAIN(TestReadOnlyEditors)
#include "tst_read_only_editors.moc"
