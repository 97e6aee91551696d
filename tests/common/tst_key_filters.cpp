/*
 * Checks the key filters two ways: directly through applyKeyFilter, which maps one typed character
 * code to the code kept (0 when refused), and filterInsertedText, which keeps only the allowed
 * characters of a string; and through real boxes set up by installKeyFilter, driven with QTest
 * keys, mouse clicks and the shared clipboard. Most widget tests compare the box's text against
 * filterInsertedText, so the box and the pure functions must agree. Refusal tips are read back
 * through the test support helpers and RefusalTipRecorder, and their timing runs on a
 * VirtualClock. Each box gets its filter before anything is typed into it, and a later install
 * replaces the earlier one.
 */
#include "common/key_filters.h"
#include "common/own_texts.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/key_filter_installer.h"
#include "common/ui/text_box_guard.h"
#include "support/refusal_tips.h"
#include "support/virtual_clock.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace quendel;

// KeyFilter and Language must be known to the meta-type system to serve as column types in the
// QTest data tables below.
Q_DECLARE_METATYPE(quendel::KeyFilter)
Q_DECLARE_METATYPE(quendel::Language)

class TestKeyFilters : public QObject {
    Q_OBJECT
private slots:
    void keyCodes_data();
    void keyCodes();
    void insertedText_data();
    void insertedText();
    void hexBoxTypesUpperCase();
    void nameBoxDropsRefusedCharactersFromPastedText();
    void aKeyTheBoxDoesNotTakeIsToldWithWhatItTakes_data();
    void aKeyTheBoxDoesNotTakeIsToldWithWhatItTakes();
    void theTipStaysSecondsAfterTheLastRefusedKey();
    void aCharacterTypedIntoAFullBoxIsTold_data();
    void aCharacterTypedIntoAFullBoxIsTold();
    void editingKeysWorkInEveryFilteredBox_data();
    void editingKeysWorkInEveryFilteredBox();
    void typingAfterSelectingReplacesTheValue_data();
    void typingAfterSelectingReplacesTheValue();
    void pasteIsFilteredBeforeTheMaximumLengthCutsIt_data();
    void pasteIsFilteredBeforeTheMaximumLengthCutsIt();
    void noBoxStoresAPastedControlCharacter();
    void tabLeavesEveryMultiLineBox();
    void aSecondInstallChangesTheFilter();
    void aBoxThatCannotBeTypedIntoTakesNoKeyboard();
};

// Each row gives the character code typed and the code the filter returns, 0 meaning refused; for
// example Hexadecimal turns 'b' into 'B' and refuses 'g'. Backspace (8) is kept by every kind.
void TestKeyFilters::keyCodes_data() {
    QTest::addColumn<KeyFilter>("kind");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("result");
    // The lambda keeps each row to one line: name, kind, typed code, expected code.
    const auto row = [](const char* name, KeyFilter kind, int typed, int result) {
        QTest::newRow(name) << kind << typed << result;
    };
    row("digit accepted", KeyFilter::Digits, '7', '7');
    row("digit refuses letter", KeyFilter::Digits, 'a', 0);
    row("digit keeps backspace", KeyFilter::Digits, 8, 8);
    row("digit refuses blank", KeyFilter::Digits, ' ', 0);
    row("name letter", KeyFilter::NameCharacters, 'k', 'k');
    // The degree sign passes for names but is refused for module names further down.
    row("name degree", KeyFilter::NameCharacters, 0xB0, 0xB0);
    row("name slash", KeyFilter::NameCharacters, '/', '/');
    row("name blank", KeyFilter::NameCharacters, ' ', ' ');
    row("name backspace", KeyFilter::NameCharacters, 8, 8);
    // As key codes, Ctrl+C (3) and Ctrl+V (22) pass the name filter; the module-name, hex and text
    // filters refuse 22.
    row("name ctrl-c", KeyFilter::NameCharacters, 3, 3);
    row("name ctrl-v", KeyFilter::NameCharacters, 22, 22);
    row("name apostrophe", KeyFilter::NameCharacters, '\'', 0);
    row("name double quote", KeyFilter::NameCharacters, '"', 0);
    // An accented letter is refused in names but kept in free text.
    row("name accented", KeyFilter::NameCharacters, 0xE0, 0);
    row("name plus", KeyFilter::NameCharacters, '+', 0);
    row("name enter", KeyFilter::NameCharacters, 13, 0);
    row("name tab", KeyFilter::NameCharacters, 9, 0);
    row("name escape", KeyFilter::NameCharacters, 27, 0);
    row("name ctrl-x", KeyFilter::NameCharacters, 24, 0);
    row("name ctrl-z", KeyFilter::NameCharacters, 26, 0);
    row("module name letter", KeyFilter::ModuleName, 'k', 'k');
    row("module name blank", KeyFilter::ModuleName, ' ', ' ');
    row("module name backspace", KeyFilter::ModuleName, 8, 8);
    row("module name refuses degree", KeyFilter::ModuleName, 0xB0, 0);
    row("module name refuses ctrl-v", KeyFilter::ModuleName, 22, 0);
    row("module name refuses apostrophe", KeyFilter::ModuleName, '\'', 0);
    row("hex lower made upper", KeyFilter::Hexadecimal, 'b', 'B');
    row("hex upper", KeyFilter::Hexadecimal, 'F', 'F');
    row("hex digit", KeyFilter::Hexadecimal, '0', '0');
    row("hex refuses g", KeyFilter::Hexadecimal, 'g', 0);
    row("hex refuses G", KeyFilter::Hexadecimal, 'G', 0);
    row("hex backspace", KeyFilter::Hexadecimal, 8, 8);
    row("hex refuses ctrl-v", KeyFilter::Hexadecimal, 22, 0);
    row("text accented", KeyFilter::Text, 0xE0, 0xE0);
    row("text apostrophe", KeyFilter::Text, '\'', '\'');
    row("text refuses ctrl-v", KeyFilter::Text, 22, 0);
    row("text refuses delete", KeyFilter::Text, 127, 0);
    // Free text keeps accents and apostrophes but refuses control codes: 22, 127 and 0x85.
    row("text refuses C1 control", KeyFilter::Text, 0x85, 0);
}

// Pure function only: no widget, no tip.
void TestKeyFilters::keyCodes() {
    QFETCH(KeyFilter, kind);
    QFETCH(int, typed);
    QFETCH(int, result);
    QCOMPARE(applyKeyFilter(kind, typed), result);
}

void TestKeyFilters::insertedText_data() {
    QTest::addColumn<KeyFilter>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    // "1a2 3" keeps "123": the letter and the blank are both dropped.
    QTest::newRow("digits") << KeyFilter::Digits << "1a2 3" << "123";
    QTest::newRow("name without apostrophe") << KeyFilter::NameCharacters << "Luce d'ingresso" << "Luce dingresso";
    QTest::newRow("name drops line breaks") << KeyFilter::NameCharacters << "A\nB\tC" << "ABC";
    QTest::newRow("hex upper-cased") << KeyFilter::Hexadecimal << "0a1b-zz" << "0A1B";
    // The \x16 here is code 22, the Ctrl+V character; free text drops it, CR, LF and 0x7F, and
    // keeps the apostrophe and è.
    QTest::newRow("text drops control characters") << KeyFilter::Text << QString("K\x16x\r\n\x7F'\u00E8")
                                                   << QString("Kx'\u00E8");
    // Inside inserted text, code 22 is dropped for names even though the single key code 22 passes
    // the name filter.
    QTest::newRow("name drops ctrl-v character") << KeyFilter::NameCharacters << QString("K\x16x") << "Kx";
}

void TestKeyFilters::insertedText() {
    QFETCH(KeyFilter, kind);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QCOMPARE(filterInsertedText(kind, text), kept);
}

// "0a1bgG" gives "0A1B": lower-case digits are raised, g and G dropped; Backspace still removes
// the last one.
void TestKeyFilters::hexBoxTypesUpperCase() {
    QLineEdit box;
    installKeyFilter(box, KeyFilter::Hexadecimal, Language::Italian);
    QTest::keyClicks(&box, "0a1bgG");
    QCOMPARE(box.text(), QString("0A1B"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), QString("0A1"));
}

// Typing drops the apostrophe and the plus, leaving "Luce cucina". Four Rights from Home put the
// cursor after "Luce". Pasting "'d'à" keeps only "d", so the text is "Luced cucina" and the cursor
// ends at 4 + 1 = 5.
void TestKeyFilters::nameBoxDropsRefusedCharactersFromPastedText() {
    QLineEdit box;
    installKeyFilter(box, KeyFilter::NameCharacters, Language::Italian);
    QTest::keyClicks(&box, "Luce'+ cucina");
    QCOMPARE(box.text(), QString("Luce cucina"));
    QTest::keyClick(&box, Qt::Key_Home);
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(&box, Qt::Key_Right);
    }
    QApplication::clipboard()->setText("'d'à");
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QString("Luced cucina"));
    QCOMPARE(box.cursorPosition(), 5);
}

// Each row types "before", then one refused character, then "after"; "told" is the tip expected in
// the row's language.
void TestKeyFilters::aKeyTheBoxDoesNotTakeIsToldWithWhatItTakes_data() {
    QTest::addColumn<KeyFilter>("kind");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("told");
    const QString name = QStringLiteral("CARACTÈRE NON ADMIS : UN NOM ADMET LES LETTRES A-Z SANS ACCENTS, LES "
                                        "CHIFFRES 0-9, L'ESPACE ET . , - _ / °");
    QTest::newRow("name, accented letter") << KeyFilter::NameCharacters << Language::French << "Lumi"
                                           << QString("\u00E8") << "re bureau" << name;
    QTest::newRow("name, apostrophe") << KeyFilter::NameCharacters << Language::French << "Salle d" << "'"
                                      << "entree" << name;
    QTest::newRow("module name, degree sign")
        << KeyFilter::ModuleName << Language::Italian << "Sonda 20" << QString("\u00B0") << "C"
        << QStringLiteral("CARATTERE NON AMMESSO: UN NOME DI MODULO ACCETTA LETTERE A-Z SENZA ACCENTI, CIFRE 0-9, "
                          "SPAZIO E . , - _ /");
    QTest::newRow("hexadecimal, g") << KeyFilter::Hexadecimal << Language::German << "0A" << "g" << "1b"
                                    << QStringLiteral("ZEICHEN NICHT ZULÄSSIG: NUR ZIFFERN 0-9 UND BUCHSTABEN A-F "
                                                      "EINGEBEN");
    QTest::newRow("digits, letter") << KeyFilter::Digits << Language::Spanish << "1" << "a" << "2"
                                    << QStringLiteral("CARÁCTER NO PERMITIDO: ESCRIBA SOLO CIFRAS 0-9");
}

// A key the box's set does not hold is told beside the box, in the box's language, naming what it
// takes; the box keeps the keyboard and what it held, and the keys typed next carry on the text while
// the tip still tells the refusal.
// Pasted text that loses a character to the set is told too; a line break at the end of a copied
// line, which no box takes, is not.
void TestKeyFilters::aKeyTheBoxDoesNotTakeIsToldWithWhatItTakes() {
    QFETCH(KeyFilter, kind);
    QFETCH(Language, language);
    QFETCH(QString, before);
    QFETCH(QString, refused);
    QFETCH(QString, after);
    QFETCH(QString, told);
    // Records every tip told, so the count of refusals can be checked, not only the tip now
    // showing.
    const test::RefusalTipRecorder tips;
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    column->addWidget(box);
    installKeyFilter(*box, kind, language);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    test::click(box);
    QTest::keyClicks(box, before);
    QVERIFY(tips.told().isEmpty());
    // The refused character is sent as event text with no key code, the way a keyboard layout
    // delivers a character like è.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, refused, Qt::NoModifier);
    // The refused key leaves the box as it was.
    QCOMPARE(box->text(), filterInsertedText(kind, before));
    QCOMPARE(test::refusalTip(&window), told);
    QVERIFY(box->hasFocus());
    QCOMPARE(QApplication::activeWindow(), &window);
    QTest::keyClicks(box, after);
    QCOMPARE(box->text(), filterInsertedText(kind, before + after));
    QCOMPARE(test::refusalTip(&window), told);
    QCOMPARE(tips.told(), QStringList{told});

    // A trailing line break is dropped without a tip, so the count stays at one.
    QApplication::clipboard()->setText(after + QStringLiteral("\n"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(tips.told().size(), 1);
    // The refused character is told a second time and the rest is kept: for the hex row, "0A" +
    // "1b" three times filters to "0A1B1B1B".
    QApplication::clipboard()->setText(refused + after);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), filterInsertedText(kind, before + after + after + after));
    QCOMPARE(tips.told(), (QStringList{told, told}));
}

// With "name" true, the box gets the name filter and its length from it; otherwise it is a plain
// box of at most 8. The tip text carries that length. Typing over a selection expects no tip.
void TestKeyFilters::aCharacterTypedIntoAFullBoxIsTold_data() {
    QTest::addColumn<bool>("name"); // a name box, else a box of free text of 8
    QTest::addColumn<bool>("selectFirst");
    QTest::addColumn<QString>("told");
    const QString fullName = ownText(OwnText::BoxFull, Language::Italian).arg(longestTypedName);
    const QString fullText = ownText(OwnText::BoxFull, Language::Italian).arg(8);
    QTest::newRow("name box, one more") << true << false << fullName;
    QTest::newRow("text box, one more") << false << false << fullText;
    QTest::newRow("text box, over a selection") << false << true << "";
}

// A character typed into a box that holds as many characters as it takes is told, where the box's
// maximum length dropped it without a sign; the box keeps its text. Typed over a selection, it
// replaces it and nothing is told.
void TestKeyFilters::aCharacterTypedIntoAFullBoxIsTold() {
    QFETCH(bool, name);
    QFETCH(bool, selectFirst);
    // The free-text row installs no filter, yet expects a tip; the guard is in place for the whole
    // test.
    const TextBoxGuard guard;
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    column->addWidget(box);
    if (name) {
        installKeyFilter(*box, KeyFilter::NameCharacters, Language::Italian);
    } else {
        box->setMaxLength(8);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    test::click(box);
    // The length is read back from the box, so the name row fills up to whatever maximum the
    // filter gave it.
    const QString full = QString(box->maxLength(), u'1');
    QTest::keyClicks(box, full);
    QCOMPARE(test::refusalTip(&window), QString());
    if (selectFirst) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    }
    QTest::keyClicks(box, QStringLiteral("Z"));
    // After Ctrl+A the Z replaces everything ("Z"); otherwise the full box keeps its text
    // unchanged.
    QCOMPARE(box->text(), selectFirst ? QStringLiteral("Z") : full);
    // QTEST compares against the row's "told" column.
    QTEST(test::refusalTip(&window), "told");
    QVERIFY(box->hasFocus());
}

// A name typed at speed loses its umlaut, and later its apostrophe: the tip stays up as long as the
// person types on in the box, and goes some seconds after the last key, not the first refused one.
void TestKeyFilters::theTipStaysSecondsAfterTheLastRefusedKey() {
    // The tip's timing follows this clock, so advance() moves time on with no real waiting.
    test::VirtualClock clock;
    const RefusalTipTiming timing(clock);
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    column->addWidget(box);
    installKeyFilter(*box, KeyFilter::NameCharacters, Language::German);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    test::click(box);
    const auto typeName = [box](const QString& name) {
        for (const QChar character : name) {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
        }
    };
    const QString told = ownText(OwnText::NameCharactersOnly, Language::German);

    // ü is refused: "Küche" becomes "Kche" and the tip comes up.
    typeName(QStringLiteral("K\u00FCche"));
    QCOMPARE(box->text(), QStringLiteral("Kche"));
    QCOMPARE(test::refusalTip(&window), told);
    clock.advance(3000);
    QCOMPARE(test::refusalTip(&window), told);

    // The apostrophe is refused; the tip is still up 4000 ms after the last key.
    typeName(QStringLiteral(" Opa's"));
    clock.advance(4000);
    QCOMPARE(test::refusalTip(&window), told);
    // Typing on slowly, every key taken: the tip stays as long as the typing goes on.
    for (int key = 0; key < 5; ++key) {
        // Each accepted key keeps the tip up: it is still shown 4000 ms after every x, 20000 ms in
        // all.
        typeName(QStringLiteral("x"));
        clock.advance(4000);
        QCOMPARE(test::refusalTip(&window), told);
    }
    // 6500 ms after the last key it is gone, so it lasts between 4000 and 6500 ms after the last
    // key.
    clock.advance(2500);
    QVERIFY(test::refusalTip(&window).isEmpty());
    // "Kche" + " Opas" + five x.
    QCOMPARE(box->text(), QStringLiteral("Kche Opasxxxxx"));
    QVERIFY(box->hasFocus());
}

// Every filtered box takes the keys that correct a value: Backspace, Delete, Home, End, Shift+arrows,
// select all, cut and undo.
void TestKeyFilters::editingKeysWorkInEveryFilteredBox_data() {
    QTest::addColumn<KeyFilter>("kind");
    QTest::addColumn<QString>("value");
    QTest::newRow("digits") << KeyFilter::Digits << "0105";
    QTest::newRow("name") << KeyFilter::NameCharacters << "Luce";
    QTest::newRow("module name") << KeyFilter::ModuleName << "Rele";
    QTest::newRow("hexadecimal") << KeyFilter::Hexadecimal << "0A1B";
    QTest::newRow("free text") << KeyFilter::Text << "Sala";
}

// For "0105": Backspace gives "010"; Home and Delete give "10", that is value.mid(1, size - 2);
// two undos, one per edit, bring back "0105".
void TestKeyFilters::editingKeysWorkInEveryFilteredBox() {
    QFETCH(KeyFilter, kind);
    QFETCH(QString, value);
    QLineEdit box;
    installKeyFilter(box, kind, Language::Italian);
    QTest::keyClicks(&box, value);
    QCOMPARE(box.text(), value);

    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), value.chopped(1));
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(box.text(), value.mid(1, value.size() - 2));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), value);

    // Two Shift+Left from End select "05"; cutting leaves "01" and puts "05" on the clipboard;
    // pasting at Home gives "0501".
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(box.selectedText(), value.right(2));
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box.text(), value.chopped(2));
    QCOMPARE(QApplication::clipboard()->text(), value.right(2));
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), value.right(2) + value.chopped(2));

    // Select all and copy then put the whole "0501" on the clipboard.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box.selectedText(), box.text());
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), value.right(2) + value.chopped(2));
}

// A click leaves the value as it is; Ctrl+A or a double-click selects it, and what is typed next
// takes its place ("010" and then 25 gives "25", not "01025").
void TestKeyFilters::typingAfterSelectingReplacesTheValue_data() {
    QTest::addColumn<KeyFilter>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("digits, Ctrl+A") << KeyFilter::Digits << "010" << "25" << false;
    QTest::newRow("digits, double-click") << KeyFilter::Digits << "010" << "25" << true;
    QTest::newRow("name, Ctrl+A") << KeyFilter::NameCharacters << "Luce cucina" << "Luce lavanderia" << false;
    QTest::newRow("hexadecimal, double-click") << KeyFilter::Hexadecimal << "0A0D" << "15e5" << true;
}

// A click a quarter of the way in places the cursor without selecting anything; the value must
// stay whole until selected.
void TestKeyFilters::typingAfterSelectingReplacesTheValue() {
    QFETCH(KeyFilter, kind);
    QFETCH(QString, value);
    QFETCH(QString, typed);
    QFETCH(bool, doubleClick);
    QLineEdit box(value);
    installKeyFilter(box, kind, Language::Italian);
    box.resize(200, 30);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const QPoint inside(box.width() / 4, box.height() / 2);
    QTest::mouseClick(&box, Qt::LeftButton, {}, inside);
    QVERIFY(box.hasFocus());
    QVERIFY(!box.hasSelectedText());
    QCOMPARE(box.text(), value);
    if (doubleClick) {
        QTest::mouseDClick(&box, Qt::LeftButton, {}, inside);
    } else {
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    }
    QCOMPARE(box.selectedText(), value);
    // The typed text goes through the filter too: hex "15e5" ends up as "15E5".
    QTest::keyClicks(&box, typed);
    QCOMPARE(box.text(), filterInsertedText(kind, typed));
}

// The clipboard is filtered before the maximum length cuts it. For example " 0A0D-15E5" into 8
// keeps all eight hex digits, "0A0D15E5"; cutting first would keep " 0A0D-15" and only six digits.
// "1-2-3-4-5" filters to "12345" and the length then cuts it to "1234".
void TestKeyFilters::pasteIsFilteredBeforeTheMaximumLengthCutsIt_data() {
    QTest::addColumn<KeyFilter>("kind");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("kept");
    QTest::newRow("replacement code") << KeyFilter::Hexadecimal << 8 << " 0A0D-15E5" << "0A0D15E5";
    QTest::newRow("clone number") << KeyFilter::Digits << 4 << "1a2b;3" << "123";
    QTest::newRow("longer than the box") << KeyFilter::Digits << 4 << "1-2-3-4-5" << "1234";
    QTest::newRow("group name") << KeyFilter::NameCharacters << 6 << "'K''u'ch'e" << "Kuche";
    // A box where a name is typed holds no more than any name the program writes, whatever it was given.
    const QString longName = QString("Luce ").repeated(61);
    // 32767 is QLineEdit's default maximum. The 305-character text is cut to longestTypedName for
    // both kinds of name, while free text is kept whole.
    QTest::newRow("point name without a length of its own")
        << KeyFilter::NameCharacters << 32767 << longName << longName.left(longestTypedName);
    QTest::newRow("module name without a length of its own")
        << KeyFilter::ModuleName << 32767 << longName << longName.left(longestTypedName);
    QTest::newRow("free text is not a name") << KeyFilter::Text << 32767 << longName << longName;
}

void TestKeyFilters::pasteIsFilteredBeforeTheMaximumLengthCutsIt() {
    QFETCH(KeyFilter, kind);
    QFETCH(int, maxLength);
    QFETCH(QString, clipboard);
    QFETCH(QString, kept);
    // Both paste keys go through the same filtering.
    for (const QKeySequence& paste : {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}) {
        // The box starts with "9" and Ctrl+A selects it, so the paste replaces it and "kept" never
        // holds the 9.
        QLineEdit box(QStringLiteral("9"));
        box.setMaxLength(maxLength);
        installKeyFilter(box, kind, Language::Italian);
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(clipboard);
        QTest::keySequence(&box, paste);
        QCOMPARE(box.text(), kept);
    }
}

// Whatever a box's filter, and in boxes that have none of their own, a pasted control character is
// never stored, nor seen by the window through textEdited.
void TestKeyFilters::noBoxStoresAPastedControlCharacter() {
    // The free-text box has no filter and a maximum of 3. "K", code 22, "x" and tab, CR, LF clean
    // to "Kx" in both boxes; cutting before cleaning would fill the free box with "K", 22, "x".
    const TextBoxGuard guard;
    QWidget window;
    auto* freeText = new QLineEdit(&window);
    freeText->setMaxLength(3);
    auto* name = new QLineEdit(&window);
    installKeyFilter(*name, KeyFilter::NameCharacters, Language::Italian);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (QLineEdit* box : {freeText, name}) {
        QStringList edited;
        const QMetaObject::Connection watch =
            connect(box, &QLineEdit::textEdited, box, [&edited](const QString& text) { edited.append(text); });
        QApplication::clipboard()->setText(QString("K") + QChar(22) + "x\t\r\n");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // The lambda holds a reference to this iteration's list; left connected, the later edits
        // would write to it after it is gone.
        disconnect(watch);
        QCOMPARE(box->text(), QString("Kx"));
        QCOMPARE(edited, QStringList{"Kx"});
    }
    // "Kx" plus è fills the free box's 3 characters exactly.
    QTest::sendKeyEvent(QTest::Click, freeText, Qt::Key_Egrave, QString("\u00E8"), Qt::NoModifier);
    QCOMPARE(freeText->text(), QString("Kx\u00E8"));

    // A paste by another way than the keys (the box's own paste, as a menu entry calls it) is cleaned
    // afterwards, and the window hears of the clean text last.
    QString lastEdited;
    connect(name, &QLineEdit::textEdited, name, [&lastEdited](const QString& text) { lastEdited = text; });
    name->clear();
    QApplication::clipboard()->setText(QString("A") + QChar(22) + "B");
    // QLineEdit::paste() bypasses the key handling, so the cleaning must follow the edit.
    name->paste();
    QCOMPARE(name->text(), QString("AB"));
    QCOMPARE(lastEdited, QString("AB"));
}

// In a multi-line box, editable or not, Tab moves on and Shift+Tab back, as in any other control, and
// neither types a tab into it.
void TestKeyFilters::tabLeavesEveryMultiLineBox() {
    // The QTextEdit would normally take Tab as text; the read-only QPlainTextEdit would normally
    // let it pass.
    const TextBoxGuard guard;
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* message = new QTextEdit(QStringLiteral("\\b"), &window);
    auto* report = new QPlainTextEdit(QStringLiteral("riga"), &window);
    report->setReadOnly(true);
    auto* after = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    before->setFocus();
    const QList<QWidget*> round{before, message, report, after};
    // Forward through the four, one Tab each, then back with Shift+Tab.
    for (qsizetype i = 1; i < round.size(); ++i) {
        QTest::keyClick(round.at(i - 1), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), round.at(i));
    }
    for (qsizetype i = round.size() - 1; i > 0; --i) {
        QTest::keyClick(round.at(i), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), round.at(i - 1));
    }
    // The unchanged text shows that no tab character went in.
    QCOMPARE(message->toPlainText(), QStringLiteral("\\b"));
    QCOMPARE(report->toPlainText(), QStringLiteral("riga"));
}

// Under the later hex filter, "a'g1" gives "A1"; the earlier text filter would have kept all four
// characters.
void TestKeyFilters::aSecondInstallChangesTheFilter() {
    QLineEdit box;
    installKeyFilter(box, KeyFilter::Text, Language::Italian);
    installKeyFilter(box, KeyFilter::Hexadecimal, Language::Italian);
    QTest::keyClicks(&box, "a'g1");
    QCOMPARE(box.text(), QString("A1"));
}

// Every box that only shows a value: a read-only box, made so before or after it is shown, a greyed
// box and a caption drawn as a box (by a border, a background or a frame of its own) are passed by
// Tab and take no keyboard from a click: the click takes the keyboard away from the box that had it
// and says why at the box, so what is typed next changes no box; a box whose value a control beside
// it sets gives that control the keyboard. A plain caption and a picture are no box: a click there
// leaves the keyboard where it was. Editable again, a box takes the keyboard as it did before: by Tab
// and click, or by click only when it was so made.
void TestKeyFilters::aBoxThatCannotBeTypedIntoTakesNoKeyboard() {
    const TextBoxGuard guard;
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* shown = new QLineEdit(QStringLiteral("60"), &window);
    shown->setReadOnly(true);
    auto* clickOnly = new QLineEdit(&window);
    clickOnly->setFocusPolicy(Qt::ClickFocus);
    auto* last = new QLineEdit(&window);
    auto* greyed = new QLineEdit(QStringLiteral("Relè 1"), &window);
    greyed->setEnabled(false);
    auto* bordered = new QLabel(QStringLiteral("01A2B3"), &window);
    bordered->setStyleSheet(QStringLiteral("color: #ffff00; background: transparent; border: 1px solid #333;"
                                           " border-radius: 4px;"));
    auto* filled = new QLabel(QStringLiteral("ON LINE"), &window);
    filled->setStyleSheet(QStringLiteral("color: #ffff00; background: #000000;"));
    auto* framed = new QLabel(QStringLiteral("3"), &window);
    framed->setStyleSheet(QStringLiteral("background: transparent;"));
    framed->setFrameShape(QFrame::Box);
    auto* caption = new QLabel(QStringLiteral("TEMPO DI PERSISTENZA"), &window);
    caption->setStyleSheet(QStringLiteral("color: #ffffff; background: transparent;"));
    QPixmap dark(40, 20);
    dark.fill(Qt::black);
    auto* picture = new QLabel(&window);
    picture->setPixmap(dark);
    auto* setter = new QSlider(Qt::Horizontal, &window);
    auto* setByTheSlider = new QLineEdit(QStringLiteral("40"), &window);
    setByTheSlider->setReadOnly(true);
    // Ties the read-only box to the slider, so a click on the box hands the keyboard to the
    // slider.
    showsValueOnly(*setByTheSlider, setter);
    for (QWidget* control : std::initializer_list<QWidget*>{first, shown, clickOnly, last, greyed, bordered, filled,
                                                            framed, caption, picture, setter, setByTheSlider}) {
        column->addWidget(control);
    }
    window.show();
    test::backInFront(&window);
    // Made read-only only after being shown, and with click focus only, to cover the later change.
    clickOnly->setReadOnly(true);

    test::click(first);
    // Tab from first passes the read-only box and the click-only box and lands on last.
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), last);
    QTest::keyClicks(last, "5");
    // Before each click the keyboard is on last. After the click the window has no focus widget,
    // the tip is shown at the box, and the "7" typed at the window reaches no box.
    for (QWidget* box : std::initializer_list<QWidget*>{shown, clickOnly, greyed, bordered, filled, framed}) {
        test::click(last);
        test::click(box);
        QVERIFY2(window.focusWidget() == nullptr, qPrintable(box->metaObject()->className()));
        QTRY_COMPARE(tipShownAt(*box), ownText(OwnText::ShownValueOnly, Language::Italian));
        QTest::keyClicks(&window, "7");
    }
    // The 20 ms wait gives an unwanted tip time to show up before checking that none did.
    for (QWidget* notABox : std::initializer_list<QWidget*>{caption, picture}) {
        test::click(last);
        test::click(notABox);
        QCOMPARE(window.focusWidget(), last);
        QTest::qWait(20);
        QCOMPARE(tipShownAt(*notABox), QString());
    }
    // Still "5": none of the earlier 7s reached last.
    QCOMPARE(last->text(), QString("5"));
    test::click(setByTheSlider);
    QCOMPARE(QApplication::focusWidget(), setter);
    QTRY_COMPARE(tipShownAt(*setByTheSlider), ownText(OwnText::ShownValueSetBeside, Language::Italian));
    // The 7 goes to the slider, which takes no text, so every box keeps its value.
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QCOMPARE(first->text(), QString());
    QCOMPARE(last->text(), QString("5"));
    QCOMPARE(shown->text(), QString("60"));
    QCOMPARE(greyed->text(), QString("Relè 1"));
    QCOMPARE(setByTheSlider->text(), QString("40"));

    // Editable again: Shift+Tab from last reaches shown, while clickOnly, with click focus only,
    // stays off the Tab order.
    shown->setReadOnly(false);
    clickOnly->setReadOnly(false);
    test::click(last);
    QTest::keyClick(last, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), shown);
    test::click(clickOnly);
    QCOMPARE(QApplication::focusWidget(), clickOnly);
    // The box's focus policy is the same as before it was made read-only.
    QCOMPARE(clickOnly->focusPolicy(), Qt::ClickFocus);
}

// QTEST_MAIN supplies the QApplication that the widgets, clipboard and focus need.
QTEST_MAIN(TestKeyFilters)
#include "tst_key_filters.moc"
