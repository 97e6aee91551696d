/*
 * Checks the store's reader functions against two projects built from SQL fixtures: one holding
 * readers, radio modules and texts, and one with no links. initTestCase builds and opens both
 * databases once, and every slot reads from them. Each slot calls one reader on the full project
 * and compares the result field by field, then calls it on the empty project to check the absent
 * case (nullopt or an empty list). The badge-reader test is data-driven: each row builds its own
 * project file and records every callback as a '|'-joined string.
 */
#include "store/project_database.h"
#include "store/radio_readers.h"
#include "store/text_card_readers.h"
#include "support/fixtures.h"
#include "support/test_folder.h"

#include <QTest>

using namespace quendel;

class TestReaders : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void radioModuleRows();
    void remoteControlsOnePerModule();
    void displayTextsBySlot();
    void cardsCutIntoCodes();
    void badgeReadersGroupedByRoom_data();
    void badgeReadersGroupedByRoom();

private:
    // Holds the project files of the run; the databases below are opened from files inside it.
    test::TestFolder folder_;
    // Opened once in initTestCase from the readers fixture and shared by every slot.
    ProjectDatabase db_;
    // Opened from the empty-links fixture so each reader can be checked on a project with nothing
    // to find.
    ProjectDatabase empty_;
};

void TestReaders::initTestCase() {
    // The file must be built from the fixture before open is called on its path.
    test::buildProjectFromFixture(folder_.filePath("Lettori.MRB"), "readers.sql");
    db_.open(folder_.filePath("Lettori.MRB"));
    test::buildProjectFromFixture(folder_.filePath("Vuoto.MRB"), "empty_links.sql");
    empty_.open(folder_.filePath("Vuoto.MRB"));
}

void TestReaders::radioModuleRows() {
    // The readers fixture gives 2, while the empty project gives no value at all rather than 0.
    QCOMPARE(LEGGI_TIPO_radio(db_), std::optional<qsizetype>(2));
    QCOMPARE(LEGGI_TIPO_radio(empty_), std::nullopt);
}

void TestReaders::remoteControlsOnePerModule() {
    const TabellaTelecomandi table = LISTA_telecomandi(db_);
    // The module row count (5) and the number of remote controls (3) are separate values, so one
    // cannot be taken from the other.
    QCOMPARE(table.NUMERO_RIGHE_MODULO, std::optional<qsizetype>(5));
    QCOMPARE(table.telecomandi.size(), 3);
    // Flattens one entry into high byte, low byte and receiver, so a whole entry is checked in one
    // comparison.
    const auto entry = [&table](int i) {
        const Telecomando& t = table.telecomandi.at(i);
        return QStringList{t.TELECOMANDI_BYTE_ALTO, t.TELECOMANDI_BYTE_BASSO, t.TELECOMANDI_RICEVITORE};
    };
    QCOMPARE(entry(0), QStringList({"00", "20", "00104A"}));
    QCOMPARE(entry(1), QStringList({"00", "21", ""})); // paired with no receiver
    QCOMPARE(entry(2), QStringList({"00", "22", "0A0B4A"}));
    // The mask is expected as 32 '0' characters.
    QCOMPARE(table.MASCHERA_RADIO, QString(32, u'0'));

    const TabellaTelecomandi none = LISTA_telecomandi(empty_);
    QVERIFY(none.telecomandi.isEmpty());
    QCOMPARE(none.NUMERO_RIGHE_MODULO, std::nullopt);
}

void TestReaders::displayTextsBySlot() {
    const QList<TestoSeriale> texts = CERCA_TESTI(db_);
    // Expected texts in slot order, one per slot; the third is a default-built TestoSeriale, so
    // comparing with QList equality also checks the slot positions.
    const QList<TestoSeriale> expected{
        {"1", "BUONGIORNO", "A TUTTI", "00401E"},
        {"2", "ALLARME", "", "00401E"},
        {}, // the deleted module's message keeps its slot, empty
        {"4", "PORTA APERTA", "CHIUDERE", "00401E"},
    };
    QCOMPARE(texts, expected);
    QVERIFY(CERCA_TESTI(empty_).isEmpty());
}

void TestReaders::cardsCutIntoCodes() {
    // The table is indexed by input number from 1; input 3 shows the stored codes cut into
    // six-character pieces with the shorter remainder, here "E", last.
    const std::optional<TabellaCard> cards = CERCA_CARD(db_, "00301A");
    QVERIFY(cards.has_value());
    QCOMPARE((*cards)[1], QStringList({"AAAAAA", "BBBBBB"}));
    QCOMPARE((*cards)[2], QStringList());
    QCOMPARE((*cards)[3], QStringList({"CCCCCC", "DDDDDD", "E"}));
    // Inputs 4 to 8 have no cards and must come back empty, not missing.
    for (int input = 4; input <= 8; ++input) {
        QVERIFY((*cards)[input].isEmpty());
    }
    const std::optional<TabellaCard> noCards = CERCA_CARD(db_, "00311A");
    QVERIFY(noCards.has_value());
    QVERIFY((*noCards)[1].isEmpty());
    QCOMPARE(CERCA_CARD(db_, "FFFF1A"), std::nullopt);
}

void TestReaders::badgeReadersGroupedByRoom_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("calls");
    // Each string is room|name|code1..code4, with empty fields where a call carries fewer than
    // four codes.
    QTest::newRow("two rooms") << "readers.sql"
                               << QStringList{"Ingresso|Lettore ingresso|00301A|00321A||",
                                              "Ufficio|Lettore ufficio|00311A|||"};
    // Sala holds five codes, so they are split over two calls: four under "Uno", then the fifth in
    // a call of its own under "Sei".
    QTest::newRow("five readers in one room") << "badge_readers.sql"
                                              << QStringList{"Cucina|Tre|00031A|||",
                                                             "Sala|Uno|00011A|00021A|00041A|00051A", "Sala|Sei|00061A|||"};
}

void TestReaders::badgeReadersGroupedByRoom() {
    QFETCH(QString, fixture);
    QFETCH(QStringList, calls);
    // Naming the file after the data tag gives each row its own project file.
    const QString path = folder_.filePath(QString("Export-%1.MRB").arg(QTest::currentDataTag()));
    test::buildProjectFromFixture(path, fixture);
    ProjectDatabase db;
    db.open(path);
    QStringList made;
    // The callback joins its six arguments with '|', so the whole call sequence is compared in
    // order with one QCOMPARE.
    LEGGI_TIPO_1A(db, [&made](const QString& camera, const QString& nome, const QString& c1, const QString& c2,
                              const QString& c3, const QString& c4) {
        made.append(QStringList{camera, nome, c1, c2, c3, c4}.join(u'|'));
    });
    QCOMPARE(made, calls);
}

QTEST_GUILESS_MAIN(TestReaders)
#include "tst_readers.moc"
