/*
 * Tests the lists a link editor shows, built from the link_points.sql project.
 * CARICA_PUNTI_UTILIZZATORI lists the points a link can drive, ELENCO_MESSAGGI lists a display
 * module's messages with their selection, and commandPointList lists command points under section
 * headers. The user_key and command_key helpers decode the list keys, which put a kind band in
 * front of a row ID. lines() flattens each list into "text #key" strings, so a whole list is
 * checked with one comparison.
 */
#include "italian_texts.h"
#include "links/command_point_list.h"
#include "links/point_list_keys.h"
#include "links/user_point_list.h"
#include "store/store_project.h"

#include <QTest>

using namespace quendel;
using test::StoreProject;

namespace {

// Each call builds a new project from the fixture, so rows inserted by one test do not reach the
// others.
StoreProject pointsProject() {
    return StoreProject({QStringLiteral("link_points.sql")});
}

// "text #key", one line per entry, "*" after a selected one.
QStringList lines(const PointList& entries) {
    QStringList out;
    for (const PointListEntry& entry : entries) {
        out.append(entry.text + QStringLiteral(" #") + QString::number(entry.key) + (entry.selected ? "*" : ""));
    }
    return out;
}

// A module entry's key is 2^24 plus the module code read as hex: 16777216 + 0x0A0B1E (658206) =
// 17435422. That entry passes every user-list filter shown below.
const QString messageModule = QStringLiteral("MESSAGGIO del modulo Display #") + QString::number(16777216 + 0x0A0B1E);

// Section headers are padded with leading spaces, and each header has its own count.
QString blanks(int n) {
    return QString(n, u' ');
}

} // namespace

class TestPointLists : public QObject {
    Q_OBJECT
private slots:
    void userList_data();
    void userList();
    void messageList();
    void commandList_data();
    void commandList();
    void kindsMatchWithoutRegardToCase();
    void loadingTheListsWritesNothing();
    void emptyProjectListsOnlyTheGroupEntry();
    void userKeys();
    void commandKeys_data();
    void commandKeys();
};

// The group column decides the group entries. "VUOTO" appends CREA GRUPPO at the end, "CREATO"
// puts USA and VISUALIZZA GRUPPO first, and "" adds neither.
void TestPointLists::userList_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("every kind, no group yet")
        << "VUOTO" << "" << ""
        << QStringList{"Flag nove  #100011", "luce cucina  #10", "Luce sala  #9", "Radio relè  #12", "Pagina 1 #55",
                       "Spia allarme #200050", "RGB --->  Rosso  Verde  Blu #500020", "RGB --->  R2  B2 #500030",
                       "Dimmer sala #300051", "Bus luce #400052", "Modulatore  #600053", "Regolatore #700054",
                       messageModule, "CREA GRUPPO #0"};
    // With module 130133, only the Regolatore point and the message module remain after the two
    // group entries.
    QTest::newRow("group built: its two entries first")
        << "CREATO" << "" << "130133"
        << QStringList{"USA GRUPPO #0", "VISUALIZZA GRUPPO #0", "Regolatore #700054", messageModule};
    QTest::newRow("module filter keeps message modules and group entries")
        << "VUOTO" << "" << "0A0111"
        << QStringList{"Flag nove  #100011", "luce cucina  #10", "Luce sala  #9", "Radio relè  #12", messageModule,
                       "CREA GRUPPO #0"};
    // The lower-case code matches no point, since the module codes compare with case, so only the
    // message module is left.
    QTest::newRow("module filter compares exactly") << "" << "" << "0a0111" << QStringList{messageModule};
    // "LUCE" matches "luce cucina", "Luce sala" and "Bus luce" as substrings in any case, but
    // matches no flag or relay named otherwise.
    QTest::newRow("name filter ignores case, anywhere")
        << "" << "LUCE" << ""
        << QStringList{"luce cucina  #10", "Luce sala  #9", "Bus luce #400052", messageModule};
    QTest::newRow("name filter on the whole RGB text")
        << "" << "verde" << "" << QStringList{"RGB --->  Rosso  Verde  Blu #500020", messageModule};
    // The name filter sees the whole "RGB --->" text, so the arrow matches both RGB outputs.
    QTest::newRow("RGB word keeps every RGB output")
        << "" << "--->" << ""
        << QStringList{"RGB --->  Rosso  Verde  Blu #500020", "RGB --->  R2  B2 #500030", messageModule};
}

void TestPointLists::userList() {
    QFETCH(QString, group);
    QFETCH(QString, name);
    QFETCH(QString, module);
    QFETCH(QStringList, expected);
    StoreProject p = pointsProject();
    QCOMPARE(lines(CARICA_PUNTI_UTILIZZATORI(p.db, group, {name, module})), expected);
}

// The chosen string holds 96 '0'/'1' marks read from its right end: the last mark selects message
// 1, and the one before it selects message 2. Entries come sorted by text, so Allarme comes before
// Benvenuto. A module with no messages gives nullopt rather than an empty list.
void TestPointLists::messageList() {
    StoreProject p = pointsProject();
    const QString firstChosen = QString(95, u'0') + u'1';
    QCOMPARE(lines(*ELENCO_MESSAGGI(p.db, "0A0B1E", firstChosen)), (QStringList{"Allarme #2", "Benvenuto #1*"}));
    const QString secondChosen = QString(94, u'0') + "10";
    QCOMPARE(lines(*ELENCO_MESSAGGI(p.db, "0A0B1E", secondChosen)), (QStringList{"Allarme #2*", "Benvenuto #1"}));
    QCOMPARE(lines(*ELENCO_MESSAGGI(p.db, "0A0A1E", firstChosen)), QStringList{"Uno #2"});
    QVERIFY(!ELENCO_MESSAGGI(p.db, "999999", firstChosen).has_value());
}

// Level adds sections: level 1 gives inputs and presence notices, level 2 adds output events, and
// level 3 adds aggregations. Every header carries key 99999.
void TestPointLists::commandList_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QStringList>("expected");

    const QString contatti = blanks(48) + "-------CONTATTI------- #99999";
    const QString videocitofono = blanks(44) + "-------VIDEOCITOFONO------- #99999";
    const QString remoti = blanks(48) + "-------REMOTI-------- #99999";
    const QString analogici = blanks(47) + "-------ANALOGICI--------- #99999";
    const QString sensori = blanks(47) + "-------SENSORI----------- #99999";
    const QString termostati = blanks(47) + "-------TERMOSTATI--------- #99999";
    const QString sicurezza = blanks(50) + "------SICUREZZA------ #99999";
    // Key 600001 is the presence band plus row 1, as commandKeys decodes it.
    const QString presence = "AVVISO PRESENZA modulo  0A0111 #600001";
    const QStringList inputs{contatti,
                             "Ingresso mod #72",
                             "Lettore porta #1400070",
                             "Puls sala #1",
                             "Tenuto ingresso #2",
                             "Tenuto ingresso   Pulsante tenuto  #300002",
                             videocitofono,
                             "Campanello #73",
                             remoti,
                             "Telecomando #74",
                             analogici,
                             "Analogico 1 #75",
                             sensori,
                             "Corrente #76",
                             termostati,
                             "Sonda #5",
                             sicurezza,
                             presence};
    // Each EVENTI header stands before the events of one output: the RGB master, and then the
    // dimmer.
    const QStringList events{blanks(32) + "-------EVENTI DI CAMBIO STATO--------- #99999", "Evento Luce sala  #100009",
                             blanks(48) + "-------EVENTI--------- #99999", "MASTER RGB --->  Rosso--Verde--Blu   #1300022",
                             blanks(48) + "-------EVENTI--------- #99999", "Evento Dimmer sala #100051"};
    // Each aggregation gives an "at least one true" entry and an "all true" entry in separate
    // bands: 700001/800001 for Luci, and 400080/500080 for 111148.
    const QStringList aggregations{blanks(47) + "-------AGGREGAZIONI--------- #99999",
                                   "Luci   SE ALMENO 1 é Vero #700001", "Luci   TUTTI Veri #800001",
                                   "111148   SE ALMENO 1 é Vero #400080", "111148   TUTTI Veri #500080"};

    QTest::newRow("level 1: inputs and presence notices") << 1 << "" << "" << inputs;
    QTest::newRow("level 2: output events once each") << 2 << "" << "" << inputs + events;
    QTest::newRow("level 3: aggregations") << 3 << "" << "" << inputs + events + aggregations;
    // Unlike the name filter, the module filter also drops the ANALOGICI and SENSORI headers once
    // they have no points left, along with "Ingresso mod" and the badge reader.
    QTest::newRow("module filter leaves door phones, remotes and presence alone")
        << 1 << "" << "0A0111"
        << QStringList{contatti,   "Puls sala #1",     "Tenuto ingresso #2", "Tenuto ingresso   Pulsante tenuto  #300002",
                       videocitofono, "Campanello #73", remoti,               "Telecomando #74",
                       termostati, "Sonda #5",         sicurezza,            presence};
    // Headers stand before the name filter, so groups whose points it rejects keep theirs.
    QTest::newRow("name filter: typed, or its letters case-swapped")
        << 3 << "SALA" << ""
        << QStringList{contatti, "Puls sala #1", videocitofono, remoti, analogici, sensori, termostati, sicurezza,
                       blanks(32) + "-------EVENTI DI CAMBIO STATO--------- #99999", "Evento Luce sala  #100009",
                       blanks(48) + "-------EVENTI--------- #99999", blanks(48) + "-------EVENTI--------- #99999",
                       "Evento Dimmer sala #100051", blanks(47) + "-------AGGREGAZIONI--------- #99999"};
    // "1" matches within digits anywhere, such as module 0A0111, "Analogico 1" and both 111148
    // aggregations, while every header stays.
    QTest::newRow("name filter without letters matches as typed")
        << 3 << "1" << ""
        << QStringList{contatti, videocitofono, remoti, analogici, "Analogico 1 #75", sensori, termostati, sicurezza,
                       presence, blanks(32) + "-------EVENTI DI CAMBIO STATO--------- #99999",
                       blanks(48) + "-------EVENTI--------- #99999", blanks(48) + "-------EVENTI--------- #99999",
                       blanks(47) + "-------AGGREGAZIONI--------- #99999", "111148   SE ALMENO 1 é Vero #400080",
                       "111148   TUTTI Veri #500080"};
    // "Sala" matches neither "sala" nor "SALA", so at level 1 only the headers remain.
    QTest::newRow("name filter with mixed case finds only the typed form")
        << 1 << "Sala" << "" << QStringList{contatti, videocitofono, remoti, analogici, sensori, termostati, sicurezza};
}

// The Italian texts supply the header captions compared above.
void TestPointLists::commandList() {
    QFETCH(int, level);
    QFETCH(QString, name);
    QFETCH(QString, module);
    QFETCH(QStringList, expected);
    StoreProject p = pointsProject();
    test::ItalianTexts italian;
    QCOMPARE(lines(commandPointList(p.db, italian.texts, {name, module}, level)), expected);
}

// The two inserted rows carry lower-case kinds 'dimmer' and 'input'.
void TestPointLists::kindsMatchWithoutRegardToCase() {
    // A kind stored in lower case is the same kind: its points take their places by name among the others.
    StoreProject p = pointsProject();
    p.db.execute("INSERT INTO nick (ID, codice, campo, numero_filo, nick, note, modo, tipologia, riserva) VALUES "
                 "(90, '100130', '2', '2', 'Abat-jour', 'Dimmer', 'I00', 'dimmer', ''), "
                 "(91, '0A0111', '6', '6', 'Allarme', 'Sala', 'P00', 'input', '')");
    const QStringList users = lines(CARICA_PUNTI_UTILIZZATORI(p.db, "", {}));
    // Abat-jour gets the dimmer band (300000 + row 90) and sorts just before "Dimmer sala".
    QCOMPARE(users.mid(users.indexOf("Abat-jour #300090"), 2), (QStringList{"Abat-jour #300090", "Dimmer sala #300051"}));
    test::ItalianTexts italian;
    const QStringList commands = lines(commandPointList(p.db, italian.texts, {}, 1));
    // Index 0 is the CONTATTI header, so Allarme (row 91) comes first among the inputs, ahead of
    // "Ingresso mod".
    QCOMPARE(commands.mid(1, 2), (QStringList{"Allarme #91", "Ingresso mod #72"}));
}

void TestPointLists::loadingTheListsWritesNothing() {
    // A write-protected project lists the same entries; a module without parameters stays without.
    StoreProject p = pointsProject();
    test::ItalianTexts italian;
    const QStringList commands = lines(commandPointList(p.db, italian.texts, {}, 3));
    const QStringList users = lines(CARICA_PUNTI_UTILIZZATORI(p.db, "VUOTO", {}));
    // After both lists load, row 72 is still the only one with a NULL riserva3.
    QCOMPARE(p.rows("SELECT ID FROM nick WHERE riserva3 IS NULL"), QStringList{"72"});

    // The same file opened read-only must yield the same lines, so building the lists needs no
    // write.
    ProjectDatabase readOnly;
    readOnly.openReadOnly(p.db.path());
    QCOMPARE(lines(commandPointList(readOnly, italian.texts, {}, 3)), commands);
    QCOMPARE(lines(CARICA_PUNTI_UTILIZZATORI(readOnly, "VUOTO", {})), users);
}

// With no rows, the user list still has its group entries, while the level-3 command list is
// empty, without even headers.
void TestPointLists::emptyProjectListsOnlyTheGroupEntry() {
    StoreProject p({});
    test::ItalianTexts italian;
    QCOMPARE(lines(CARICA_PUNTI_UTILIZZATORI(p.db, "VUOTO", {})), QStringList{"CREA GRUPPO #0"});
    QCOMPARE(lines(CARICA_PUNTI_UTILIZZATORI(p.db, "CREATO", {})), (QStringList{"USA GRUPPO #0", "VISUALIZZA GRUPPO #0"}));
    QVERIFY(commandPointList(p.db, italian.texts, {}, 3).isEmpty());
}

// Band keys drop the band to give the row: 500020 gives row 20. moduleKey reads exactly six hex
// digits in either case and rejects a "0x" prefix or five digits.
void TestPointLists::userKeys() {
    QCOMPARE(user_key::decode(500020).rowId, 20);
    QCOMPARE(user_key::decode(100000).rowId, 100000); // a key equal to a band is not reduced
    QCOMPARE(user_key::decode(16777216 + 0x0A0B1E).moduleCode, QString("0A0B1E"));
    QCOMPARE(user_key::moduleKey("0a0b1e"), std::optional<qint64>(16777216 + 0x0A0B1E));
    QCOMPARE(user_key::moduleKey("0x0B1E"), std::nullopt);
    QCOMPARE(user_key::moduleKey("0A0B1"), std::nullopt);
    // As these cases show, a key below 100000 is in group kind 1, and the 100000 band is in kind 2
    // but not in kind 1.
    QVERIFY(user_key::inGroupKind(99998, 1));
    QVERIFY(!user_key::inGroupKind(100011, 1));
    QVERIFY(user_key::inGroupKind(100011, 2));
    QVERIFY(!user_key::inGroupKind(200000, 3));
    QVERIFY(user_key::inGroupKind(700054, 8));
}

// Each key is a band plus a row ID: 300002 is TENUTO row 2, and 1200080 is TUTTIc row 80. A plain
// key below 100000, and 100000 itself, keep their value as the row with an empty kind.
void TestPointLists::commandKeys_data() {
    QTest::addColumn<qint64>("key");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("rowId");
    QTest::newRow("plain input") << qint64(42) << "" << qint64(42);
    QTest::newRow("band value itself is a row") << qint64(100000) << "" << qint64(100000);
    QTest::newRow("held") << qint64(300002) << "TENUTO" << qint64(2);
    QTest::newRow("presence") << qint64(600001) << "PRESENZA" << qint64(1);
    QTest::newRow("group c, all") << qint64(1200080) << "TUTTIc" << qint64(80);
    QTest::newRow("RGB event") << qint64(1300022) << "ON" << qint64(22);
    QTest::newRow("badge") << qint64(1400070) << "TAG" << qint64(70);
    QTest::newRow("analog") << qint64(1500003) << "ANALOGICO" << qint64(3);
}

// Only 1300022's band counts as an RGB event, and the header key never decodes to a point.
void TestPointLists::commandKeys() {
    QFETCH(qint64, key);
    QFETCH(QString, kind);
    QFETCH(qint64, rowId);
    const std::optional<command_key::Decoded> decoded = command_key::decode(key);
    QVERIFY(decoded);
    QCOMPARE(command_key::kindWord(decoded->band), kind);
    QCOMPARE(decoded->rowId, rowId);
    QCOMPARE(command_key::isRgbEvent(decoded->band), key == 1300022);
    QVERIFY(!command_key::decode(command_key::header));
}

QTEST_GUILESS_MAIN(TestPointLists)
#include "tst_point_lists.moc"
