/*
 * Tests the bridge-channel store functions: creating the 255 channel rows under codice FFFEFF in
 * table nick, naming a channel once it is used, finding a free channel, listing the sources
 * offered for a user point, and deleting links along with a module. Every slot gets a fresh
 * project through project(), so no slot sees another's changes. Helper functions insert bridge
 * links as four rows in associazioni, then read link IDs and named channels back for comparison.
 * The expected channel numbers come from channels in use in the associazioni rows.
 */
#include "common/state/interface_state.h"
#include "common/state/program_state.h"
#include "store/free_bridge_channel.h"
#include "store/link_upkeep.h"
#include "store/project_database.h"
#include "store/punto_modulo.h"
#include "store/web_bridge_channels.h"
#include "support/fixtures.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "texts/interface_texts.h"

#include <QTest>

#include <list>

using namespace quendel;

namespace {

// Reads every channel row (codice FFFEFF) in ID order as PuntoModulo values.
QList<PuntoModulo> bridgeRows(const ProjectDatabase& db) {
    QList<PuntoModulo> rows;
    for (const ResultRow row : db.query("SELECT " + PuntoModulo::columnList() + " FROM nick WHERE codice = 'FFFEFF' ORDER BY ID")) {
        rows.append(PuntoModulo::fromRow(row));
    }
    return rows;
}

} // namespace

class TestWebBridge : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void channelRowsAreCreatedOnce();
    void channelRowsFollowTheLastRow();
    void channelRowsFollowTheHighestIdOfATableWithGaps();
    void channelIsNamedOnceUsed_data();
    void channelIsNamedOnceUsed();
    void freeChannel_data();
    void freeChannel();
    void sourceList();
    void sourceListKeepsTheStoredChannel();
    void moduleDeletionTakesTheBridgeRows();
    void moduleDeletionFreesASharedChannelOnceUnused_data();
    void moduleDeletionFreesASharedChannelOnceUnused();

private:
    // Builds a new project file from the fixture, opens it and returns it; it stays open until the
    // test object is destroyed.
    ProjectDatabase& project(const QString& fixture);

    test::TestFolder folder_;
    // A std::list, so emplace_back never moves earlier databases and references returned by
    // project stay valid.
    std::list<ProjectDatabase> open_;
    InterfaceState interface_;
    InterfaceTexts texts_{interface_};
};

ProjectDatabase& TestWebBridge::project(const QString& fixture) {
    // Names the file after the count of projects already opened (P0, P1, …), so each call writes a
    // new file.
    const QString path = folder_.filePath(QString("P%1.MRB").arg(open_.size()));
    test::buildProjectFromFixture(path, fixture);
    open_.emplace_back().open(path);
    return open_.back();
}

void TestWebBridge::initTestCase() {
    interface_.INDICE_TESTI = "1";
    texts_.setLanguage(Language::Italian);
}

void TestWebBridge::channelRowsAreCreatedOnce() {
    ProjectDatabase& db = project("empty_links.sql");
    // The first call creates the rows and reports NUOVO_MODULO; the second finds them and adds
    // nothing, as the count of 255 below confirms.
    QCOMPARE(CONTROLLA_PRESENZA_TWB(db, 0), QString("NUOVO_MODULO"));
    QCOMPARE(CONTROLLA_PRESENZA_TWB(db, 0), QString("MODULO_ESISTENTE"));
    const QList<PuntoModulo> rows = bridgeRows(db);
    QCOMPARE(rows.size(), 255);
    QCOMPARE(rows.first().ID, 1);
    QCOMPARE(rows.last().ID, 255);

    // Row 10 is channel 10: numero_filo holds it in decimal and campo in upper-case hex without
    // padding, so 10 gives "A" and 255 gives "FF".
    const PuntoModulo& tenth = rows.at(9);
    QCOMPARE(tenth.ID, 10);
    QCOMPARE(QStringList({tenth.codice, tenth.campo, tenth.numero_filo, tenth.nick, tenth.note, tenth.modo, tenth.tipologia,
                          tenth.connesso, tenth.riserva, tenth.riserva2, tenth.riserva3, tenth.riserva4}),
             QStringList({"FFFEFF", "A", "10", "", "", "", "SPECIALE", "0", "", "", "", ""}));
    // nick_numerico is the argument plus one: 0 gives 1 here, and 7 gives 8 in the next test.
    QCOMPARE(tenth.nick_numerico, 1);
    QCOMPARE(rows.last().campo, QString("FF"));
    // The rows are created with dati_aggiuntivi1 left NULL.
    QVERIFY(db.query("SELECT ID FROM nick WHERE codice = 'FFFEFF' AND dati_aggiuntivi1 IS NOT NULL").isEmpty());
}

void TestWebBridge::channelRowsFollowTheLastRow() {
    ProjectDatabase& db = project("web_bridge.sql");
    QCOMPARE(CONTROLLA_PRESENZA_TWB(db, 7), QString("NUOVO_MODULO"));
    const QList<PuntoModulo> rows = bridgeRows(db);
    // The web_bridge fixture already holds rows up to ID 9, so the 255 new rows take IDs 10 to
    // 264.
    QCOMPARE(rows.first().ID, 10);
    QCOMPARE(rows.last().ID, 264);
    QCOMPARE(rows.first().nick_numerico, 8);
    QCOMPARE(rows.last().nick_numerico, 8);
}

void TestWebBridge::channelRowsFollowTheHighestIdOfATableWithGaps() {
    ProjectDatabase& db = project("web_bridge.sql");
    // A file edited elsewhere: its last row was renumbered, so the row count is no longer the last ID.
    db.execute("UPDATE nick SET ID = 40 WHERE ID = (SELECT max(ID) FROM nick)");
    // With the highest ID raised to 40, the new rows start at 41 and end at 295, so numbering
    // follows max(ID) + 1 and not the row count.
    QCOMPARE(CONTROLLA_PRESENZA_TWB(db, 7), QString("NUOVO_MODULO"));
    const QList<PuntoModulo> rows = bridgeRows(db);
    QCOMPARE(rows.size(), 255);
    QCOMPARE(rows.first().ID, 41);
    QCOMPARE(rows.last().ID, 295);
}

void TestWebBridge::channelIsNamedOnceUsed_data() {
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("campo");
    QTest::newRow("7") << 7 << "7";
    QTest::newRow("10") << 10 << "A";
    QTest::newRow("255") << 255 << "FF";
}

void TestWebBridge::channelIsNamedOnceUsed() {
    QFETCH(int, channel);
    QFETCH(QString, campo);
    ProjectDatabase& db = project("empty_links.sql");
    CONTROLLA_PRESENZA_TWB(db, 0);
    // Names only the row of the given channel, as "CANALE  <n>" with two spaces.
    MODIFICA_TWB(db, channel);
    MODIFICA_TWB(db, 300); // no such channel: nothing changes
    QStringList named;
    for (const PuntoModulo& row : bridgeRows(db)) {
        if (!row.nick.isEmpty()) {
            named.append(row.campo + "=" + row.nick);
        }
    }
    // Exactly one row ends up named, so the call for channel 300 changed nothing.
    QCOMPARE(named, QStringList(campo + "=CANALE  " + QString::number(channel)));
}

void TestWebBridge::freeChannel_data() {
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<int>("free");
    QTest::addColumn<bool>("warned");
    // With no bridge link in use, the free channel is 1.
    QTest::newRow("no bridge link") << QList<int>{} << 1 << false;
    // The free channel is one above the highest in use, not the lowest gap: {1, 5, 2} gives 6,
    // although 3 is unused.
    QTest::newRow("1, 2 and 5") << QList<int>{1, 5, 2} << 6 << false;
    // As text, "9" would sort above "10" and give 10; the expected 11 shows the channels are
    // compared as numbers.
    QTest::newRow("compared as numbers") << QList<int>{10, 9} << 11 << false;
    QTest::newRow("249 in use") << QList<int>{249} << 250 << false;
    QTest::newRow("set by hand at 250") << QList<int>{250, 3} << 251 << false;
    QTest::newRow("254 in use") << QList<int>{254} << 255 << false;
    // Above the last channel none is left: the lowest one no link uses.
    QTest::newRow("last channel set by hand") << QList<int>{1, 2, 255, 4} << 3 << false;
    QList<int> all;
    for (int channel = 255; channel >= 1; --channel) {
        all.append(channel);
    }
    // All 255 channels in use gives 0 and one warning dialog.
    QTest::newRow("every channel in use") << all << 0 << true;
}

void TestWebBridge::freeChannel() {
    QFETCH(QList<int>, channels);
    QFETCH(int, free);
    QFETCH(bool, warned);
    ProjectDatabase& db = project("empty_links.sql");
    // Link rows are numbered from 1, one per channel; the transmitter identifier carries the
    // channel after "FFFEFF/", and numero_ingresso holds it as well.
    int id = 1;
    for (int channel : channels) {
        db.execute("INSERT INTO associazioni (ID, identificativoRX, identificativoTX, numero_ingresso, nick_trasmittente) "
                   "VALUES (?, '0A1B12/3', ?, ?, 'TAVRO_BRIDGE')",
                   {id++, "FFFEFF/" + QString::number(channel), QString::number(channel)});
    }
    // Records the dialogs instead of showing them, so the warning can be checked below.
    test::ScriptedDialogService dialogs;
    QCOMPARE(int(CERCA_CANALE(db, dialogs)), free);
    if (warned) {
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().first().text, QString("TUTTI I CANALI DISPONIBILI SONO USATI"));
        QCOMPARE(dialogs.shown().first().title, QString("ATTENZIONE"));
    } else {
        QVERIFY(dialogs.shown().isEmpty());
    }
}

void TestWebBridge::sourceList() {
    ProjectDatabase& db = project("web_bridge.sql");
    test::ScriptedDialogService dialogs;
    // In the expected list, the bridge entry carries 1000000 plus the free channel: channel 6
    // gives 1000006.
    const ElencoSorgenti sources = ELENCO_ANALOGICI(db, dialogs, {"NO", "8", "0A1B12/3", {}}, texts_);
    const QList<VoceSorgente> expected{
        {"Tavro Web Bridge  canale 6", 1000006},
        {"Analogico aria esterna", 9},
        {"Rif per temperatura 0-5V RIFERIMENTO", 2},
        {"Analogico SONDA", 1},
        {"Cronotermostato Farfisa ZONA GIORNO", 6},
    };
    QCOMPARE(sources.voci, expected);
    QCOMPARE(sources.CANALE_LIBERO, qint16(6));
    QCOMPARE(sources.TIPO_INGRESSO, QString("z"));
}

// A reference value of user point `user` from bridge channel `channel`, switched by `command`: a link
// of four rows from `id` on (main row, second page, bridge row, second page). The channel is named.
void addBridgeLink(ProjectDatabase& db, qint64 id, const QString& user, const QString& command,
                   const QString& commandName, int channel) {
    // Creates the channel rows only on the first call; later calls find them in place.
    CONTROLLA_PRESENZA_TWB(db, 7);
    // The output number is the part of the user point after '/'.
    const QString output = user.section(u'/', 1);
    const QString number = QString::number(channel);
    // The four rows take IDs id to id + 3; the third row's transmitter is FFFEFF/<channel>, and
    // the channel is also stored as its input number.
    db.execute("INSERT INTO associazioni (ID, identificativoRX, numero_uscita, nick_ricevente, identificativoTX, "
               "numero_ingresso, nick_trasmittente, opzione, modo_, on_, off_, note) VALUES "
               "(?, ?, ?, 'LUCE', ?, '1', ?, 'A', '010000002', '7', '0', ''), "
               "(?, '', '', '', '', '', '', '', '', '', '', 'SECONDA PAGINA'), "
               "(?, ?, ?, 'LUCE', ?, ?, 'TAVRO_BRIDGE', 'a', '01000000X', '0', '7', "
               "'IMPOSTA IL VALORE DI RIFERIMENTO'), "
               "(?, '', '', '', '', '', '', '', '', '', '', 'SECONDA PAGINA')",
               {id, user, output, command, commandName, id + 1, id + 2, user, output, "FFFEFF/" + number, number,
                id + 3});
    // Named after the rows are in, as a used channel is.
    MODIFICA_TWB(db, channel);
}

// Two reference values of the user point 0A1B12/7 from the bridge, channels 9 and 4.
void addTwoBridgeLinks(ProjectDatabase& db) {
    // The links take IDs 10 to 13 and 14 to 17, above the fixture's link rows.
    addBridgeLink(db, 10, "0A1B12/7", "0C0E0B/1", "SONDA", 9);
    addBridgeLink(db, 14, "0A1B12/7", "0C0E0B/5", "ANALOGICO SCELTO", 4);
}

QStringList linkRowIds(const ProjectDatabase& db) {
    QStringList ids;
    // The IDs come back in ascending order, so results compare as ordered lists.
    for (const ResultRow row : db.query("SELECT ID FROM associazioni ORDER BY ID")) {
        ids.append(QString::number(row.integer("ID")));
    }
    return ids;
}

QStringList namedChannels(const ProjectDatabase& db) {
    QStringList named;
    // Only rows with a non-empty nick count as named; numero_filo gives the channel in decimal.
    for (const ResultRow row : db.query("SELECT numero_filo FROM nick WHERE codice = 'FFFEFF' AND nick <> '' ORDER BY ID")) {
        named.append(row.text("numero_filo"));
    }
    return named;
}

void TestWebBridge::sourceListKeepsTheStoredChannel() {
    ProjectDatabase& db = project("web_bridge.sql");
    addTwoBridgeLinks(db);
    test::ScriptedDialogService dialogs;
    // Each link shown again offers its own channel, not that of the other link of its user point.
    const ElencoSorgenti first = ELENCO_ANALOGICI(db, dialogs, {"SI", "", "0A1B12/7", "0C0E0B/1"}, texts_);
    // The first link gets back its own channel 9, not the free one.
    QCOMPARE(first.CANALE_LIBERO, qint16(9));
    QCOMPARE(first.voci.first(), (VoceSorgente{"Tavro Web Bridge  canale 9", 1000009}));
    const ElencoSorgenti second = ELENCO_ANALOGICI(db, dialogs, {"SI", "", "0A1B12/7", "0C0E0B/5"}, texts_);
    QCOMPARE(second.CANALE_LIBERO, qint16(4));
    // A bridge row no main row owns, and a new pair: the free channel.
    QCOMPARE(ELENCO_ANALOGICI(db, dialogs, {"SI", "", "0A1B12/3", ""}, texts_).CANALE_LIBERO, qint16(10));
    // No link pairs 0A1B12/9 with 0C0E0B/1, so this pair also gets the free channel 10.
    const ElencoSorgenti none = ELENCO_ANALOGICI(db, dialogs, {"SI", "", "0A1B12/9", "0C0E0B/1"}, texts_);
    QCOMPARE(none.CANALE_LIBERO, qint16(10));
    QCOMPARE(none.voci.size(), 6); // the command point is not left out this time
    QVERIFY(dialogs.shown().isEmpty());
}

// A deleted command module takes the whole of its reference-value links: the bridge rows go with
// their main rows, and their channels are free again; the other bridge links stay.
void TestWebBridge::moduleDeletionTakesTheBridgeRows() {
    ProjectDatabase& db = project("web_bridge.sql");
    addTwoBridgeLinks(db);
    ProgramState state;
    // Both added links are switched from 0C0E0B, so IDs 10 to 17 go and only the fixture's rows 1
    // to 3 are left.
    LinkUpkeep(db, state).ELIMINA_COLLEGAMENTI_DEL_MODULO("0C0E0B");
    QCOMPARE(linkRowIds(db), (QStringList{"1", "2", "3"}));
    // No channel row is left with a name, so channels 9 and 4 are free again.
    QCOMPARE(namedChannels(db), QStringList{});
}

// Channel 9 shared by the links of two user points, each switched from another module: a module
// deleted with one of them leaves the channel its name, one deleted with both frees it.
void TestWebBridge::moduleDeletionFreesASharedChannelOnceUnused_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("named");
    // Only the link at IDs 10 to 13 is switched from 0C0E0B; the one at 14 to 17 stays and still
    // uses channel 9, so 9 keeps its name.
    QTest::newRow("the command of one link")
        << "0C0E0B" << QStringList{"1", "2", "3", "14", "15", "16", "17"} << QStringList{"9"};
    // Deleting 0A1B12 also takes the fixture's rows 1 to 3, so no link row and no named channel
    // remains.
    QTest::newRow("the user points of both") << "0A1B12" << QStringList{} << QStringList{};
}

void TestWebBridge::moduleDeletionFreesASharedChannelOnceUnused() {
    QFETCH(QString, module);
    ProjectDatabase& db = project("web_bridge.sql");
    addBridgeLink(db, 10, "0A1B12/7", "0C0E0B/1", "SONDA", 9);
    addBridgeLink(db, 14, "0A1B12/8", "0C120B/1", "aria esterna", 9);
    ProgramState state;
    LinkUpkeep(db, state).ELIMINA_COLLEGAMENTI_DEL_MODULO(module);
    // QTEST compares with the data column of that name in the current row.
    QTEST(linkRowIds(db), "left");
    QTEST(namedChannels(db), "named");
}

QTEST_GUILESS_MAIN(TestWebBridge)
#include "tst_web_bridge.moc"
