/*
 * Exercises CloneRun::CLONA_MODULI, which copies the modules and link rows listed from a sample
 * project into the fixture's target project under new codes, a group name and a clone number. Each
 * test builds a fresh CloneFixture, opens a CloneSample on the sample file, takes the listing from
 * ELENCO_MODULI_IMPORTATI and clones it. It then checks the outcome and the rows written. Refused
 * and failed runs are compared with an everyRow snapshot taken beforehand, so any partial write
 * would show. Several tests first change the sample or the target through a ProjectDatabase of
 * their own, which is closed before the clone starts.
 */
#include "clone_fixture.h"

#include "common/key_filters.h"
#include "modules/display_message.h"
#include "store/web_bridge_channels.h"

#include <QTest>

#include <memory>
#include <vector>

using namespace quendel;
using test::CloneFixture;
using test::serial;

class TestCloneRun : public QObject {
    Q_OBJECT
private slots:
    void clonesEveryModuleAndLinkRow();
    void sampleIsNeverWritten();
    void failureHalfWayLeavesTheProjectAsItWas();
    void refusedRequestsWriteNothing_data();
    void refusedRequestsWriteNothing();
    void moduleGoneFromTheSampleIsSkipped();
    void sameListingClonedTwiceUnderNewNumbers();
    void whatTheEditorsWriteClonesAgainAndAgain();
    void linksSharingAChannelInTheSampleShareTheirNewOne();
    void noFreeBridgeChannelClonesNothing();
};

namespace {

// Bridge links of the project on `channels`, with the bridge's channel rows.
void useBridgeChannels(ProjectDatabase& project, const QList<int>& channels) {
    CONTROLLA_PRESENZA_TWB(project, 12);
    // One transaction covers all channels. Each channel gets a link row from its bridge input to
    // output 9 of module 0A0111, with ID 1000 plus the channel; channel 7, for example, gives ID
    // 1007 and transmitter FFFEFF/7. MODIFICA_TWB then runs on that channel.
    project.transaction([&] {
        for (const int channel : channels) {
            project.execute("INSERT INTO associazioni (ID, identificativoRX, numero_uscita, nick_ricevente, "
                            "identificativoTX, numero_ingresso, nick_trasmittente, opzione, note) VALUES "
                            "(?, '0A0111/9', '9', 'Faretto ', ?, ?, 'TAVRO_BRIDGE', 'a', '')",
                            {1000 + channel, "FFFEFF/" + QString::number(channel), QString::number(channel)});
            MODIFICA_TWB(project, channel);
        }
    });
}

} // namespace

void TestCloneRun::clonesEveryModuleAndLinkRow() {
    CloneFixture f;
    CloneSample sample;
    QCOMPARE(sample.open(f.samplePath), QString());
    const SampleListing listing = sample.ELENCO_MODULI_IMPORTATI();
    QCOMPARE(listing.refusal, QString());

    // The first module takes the code of the second module of the sample: each end moves once, by
    // the code it has in the sample.
    QStringList started;
    // The callback receives each new code without its check characters as the run reaches that
    // module, so the recorded order is the order of the listing.
    CloneRun run(f.target.db, f.target.state, f.texts);
    // Worked through link row 3 below: the sample's 000211 end becomes 0E0011 and the first
    // module's end becomes 000211, and that new 000211 is not mapped a second time to 0E0011.
    const CloneOutcome outcome =
        run.CLONA_MODULI(sample, {listing.rows, {serial("000211"), serial("0E0011"), serial("00051A")}, "Sala", "03"},
                         [&](const QString& code) { started.append(code); });
    QVERIFY2(outcome.done, qPrintable(outcome.error));
    QCOMPARE(started, QStringList({"000211", "0E0011", "00051A"}));
    QCOMPARE(outcome.modulesAdded, 3);
    QCOMPARE(outcome.linksAdded, 7);

    // Each cloned point's name gains >Sala 03, and its note reads Clone_Sala <3> followed by a
    // word, with 03 written as 3. The three modules are numbered 13, 14 and 15, after the numbers
    // already in the project.
    QCOMPARE(f.target.rows("SELECT " + PuntoModulo::columnList() + " FROM nick WHERE ID > 4 AND codice <> 'FFFEFF' "
                           "ORDER BY ID"),
             QStringList({
                 "5|000211|1|1|Pulsante>Sala 03|Clone_Sala <3> Ingresso|13|P00000|INPUT|........||r2a|r3a|r4a|d1",
                 "6|000211|2|2||Clone_Sala <3> Ingresso|13|P00000|INPUT|........||r2b|r3b|r4b|",
                 "7|000211|9|1|Luce>Sala 03 |Clone_Sala <3> Ingresso|13|000000|RELE|.E......|x|r2c|r3c|r4c|",
                 "8|0E0011|1|1|Tasto>Sala 03|Clone_Sala <3> Sala|14|P00000|INPUT|........|||||",
                 "9|0E0011|9|1|Lampada>Sala 03 |Clone_Sala <3> Sala|14|000000|RELE|........|||||",
                 "10|00051A|1|1|Porta>Sala 03|Clone_Sala <3> Lettore|15|P00000|INPUT|.E......|3||||AB12CD",
                 "11|00051A|2|2|Porta 2>Sala 03|Clone_Sala <3> Lettore|15|P00000|INPUT|.E......|3||||",
             }));
    // Seven link rows follow the project's two, starting at ID 3. Point names such as Vecchio gain
    // >Sala 03, while ALLE_ORE, TAVRO_BRIDGE and SECONDA RIGA stay as they are.
    QCOMPARE(
        f.target.rows("SELECT " + RecordAssociazione::columnList() + " FROM associazioni WHERE ID > 2 ORDER BY ID"),
        QStringList({
            "3|0E0011/9|9|Lampada>Sala 03 |000211/1|1|Pulsante>Sala 03|P|0|5|000000001|251|9||0|0|00000000|00|00|00|"
            "00000000|000000|",
            "4|||||||||||||SECONDA PAGINA||||||||000000|",
            "5|000211/9|9|Luce>Sala 03 |0E0011/1|1|Tasto>Sala 03|I|1|2|000000002|251|8|nota|3|4|10000000|01|02|03|"
            "01000000|000010|",
            "6|0E0011/9|9|Lampada>Sala 03 |FFFEFF/7|7|TAVRO_BRIDGE|P|0|0|000000001|251|9||0|0|00000000|00|00|00|"
            "00000000||",
            "7|000211/9|9|Luce>Sala 03 |000211/0|0|ALLE_ORE|P|0|0|000000001|251|9||0|0|00000000|30|07|12|00000000||",
            "8|000211/9|9|Luce>Sala 03 |0004FF/1|1|Vecchio>Sala 03|P|0|0|000000001|251|9||0|0|00000000|00|00|00|"
            "00000000||",
            "9|000211/9|9|Luce>Sala 03 |0E0011/129|129|SECONDA RIGA|P|0|0|000000001|251|9||0|0|00000000|00|00|00|"
            "00000000||",
        }));
    // The bridge link's channel is free in the project: it keeps it, and the bridge's channel rows,
    // which the project did not have, are made with it named, the bridge numbered after the clones.
    QCOMPARE(f.target.rows("SELECT n FROM (SELECT count(*) AS n FROM nick WHERE codice = 'FFFEFF')"),
             QStringList({"255"}));
    // Of the 255 bridge rows, only channel 7 carries a name; its number 16 follows the clones' 13
    // to 15.
    QCOMPARE(f.target.rows("SELECT numero_filo, nick, nick_numerico FROM nick WHERE codice = 'FFFEFF' AND nick <> ''"),
             QStringList({"7|CANALE  7|16"}));
    // The rows that were there are untouched.
    QCOMPARE(f.target.rows("SELECT ID, codice, note FROM nick WHERE ID <= 4 ORDER BY ID"),
             QStringList({"1|0A0111|Cucina", "2|0A0111|Cucina", "3|0B0111|Clone_Sala <7> Camera", "4|0C0CFF|"}));
}

void TestCloneRun::sampleIsNeverWritten() {
    CloneFixture f;
    // A sample from before the column dati_aggiuntivi1: the opener of projects would add it, the
    // sample's own connection only reads.
    const QString old = f.target.folder.filePath("Vecchio.MRB");
    // Built with the third argument false, this file lacks dati_aggiuntivi1, and its hash is taken
    // before the sample opens it.
    test::buildProjectFromFixture(old, "old_project_without_extra_column.sql", false);
    const QByteArray before = test::fileHash(old);
    CloneSample sample;
    QCOMPARE(sample.open(old), QString());
    const SampleListing listing = sample.ELENCO_MODULI_IMPORTATI();
    QCOMPARE(listing.rows.size(), 1);
    const CloneRow row = listing.rows.first();
    // The new code uses the listed module's type. Its clone gets an empty dati_aggiuntivi1 in the
    // target even though the sample has no such column.
    const QString code = "0F0F" + row.type();
    const CloneOutcome outcome = f.clone(sample, listing.rows, {serial(code)}, "Bagno", "5");
    QVERIFY2(outcome.done, qPrintable(outcome.error));
    QCOMPARE(f.target.rows("SELECT dati_aggiuntivi1 FROM nick WHERE codice = '" + code + "'"), QStringList({""}));
    sample.close();
    // The hash is compared after close, so the check covers the file as the sample's connection
    // leaves it.
    QCOMPARE(test::fileHash(old), before);
}

void TestCloneRun::failureHalfWayLeavesTheProjectAsItWas() {
    CloneFixture f;
    // The project refuses the fourth link row: modules and three links are written by then.
    f.target.db.execute("CREATE TRIGGER refuse_fourth BEFORE INSERT ON associazioni WHEN NEW.ID = 6 "
                        "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
    const QStringList before = test::everyRow(f.target);
    CloneSample sample;
    QCOMPARE(sample.open(f.samplePath), QString());
    const SampleListing listing = sample.ELENCO_MODULI_IMPORTATI();
    // The point table and the current link that the run fills stay as they were too.
    const ProgramState stateBefore = f.target.state;
    const CloneOutcome outcome =
        f.clone(sample, listing.rows, {serial("0D0111"), serial("0E0011"), serial("00051A")}, "Sala", "3");
    QVERIFY(!outcome.done);
    QVERIFY2(outcome.error.contains("non è stato modificato") && outcome.error.contains("disco pieno"),
             qPrintable(outcome.error));
    QCOMPARE(test::everyRow(f.target), before);
    QVERIFY(f.target.state == stateBefore);
}

void TestCloneRun::refusedRequestsWriteNothing_data() {
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");

    // These are the serial forms of the codes that clone the three listed modules; each row below
    // changes exactly one thing from a valid request.
    const QString a = serial("0D0111"), b = serial("0E0011"), c = serial("00051A");
    // An empty number and 0000 are refused with the same text.
    QTest::newRow("no clone number") << QStringList{a, b, c} << "Sala" << "" << "Inserire il N° clone";
    QTest::newRow("clone number 0000") << QStringList{a, b, c} << "Sala" << "0000" << "Inserire il N° clone";
    // Number 7 is already taken by the project's Clone_Sala <7> Camera row.
    QTest::newRow("clone number in use") << QStringList{a, b, c} << "Sala" << "7" << "Questo numero clone esiste già ";
    // Number 70 is free, so these rows reach the code checks. A code repeated in the request, and
    // 0A0111 which the project already has, are each refused by name.
    QTest::newRow("same code twice") << QStringList{a, a, c} << "Sala" << "70" << "Questo modulo esiste già  (" + a + ")";
    QTest::newRow("code of the project") << QStringList{a, serial("0A0111"), c} << "Sala" << "70"
                                         << "Questo modulo esiste già  (" + serial("0A0111") + ")";
    // The codes accepted for the third listed module, 00051A and 00061A elsewhere, end in 1A;
    // 000611 does not.
    QTest::newRow("other type") << QStringList{a, b, serial("000611")} << "Sala" << "70"
                                << "Tipo di modulo non compatibile  (" + serial("000611") + ")";
    // The message quotes the code exactly as typed, check characters included.
    QTest::newRow("wrong check characters") << QStringList{a, "0E001100", c} << "Sala" << "70"
                                            << "Codice inserito non corretto (0E001100)";
    // A group name holding a tag in angle brackets, like the <n> that clone notes carry, is
    // refused.
    QTest::newRow("group name with a tag") << QStringList{a, b, c} << "Sala <2>" << "70"
                                           << "Nome del gruppo clonato non valido: \"Sala <2>\".";
}

void TestCloneRun::refusedRequestsWriteNothing() {
    QFETCH(QStringList, codes);
    QFETCH(QString, group);
    QFETCH(QString, number);
    QFETCH(QString, message);
    CloneFixture f;
    const QStringList before = test::everyRow(f.target);
    CloneSample sample;
    QCOMPARE(sample.open(f.samplePath), QString());
    const CloneOutcome outcome = f.clone(sample, sample.ELENCO_MODULI_IMPORTATI().rows, codes, group, number);
    QVERIFY(!outcome.done);
    // The comparison is exact, so the trailing and doubled blanks in the expected texts matter.
    QCOMPARE(outcome.error, message);
    QCOMPARE(test::everyRow(f.target), before);
}

void TestCloneRun::moduleGoneFromTheSampleIsSkipped() {
    CloneFixture f;
    CloneSample sample;
    QCOMPARE(sample.open(f.samplePath), QString());
    const QList<CloneRow> rows = sample.ELENCO_MODULI_IMPORTATI().rows;
    {
        // The sample changes after it was listed: its second module goes.
        ProjectDatabase writer;
        writer.open(f.samplePath);
        writer.execute("DELETE FROM nick WHERE codice = '000211'");
    }
    // The listed rows still name 000211. The run finds it missing from the sample and reports it
    // in skipped instead of failing.
    const CloneOutcome outcome =
        f.clone(sample, rows, {serial("0D0111"), serial("0E0011"), serial("00051A")}, "Sala", "3");
    QVERIFY2(outcome.done, qPrintable(outcome.error));
    QCOMPARE(outcome.skipped, QStringList({"000211"}));
    QCOMPARE(outcome.modulesAdded, 2);
    // No module under the skipped row's code, and the next module has its own rows only.
    QCOMPARE(f.target.rows("SELECT codice, nick_numerico, n FROM (SELECT codice, nick_numerico, count(*) AS n, "
                           "min(ID) AS first FROM nick WHERE ID > 4 AND codice <> 'FFFEFF' GROUP BY codice) "
                           "ORDER BY first"),
             QStringList({"0D0111|13|3", "00051A|14|2"}));
    // Links of the skipped module keep its sample code.
    QCOMPARE(f.target.rows("SELECT identificativoRX, identificativoTX FROM associazioni WHERE ID = 3"),
             QStringList({"000211/9|0D0111/1"}));
}

void TestCloneRun::sameListingClonedTwiceUnderNewNumbers() {
    CloneFixture f;
    CloneSample sample;
    QCOMPARE(sample.open(f.samplePath), QString());
    const QList<CloneRow> rows = sample.ELENCO_MODULI_IMPORTATI().rows;
    // Clones the same listing twice, under numbers 1 and 2, with fresh codes each time.
    QVERIFY(f.clone(sample, rows, {serial("0D0111"), serial("0E0011"), serial("00051A")}, "Sala", "1").done);
    QVERIFY(f.clone(sample, rows, {serial("0D0211"), serial("0E0211"), serial("00061A")}, "Sala", "2").done);
    // The project's 4 rows plus 7 per clone give 18, and its 2 link rows plus 7 per clone give 16.
    QCOMPARE(f.target.rows("SELECT n FROM (SELECT count(*) AS n FROM nick WHERE codice <> 'FFFEFF')"),
             QStringList({"18"}));
    QCOMPARE(f.target.rows("SELECT n FROM (SELECT count(*) AS n FROM associazioni)"), QStringList({"16"}));
    // The second copy of the bridge link cannot keep the sample's channel, which the first took.
    QCOMPARE(f.target.rows("SELECT numero_ingresso FROM associazioni WHERE nick_trasmittente = 'TAVRO_BRIDGE' "
                           "ORDER BY ID"),
             QStringList({"7", "8"}));
    // The rows of each module ending in 1A carry that clone's number in riserva: 1 for the first
    // clone, 2 for the second.
    QCOMPARE(f.target.rows("SELECT codice, riserva FROM nick WHERE codice LIKE '____1A' ORDER BY ID"),
             QStringList({"00051A|1", "00051A|1", "00061A|2", "00061A|2"}));
    // Fresh codes, but number 1 again, which is now in use.
    const CloneOutcome third =
        f.clone(sample, rows, {serial("0D0311"), serial("0E0311"), serial("00071A")}, "Sala", "1");
    QCOMPARE(third.error, QString("Questo numero clone esiste già "));
}

// A project holding the longest names the boxes take and a display message with colour and sound codes,
// as the display editor stores it, serves as a sample; so does each clone made from it, again and
// again, its names never growing beyond what a sample may hold.
void TestCloneRun::whatTheEditorsWriteClonesAgainAndAgain() {
    // Cut to longestTypedName characters from a repeated phrase.
    const QString longName = QString("Luce del salotto ").repeated(3).left(longestTypedName);
    const QString text = QString("\\bCIAO A TUTTI\\h benvenuti ^s\\d nella sala grande");
    // The message as the display editor would encode and split it. riserva3 must be non-empty so
    // that the round trip also covers the part kept there.
    const display_message::StoredRecord record = display_message::split(display_message::encode("07", u'K', text));
    QVERIFY(!record.riserva3.isEmpty());

    // Every round's fixture stays in the vector, so its target file still exists when the next
    // round opens it as the sample.
    std::vector<std::unique_ptr<CloneFixture>> rounds;
    rounds.push_back(std::make_unique<CloneFixture>());
    {
        // Edits the first sample: a long note on module 000211, a long name on row 5, and row 6
        // turned into a serial output holding the message.
        ProjectDatabase sample;
        sample.open(rounds.front()->samplePath);
        sample.execute("UPDATE nick SET note = ? WHERE codice = '000211'", {longName});
        sample.execute("UPDATE nick SET nick = ? WHERE ID = 5", {longName});
        sample.execute("UPDATE nick SET tipologia = 'OUT_SERIALE', riserva2 = ?, riserva3 = ? WHERE ID = 6",
                       {record.riserva2, record.riserva3});
    }
    QString samplePath = rounds.front()->samplePath;
    // Round 1 clones the edited sample; each later round clones the project written by the round
    // before.
    for (int round = 1; round <= 4; ++round) {
        CloneFixture& f = *rounds.back();
        CloneSample sample;
        QCOMPARE(sample.open(samplePath), QString());
        const SampleListing listing = sample.ELENCO_MODULI_IMPORTATI();
        QCOMPARE(listing.refusal, QString());
        QStringList codes;
        for (qsizetype i = 0; i < listing.rows.size(); ++i) {
            // Builds codes unique per round and row: round 1, row 2 gives 0x2102, written as 2102,
            // followed by that row's type and then the check characters.
            codes.append(serial(QString::number(0x2000 + round * 0x100 + i, 16).toUpper() + listing.rows.at(i).type()));
        }
        // Uses the longest group name and number to push the names to their limit.
        const CloneOutcome outcome = f.clone(sample, listing.rows, codes, QString("Sala riunioni grande"), "9999");
        QVERIFY2(outcome.done, qPrintable(outcome.error));
        // The message comes through every round unchanged across riserva2 and riserva3, on exactly
        // one row.
        QCOMPARE(f.target.rows("SELECT riserva2 || riserva3 FROM nick WHERE tipologia = 'OUT_SERIALE'"),
                 QStringList({record.riserva2 + record.riserva3}));
        const qint64 longest = f.target.db.query("SELECT max(max(length(nick)), max(length(note))) AS n FROM nick")
                                   .first()
                                   .integer("n");
        // In round 1, the long note gains the 34 characters of Clone_Sala riunioni grande <9999>
        // plus a blank. Every later round must give exactly longestClonedName.
        QCOMPARE(longest, round == 1 ? longName.size() + 34 : longestClonedName);
        samplePath = f.target.db.path();
        rounds.push_back(std::make_unique<CloneFixture>());
    }
}

// One channel driving two outputs in the sample (a group's members each stored with it) drives both
// clones too, on a channel of its own in the project.
void TestCloneRun::linksSharingAChannelInTheSampleShareTheirNewOne() {
    CloneFixture f;
    {
        ProjectDatabase sample;
        sample.open(f.samplePath);
        // Adds a second sample link on bridge channel 7, to output 9 of module 000111, beside the
        // sample's own link on that channel.
        sample.execute("INSERT INTO associazioni (ID, identificativoRX, numero_uscita, nick_ricevente, "
                       "identificativoTX, numero_ingresso, nick_trasmittente, opzione, note) VALUES "
                       "(8, '000111/9', '9', 'Luce ', 'FFFEFF/7', '7', 'TAVRO_BRIDGE', 'a', '')");
    }
    // Channel 7 is already taken in the target, so the clones must move to another channel.
    useBridgeChannels(f.target.db, {7});
    CloneSample sample;
    QCOMPARE(sample.open(f.samplePath), QString());
    const CloneOutcome outcome = f.clone(sample, sample.ELENCO_MODULI_IMPORTATI().rows,
                                         {serial("0D0111"), serial("0E0011"), serial("00051A")}, "Sala", "3");
    QVERIFY2(outcome.done, qPrintable(outcome.error));
    // Both cloned links move together to channel 8, the first free one, rather than taking one
    // channel each.
    QCOMPARE(f.target.rows("SELECT identificativoRX, identificativoTX, numero_ingresso FROM associazioni "
                           "WHERE nick_trasmittente = 'TAVRO_BRIDGE' ORDER BY ID"),
             QStringList({"0A0111/9|FFFEFF/7|7", "0E0011/9|FFFEFF/8|8", "0D0111/9|FFFEFF/8|8"}));
    QCOMPARE(f.target.rows("SELECT nick FROM nick WHERE codice = 'FFFEFF' AND nick <> '' ORDER BY ID"),
             QStringList({"CANALE  7", "CANALE  8"}));
}

// Every channel of the bridge in use: the clone is refused in words of its own, nothing written.
void TestCloneRun::noFreeBridgeChannelClonesNothing() {
    CloneFixture f;
    QList<int> every;
    // Every channel from 1 to canaliWebBridge is taken.
    for (int channel = 1; channel <= canaliWebBridge; ++channel) {
        every.append(channel);
    }
    useBridgeChannels(f.target.db, every);
    const QStringList before = test::everyRow(f.target);
    CloneSample sample;
    QCOMPARE(sample.open(f.samplePath), QString());
    const CloneOutcome outcome = f.clone(sample, sample.ELENCO_MODULI_IMPORTATI().rows,
                                         {serial("0D0111"), serial("0E0011"), serial("00051A")}, "Sala", "3");
    QVERIFY(!outcome.done);
    // The text is the general failure sentence followed by the bridge's own reason, and the
    // snapshot comparison shows nothing was written.
    QCOMPARE(outcome.error, QString("La clonazione non è riuscita e il progetto non è stato modificato.\n"
                                    "Il web bridge non ha un canale libero per ogni collegamento clonato che ne usa "
                                    "uno: tutti i canali disponibili sono usati."));
    QCOMPARE(test::everyRow(f.target), before);
}

QTEST_GUILESS_MAIN(TestCloneRun)
#include "tst_clone_run.moc"
