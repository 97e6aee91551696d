/*
 * Checks the codecs that pack badge cards, group events and display messages into the text fields
 * of a module's point table, and checks that the stored values are what the programming readers
 * read back. Most tests build a prepared module with newModule and write into its PointTable. Some
 * then decode it directly, or pass it through rowsOf into programmingTables. Others save it with
 * ModuleStore into a project created in a temporary folder and query that project again. The
 * display tests also cover the editor helpers for persistence, colour codes and stored names.
 */
#include "common/state/program_state.h"
#include "modules/badge_cards.h"
#include "modules/catalogue_dispatch.h"
#include "modules/display_message.h"
#include "modules/group_events.h"
#include "modules/module_type_catalogue.h"
#include "store/module_programming_tables.h"
#include "store/punto_modulo.h"
#include "store/text_card_readers.h"
#include "store/module_store.h"
#include "store/project_database.h"
#include "store/project_template.h"
#include "support/test_folder.h"

#include <QTest>

using namespace quendel;

namespace {

// Gives n '0' characters, the form that unticked flag strings take in the point table.
QString zeros(int n) {
    return QString(n, u'0');
}

// The type is characters 5 and 6 of the code, so "000125" gives type "25". findModuleType's result
// is dereferenced, so the type must be in the catalogue.
ProgramState newModule(const QString& code) {
    ProgramState state;
    state.module.CODICE_MODULO = code;
    state.moduleEntry.TIPO_MODULO = code.mid(4, 2);
    prepareNewModule(state, *findModuleType(code.mid(4, 2)));
    return state;
}

// The rows of the point table as the programming reader reads them from the project.
QList<PuntoModulo> rowsOf(const PointTable& table) {
    QList<PuntoModulo> rows;
    // Point rows are numbered from 1, so index 0 of every PUNTO_ array is skipped and row i gets
    // ID i, up to NUMERO_RIGHE_MODULO.
    for (int i = 1; i <= table.NUMERO_RIGHE_MODULO; ++i) {
        PuntoModulo point;
        point.ID = i;
        point.codice = table.PUNTO_CODICE[i];
        point.campo = table.PUNTO_CAMPO[i];
        point.numero_filo = table.PUNTO_NUMERO_FILO[i];
        point.nick = table.PUNTO_NICK[i];
        point.modo = table.PUNTO_MODO[i];
        point.tipologia = table.PUNTO_TIPOLOGIA[i];
        point.connesso = table.PUNTO_CONNESSO[i];
        point.riserva = table.PUNTO_RISERVA[i];
        point.riserva2 = table.PUNTO_RISERVA2[i];
        point.riserva3 = table.PUNTO_RISERVA3[i];
        point.dati_aggiuntivi1 = table.PUNTO_DATI_AGGIUNTIVI[i];
        rows.append(point);
    }
    return rows;
}

} // namespace

class TestModuleRecords : public QObject {
    Q_OBJECT
private slots:
    void cardLists_data();
    void cardLists();
    void cardEntryTogglesAndRefusesTheFortyFirst();
    void cardsReachTheProgrammingReader();
    void groupRecordRoundTrip();
    void groupRecordReachesTheProgrammingReader();
    void groupEditorRules();
    void groupCaptions();
    void displayRecord_data();
    void displayRecord();
    void displayPersistenceAndSegments();
    void displayModuleRows();
};

void TestModuleRecords::cardLists_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QString>("storedAgain");
    // Each card takes six characters, so twelve stored characters give two cards, and encoding
    // them gives the same string back.
    QTest::newRow("two cards") << "A1B2C3D4E5F6" << QStringList{"A1B2C3", "D4E5F6"} << "A1B2C3D4E5F6";
    QTest::newRow("none") << "" << QStringList{} << "";
    // decode keeps the trailing three-character piece "D4E", but encode writes back only "A1B2C3",
    // so the short piece is lost on a round trip.
    QTest::newRow("short last piece is dropped") << "A1B2C3D4E" << QStringList{"A1B2C3", "D4E"} << "A1B2C3";
    const QString fortyOne = QString(41 * 6, u'A');
    // There are 41 stored cards, but decode returns 40 of them, and encoding those 40 gives 40 × 6
    // = 240 characters.
    QTest::newRow("only forty are read") << fortyOne << QStringList(40, QStringLiteral("AAAAAA")) << QString(240, u'A');
}

void TestModuleRecords::cardLists() {
    QFETCH(QString, stored);
    QFETCH(QStringList, cards);
    QFETCH(QString, storedAgain);
    QCOMPARE(badge_cards::decode(stored), cards);
    // encode takes the list as the editor holds it, with badge_cards::heading first. The heading
    // adds nothing to the stored string, which is why "none" encodes to an empty string.
    QCOMPARE(badge_cards::encode(QStringList{badge_cards::heading} + cards), storedAgain);
}

void TestModuleRecords::cardEntryTogglesAndRefusesTheFortyFirst() {
    namespace bc = badge_cards;
    // The editor list always starts with the heading, so a list holding maximumCards cards has
    // maximumCards + 1 entries.
    QStringList entries{bc::heading};
    // toggle adds a code that is absent and removes one that is present, and its result says which
    // of the two happened.
    QCOMPARE(bc::toggle(entries, QStringLiteral("A1B2C3")), bc::Toggle::Added);
    QCOMPARE(entries, (QStringList{bc::heading, "A1B2C3"}));
    QCOMPARE(bc::toggle(entries, QStringLiteral("A1B2C3")), bc::Toggle::Removed);
    QCOMPARE(entries, QStringList{bc::heading});

    for (int i = 0; i < bc::maximumCards; ++i) {
        // Each code is i written as six upper-case hex digits ("000000", "000001", …), so every
        // code is distinct and passes isCardCode.
        QCOMPARE(bc::toggle(entries, QStringLiteral("%1").arg(i, 6, 16, QLatin1Char('0')).toUpper()), bc::Toggle::Added);
    }
    // Adding past maximumCards is refused and the list keeps its size.
    QCOMPARE(bc::toggle(entries, QStringLiteral("FFFFFF")), bc::Toggle::Refused);
    QCOMPARE(entries.size(), bc::maximumCards + 1);
    // A full list still lets a card go.
    QCOMPARE(bc::toggle(entries, QStringLiteral("000000")), bc::Toggle::Removed);
    QVERIFY(bc::fullListMessage(Language::Italian).contains(QString::number(bc::maximumCards)));

    // A card code is exactly six upper-case hex digits, so lower case, five characters or the
    // letter G each fail.
    QVERIFY(bc::isCardCode(QStringLiteral("A1B2C3")));
    QVERIFY(!bc::isCardCode(QStringLiteral("a1b2c3")));
    QVERIFY(!bc::isCardCode(QStringLiteral("A1B2C")));
    QVERIFY(!bc::isCardCode(QStringLiteral("G1B2C3")));
}

// Saves a module with two cards in row 4, then reads them back with CERCA_CARD, the lookup the
// programming run uses.
void TestModuleRecords::cardsReachTheProgrammingReader() {
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    ProjectDatabase database;
    database.open(path);
    ProgramState state = newModule(QStringLiteral("00A11A"));
    state.module.TABELLA_PUNTI_MODULO.PUNTO_DATI_AGGIUNTIVI[4] =
        badge_cards::encode({badge_cards::heading, "A1B2C3", "00FF00"});
    ModuleStore(database, state).AGGIUNGI_MODULO();
    const std::optional<TabellaCard> cards = CERCA_CARD(database, QStringLiteral("00A11A"));
    QVERIFY(cards.has_value());
    // The lookup is indexed by row. Row 4 gives its cards without the heading, and row 1, which
    // has nothing stored, gives an empty list.
    QCOMPARE(cards->at(4), (QStringList{"A1B2C3", "00FF00"}));
    QVERIFY(cards->at(1).isEmpty());
}

// Group 2 is stored across rows 4 and 5, and group 3 starts at row 6. Row 4's PUNTO_RISERVA3 holds
// the output ticks and its PUNTO_RISERVA the name, and row 5's PUNTO_RISERVA3 holds the reactions.
void TestModuleRecords::groupRecordRoundTrip() {
    namespace ge = group_events;
    ProgramState state = newModule(QStringLiteral("000125"));
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    // Group b: output 3 while on, output 5 while off, relay 2 switched on, condition AND, a name.
    ge::Group group;
    group.outputs[2] = true;
    group.outputs[28] = true;
    group.reactions[1] = true;
    group.name = QStringLiteral("Uscita");
    ge::write(table, 2, group);
    // Output ticks are written at their own index: outputs[2] and outputs[28] become characters 2
    // and 28 of a 50-character string.
    QString ticks = zeros(50);
    ticks[2] = u'1';
    ticks[28] = u'1';
    QCOMPARE(table.PUNTO_RISERVA3[4], ticks);
    // reactions[1] becomes character 1 of row 5, giving "01" followed by 48 zeros.
    QCOMPARE(table.PUNTO_RISERVA3[5], QStringLiteral("01") + zeros(48));
    QCOMPARE(table.PUNTO_RISERVA[4], QStringLiteral("Uscita"));
    QCOMPARE(ge::read(table, 2), group);

    // "K" alone would mark the row deleted; a name has at most 8 characters.
    group.name = QStringLiteral("K");
    group.atLeastOne = true;
    ge::write(table, 2, group);
    QCOMPARE(table.PUNTO_RISERVA[4], QString());
    // The atLeastOne condition is kept at character 16 of row 5's string.
    QCOMPARE(table.PUNTO_RISERVA3[5].mid(16, 1), QStringLiteral("1"));
    // storedName cuts a name to its first 8 characters.
    QCOMPARE(ge::storedName(QStringLiteral("Lunghissimo")), QStringLiteral("Lunghiss"));

    // A shorter stored value keeps no ticks beyond its length.
    table.PUNTO_RISERVA3[6] = QStringLiteral("000");
    group.outputs[10] = true;
    ge::write(table, 3, group);
    QCOMPARE(table.PUNTO_RISERVA3[6], QStringLiteral("001"));
    QVERIFY(!ge::read(table, 3).outputs[10]);
}

void TestModuleRecords::groupRecordReachesTheProgrammingReader() {
    namespace ge = group_events;
    // The module has type "15". Group 2 goes through rowsOf and programmingTables with no
    // database, so only the table conversion is tested.
    ProgramState state = newModule(QStringLiteral("000115"));
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    ge::Group group;
    group.outputs[0] = true;  // output 1 while on: slot 9, bit 0
    group.outputs[33] = true; // output 10 while off: character 34, slot 13, bit 1
    group.reactions[8] = true; // relay 1 switched off: second row, slot 16, bit 0
    group.name = QStringLiteral("Tutte");
    ge::write(table, 2, group);
    const ParametriProgrammazioneModulo tables = programmingTables(QStringLiteral("000115"), rowsOf(table));
    QCOMPARE(tables.GRUPPI_USCITE[9], QStringLiteral("1"));
    // A slot with bit 1 alone reads as "2", and a slot with bit 0 alone reads as "1".
    QCOMPARE(tables.GRUPPI_USCITE[13], QStringLiteral("2"));
    QCOMPARE(tables.GRUPPI_USCITE[16], QStringLiteral("1"));
    // Group b's name flag is bit 2.
    QCOMPARE(tables.VALORE_GRUPPI_A0, QStringLiteral("4"));
}

void TestModuleRecords::groupEditorRules() {
    // named is indexed by output number minus 1 and covers 24 outputs.
    std::array<bool, 24> named{};
    named[1] = named[2] = named[4] = true; // outputs 2, 3 and 5 have names
    GroupEventsEditor editor(named);
    // Editor positions are 1-based: 1–24 are outputs while on and higher positions are the same
    // outputs while off. So 1 is unnamed output 1, and 27 is output 3 while off, which is named.
    QVERIFY(!editor.outputEnabled(1) && editor.outputEnabled(27));

    // A reaction needs an output tick first.
    editor.setReaction(2, true);
    QVERIFY(!editor.group().reactions[1]);

    editor.setOutput(3, true);
    editor.setReaction(2, true);
    // setReaction(2) sets reactions[1]. Positions 9–16 are the relays switched off, so
    // reactionEnabled(11) asks about relay 3 switched off.
    editor.setReaction(5, true);
    QVERIFY(editor.group().reactions[1] && editor.group().reactions[4]);
    // Output 3 takes part, so relay 3 cannot react; output 2 ticked while off disables relay 2.
    QVERIFY(!editor.reactionEnabled(3) && !editor.reactionEnabled(11));
    editor.setOutput(26, true);
    // Ticking position 26 (output 2 while off) clears the relay 2 reaction that was already set,
    // not just its checkbox.
    QVERIFY(!editor.group().reactions[1]);
    // On and off of one output exclude each other.
    editor.setOutput(2, true);
    QVERIFY(editor.group().outputs[1] && !editor.group().outputs[25]);
    // Unnamed outputs cannot be ticked.
    editor.setOutput(1, true);
    QVERIFY(!editor.group().outputs[0]);

    // With the last output tick gone, the reactions and the name are cleared.
    editor.setName(QStringLiteral("Gruppo"));
    editor.setOutput(2, false);
    editor.setOutput(3, false);
    // reactions has 16 entries, and all of them must be false once no output tick is left.
    QCOMPARE(editor.group().reactions, (std::array<bool, 16>{}));
    QVERIFY(editor.group().name.isEmpty());

    // Reactions stored for a group without output ticks are not shown.
    group_events::Group stored;
    stored.reactions[4] = true;
    stored.name = QStringLiteral("Vuoto");
    // show loads a stored group through the same rules, so reactions without output ticks are
    // dropped while the name stays.
    editor.show(stored);
    QVERIFY(!editor.group().reactions[4]);
    QCOMPARE(editor.group().name, QStringLiteral("Vuoto"));
}

void TestModuleRecords::groupCaptions() {
    namespace ge = group_events;
    // A type "25" module captions output 3 as a relay and output 10 as a flag, while type "12"
    // calls its output a virtual relay.
    QCOMPARE(ge::outputCaption(QStringLiteral("25"), 3, QStringLiteral("Luce")), QStringLiteral("Relè 3 Luce"));
    QCOMPARE(ge::outputCaption(QStringLiteral("12"), 3, QStringLiteral("Luce")), QStringLiteral("Relè virtuale 3 Luce"));
    QCOMPARE(ge::outputCaption(QStringLiteral("25"), 10, QStringLiteral("Notte")), QStringLiteral("Flag 10 Notte"));
    QCOMPARE(ge::reactionCaption(QStringLiteral("15"), 5, QStringLiteral("Faro")), QStringLiteral("Virtuale 5 Faro"));
    // For "RELE", listCaption joins the word and the name with two spaces and shows dots when
    // there is no name. For "DIMMER" it gives an empty caption.
    QCOMPARE(ge::listCaption(QStringLiteral("RELE"), QStringLiteral("Pompa")), QStringLiteral("RELE  Pompa"));
    QCOMPARE(ge::listCaption(QStringLiteral("RELE"), QString()), QStringLiteral("......."));
    QCOMPARE(ge::listCaption(QStringLiteral("DIMMER"), QStringLiteral("Pompa")), QString());
}

// A record is two digits of persistence, one mode letter, and the text cut to 61 characters.
void TestModuleRecords::displayRecord_data() {
    QTest::addColumn<QString>("persistence");
    QTest::addColumn<QChar>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("record");
    // A four-character text is refused and gives an empty record.
    QTest::newRow("too short") << "02" << QChar(u'B') << "ABCD" << "";
    QTest::newRow("rising 40 characters") << "07" << QChar(u'K') << QString(40, u'x') << "07K" + QString(40, u'x');
    QTest::newRow("cut to 61") << "15" << QChar(u'V') << QString(70, u'y') << "15V" + QString(61, u'y');
    // Persistence is padded to two digits, an empty value becomes "00", and values above 20 are
    // held at 20.
    QTest::newRow("one-digit persistence keeps two digits") << "5" << QChar(u'L') << "Ciao a tutti" << "05LCiao a tutti";
    QTest::newRow("empty persistence") << "" << QChar(u'B') << "Ciao a tutti" << "00BCiao a tutti";
    QTest::newRow("persistence above 20") << "25" << QChar(u'B') << "Ciao a tutti" << "20BCiao a tutti";
}

void TestModuleRecords::displayRecord() {
    QFETCH(QString, persistence);
    QFETCH(QChar, mode);
    QFETCH(QString, text);
    QFETCH(QString, record);
    namespace dm = display_message;
    QCOMPARE(dm::encode(persistence, mode, text), record);
    // split puts the first 32 characters in riserva2 and the rest in riserva3. For "07K" plus 40
    // characters (43 in all), that is 32 and 11, and join puts them back together.
    const dm::StoredRecord stored = dm::split(record);
    QCOMPARE(stored.riserva2, record.left(32));
    QCOMPARE(stored.riserva3, record.mid(32));
    QCOMPARE(dm::join(stored.riserva2, stored.riserva3), record);
    // An empty record has nothing to decode, so only the codec round trip is checked for it.
    if (!record.isEmpty()) {
        const dm::Message message = dm::decode(record);
        QCOMPARE(message.mode, mode);
        QCOMPARE(message.text, text.left(61));
        QCOMPARE(message.persistence.size(), 2);
    }
}

void TestModuleRecords::displayPersistenceAndSegments() {
    namespace dm = display_message;
    // Each pair pins one edge of a step: lengths 0–12 give "02", 13–20 give "04", 41–50 give "11",
    // and 51 gives "15".
    const QList<std::pair<int, const char*>> lengths{{0, "02"}, {12, "02"}, {13, "04"}, {20, "04"}, {21, "05"},
                                                     {40, "07"}, {41, "11"}, {50, "11"}, {51, "15"}};
    for (const auto& [length, persistence] : lengths) {
        QCOMPARE(dm::automaticPersistence(length), QString::fromLatin1(persistence));
    }

    const quint32 yellow = 0xFFFF00;
    const quint32 red = 0xFF0000;
    // A backslash and a letter form a code segment in codeColour. The text after "\d" is yellow,
    // "^s" stays inside that text, and text with no code is red.
    QCOMPARE(dm::segments(QStringLiteral("\\dCiao^s")),
             (QList<dm::Segment>{{QStringLiteral("\\d"), dm::codeColour, true}, {QStringLiteral("Ciao^s"), yellow, false}}));
    QCOMPARE(dm::segments(QStringLiteral("Ciao")), (QList<dm::Segment>{{QStringLiteral("Ciao"), red, false}}));
    // An empty message still shows the "\b" code.
    QCOMPARE(dm::segments(QString()), (QList<dm::Segment>{{QStringLiteral("\\b"), dm::codeColour, true}}));
    // shownText appends "\b" to the two-character "Ci" but leaves the three-character "Cia" as it
    // is.
    QCOMPARE(dm::shownText(QStringLiteral("Ci")), QStringLiteral("Ci\\b"));
    QCOMPARE(dm::shownText(QStringLiteral("Cia")), QStringLiteral("Cia"));
    // The colour in force at a caret: the code ending at or before it; red before any code; the
    // sound code and a half-typed code change nothing.
    const QString message = QStringLiteral("Ci\\hao\\dX^s\\");
    QCOMPARE(dm::colourCodeAt(message, 2), std::nullopt);
    QCOMPARE(dm::colourCodeAt(message, 3), std::nullopt);
    QCOMPARE(dm::colourCodeAt(message, 4), std::optional<int>(2));
    QCOMPARE(dm::colourCodeAt(message, 7), std::optional<int>(2));
    QCOMPARE(dm::colourCodeAt(message, 8), std::optional<int>(4));
    QCOMPARE(dm::colourCodeAt(message, message.size()), std::optional<int>(4));
    QVERIFY(dm::replacesTrailingCode(QStringLiteral("Ciao\\b")));
    QVERIFY(!dm::replacesTrailingCode(QStringLiteral("Ciao")));
    // modePosition gives the place of a known mode letter and nothing for an unknown one.
    QCOMPARE(dm::modePosition(u'L'), 2);
    QVERIFY(!dm::modePosition(u'X').has_value());
    // With an empty record, the flag decides between a fresh "02B" record around the text and no
    // record at all.
    QCOMPARE(dm::recordToShow(QString(), true, QStringLiteral("Ancora")), QStringLiteral("02BAncora"));
    QCOMPARE(dm::recordToShow(QString(), false, QStringLiteral("Ancora")), QString());
    // storedName trims the name, and with the text "ab" it gives no name.
    QCOMPARE(dm::storedName(QStringLiteral("  Allarme "), QStringLiteral("Testo")), QStringLiteral("Allarme"));
    QVERIFY(!dm::storedName(QStringLiteral("Allarme"), QStringLiteral("ab")).has_value());
}

void TestModuleRecords::displayModuleRows() {
    test::TestFolder folder;
    const QString path = folder.filePath("Casa.MRB");
    createEmptyProject(path);
    ProjectDatabase database;
    database.open(path);
    ProgramState state;
    state.module.CODICE_MODULO = QStringLiteral("00C11E");
    // The next nick number is one above ULTIMO_PROGRESSIVO, so with 4 the rows get 5.
    state.modules.ULTIMO_PROGRESSIVO = 4;
    PREPARA_OUT_232(state);
    // Message 3 stored through the record codec reaches the text reader of the programming run.
    const display_message::StoredRecord message =
        display_message::split(display_message::encode(QStringLiteral("07"), u'K', QString(40, u'x')));
    // The message goes in row 3, split across the two reserve fields exactly as split returns it.
    state.module.TABELLA_PUNTI_MODULO.PUNTO_RISERVA2[3] = message.riserva2;
    state.module.TABELLA_PUNTI_MODULO.PUNTO_RISERVA3[3] = message.riserva3;
    ModuleStore(database, state).AGGIUNGI_MODULO();

    const QueryResult rows = database.query("SELECT campo, modo, tipologia, connesso, nick_numerico FROM nick ORDER BY ID");
    // PREPARA_OUT_232 builds 99 rows, campo "1" to "99", all of typology OUT_SERIALE.
    QCOMPARE(rows.count(), 99);
    QCOMPARE(rows.row(98).text("campo"), QStringLiteral("99"));
    QCOMPARE(rows.row(0).text("modo"), QStringLiteral("I") + zeros(23));
    QCOMPARE(rows.row(0).text("tipologia"), QStringLiteral("OUT_SERIALE"));
    QCOMPARE(rows.row(0).text("connesso"), QStringLiteral("0"));
    QCOMPARE(rows.row(0).text("nick_numerico"), QStringLiteral("5"));
    const QList<TestoSeriale> texts = CERCA_TESTI(database);
    // Only row 3 holds a message, so CERCA_TESTI finds one text. Its two halves join back into the
    // encoded record.
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first().TESTI_NUMERO_FILO, QStringLiteral("3"));
    QCOMPARE(texts.first().TESTI_RISERVA2 + texts.first().TESTI_RISERVA3, QStringLiteral("07K") + QString(40, u'x'));
}

QTEST_GUILESS_MAIN(TestModuleRecords)
#include "tst_module_records.moc"
