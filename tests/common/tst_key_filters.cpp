#include "common/key_filters.h"
#include "common/ui/key_filter_installer.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace quendel;

Q_DECLARE_METATYPE(quendel::KeyFilter)

class TestKeyFilters : public QObject {
    Q_OBJECT
private slots:
    void keyCodes_data();
    void keyCodes();
    void insertedText_data();
    void insertedText();
    void digitBoxIgnoresBackspaceButNotDelete();
    void hexBoxTypesUpperCaseAndRefusesPaste();
    void nameBoxDropsRefusedCharactersFromPastedText();
};

void TestKeyFilters::keyCodes_data() {
    QTest::addColumn<KeyFilter>("kind");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("result");
    const auto row = [](const char* name, KeyFilter kind, int typed, int result) {
        QTest::newRow(name) << kind << typed << result;
    };
    row("digit accepted", KeyFilter::Digits, '7', '7');
    row("digit refuses letter", KeyFilter::Digits, 'a', 0);
    row("digit refuses backspace", KeyFilter::Digits, 8, 0);
    row("digit refuses blank", KeyFilter::Digits, ' ', 0);
    row("name letter", KeyFilter::NameCharacters, 'k', 'k');
    row("name degree", KeyFilter::NameCharacters, 0xB0, 0xB0);
    row("name slash", KeyFilter::NameCharacters, '/', '/');
    row("name blank", KeyFilter::NameCharacters, ' ', ' ');
    row("name backspace", KeyFilter::NameCharacters, 8, 8);
    row("name ctrl-c", KeyFilter::NameCharacters, 3, 3);
    row("name ctrl-v", KeyFilter::NameCharacters, 22, 22);
    row("name apostrophe", KeyFilter::NameCharacters, '\'', 0);
    row("name double quote", KeyFilter::NameCharacters, '"', 0);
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
}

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
    QTest::newRow("digits") << KeyFilter::Digits << "1a2 3" << "123";
    QTest::newRow("name without apostrophe") << KeyFilter::NameCharacters << "Luce d'ingresso" << "Luce dingresso";
    QTest::newRow("name drops line breaks") << KeyFilter::NameCharacters << "A\nB\tC" << "ABC";
    QTest::newRow("hex upper-cased") << KeyFilter::Hexadecimal << "0a1b-zz" << "0A1B";
}

void TestKeyFilters::insertedText() {
    QFETCH(KeyFilter, kind);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QCOMPARE(filterInsertedText(kind, text), kept);
}

void TestKeyFilters::digitBoxIgnoresBackspaceButNotDelete() {
    QLineEdit box;
    installKeyFilter(box, KeyFilter::Digits);
    QTest::keyClicks(&box, "12x3");
    QCOMPARE(box.text(), QString("123"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), QString("123"));
    box.setCursorPosition(0);
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(box.text(), QString("23"));
}

void TestKeyFilters::hexBoxTypesUpperCaseAndRefusesPaste() {
    QLineEdit box;
    installKeyFilter(box, KeyFilter::Hexadecimal);
    QTest::keyClicks(&box, "0a1bgG");
    QCOMPARE(box.text(), QString("0A1B"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), QString("0A1"));
    QApplication::clipboard()->setText("ff zz");
    box.paste();
    QCOMPARE(box.text(), QString("0A1FF"));
}

void TestKeyFilters::nameBoxDropsRefusedCharactersFromPastedText() {
    QLineEdit box;
    installKeyFilter(box, KeyFilter::NameCharacters);
    QTest::keyClicks(&box, "Luce'+ cucina");
    QCOMPARE(box.text(), QString("Luce cucina"));
    box.setCursorPosition(4);
    QApplication::clipboard()->setText("'d'à");
    box.paste();
    QCOMPARE(box.text(), QString("Luced cucina"));
    QCOMPARE(box.cursorPosition(), 5);
}

QTEST_MAIN(TestKeyFilters)
#include "tst_key_filters.moc"
