// Every question the program asks, through its real window and the program's real message boxes:
// Enter and Escape give the answer that keeps what is stored and loses nothing.
#include "common/state/program_state.h"
#include "common/ui/widget_dialog_service.h"
#include "links/ui/link_editor_harness.h"
#include "modules/ui/module_editor_harness.h"
#include "modules/ui/serial_output_window.h"
#include "store/project_template.h"
#include "support/question_typing.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>

using namespace quendel;

namespace {

// What the question said and which answers its keys give.
struct Asked {
    bool asked = false;
    QString text;
    QMessageBox::StandardButton enter = QMessageBox::NoButton;
    QMessageBox::StandardButton escape = QMessageBox::NoButton;
};

// The next message box is answered with `key`, typed where its keyboard is, as a person does.
void answerNextWith(Qt::Key key, Asked& asked) {
    asked = Asked{};
    test::onceMessageBoxShown([key, &asked](QMessageBox& box) {
        asked.asked = true;
        asked.text = box.text();
        asked.enter = box.standardButton(box.defaultButton());
        asked.escape = box.standardButton(box.escapeButton());
        QTest::keyClick(box.focusWidget() != nullptr ? box.focusWidget() : &box, key);
    });
}

// One question: brings its window to the point of asking, asks it (the next message box is the
// question) and checks afterwards that nothing stored has changed.
struct Scenario {
    std::function<void(DialogService& boxes, Asked& asked, Qt::Key key)> run;
};

// The module editor on module 0A0A15 of the fixture, with its third output renamed in the window.
void moduleEditorLeftWithAChange(DialogService& boxes, Asked& asked, Qt::Key key) {
    test::EditorWindowHarness h(QStringLiteral("module_editor.sql"), &boxes);
    h.enter("0A0A15");
    const QStringList stored = h.rows("SELECT nick AS v FROM nick WHERE codice = '0A0A15' ORDER BY ID");
    h.typeName(h.box("Text1", 3), "NUOVO NOME");
    answerNextWith(key, asked);
    h.clickButton(ModuleEditor::Exit);
    QVERIFY(asked.asked);
    // The editor stays, with what was typed, and nothing was stored.
    QVERIFY(h.editor && h.editor->isVisible());
    QCOMPARE(h.box("Text1", 3)->text(), QString("NUOVO NOME"));
    QCOMPARE(h.rows("SELECT nick AS v FROM nick WHERE codice = '0A0A15' ORDER BY ID"), stored);
}

void moduleDeleted(DialogService& boxes, Asked& asked, Qt::Key key) {
    test::EditorWindowHarness h(QStringLiteral("module_editor.sql"), &boxes);
    h.enter("0A0A15");
    const QStringList stored = h.rows("SELECT count(*) AS v FROM nick WHERE codice = '0A0A15'");
    QVERIFY(stored.value(0).toInt() > 0);
    answerNextWith(key, asked);
    h.clickButton(ModuleEditor::Delete);
    QVERIFY(asked.asked);
    QVERIFY(h.editor && h.editor->isVisible());
    QCOMPARE(h.rows("SELECT count(*) AS v FROM nick WHERE codice = '0A0A15'"), stored);
}

// A badge reader saved with a card code left incomplete: the answer goes back to the code.
void incompleteCardCodeSaved(DialogService& boxes, Asked& asked, Qt::Key key) {
    test::EditorWindowHarness h(QStringLiteral("module_editor.sql"), &boxes);
    h.enter("01801A");
    QLineEdit* card = h.box("Text9", 2);
    test::click(card);
    QTest::keyClicks(card, "1234");
    answerNextWith(key, asked);
    h.clickButton(ModuleEditor::Save);
    QVERIFY(asked.asked);
    QVERIFY(h.editor && h.editor->isVisible());
    QCOMPARE(card->text(), QString("1234"));
    QCOMPARE(h.rows("SELECT count(*) AS v FROM nick WHERE codice = '01801A'"), QStringList{"0"});
}

// A link stored between "Puls sala" and "Luce sala " with the first mode.
void storeFirstLink(test::LinkEditorHarness& h) {
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    h.store();
    QVERIFY(!h.linkRows().isEmpty());
}

void storedLinkWrittenOver(DialogService& boxes, Asked& asked, Qt::Key key) {
    test::LinkEditorHarness h(QStringLiteral("link_editor.sql"), &boxes);
    storeFirstLink(h);
    const QStringList stored = h.linkRows();
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(3);
    answerNextWith(key, asked);
    h.store();
    QVERIFY(asked.asked);
    QCOMPARE(h.linkRows(), stored);
}

void storedLinkDeleted(DialogService& boxes, Asked& asked, Qt::Key key) {
    test::LinkEditorHarness h(QStringLiteral("link_editor.sql"), &boxes);
    storeFirstLink(h);
    const QStringList stored = h.linkRows();
    test::doubleClickLine(h.control<QListWidget>("LISTA_COMANDANTI"), 0);
    QVERIFY(h.control("Frame6")->isVisible());
    answerNextWith(key, asked);
    h.clickControl(QStringLiteral("Label24_0"));
    QVERIFY(asked.asked);
    QCOMPARE(h.linkRows(), stored);
}

// The link editor left with a link chosen and not stored: the answer keeps the window and the link.
void pendingLinkLeft(DialogService& boxes, Asked& asked, Qt::Key key) {
    test::LinkEditorHarness h(QStringLiteral("link_editor.sql"), &boxes);
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    answerNextWith(key, asked);
    h.clickControl(QStringLiteral("Image4_2"));
    QVERIFY(asked.asked);
    QVERIFY(h.window->isVisible());
    QVERIFY(!h.navigator.calls.contains(QStringLiteral("showProjectWindow")));
    QVERIFY(h.control<QTimer>("Timer1")->isActive());
}

// A stored link whose thresholds are not those of its mode (200 and 20), chosen again with its mode:
// the answer keeps the stored thresholds.
void storedThresholdsDiffer(DialogService& boxes, Asked& asked, Qt::Key key) {
    test::LinkEditorHarness h(QStringLiteral("link_editor.sql"), &boxes);
    storeFirstLink(h);
    h.database.execute(QStringLiteral("UPDATE associazioni SET on_ = ?, off_ = ?"), {QStringLiteral("200"), QStringLiteral("20")});
    const QStringList stored = h.linkRows();
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    answerNextWith(key, asked);
    h.clickOption(1);
    QVERIFY(asked.asked);
    const LinkCorrente& link = h.state.link.LINK_CORRENTE;
    QCOMPARE(link.LINK_ON, QString("200"));
    QCOMPARE(link.LINK_OFF, QString("20"));
    QCOMPARE(h.linkRows(), stored);
}

// OK on the source page of the advanced options with no source chosen: the answer keeps the dialog
// open, and once it is left the pending link with both points.
void noSourceChosen(DialogService& boxes, Asked& asked, Qt::Key key) {
    test::LinkEditorHarness h(QStringLiteral("link_editor.sql"), &boxes, {QStringLiteral("window_walk_sensors.sql")});
    const QStringList stored = h.linkRows();
    std::optional<bool> keptOpen;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        if (!keptOpen) {
            answerNextWith(key, asked);
            test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_0")));
            keptOpen = dialog.isVisible();
        }
        QWidget* keyboard = QApplication::focusWidget();
        QTest::keyClick(keyboard != nullptr ? keyboard : &dialog, Qt::Key_Escape);
    };
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Sonda luce"));
    h.clickOption(2);
    h.clickControl(QStringLiteral("Label29_0"));
    QTRY_VERIFY(keptOpen && !QApplication::activeModalWidget());
    QVERIFY(asked.asked);
    QVERIFY(*keptOpen);
    QCOMPARE(h.users()->currentText(), QStringLiteral("Luce sala "));
    QCOMPARE(h.commands()->currentText(), QStringLiteral("Sonda luce"));
    QVERIFY(h.control<QTimer>("Timer1")->isActive());
    QCOMPARE(h.linkRows(), stored);
}

// The display editor on a module of its own, stored as "Ingresso" with one message.
struct DisplayEditorRig {
    explicit DisplayEditorRig(DialogService& boxes) : boxes(boxes) {
        state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
        const QString path = folder.filePath("Pannelli.MRB");
        createEmptyProject(path);
        database.open(path);
    }
    ~DisplayEditorRig() { delete window.data(); }

    void open() {
        delete window.data();
        state.module.CODICE_MODULO = QStringLiteral("03041E");
        window = new Form11(SerialOutputEditorServices{state, database, boxes, texts, navigator});
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    QLineEdit* box(const char* name) const { return window->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    void retype(const char* name, const QString& typed) {
        QLineEdit* entry = box(name);
        QVERIFY(entry);
        QTest::mouseClick(entry, Qt::LeftButton);
        QTest::mouseDClick(entry, Qt::LeftButton);
        QTest::keyClicks(entry, typed);
    }
    void clickButton(int index) { test::click(window->findChild<QWidget*>(QStringLiteral("Image1_%1").arg(index))); }
    // A module saved, and its editor opened again on it.
    void storedAndOpened() {
        open();
        retype("Text4", QStringLiteral("Ingresso"));
        clickButton(0);
        QTRY_VERIFY(window.isNull());
        open();
    }
    QStringList rows() const {
        QStringList lines;
        for (const ResultRow row : database.query("SELECT nick || '|' || note || '|' || riserva2 AS v FROM nick ORDER BY ID")) {
            lines.append(row.text("v"));
        }
        return lines;
    }

    DialogService& boxes;
    test::TestFolder folder;
    ProgramState state;
    ProjectDatabase database;
    test::RecordingNavigator navigator;
    InterfaceTexts texts{state.interface};
    QPointer<Form11> window;
};

void displayModuleDeleted(DialogService& boxes, Asked& asked, Qt::Key key) {
    DisplayEditorRig e(boxes);
    e.storedAndOpened();
    const QStringList stored = e.rows();
    QVERIFY(!stored.isEmpty());
    answerNextWith(key, asked);
    e.clickButton(2);
    QVERIFY(asked.asked);
    QVERIFY(e.window && e.window->isVisible());
    QCOMPARE(e.rows(), stored);
}

void displayEditorLeftWithAChange(DialogService& boxes, Asked& asked, Qt::Key key) {
    DisplayEditorRig e(boxes);
    e.storedAndOpened();
    const QStringList stored = e.rows();
    e.retype("Text4", QStringLiteral("Uscita"));
    answerNextWith(key, asked);
    e.clickButton(5);
    QVERIFY(asked.asked);
    QVERIFY(e.window && e.window->isVisible());
    QCOMPARE(e.box("Text4")->text(), QString("Uscita"));
    QCOMPARE(e.rows(), stored);
}

const std::map<QString, Scenario>& scenarios() {
    static const std::map<QString, Scenario> all{
        {"module editor: leave without saving", {moduleEditorLeftWithAChange}},
        {"module editor: delete the module", {moduleDeleted}},
        {"module editor: card code incomplete at the save", {incompleteCardCodeSaved}},
        {"link editor: write over the stored link", {storedLinkWrittenOver}},
        {"link editor: delete the stored link", {storedLinkDeleted}},
        {"link editor: leave with the link not stored", {pendingLinkLeft}},
        {"link editor: keep the stored thresholds", {storedThresholdsDiffer}},
        {"advanced options: no source chosen for the value", {noSourceChosen}},
        {"display editor: delete the module", {displayModuleDeleted}},
        {"display editor: leave without saving", {displayEditorLeftWithAChange}},
    };
    return all;
}

} // namespace

class TestQuestionsKeepWhatIsStored : public QObject {
    Q_OBJECT
private slots:
    void enterAndEscapeKeepWhatIsStored_data();
    void enterAndEscapeKeepWhatIsStored();
};

// Each question, and the answer Enter and Escape give: the one that keeps what is stored.
void TestQuestionsKeepWhatIsStored::enterAndEscapeKeepWhatIsStored_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<QMessageBox::StandardButton>("kept");
    const QList<std::pair<QString, QMessageBox::StandardButton>> questions{
        // "Vuoi veramente uscire senza salvare ?": No stays.
        {"module editor: leave without saving", QMessageBox::No},
        // "Lo vuoi eliminare ?": No keeps the module.
        {"module editor: delete the module", QMessageBox::No},
        // "Sì: torna al codice per completarlo": Yes goes back to the code.
        {"module editor: card code incomplete at the save", QMessageBox::Yes},
        // "Sovrascrivi": No leaves the stored link.
        {"link editor: write over the stored link", QMessageBox::No},
        // "Vuoi eliminare questo collegamento ?": No keeps it.
        {"link editor: delete the stored link", QMessageBox::No},
        // "Sei sicuro di non volerlo confermare?": No keeps the window and the link.
        {"link editor: leave with the link not stored", QMessageBox::No},
        // "Vuoi mantenere i precedenti valori?": Yes keeps them.
        {"link editor: keep the stored thresholds", QMessageBox::Yes},
        // "Non è stato selezionato chi imposta il valore / Vuoi annullare l'operazione ?": No keeps the
        // options open, the pending link and both points.
        {"advanced options: no source chosen for the value", QMessageBox::No},
        // "Lo vuoi eliminare ?": No keeps the module.
        {"display editor: delete the module", QMessageBox::No},
        // "Vuoi veramente uscire senza salvare ?": No stays.
        {"display editor: leave without saving", QMessageBox::No},
    };
    for (const auto& [question, kept] : questions) {
        for (const auto& [keyName, key] : {std::pair{"Enter", Qt::Key_Return}, std::pair{"Escape", Qt::Key_Escape}}) {
            Q_UNUSED(key);
            QTest::addRow("%s, %s", qPrintable(question), keyName) << question << kept;
        }
    }
}

void TestQuestionsKeepWhatIsStored::enterAndEscapeKeepWhatIsStored() {
    QFETCH(QString, question);
    QFETCH(QMessageBox::StandardButton, kept);
    const Qt::Key key = QString::fromLatin1(QTest::currentDataTag()).endsWith(u"Escape") ? Qt::Key_Escape : Qt::Key_Return;
    const auto scenario = scenarios().find(question);
    QVERIFY2(scenario != scenarios().end(), qPrintable(question));
    WidgetDialogService realBoxes;
    Asked asked;
    scenario->second.run(realBoxes, asked, key);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(asked.asked);
    QCOMPARE(asked.enter, kept);
    QCOMPARE(asked.escape, kept);
}

QTEST_MAIN(TestQuestionsKeepWhatIsStored)
#include "tst_questions_keep_what_is_stored.moc"
