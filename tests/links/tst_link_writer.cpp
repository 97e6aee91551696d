/*
 * Drives MEMORIZZA_COLLEGAMENTO, the store of a pending link, against a project loaded from
 * link_editor.sql, and checks the rows it leaves in associazioni and the dialogs it shows through
 * a scripted dialog service. WriterHarness sets up the pending link the way the link editor leaves
 * it. Each test then adjusts the advanced page, the mode letter or the StoreRequest before
 * storing. The file also tests parseGroupString and GroupBuilder, which produce the group text a
 * group store reads. Finally it checks that a store the database refuses leaves both the table
 * rows and the program state unchanged.
 */
#include "italian_texts.h"
#include "links/group_builder.h"
#include "links/link_writer.h"
#include "links/pending_link.h"
#include "store/link_reader.h"
#include "store/store_project.h"
#include "store/web_bridge_channels.h"
#include "support/full_disk.h"
#include "support/scripted_dialog_service.h"

#include <QTest>

#include <optional>

using namespace quendel;
using test::StoreProject;

namespace {

// The writer on the link editor project: a pending link from input 1 of 0A0111 ("Puls sala") to
// `user` (its nick row), as the editor leaves it once a mode was chosen.
struct WriterHarness {
    // Each harness builds its own StoreProject from link_editor.sql. The refused-store test relies
    // on this, because it compares the rows of two harnesses that must not see each other's
    // writes.
    WriterHarness() : project({QStringLiteral("link_editor.sql")}) {}

    // Fills LINK_CORRENTE with the receiver (rx, output, name) and the fixed transmitter 0A0111/1
    // input 1. It names the user kind and row, then lets LEGGI_ASSOCIAZIONE read the association
    // for them. Option, mode letter, on/off and the effect values are assigned only after that
    // call, so whatever the reader loads into them is replaced by fixed values.
    void pending(const QString& rx, const QString& output, const QString& name, const QString& userKind,
                 qint64 userRow) {
        LinkCorrente& l = project.state.link.LINK_CORRENTE;
        l.LINK_ID_RX = rx;
        l.LINK_NUMERO_USCITA = output;
        l.LINK_NICK_RICEVENTE = name;
        l.LINK_ID_TX = QStringLiteral("0A0111/1");
        l.LINK_NUMERO_INGRESSO = QStringLiteral("1");
        l.LINK_NICK_TRASMITTENTE = QStringLiteral("Puls sala");
        project.state.link.TIPO_UTILIZZATORE = userKind;
        project.state.link.ID_UTILIZZATORE = QString::number(userRow);
        LinkReader(project.db, project.state).LEGGI_ASSOCIAZIONE();
        PendingLinkState& o = project.state.pendingLink;
        o.OPZIONE_SCELTA = QStringLiteral("1");
        o.LETTERA_MODO_COMANDO = QStringLiteral("P");
        l.LINK_ON = QStringLiteral("251");
        l.LINK_OFF = QStringLiteral("9");
        // Index i holds 100 + i, so the three blocks of nine are 100–108, 109–117 and 118–126. A
        // stored on_/off_ pair therefore shows which channel's block it came from.
        for (int i = 0; i < 27; ++i) {
            l.PARAMETRI_EFFETTO[i] = QString::number(100 + i);
        }
    }
    // Passes this harness's state, database, scripted dialogs and Italian texts. Tests set group,
    // retriggerable or RGB fields on the request when they need them.
    StoreOutcome store(const StoreRequest& request = {}) {
        return MEMORIZZA_COLLEGAMENTO(project.state, project.db, dialogs, italian.texts, request);
    }
    // Reads the rows in insertion order (ORDER BY ID), each as its ten columns joined by '|'.
    // Expected strings therefore list receiver, output, transmitter, input, transmitter nick,
    // option, modo_, on_, off_ and note in that order.
    QStringList rows() const {
        return project.rows(QStringLiteral("SELECT identificativoRX, numero_uscita, identificativoTX, numero_ingresso, "
                                           "nick_trasmittente, opzione, modo_, on_, off_, note FROM associazioni "
                                           "ORDER BY ID"));
    }

    test::ItalianTexts italian;
    StoreProject project;
    // Records each dialog the store shows, so tests can count them, compare titles and texts, and
    // clear them between attempts.
    test::ScriptedDialogService dialogs;
};

// A pending link of each kind the writer has: one user point, or a group of two.
void prepare(WriterHarness& h, bool group, StoreRequest& request) {
    // The group case leaves the receiver empty, with output 0 and user row 0, and takes its
    // members from the text (10)(9). It writes a main row and a SECONDA PAGINA row per member,
    // four in all. The single case writes two rows for user row 10.
    if (group) {
        h.pending(QString(), QStringLiteral("0"), QString(), QStringLiteral("RELE"), 0);
        request.gruppo = true;
        request.STRINGA_GRUPPO = QStringLiteral("(10)(9)");
    } else {
        h.pending(QStringLiteral("0A0111/2"), QStringLiteral("2"), QStringLiteral("Luce cucina "), QStringLiteral("RELE"), 10);
    }
}

} // namespace

// QTest runs each private slot as a test case; a slot named X_data declares columns and rows that
// slot X reads with QFETCH, once per row.
class TestLinkWriter : public QObject {
    Q_OBJECT
private slots:
    void referenceValueSources_data();
    void referenceValueSources();
    void rgbEventCommandSpreadsItsInputOverTheChannels();
    void dimmerParameterRowCarriesTheAnalogFlag();
    void groupMembers_data();
    void groupMembers();
    void groupText_data();
    void groupText();
    void groupBuilderPages_data();
    void groupBuilderPages();
    void aRefusedStoreChangesNothingAndIsStoredWholeAgain_data();
    void aRefusedStoreChangesNothingAndIsStoredWholeAgain();
};

// main is the user's own row and page its second-page row with only the note filled. Source 60
// resolves to input 1 of 130133 (Sensore luce). When the source is 1000000 or more, the bridge
// input follows CANALE_LIBERO, not the source: 1000002 with channel 9 writes FFFEFF/9 input 9.
void TestLinkWriter::referenceValueSources_data() {
    QTest::addColumn<double>("source");
    QTest::addColumn<int>("channel"); // CANALE_LIBERO: the bridge channel the advanced options left
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("named"); // the bridge's channel rows named as used
    const QString main = QStringLiteral("0A0111/2|2|0A0111/1|1|Puls sala|P|010000101|2|0|");
    const QString page = QStringLiteral("|||||||||SECONDA PAGINA");
    // The four rows expected for bridge channel n: the user's two rows, then a reference-value row
    // from FFFEFF/n input n named TAVRO_BRIDGE, followed by its own second page.
    const auto bridgeRows = [&](int channel) {
        const QString n = QString::number(channel);
        return QStringList{main, page,
                           "0A0111/2|2|FFFEFF/" + n + "|" + n + "|TAVRO_BRIDGE|a|01000000X|0|2|IMPOSTA IL VALORE DI RIFERIMENTO",
                           page};
    };
    QTest::newRow("analog input") << 60.0 << 5
                                  << QStringList{main, page,
                                                 "0A0111/2|2|130133/1|1|Sensore luce|a|01000000X|0|2|IMPOSTA IL VALORE DI "
                                                 "RIFERIMENTO",
                                                 page}
                                  << QStringList{};
    QTest::newRow("bridge channel 5") << 1000005.0 << 5 << bridgeRows(5) << QStringList{"5|CANALE  5"};
    QTest::newRow("bridge channel typed over the proposed one")
        << 1000002.0 << 9 << bridgeRows(9) << QStringList{"9|CANALE  9"};
    QTest::newRow("bridge, none proposed, one typed") << 1000000.0 << 40 << bridgeRows(40) << QStringList{"40|CANALE  40"};
    // The rows with nothing expected are refusals: a bridge source with channel 0, a source naming
    // no point (999), and source 0. Each leaves both tables untouched.
    QTest::newRow("bridge without a channel") << 1000005.0 << 0 << QStringList{} << QStringList{};
    QTest::newRow("bridge without a free channel") << 1000000.0 << 0 << QStringList{} << QStringList{};
    QTest::newRow("input that is gone") << 999.0 << 5 << QStringList{} << QStringList{};
    QTest::newRow("no source") << 0.0 << 5 << QStringList{} << QStringList{};
}

// Either all four rows are written or none. The bridge nick rows are checked alongside, where the
// channel used is expected to gain the name CANALE followed by its number.
void TestLinkWriter::referenceValueSources() {
    QFETCH(double, source);
    QFETCH(int, channel);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, named);
    WriterHarness h;
    CONTROLLA_PRESENZA_TWB(h.project.db, 7);
    h.pending(QStringLiteral("0A0111/2"), QStringLiteral("2"), QStringLiteral("Luce cucina "), QStringLiteral("RELE"), 10);
    PendingLinkState& o = h.project.state.pendingLink;
    o.TIPO_PAGINA_AVANZATE = 3;
    o.SORGENTE_ANALOGICA = source;
    o.CANALE_LIBERO = static_cast<qint16>(channel);
    StoreRequest request;
    request.retriggerable = true;
    h.store(request);
    QCOMPARE(h.rows(), rows);
    QCOMPARE(h.project.rows(QStringLiteral("SELECT numero_filo, nick FROM nick WHERE codice = 'FFFEFF' AND nick <> '' "
                                           "ORDER BY ID")),
             named);
    // An empty table must come with exactly one refusal dialog, so a store that silently writes
    // nothing fails here.
    if (rows.isEmpty()) {
        QCOMPARE(h.dialogs.shown().size(), 1);
        QCOMPARE(h.dialogs.shown().first().text, h.italian.texts.text(223));
    }
}

void TestLinkWriter::rgbEventCommandSpreadsItsInputOverTheChannels() {
    WriterHarness h;
    h.pending(QStringLiteral("0B0125/1"), QStringLiteral("1"), QStringLiteral("Rosso"), QStringLiteral("RGB"), 20);
    LinkCorrente& l = h.project.state.link.LINK_CORRENTE;
    l.LINK_ID_TX = QStringLiteral("0B0125/20");
    l.LINK_NUMERO_INGRESSO = QStringLiteral("20");
    h.project.state.pendingLink.TIPO_PAGINA_AVANZATE = 6;
    h.project.state.pendingLink.LETTERA_MODO_COMANDO = QStringLiteral("E");
    // Only green is given events, so the green main row (third row) is expected to carry 11 at
    // characters 3–4 of modo_, while red's carries 00.
    h.project.state.link.EVENTI_CANALE_VERDE = QStringLiteral("EVENTI");
    StoreRequest request;
    request.COMANDO_DI_RGB = QStringLiteral("DI_RGB");
    h.store(request);
    QStringList inputs;
    QStringList receivers;
    QStringList events;
    // QString::section cuts each row by '|': fields 2–3 are the input, 0–1 the receiver and 6 the
    // modo_ field.
    for (const QString& row : h.rows()) {
        inputs.append(row.section(u'|', 2, 3));
        receivers.append(row.section(u'|', 0, 1));
        events.append(row.section(u'|', 6, 6).mid(3, 2));
    }
    // Input 20 is spread over inputs 18, 19 and 20 toward outputs 1, 2 and 3 of 0B0125/1–3. Each
    // colour also gets a parameter row from input 146, 147 or 148 to output 9, 10 or 11.
    QCOMPARE(inputs, (QStringList{"0B0125/20|18", "0B0125/146|146", "0B0125/20|19", "0B0125/147|147",
                                  "0B0125/20|20", "0B0125/148|148"}));
    QCOMPARE(receivers, (QStringList{"0B0125/1|1", "0B0125/1|9", "0B0125/2|2", "0B0125/2|10", "0B0125/3|3",
                                     "0B0125/3|11"}));
    QCOMPARE(events.at(0), QStringLiteral("00"));
    QCOMPARE(events.at(2), QStringLiteral("11"));
    // Each channel's parameter row carries its own nine effect values: MAX and MIN of green are 109, 110.
    QCOMPARE(h.rows().at(3).section(u'|', 7, 8), QStringLiteral("109|110"));
}

void TestLinkWriter::dimmerParameterRowCarriesTheAnalogFlag() {
    WriterHarness h;
    h.pending(QStringLiteral("100130/1"), QStringLiteral("1"), QStringLiteral("Dimmer sala"), QStringLiteral("DIMMER"), 30);
    h.project.state.pendingLink.TIPO_PAGINA_AVANZATE = 7;
    h.project.state.pendingLink.LETTERA_MODO_COMANDO = QStringLiteral("K");
    // With effect value 7 set to SI, the second row is expected from 0A0111/129 named SECONDA
    // RIGA, mode +, carrying the first block's 100 and 101 as on_ and off_.
    h.project.state.link.LINK_CORRENTE.PARAMETRI_EFFETTO[7] = QStringLiteral("SI");
    h.store();
    const QStringList rows = h.rows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1), QStringLiteral("100130/1|9|0A0111/129|129|SECONDA RIGA|+|01000010|100|101|"));
}

// In this project key 10 is 0A0111/2 and key 9 is 0A0111/1. Members are stored in text order and a
// repeated row only once; 100009 is expected to resolve to the same row as 9. An input, a display
// message or a missing row is skipped with one refusal each, while the valid members are still
// stored.
void TestLinkWriter::groupMembers_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("receivers"); // identificativoRX of the main rows, in order
    QTest::addColumn<int>("refusals");
    QTest::newRow("two members in text order") << "(10)(9)" << QStringList{"0A0111/2", "0A0111/1"} << 0;
    QTest::newRow("the same member twice") << "(9)(9)" << QStringList{"0A0111/1"} << 0;
    QTest::newRow("the same row under another band") << "(9)(100009)(10)" << QStringList{"0A0111/1", "0A0111/2"} << 0;
    QTest::newRow("an input is no member") << "(2)(9)" << QStringList{"0A0111/1"} << 1;
    QTest::newRow("a display message is no member") << "(50)" << QStringList{} << 1;
    QTest::newRow("a row that is gone") << "(9)(77)" << QStringList{"0A0111/1"} << 1;
}

// Only main rows are compared. Each stored member also adds a SECONDA PAGINA row, hence twice as
// many rows as receivers. Every refusal dialog carries text 229 as its title.
void TestLinkWriter::groupMembers() {
    QFETCH(QString, group);
    QFETCH(QStringList, receivers);
    QFETCH(int, refusals);
    WriterHarness h;
    h.pending(QString(), QStringLiteral("0"), QString(), QStringLiteral("RELE"), 0);
    StoreRequest request;
    request.gruppo = true;
    request.STRINGA_GRUPPO = group;
    h.store(request);
    QStringList mainRows;
    for (const QString& row : h.rows()) {
        if (!row.endsWith(QStringLiteral("SECONDA PAGINA"))) {
            mainRows.append(row.section(u'|', 0, 0));
        }
    }
    QCOMPARE(mainRows, receivers);
    QCOMPARE(h.rows().size(), 2 * receivers.size());
    QCOMPARE(h.dialogs.shown().size(), refusals);
    for (const auto& shown : h.dialogs.shown()) {
        QCOMPARE(shown.title, h.italian.texts.text(229));
    }
}

// Only a run of parenthesised unsigned integers yields keys, in order. Empty text, a non-digit, a
// sign, an unclosed parenthesis or text between items are expected to give no value at all, not a
// partial list.
void TestLinkWriter::groupText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qint64>>("keys");
    QTest::addColumn<bool>("valid");
    QTest::newRow("two items") << "(12)(100034)" << QList<qint64>{12, 100034} << true;
    QTest::newRow("empty") << "" << QList<qint64>{} << false;
    QTest::newRow("not a number") << "(12)(x)" << QList<qint64>{} << false;
    QTest::newRow("sign") << "(-12)" << QList<qint64>{} << false;
    QTest::newRow("unclosed") << "(12)(34" << QList<qint64>{} << false;
    QTest::newRow("text between") << "(12)a(34)" << QList<qint64>{} << false;
}

void TestLinkWriter::groupText() {
    QFETCH(QString, text);
    QFETCH(QList<qint64>, keys);
    QFETCH(bool, valid);
    const std::optional<QList<qint64>> parsed = parseGroupString(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        QCOMPARE(*parsed, keys);
    }
}

// Pages hold twenty boxes, and lastOfEachPage lists the index of the last box on each page: 41
// points give pages ending at 19, 39 and 40.
void TestLinkWriter::groupBuilderPages_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<QList<int>>("lastOfEachPage");
    QTest::newRow("none") << 0 << QList<int>{};
    QTest::newRow("twenty") << 20 << QList<int>{19};
    QTest::newRow("twenty-one") << 21 << QList<int>{19, 20};
    QTest::newRow("forty-one") << 41 << QList<int>{19, 39, 40};
}

// The relay points of a list, paged twenty at a time; the next-page button stops at the last page,
// the previous one at the first; the group text follows the list order, not the order of ticking.
void TestLinkWriter::groupBuilderPages() {
    QFETCH(int, points);
    QFETCH(QList<int>, lastOfEachPage);
    // Light i gets key 40 − i and a caption of at least 77 characters. The two leading entries are
    // expected to give no box, which is why boxes() counts only the lights.
    PointList entries{{QStringLiteral("USA GRUPPO"), 0}, {QStringLiteral("Dimmer"), 300005}};
    for (int i = 0; i < points; ++i) {
        entries.append({QStringLiteral("Luce %1 ").arg(i) + QString(70, u'x'), 40 - i});
    }
    GroupBuilder builder;
    builder.list(entries, 1);
    QCOMPARE(builder.boxes().size(), points);
    QCOMPARE(builder.paged(), points > 20);
    QList<int> lasts;
    for (int page = 0; page < lastOfEachPage.size(); ++page) {
        QCOMPARE(builder.page(), page + 1);
        lasts.append(builder.pageBoxes().last());
        QCOMPARE(builder.nextEnabled(), page + 1 < lastOfEachPage.size());
        builder.nextPage();
    }
    QCOMPARE(lasts, lastOfEachPage);
    // With zero points the forward loop never runs, yet page() must still read 1 after walking
    // back.
    while (builder.previousEnabled()) {
        builder.previousPage();
    }
    QCOMPARE(builder.page(), 1);
    // Captions are expected cut to 60 characters. Ticking box 2 (key 38) before box 0 (key 40)
    // still gives (40)(38), and display() is expected to contain exactly two CRLF breaks.
    if (points >= 3) {
        QCOMPARE(builder.boxes().first().caption.size(), 60);
        builder.tick(2, true);
        builder.tick(0, true);
        QCOMPARE(builder.groupString(), QStringLiteral("(40)(38)"));
        QCOMPARE(builder.display().count(QStringLiteral("\r\n")), 2);
    }
}


void TestLinkWriter::aRefusedStoreChangesNothingAndIsStoredWholeAgain_data() {
    QTest::addColumn<bool>("group");
    // What refuses the store: the disk full at the first row, or a refusal at a later row (by a rule
    // of the project's, standing in for any failure on the way).
    QTest::addColumn<QString>("refusal");
    // An empty refusal selects the FullDisk case; otherwise the text becomes the WHEN condition of
    // a trigger that aborts matching inserts. It catches the user's second-page row, or 0A0111/1,
    // which is the second member in (10)(9).
    QTest::newRow("one user, disk full") << false << "";
    QTest::newRow("one user, its second page refused") << false << "NEW.note = 'SECONDA PAGINA'";
    QTest::newRow("group, disk full") << true << "";
    QTest::newRow("group, its second member refused") << true << "NEW.identificativoRX = '0A0111/1'";
}

// A store the project refuses leaves the program state as it was, the pending link included, and
// writes nothing. Once the project takes changes again, the same store asks nothing more and writes
// what a store that was never refused writes, every row naming its points.
void TestLinkWriter::aRefusedStoreChangesNothingAndIsStoredWholeAgain() {
    QFETCH(bool, group);
    QFETCH(QString, refusal);

    // whole is the reference: the same pending link stored in a separate harness whose database
    // never refused anything.
    WriterHarness never;
    // One request serves both harnesses; prepare sets the same fields on it each time, so both
    // stores receive identical requests.
    StoreRequest request;
    prepare(never, group, request);
    never.store(request);
    const QStringList whole = never.rows();
    QCOMPARE(whole.size(), group ? 4 : 2);

    WriterHarness h;
    prepare(h, group, request);
    // Constructing a FullDisk on the database must leave it full, as isFull checks. freeRoom later
    // lets it take changes again, and its filler rows, starting with fillerPoint, are dropped
    // before the final comparison.
    std::optional<test::FullDisk> full;
    if (refusal.isEmpty()) {
        full.emplace(h.project.db);
        QVERIFY(full->isFull());
    } else {
        h.project.db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON associazioni WHEN ") + refusal +
                             QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'rifiutato'); END"));
    }
    const QStringList before = h.rows();
    // A whole copy of ProgramState is kept, so the equality check after the throw covers the
    // pending link and every other field.
    const ProgramState stateBefore = h.project.state;
    QVERIFY_THROWS_EXCEPTION(DatabaseError, h.store(request));
    QCOMPARE(h.rows(), before);
    QVERIFY(h.project.state == stateBefore);

    if (full) {
        full->freeRoom();
    } else {
        h.project.db.execute(QStringLiteral("DROP TRIGGER refuse"));
    }
    // Dialogs from the failed attempt are cleared, so the retry can be shown to ask nothing.
    h.dialogs.clear();
    h.store(request);
    QCOMPARE(h.dialogs.shownTexts(), QStringList{});
    QStringList stored = h.rows();
    stored.removeIf([](const QString& row) { return row.startsWith(test::FullDisk::fillerPoint); });
    // After the refusal is lifted, the retry must match the reference row for row, second pages
    // included.
    QCOMPARE(stored, whole);
}

// QTEST_MAIN creates the application object and runs every private slot in declaration order.
QTEST_MAIN(TestLinkWriter)
#include "tst_link_writer.moc"
