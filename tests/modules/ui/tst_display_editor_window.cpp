#include "common/state/program_state.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/widget_dialog_service.h"
#include "modules/ui/serial_output_window.h"
#include "store/project_database.h"
#include "store/project_template.h"
#include "support/question_typing.h"
#include "support/recording_navigator.h"
#include "support/refusal_tips.h"
#include "support/refused_module_writes.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/window_test_support.h"
#include "texts/interface_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHash>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>
#include <functional>

using namespace quendel;

namespace {

const QString code = QStringLiteral("03041E");

// A project and the display-module editor on module 03041E, as the project window opens it; its
// questions answered by the test, or by a person at the program's real message boxes (`shownBy`).
struct DisplayEditor {
    explicit DisplayEditor(DialogService* shownBy = nullptr) : shownBy(shownBy) {
        state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
        const QString path = folder.filePath("Pannelli.MRB");
        createEmptyProject(path);
        database.open(path);
    }
    ~DisplayEditor() { delete window.data(); }

    void open() {
        delete window.data();
        state.module.CODICE_MODULO = code;
        window = new Form11(
            SerialOutputEditorServices{state, database, shownBy != nullptr ? *shownBy : dialogs, texts, navigator});
        window->show();
        test::backInFront(window);
    }

    template <typename T = QWidget> T* control(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("no control %s", name);
        }
        return found;
    }
    QTextEdit* text() const { return control<QTextEdit>("RichTextBox1"); }

    // A click into the message text just before character `position`.
    void clickIntoText(int position) {
        QTextCursor at(text()->document());
        at.setPosition(position);
        const QRect caret = text()->cursorRect(at);
        QTest::mouseClick(text()->viewport(), Qt::LeftButton, {}, QPoint(caret.x() + 1, caret.center().y()));
        QCOMPARE(text()->textCursor().position(), position);
    }
    // Opens a list and clicks its entry `index`.
    void choose(const char* list, int index) { test::chooseEntry(control<QComboBox>(list), index); }
    // A double-click selects the value of a box; what is typed replaces it.
    void retype(const char* box, const QString& typed) {
        auto* entry = control<QLineEdit>(box);
        QTest::mouseClick(entry, Qt::LeftButton);
        QTest::mouseDClick(entry, Qt::LeftButton);
        QTest::keyClicks(entry, typed);
    }
    // The whole value of a box replaced by what is typed.
    void replace(const char* box, const QString& typed) {
        auto* entry = control<QLineEdit>(box);
        QTest::mouseClick(entry, Qt::LeftButton);
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry, typed);
    }
    void clickButton(int index) { test::click(control(qPrintable(QStringLiteral("Image1_%1").arg(index)))); }

    QString name(int message) {
        const QueryResult rows = database.query(
            "SELECT nick FROM nick WHERE codice = ? AND CAST(campo AS INTEGER) = ?", {code, message});
        return rows.isEmpty() ? QString() : rows.first().text("nick");
    }
    QString record(int message) {
        const QueryResult rows = database.query(
            "SELECT riserva2 || riserva3 AS r FROM nick WHERE codice = ? AND CAST(campo AS INTEGER) = ?", {code, message});
        return rows.isEmpty() ? QString() : rows.first().text("r");
    }
    // The colour the letter at `position` is drawn in, as the box shows it: the commonest colour of
    // its place, the box's background and the caret left aside.
    QColor drawnColour(int position) const {
        QTextCursor at(text()->document());
        at.setPosition(position);
        const QRect before = text()->cursorRect(at);
        at.setPosition(position + 1);
        const QRect after = text()->cursorRect(at);
        const QRect letter = QRect(QPoint(before.x(), before.top()), QPoint(after.x() - 1, before.bottom())).adjusted(2, 0, -2, 0);
        const QImage shown = text()->viewport()->grab().toImage();
        const QRgb background = shown.pixel(shown.width() - 4, shown.height() - 4);
        QHash<QRgb, int> counts;
        for (int y = letter.top(); y <= letter.bottom(); ++y) {
            for (int x = letter.left(); x <= letter.right(); ++x) {
                if (const QRgb pixel = shown.pixel(x, y); pixel != background) {
                    ++counts[pixel];
                }
            }
        }
        const auto commonest = std::max_element(counts.cbegin(), counts.cend());
        return commonest == counts.cend() ? QColor() : QColor::fromRgb(commonest.key());
    }

    DialogService* shownBy = nullptr;
    // What the application guards every text box of its windows with.
    const TextBoxGuard guard;
    test::TestFolder folder;
    ProgramState state;
    ProjectDatabase database;
    test::ScriptedDialogService dialogs;
    test::RecordingNavigator navigator;
    InterfaceTexts texts{state.interface};
    QPointer<Form11> window;
};

} // namespace

class TestDisplayEditorWindow : public QObject {
    Q_OBJECT
private slots:
    void storedPersistenceIsShownAndKept();
    void typedLettersAreDrawnInTheColourOfTheirPlace();
    void persistenceOutOfRangeIsRefused();
    void keysAfterARefusalStayInThePersistenceBox();
    void theBarOffersWhatActsAndAsksOnce();
    void deletingIsGreyedOutUntilTheModuleIsInTheProject();
    void tabAndPastedTabsLeaveTheMessageAsItWas();
    void aDatabaseFailureLeavesTheEditorUsable();
    void leavingAsksOnlyWhenSomethingWouldBeLost();
    void aShortMessageSaysWhatItDoesNotKeep();
    void noToTheQuestionKeepsWhatWasTyped();
    void aRefusedSaveOfTheIdleMessageShowsTheMessageEdited();
};

// Persistence 09 set by the user survives saving and reopening, and a save without touching anything
// keeps it; the length of the text no longer decides it once set.
void TestDisplayEditorWindow::storedPersistenceIsShownAndKept() {
    DisplayEditor e;
    e.open();
    e.retype("Text4", QStringLiteral("Ingresso"));
    e.clickIntoText(static_cast<int>(e.text()->toPlainText().size()));
    QTest::keyClicks(e.text(), QStringLiteral("BENVENUTI"));
    QCOMPARE(e.control<QLineEdit>("Text5")->text(), QStringLiteral("02"));
    e.choose("Combo4", 3);
    e.retype("Text5", QStringLiteral("09"));
    e.clickButton(0);
    QTRY_VERIFY(e.window.isNull());
    QCOMPARE(e.record(1).left(3), QStringLiteral("09V"));

    e.open();
    QCOMPARE(e.control<QLineEdit>("Text5")->text(), QStringLiteral("09"));
    QCOMPARE(e.control<QComboBox>("Combo4")->currentIndex(), 3);
    e.clickIntoText(static_cast<int>(e.text()->toPlainText().size()));
    QTest::keyClicks(e.text(), QStringLiteral(" A TUTTI VOI"));
    QCOMPARE(e.control<QLineEdit>("Text5")->text(), QStringLiteral("09"));
    e.clickButton(0);
    QTRY_VERIFY(e.window.isNull());
    QCOMPARE(e.record(1), QStringLiteral("09V\\bBENVENUTI A TUTTI VOI"));

    e.open();
    e.clickButton(0);
    QTRY_VERIFY(e.window.isNull());
    QCOMPARE(e.record(1).left(3), QStringLiteral("09V"));
}

// Wherever the caret is put with the mouse, a letter typed there is drawn in the colour that applies
// to it in the text as it stands (never in the white of a code), and the colour list shows that
// colour. A letter typed into a code breaks the code, and the text after it takes the colour before.
void TestDisplayEditorWindow::typedLettersAreDrawnInTheColourOfTheirPlace() {
    DisplayEditor e;
    e.open();
    // An empty message starts with the red code, which the first colour chosen replaces.
    const int afterRed = static_cast<int>(e.text()->toPlainText().size());
    e.clickIntoText(afterRed);
    e.choose("Combo3", 2);
    QTest::keyClicks(e.text(), QStringLiteral("VERDE"));
    e.choose("Combo3", 4);
    QTest::keyClicks(e.text(), QStringLiteral("GIALLO"));
    QCOMPARE(e.text()->toPlainText(), QStringLiteral("\\hVERDE\\dGIALLO"));
    const QColor red(0xFF, 0, 0);
    const QColor green(0, 0xFF, 0);
    const QColor yellow(0xFF, 0xFF, 0);
    QCOMPARE(e.drawnColour(2), green);
    QCOMPARE(e.drawnColour(static_cast<int>(e.text()->toPlainText().size()) - 1), yellow);

    struct Case {
        int caret;
        QColor colour;
        int listEntry;
    };
    // Right after a code, inside a stretch, right after the next code (moved on by the letters typed
    // before), at the end, and at the end again with a click that leaves the caret where it was.
    for (const Case c : {Case{2, green, 2}, Case{4, green, 2}, Case{11, yellow, 4}, Case{-1, yellow, 4},
                         Case{-1, yellow, 4}}) {
        const int caret = c.caret < 0 ? static_cast<int>(e.text()->toPlainText().size()) : c.caret;
        e.clickIntoText(caret);
        QCOMPARE(e.control<QComboBox>("Combo3")->currentIndex(), c.listEntry);
        QTest::keyClicks(e.text(), QStringLiteral("W"));
        QCOMPARE(e.drawnColour(caret), c.colour);
    }
    QCOMPARE(e.text()->toPlainText(), QStringLiteral("\\hWVWERDE\\dWGIALLOWW"));
    // Before the first colour code the text is red.
    e.clickIntoText(0);
    QTest::keyClicks(e.text(), QStringLiteral("M"));
    QCOMPARE(e.drawnColour(0), red);
    QCOMPARE(e.control<QComboBox>("Combo3")->currentIndex(), 0);
    // Between the backslash and the letter of the yellow code: the code is gone, and the letter typed
    // there and the text after it are green, as the rest of the green stretch.
    const int backslash = static_cast<int>(e.text()->toPlainText().indexOf(QStringLiteral("\\d")));
    e.clickIntoText(backslash + 1);
    QTest::keyClicks(e.text(), QStringLiteral("W"));
    QCOMPARE(e.text()->toPlainText(), QStringLiteral("M\\hWVWERDE\\WdWGIALLOWW"));
    QCOMPARE(e.drawnColour(backslash + 1), green);
    QCOMPARE(e.drawnColour(static_cast<int>(e.text()->toPlainText().size()) - 1), green);
    test::saveScreenshot(*e.window, QStringLiteral("display_editor_colours"));
}

// The persistence takes two digits, 0 to 20: a click selects it, and 21 is refused with the range in
// a tip beside the box.
void TestDisplayEditorWindow::persistenceOutOfRangeIsRefused() {
    DisplayEditor e;
    e.open();
    auto* persistence = e.control<QLineEdit>("Text5");
    QTest::mouseClick(persistence, Qt::LeftButton, {}, persistence->rect().center());
    QCOMPARE(persistence->selectedText(), QStringLiteral("02"));
    QTest::keyClicks(persistence, QStringLiteral("21"));
    QCOMPARE(persistence->text(), QStringLiteral("2"));
    QCOMPARE(test::refusalTip(e.window), QStringLiteral("VALORE NON AMMESSO: SCRIVERE UN NUMERO DA 0 A 20"));
    QTest::keyClicks(persistence, QStringLiteral("0"));
    QCOMPARE(persistence->text(), QStringLiteral("20"));
    QVERIFY(e.dialogs.shown().isEmpty());
}

// After a refused key (a letter, a value past 20) the persistence box keeps the keyboard and carries
// on with the digits typed next; the message text is left as it was. So too once the window is back
// in front after another one: the keyboard is where the person left it.
void TestDisplayEditorWindow::keysAfterARefusalStayInThePersistenceBox() {
    DisplayEditor e;
    e.open();
    auto* persistence = e.control<QLineEdit>("Text5");
    const QString message = e.text()->toPlainText();
    test::click(persistence);
    QTest::keyClicks(persistence, QStringLiteral("2"));
    for (const QString& refused : {QStringLiteral("a"), QStringLiteral("5")}) {
        QTest::keyClicks(QApplication::focusWidget(), refused);
        QCOMPARE(persistence->text(), QStringLiteral("2"));
        QCOMPARE(test::refusalTip(e.window), QStringLiteral("VALORE NON AMMESSO: SCRIVERE UN NUMERO DA 0 A 20"));
        QTest::qWait(20);
        QCOMPARE(QApplication::focusWidget(), persistence);
        QCOMPARE(QApplication::activeWindow(), e.window.data());
    }
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
    QCOMPARE(persistence->text(), QStringLiteral("20"));
    QCOMPARE(e.text()->toPlainText(), message);

    {
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
    }
    test::backInFront(e.window);
    QCOMPARE(QApplication::focusWidget(), persistence);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QCOMPARE(persistence->text(), QStringLiteral("7"));
    QCOMPARE(e.text()->toPlainText(), message);
    QVERIFY(e.dialogs.shown().isEmpty());
}

// Save, delete and leave are the bar; the delete question and the help show each catalogue text once.
void TestDisplayEditorWindow::theBarOffersWhatActsAndAsksOnce() {
    DisplayEditor e;
    e.open();
    e.retype("Text4", QStringLiteral("Ingresso"));
    e.clickButton(0);
    QTRY_VERIFY(e.window.isNull());

    e.state.interface.AIUTO_ATTIVO = 1;
    e.open();
    for (const int index : {0, 2, 5}) {
        QVERIFY(e.control(qPrintable(QStringLiteral("Image1_%1").arg(index)))->isVisible());
    }
    for (const int index : {1, 3, 4}) {
        auto* button = e.window->findChild<QWidget*>(QStringLiteral("Image1_%1").arg(index));
        QVERIFY(button == nullptr || !button->isVisible());
    }
    test::click(e.control("Image4")); // the help box's OK lets the bar act
    test::hover(e.control("Image1_2"));
    QCOMPARE(e.control<QLabel>("Label10")->text(), e.texts.text(168));

    e.dialogs.queueAnswer(DialogService::Answer::No);
    e.clickButton(2);
    QCOMPARE(e.dialogs.shownTexts().last(), e.texts.text(167));
    QCOMPARE(e.texts.text(167).count(QStringLiteral("Lo vuoi eliminare")), 1);
    QVERIFY(e.window->isVisible());
}

// A module not yet in the project has nothing to delete: its delete entry is greyed out, Tab passes
// it by and a click asks nothing. Once the module is saved, the entry is there.
void TestDisplayEditorWindow::deletingIsGreyedOutUntilTheModuleIsInTheProject() {
    DisplayEditor e;
    e.open();
    QWidget* remove = e.control("Image1_2");
    QVERIFY(!remove->isEnabled());
    QVERIFY(!test::tabStops(*e.window).contains(remove));
    e.clickButton(2);
    QVERIFY(e.dialogs.shownTexts().isEmpty());
    QVERIFY(e.window->isVisible());

    e.retype("Text4", QStringLiteral("Ingresso"));
    e.clickButton(0);
    QTRY_VERIFY(e.window.isNull());
    e.open();
    QVERIFY(e.control("Image1_2")->isEnabled());
    QVERIFY(test::tabStops(*e.window).contains(e.control("Image1_2")));
}

// Tab and Shift+Tab take the keyboard out of the message text to the controls beside it, and back,
// and a tab pasted into the text is dropped: the text stays as it was, the red code of an empty
// message included (never doubled).
void TestDisplayEditorWindow::tabAndPastedTabsLeaveTheMessageAsItWas() {
    DisplayEditor e;
    e.open();
    QCOMPARE(e.text()->toPlainText(), QStringLiteral("\\b"));
    // The empty message, then one typed after its red code.
    for (const QString& message : {QStringLiteral("\\b"), QStringLiteral("\\bCIAO")}) {
        const int end = static_cast<int>(e.text()->toPlainText().size());
        e.clickIntoText(end);
        QTest::keyClicks(e.text(), message.mid(end));
        QTest::keyClick(e.text(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), e.control("Combo4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), e.text());
        QTest::keyClick(e.text(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), e.control("Check4"));
        QCOMPARE(e.text()->toPlainText(), message);

        e.clickIntoText(static_cast<int>(message.size()));
        QApplication::clipboard()->setText(QStringLiteral("\t"));
        QTest::keyClick(e.text(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.text()->toPlainText(), message);
    }
    // What else is pasted with a tab goes in, the caret after it.
    QApplication::clipboard()->setText(QStringLiteral("!\t!"));
    QTest::keyClick(e.text(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e.text()->toPlainText(), QStringLiteral("\\bCIAO!!"));
    QCOMPARE(e.text()->textCursor().position(), 8);
}

// A project that refuses writes to its points: saving and deleting say why and leave the window open
// and the project as it was; once the project takes writes again, the same save goes through.
void TestDisplayEditorWindow::aDatabaseFailureLeavesTheEditorUsable() {
    DisplayEditor e;
    e.open();
    e.retype("Text4", QStringLiteral("Ingresso"));
    e.clickButton(0);
    QTRY_VERIFY(e.window.isNull());
    e.open();
    e.clickIntoText(static_cast<int>(e.text()->toPlainText().size()));
    QTest::keyClicks(e.text(), QStringLiteral("PORTA APERTA"));
    e.retype("Text5", QStringLiteral("09"));
    test::refuseModuleWrites(e.database);
    e.clickButton(0);
    QVERIFY(e.dialogs.shownTexts().last().contains(QStringLiteral("disco pieno")));
    QVERIFY(e.window && e.window->isVisible());
    e.dialogs.queueAnswer(DialogService::Answer::Yes);
    e.clickButton(2);
    QVERIFY(e.dialogs.shownTexts().last().contains(QStringLiteral("disco pieno")));
    QVERIFY(e.window && e.window->isVisible());
    QCOMPARE(e.record(1), QString());
    QCOMPARE(e.text()->toPlainText(), QStringLiteral("\\bPORTA APERTA"));
    // What was typed stays in the boxes, to be saved again.
    QCOMPARE(e.control<QLineEdit>("Text4")->text(), QStringLiteral("Ingresso"));
    QCOMPARE(e.control<QLineEdit>("Text5")->text(), QStringLiteral("09"));

    test::allowModuleWrites(e.database);
    e.clickButton(0);
    QTRY_VERIFY(e.window.isNull());
    QCOMPARE(e.record(1).mid(3), QStringLiteral("\\bPORTA APERTA"));
    QCOMPARE(e.record(1).left(2), QStringLiteral("09"));
}

// Leaving asks "uscire senza salvare" only when something would be lost: a module not yet in the
// project, or a message, a name or the module's name changed since the editor opened. A module
// looked at, its messages gone through, is left at once.
void TestDisplayEditorWindow::leavingAsksOnlyWhenSomethingWouldBeLost() {
    DisplayEditor e;
    const QString exitQuestion = e.texts.text(128);
    e.open();
    e.dialogs.queueAnswer(DialogService::Answer::No);
    e.clickButton(5);
    QCOMPARE(e.dialogs.shownTexts(), QStringList{exitQuestion});
    QVERIFY(e.window && e.window->isVisible());
    e.retype("Text4", QStringLiteral("Ingresso"));
    e.clickIntoText(static_cast<int>(e.text()->toPlainText().size()));
    QTest::keyClicks(e.text(), QStringLiteral("BENVENUTI"));
    e.clickButton(0);
    QTRY_VERIFY(e.window.isNull());
    const QString saved = e.record(1);
    QVERIFY(saved.endsWith(QStringLiteral("BENVENUTI")));

    // Opened again and looked at: its message chosen again in the list.
    e.dialogs.clear();
    e.open();
    test::chooseEntry(e.control<QComboBox>("Combo1"), 0);
    e.clickButton(5);
    QTRY_VERIFY(e.window.isNull());
    QCOMPARE(e.dialogs.shownTexts(), QStringList{});

    // Each kind of change asks; No stays with what was typed.
    const QList<std::function<void()>> changes{
        [&e] { e.retype("Text4", QStringLiteral("Uscita")); },
        [&e] {
            e.clickIntoText(static_cast<int>(e.text()->toPlainText().size()));
            QTest::keyClicks(e.text(), QStringLiteral("!"));
        },
        [&e] { e.retype("Text5", QStringLiteral("09")); },
    };
    for (const auto& change : changes) {
        e.dialogs.clear();
        e.open();
        change();
        e.dialogs.queueAnswer(DialogService::Answer::No);
        e.clickButton(5);
        QCOMPARE(e.dialogs.shownTexts(), QStringList{exitQuestion});
        QVERIFY(e.window && e.window->isVisible());
        e.dialogs.queueAnswer(DialogService::Answer::Yes);
        e.clickButton(5);
        QTRY_VERIFY(e.window.isNull());
    }
    QCOMPARE(e.record(1), saved);
}

// A name and a persistence typed for a message whose text is left as it opens (the red code alone)
// are not kept: Salva says so and asks first. No stays with everything as typed; Yes saves the module
// without them. Once a text is typed, the same typing is kept. Choosing another message in the list
// with a name typed for a message without text says so in a tip at the list.
void TestDisplayEditorWindow::aShortMessageSaysWhatItDoesNotKeep() {
    DisplayEditor e;
    e.open();
    e.retype("Text4", QStringLiteral("Ingresso"));
    e.replace("Text1", QStringLiteral("PORTA"));
    e.retype("Text5", QStringLiteral("5"));
    QCOMPARE(e.text()->toPlainText(), QStringLiteral("\\b"));
    e.dialogs.queueAnswer(DialogService::Answer::No);
    e.clickButton(0);
    QCOMPARE(e.dialogs.shown().size(), 1);
    const test::ScriptedDialogService::Shown asked = e.dialogs.shown().constFirst();
    QVERIFY2(asked.text.startsWith(QStringLiteral("Messaggio n° 1: il testo è troppo corto.")), qPrintable(asked.text));
    QVERIFY2(asked.text.endsWith(QStringLiteral("Non tiene quindi:\nNOME DEL MESSAGGIO: PORTA\nTEMPO DI PERSISTENZA: "
                                                "5\n\nSalvare comunque?")),
             qPrintable(asked.text));
    QCOMPARE(asked.safeAnswer, DialogService::Answer::No);
    QVERIFY(e.window && e.window->isVisible());
    QCOMPARE(e.control<QLineEdit>("Text1")->text(), QStringLiteral("PORTA"));
    QCOMPARE(e.control<QLineEdit>("Text5")->text(), QStringLiteral("5"));

    e.dialogs.queueAnswer(DialogService::Answer::Yes);
    e.clickButton(0);
    QTRY_VERIFY(e.window.isNull());
    QCOMPARE(e.name(1), QString());
    QCOMPARE(e.record(1), QString());

    e.dialogs.clear();
    e.open();
    QCOMPARE(e.control<QLineEdit>("Text1")->text(), QStringLiteral("Messaggio n° 1"));
    e.replace("Text1", QStringLiteral("PORTA"));
    e.retype("Text5", QStringLiteral("5"));
    e.clickIntoText(static_cast<int>(e.text()->toPlainText().size()));
    QTest::keyClicks(e.text(), QStringLiteral("APERTA"));
    e.clickButton(0);
    QTRY_VERIFY(e.window.isNull());
    QCOMPARE(e.dialogs.shown().size(), 0);
    QCOMPARE(e.name(1), QStringLiteral("PORTA"));
    QCOMPARE(e.record(1), QStringLiteral("05B\\bAPERTA"));

    // Message 2, offered once message 1 holds a text, named but left without text.
    e.open();
    const test::RefusalTipRecorder tips;
    e.choose("Combo1", 1);
    QCOMPARE(e.control<QLineEdit>("Text1")->text(), QStringLiteral("Messaggio n° 2"));
    e.replace("Text1", QStringLiteral("USCITA"));
    e.choose("Combo1", 0);
    QTRY_COMPARE(tips.told().size(), 1);
    QVERIFY2(tips.told().constFirst().startsWith(QStringLiteral("Messaggio n° 2: il testo è troppo corto.")),
             qPrintable(tips.told().constFirst()));
    QVERIFY(tips.told().constFirst().endsWith(QStringLiteral("\nNOME DEL MESSAGGIO: USCITA")));
    QCOMPARE(e.control<QLineEdit>("Text1")->text(), QStringLiteral("PORTA"));
    e.clickButton(0);
    QTRY_VERIFY(e.window.isNull());
    QCOMPARE(e.dialogs.shown().size(), 0);
    QCOMPARE(e.name(2), QString());
}

// At the program's real message box, Enter answers the question of Salva "No": once the window is in
// front again, the name and the persistence typed are still in their boxes, and a text typed then
// keeps them.
void TestDisplayEditorWindow::noToTheQuestionKeepsWhatWasTyped() {
    WidgetDialogService realBoxes;
    DisplayEditor e(&realBoxes);
    e.open();
    e.replace("Text4", QStringLiteral("Ingresso"));
    e.replace("Text1", QStringLiteral("PORTA"));
    e.replace("Text5", QStringLiteral("5"));
    QString asked;
    test::onceMessageBoxShown([&asked](QMessageBox& box) {
        asked = box.text();
        QTest::keyClick(box.focusWidget() != nullptr ? box.focusWidget() : &box, Qt::Key_Return);
    });
    e.clickButton(0);
    QVERIFY2(asked.endsWith(QStringLiteral("Salvare comunque?")), qPrintable(asked));
    QVERIFY(e.window);
    test::backInFront(e.window);
    QCOMPARE(e.control<QLineEdit>("Text1")->text(), QStringLiteral("PORTA"));
    QCOMPARE(e.control<QLineEdit>("Text5")->text(), QStringLiteral("5"));

    e.clickIntoText(static_cast<int>(e.text()->toPlainText().size()));
    QTest::keyClicks(e.text(), QStringLiteral("APERTA"));
    e.clickButton(0);
    QTRY_VERIFY(e.window.isNull());
    QCOMPARE(e.name(1), QStringLiteral("PORTA"));
    QCOMPARE(e.record(1), QStringLiteral("05B\\bAPERTA"));
}

// The idle message ticked and typed, then a save refused for want of the module's name: the idle
// message is unticked and the window shows message 1, which the editor went back to, with its list,
// name and text. What is typed next into the text goes on from message 1's text, which is never
// overwritten with the idle message's.
void TestDisplayEditorWindow::aRefusedSaveOfTheIdleMessageShowsTheMessageEdited() {
    DisplayEditor e;
    e.open();
    e.clickIntoText(static_cast<int>(e.text()->toPlainText().size()));
    QTest::keyClicks(e.text(), QStringLiteral("CIAO"));
    const QString message1 = e.text()->toPlainText();
    test::click(e.control("Check2"));
    e.clickIntoText(static_cast<int>(e.text()->toPlainText().size()));
    QTest::keyClicks(e.text(), QStringLiteral("VUOTO"));
    e.dialogs.clear();
    e.clickButton(0);
    QCOMPARE(e.dialogs.shownTexts(), QStringList{"E necessario assegnare un nome ak modulo"});
    QVERIFY(!e.control<QCheckBox>("Check2")->isChecked());
    for (const char* shown : {"Combo1", "Text1", "Combo4", "Text5"}) {
        QVERIFY2(e.control(shown)->isVisible(), shown);
    }
    QCOMPARE(e.text()->toPlainText(), message1);

    e.clickIntoText(static_cast<int>(e.text()->toPlainText().size()));
    QTest::keyClicks(e.text(), QStringLiteral(" A TUTTI"));
    e.retype("Text4", QStringLiteral("Ingresso"));
    e.clickButton(0);
    QTRY_VERIFY(e.window.isNull());
    QCOMPARE(e.record(1).mid(3), QStringLiteral("\\bCIAO A TUTTI"));
}

QTEST_MAIN(TestDisplayEditorWindow)
#include "tst_display_editor_window.moc"
