/*
 * Tests the link codecs: full or one-sided restore of a saved link, the LINK_MODO and
 * LINK_SETTIMANA character strings, main-row composition, the split of times into alto and basso
 * fields and back, time-box clamping, blink pattern decoding and encoding, and the blink previews.
 * Most checks come in pairs, where a _data method builds named rows and the test method of the
 * same name fetches each row's columns in declaration order. Every test builds its own
 * LinkCorrente, PendingLinkState or BlinkPreview, so no state is shared between them.
 */
#include "links/blink_pattern.h"
#include "links/link_times.h"
#include "links/pending_link.h"

#include <QTest>

using namespace quendel;

namespace {

// Gives each of the 23 listed fields its own value, "v1" for LINK_ID_RX up to "v23" for LINK_NOTE,
// so a field restored into the wrong member shows up as a wrong number.
LinkCorrente filledLink() {
    LinkCorrente link;
    int n = 0;
    for (QString* field :
         {&link.LINK_ID_RX, &link.LINK_NUMERICO_RICEVENTE, &link.LINK_NUMERO_USCITA, &link.LINK_NICK_RICEVENTE,
          &link.LINK_ID_TX, &link.LINK_NUMERICO_TRASMITTENTE, &link.LINK_NUMERO_INGRESSO, &link.LINK_NICK_TRASMITTENTE,
          &link.LINK_OPZIONE, &link.LINK_TEMPO_ON1, &link.LINK_TEMPO_ON2, &link.LINK_MODO, &link.LINK_ON, &link.LINK_OFF,
          &link.LINK_TEMPO_OFF1, &link.LINK_TEMPO_OFF2, &link.LINK_AND, &link.LINK_MINUTO, &link.LINK_ORA,
          &link.LINK_GIORNO, &link.LINK_SETTIMANA, &link.LINK_DATO13, &link.LINK_NOTE}) {
        *field = QStringLiteral("v%1").arg(++n);
    }
    return link;
}

// The order ON1, ON2, OFF1, OFF2 matches the order of the four strings in blinkRoundTrips_data, so
// a single QStringList comparison checks all four fields.
QStringList blinkFields(const LinkCorrente& link) {
    return {link.LINK_TEMPO_ON1, link.LINK_TEMPO_ON2, link.LINK_TEMPO_OFF1, link.LINK_TEMPO_OFF2};
}

} // namespace

class TestLinkCodecs : public QObject {
    Q_OBJECT
private slots:
    void savedCopyRestoresAllOrEitherSide();
    void modeCharacters_data();
    void modeCharacters();
    void weekCharacters_data();
    void weekCharacters();
    void composedMainRow();
    void timeRows_data();
    void timeRows();
    void timeBoxes();
    void blinkRoundTrips_data();
    void blinkRoundTrips();
    void storedBlinkPatterns();
    void blinkTimeBoxes();
    void compositePreviewWalksTheCells_data();
    void compositePreviewWalksTheCells();
    void simplePreviewAlternates();
};

// The target's LINK_NOTE differs from the original's, yet saving the restored link gives the same
// fields. So the saved fields do not depend on LINK_NOTE, and the full restore leaves the target's
// note in place.
void TestLinkCodecs::savedCopyRestoresAllOrEitherSide() {
    const LinkCorrente original = filledLink();
    const CollegamentoSalvato saved = salvaCollegamento(original);
    LinkCorrente link;
    link.LINK_NOTE = "SECONDA PAGINA";
    RIPRISTINA_COLLEGAMENTO_SALVATO(link, saved);
    LinkCorrente expected = original;
    expected.LINK_NOTE = "SECONDA PAGINA";
    QCOMPARE(salvaCollegamento(link).fields, saved.fields);
    QCOMPARE(link.LINK_NOTE, expected.LINK_NOTE);

    // A one-sided restore fills only its own side. The user side takes the receiver's nick and
    // numeric fields and leaves LINK_ID_TX empty. The command side takes LINK_ID_TX and
    // LINK_DATO13 and leaves LINK_ID_RX empty.
    LinkCorrente user;
    restoreUserSide(user, saved);
    QCOMPARE(user.LINK_NICK_RICEVENTE, original.LINK_NICK_RICEVENTE);
    QCOMPARE(user.LINK_NUMERICO_RICEVENTE, original.LINK_NUMERICO_RICEVENTE);
    QCOMPARE(user.LINK_ID_TX, QString());
    LinkCorrente command;
    restoreCommandSide(command, saved);
    QCOMPARE(command.LINK_ID_RX, QString());
    QCOMPARE(command.LINK_ID_TX, original.LINK_ID_TX);
    QCOMPARE(command.LINK_DATO13, original.LINK_DATO13);
}

// Each row gives the nine-character LINK_MODO expected from the options. The last character is
// always the OPZIONE_SCELTA "3" set in modeCharacters. With retrig true, the toggle row ends
// "113", while the page 4 and page 8 rows keep "003".
void TestLinkCodecs::modeCharacters_data() {
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("lastOn");
    QTest::addColumn<bool>("condition");
    QTest::addColumn<bool>("event");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QString>("inverted");
    QTest::addColumn<QString>("toggle");
    QTest::addColumn<bool>("retrig");
    QTest::addColumn<QString>("modo");
    QTest::newRow("nothing set") << "P" << 1 << false << false << false << "" << "" << "" << false << "000000003";
    QTest::newRow("retriggerable toggle") << "P" << 1 << false << false << false << "" << "" << "1" << true << "000000113";
    QTest::newRow("threshold page drops retrigger") << "J" << 4 << false << false << false << "" << "1" << "" << true
                                                    << "000001003";
    QTest::newRow("power page drops retrigger") << "b" << 8 << false << false << false << "" << "" << "" << true << "000000003";
    QTest::newRow("AND condition and event") << "P" << 1 << false << true << true << "" << "" << "" << false << "100110003";
    QTest::newRow("analog letter") << "K" << 1 << false << false << false << "" << "" << "" << false << "001000003";
    QTest::newRow("colours vary") << "A" << 6 << false << false << false << "SI" << "" << "" << false << "011000003";
    QTest::newRow("last switch-on, RGB") << "P" << 6 << true << false << false << "" << "" << "" << false << "110000003";
    QTest::newRow("last switch-on, dimmer") << "P" << 7 << true << false << false << "" << "" << "" << false << "101000003";
}

void TestLinkCodecs::modeCharacters() {
    QFETCH(QString, letter);
    QFETCH(int, page);
    QFETCH(bool, lastOn);
    QFETCH(bool, condition);
    QFETCH(bool, event);
    QFETCH(QString, colours);
    QFETCH(QString, inverted);
    QFETCH(QString, toggle);
    QFETCH(bool, retrig);
    QFETCH(QString, modo);
    // Only the members a row varies are set, and the option is fixed at "3". Retrig is passed as a
    // separate argument, not through PendingLinkState.
    PendingLinkState o;
    o.OPZIONE_SCELTA = "3";
    o.LETTERA_MODO_COMANDO = letter;
    o.TIPO_PAGINA_AVANZATE = page;
    o.USA_ULTIMA_ACCENSIONE = lastOn;
    o.CONDIZIONE_USCITE_ATTIVE = condition;
    o.EVENTO_A_CAMBIO_STATO = event;
    o.VARIA_COLORI = colours;
    o.INVERTITO = inverted;
    o.PASSO_PASSO = toggle;
    QCOMPARE(MODO_COLLEGAMENTO(o, retrig), modo);
}

// Each row gives the eight-character LINK_SETTIMANA expected from the stored string, the blink
// choice, emergency and consent. It also depends on whether the ON2, OFF2 and switch-off basso
// fields end in the tenths marker 'D'.
void TestLinkCodecs::weekCharacters_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("blink");
    QTest::addColumn<bool>("emergency");
    QTest::addColumn<QString>("consent");
    QTest::addColumn<QString>("on2");
    QTest::addColumn<QString>("off2");
    QTest::addColumn<QString>("switchOffLow");
    QTest::addColumn<QString>("settimana");
    QTest::newRow("new link") << "00000000" << 0 << false << "" << "0" << "0" << "000" << "00000000";
    QTest::newRow("stored tail kept, tenths everywhere")
        << "01100111" << 1 << false << "" << "149D" << "5D" << "249D" << "11111111";
    QTest::newRow("tenths cleared when no longer used") << "11111000" << 0 << false << "" << "10" << "4" << "000" << "01000000";
    QTest::newRow("emergency with consent") << "00000000" << 0 << true << "CONSENTE_COMANDI" << "149D" << "0" << "000"
                                            << "01100000";
    QTest::newRow("emergency without consent") << "00100000" << 0 << true << "NON_CONSENTE_COMANDI" << "0" << "0"
                                               << "000" << "01000000";
}

void TestLinkCodecs::weekCharacters() {
    QFETCH(QString, stored);
    QFETCH(int, blink);
    QFETCH(bool, emergency);
    QFETCH(QString, consent);
    QFETCH(QString, on2);
    QFETCH(QString, off2);
    QFETCH(QString, switchOffLow);
    QFETCH(QString, settimana);
    LinkCorrente link;
    link.LINK_SETTIMANA = stored;
    link.LINK_TEMPO_ON2 = on2;
    link.LINK_TEMPO_OFF2 = off2;
    link.TEMPO_SPEGNIMENTO_BASSO = switchOffLow;
    PendingLinkState o;
    o.LAMPEGGIO = blink;
    o.GESTIONE_EMERGENZA = emergency;
    o.CONSENSO_UTILIZZATORE = consent;
    QCOMPARE(SETTIMANA_COLLEGAMENTO(link, o), settimana);
}

// Composing with letter "t" and option "2" writes the letter into LINK_OPZIONE, ends LINK_MODO
// with "2", and zeroes minute, hour and day.
void TestLinkCodecs::composedMainRow() {
    LinkCorrente link;
    link.LINK_OPZIONE = " ";
    link.LINK_SETTIMANA = "00000000";
    link.LINK_TEMPO_ON2 = "0";
    link.LINK_TEMPO_OFF2 = "0";
    // 6 min 48.9 s is 4089 tenths, and 15 × 256 + 249 = 4089, so alto is "015" (padded to three
    // digits on this row) and basso is "249D". LINK_DATO13 is alto followed by basso: "015249D".
    const TempoCollegamento switchOff = rowTime(TimeRow::SwitchOff, {"0", "6", "48", "9"}, "26");
    link.TEMPO_SPEGNIMENTO_ALTO = switchOff.alto;
    link.TEMPO_SPEGNIMENTO_BASSO = switchOff.basso;
    PendingLinkState o;
    o.LETTERA_MODO_COMANDO = "t";
    o.OPZIONE_SCELTA = "2";
    composeMainRow(link, o, true);
    QCOMPARE(link.LINK_OPZIONE, QString("t"));
    QCOMPARE(link.LINK_MODO, QString("000000102"));
    QCOMPARE(link.LINK_DATO13, QString("015249D"));
    QCOMPARE(link.LINK_SETTIMANA, QString("00001000"));
    QCOMPARE(link.LINK_MINUTO + link.LINK_ORA + link.LINK_GIORNO, QString("000000"));

    // A zero switch-off time still goes through the same concatenation, so "000" and "000" give
    // "000000", not an empty string.
    link.TEMPO_SPEGNIMENTO_ALTO = "000";
    link.TEMPO_SPEGNIMENTO_BASSO = "000";
    composeMainRow(link, o, true);
    QCOMPARE(link.LINK_DATO13, QString("000000"));
}

// Alto and basso hold the total as alto × 256 + basso, with a trailing 'D' when the count is in
// tenths. For example, one hour is 3600 = 14 × 256 + 16, 40.5 s on type 25 is 405 tenths = 1 × 256
// + 149, and 17:59:59 is 64799 = 253 × 256 + 31. At 409.7 s the tenths are dropped and 409 s is
// stored, and type 12 stores 40 s as "0"/"40".
void TestLinkCodecs::timeRows_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("boxes"); // hours, minutes, seconds, tenths
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("alto");
    QTest::addColumn<QString>("basso");
    QTest::addColumn<QStringList>("shown"); // as shown back; tenths "" when not in tenths mode
    const int activation = int(TimeRow::Activation);
    QTest::newRow("one hour") << activation << QStringList{"1", "0", "0", ""} << "11" << "14" << "16"
                              << QStringList{"1", "0", "0", ""};
    QTest::newRow("tenths on type 25") << activation << QStringList{"", "", "40", "5"} << "25" << "1" << "149D"
                                       << QStringList{"0", "0", "40", "5"};
    QTest::newRow("408.9 s on type 26") << int(TimeRow::Delay) << QStringList{"0", "6", "48", "9"} << "26" << "15"
                                        << "249D" << QStringList{"0", "6", "48", "9"};
    QTest::newRow("switch-off row padded") << int(TimeRow::SwitchOff) << QStringList{"0", "6", "48", "9"} << "26"
                                           << "015" << "249D" << QStringList{"0", "6", "48", "9"};
    QTest::newRow("409 s: no tenths") << activation << QStringList{"0", "6", "49", "7"} << "25" << "1" << "153"
                                      << QStringList{"0", "6", "49", ""};
    QTest::newRow("other types never count tenths") << activation << QStringList{"0", "0", "40", "5"} << "12" << "0"
                                                    << "40" << QStringList{"0", "0", "40", ""};
    QTest::newRow("longest time") << activation << QStringList{"17", "59", "59", ""} << "11" << "253" << "31"
                                  << QStringList{"17", "59", "59", ""};
    QTest::newRow("switch-off zero") << int(TimeRow::SwitchOff) << QStringList{"00", "00", "00", "00"} << "11" << "000"
                                     << "000" << QStringList{"0", "0", "0", ""};
}

// Round trip: encode the boxes, check that tenthsShown agrees with the 'D' suffix, then decode
// with shownTime. Decoding drops leading zeros ("00" shows as "0") and leaves tenths empty outside
// tenths mode.
void TestLinkCodecs::timeRows() {
    QFETCH(int, row);
    QFETCH(QStringList, boxes);
    QFETCH(QString, type);
    QFETCH(QString, alto);
    QFETCH(QString, basso);
    QFETCH(QStringList, shown);
    const TimeBoxes typed{boxes[0], boxes[1], boxes[2], boxes[3]};
    const TempoCollegamento time = rowTime(TimeRow(row), typed, type);
    QCOMPARE(time.alto, alto);
    QCOMPARE(time.basso, basso);
    QCOMPARE(tenthsShown(typed, type), basso.endsWith('D'));
    const ShownTime back = shownTime(alto, basso);
    QCOMPARE((QStringList{back.boxes.hours, back.boxes.minutes, back.boxes.seconds, back.boxes.tenths}), shown);
    QCOMPARE(back.tenthsMode, basso.endsWith('D'));
}

// clampTimeBox caps a value at the box maximum ("18" hours becomes "17", "57" tenths becomes "9").
// It empties a three-digit entry and keeps a leading zero such as "05".
void TestLinkCodecs::timeBoxes() {
    QCOMPARE(clampTimeBox("18", maxHours), QString("17"));
    QCOMPARE(clampTimeBox("123", maxMinutes), QString());
    QCOMPARE(clampTimeBox("57", maxTenths), QString("9"));
    QCOMPARE(clampTimeBox("05", maxSeconds), QString("05"));
    QCOMPARE(clampTimeBox("", maxSeconds), QString());
    // A box left after typing: zeros typed before a value do not empty it.
    QCOMPARE(settleTimeBox("005", maxMinutes), QString("05"));
    // settleTimeBox trims leading zeros down to two digits ("0030" becomes "30", "000" becomes
    // "00"). It still empties an over-long value and caps at the maximum.
    QCOMPARE(settleTimeBox("0030", maxMinutes), QString("30"));
    QCOMPARE(settleTimeBox("000", maxHours), QString("00"));
    QCOMPARE(settleTimeBox("123", maxMinutes), QString());
    QCOMPARE(settleTimeBox("18", maxHours), QString("17"));
}

// Composite rows carry the cells as two bytes in ON1 and ON2, one bit per cell. 170 is 10101010 in
// binary, so cells alternate. "128"/"0" lights only the first cell and "0"/"1" only the last.
void TestLinkCodecs::blinkRoundTrips_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("alternating composite") << QStringList{"170", "170", "0", "0"};
    QTest::newRow("first cell only") << QStringList{"128", "0", "0", "0"};
    QTest::newRow("last cell only") << QStringList{"0", "1", "0", "0"};
    QTest::newRow("simple") << QStringList{"0", "1", "0", "255"};
    QTest::newRow("steady") << QStringList{"0", "0", "0", "255"};
}

// Every pattern read back and stored again without change keeps its four fields.
void TestLinkCodecs::blinkRoundTrips() {
    QFETCH(QStringList, fields);
    LinkCorrente link;
    link.LINK_TEMPO_ON1 = fields[0];
    link.LINK_TEMPO_ON2 = fields[1];
    link.LINK_TEMPO_OFF1 = fields[2];
    link.LINK_TEMPO_OFF2 = fields[3];
    const std::optional<BlinkPattern> pattern = decodeBlink(link);
    QVERIFY(pattern);
    LinkCorrente stored;
    encodeBlink(*pattern, stored);
    QCOMPARE(blinkFields(stored), fields);
}

// OFF2 alone does not turn the all-dark pattern into a blink; it stays steady with the default
// alternating cells. A nonzero ON2 with ON1 at 0 reads as the simple blink, with ON2 as its on
// time.
void TestLinkCodecs::storedBlinkPatterns() {
    LinkCorrente link;
    link.LINK_TEMPO_ON1 = "0";
    link.LINK_TEMPO_ON2 = "0";
    link.LINK_TEMPO_OFF1 = "0";
    link.LINK_TEMPO_OFF2 = "0";
    // A composite blink with every cell dark reads as the steady light.
    QCOMPARE(decodeBlink(link)->kind, BlinkPattern::Kind::Steady);
    QCOMPARE(decodeBlink(link)->cells, alternatingCells());
    link.LINK_TEMPO_OFF2 = "255";
    QCOMPARE(decodeBlink(link)->kind, BlinkPattern::Kind::Steady);
    QCOMPARE(decodeBlink(link)->cells, alternatingCells());
    link.LINK_TEMPO_ON2 = "12";
    QCOMPARE(decodeBlink(link)->kind, BlinkPattern::Kind::Simple);
    QCOMPARE(decodeBlink(link)->onTime, QString("12"));
    link.LINK_TEMPO_ON1 = "3"; // an on time beside a composite byte: no pattern
    QVERIFY(!decodeBlink(link));

    // A default BlinkPattern given alternating cells encodes as a composite: both cell bytes 170
    // and both off fields "0".
    BlinkPattern fresh;
    fresh.cells = alternatingCells();
    encodeBlink(fresh, link);
    QCOMPARE(blinkFields(link), (QStringList{"170", "170", "0", "0"}));
}

// clampBlinkTime turns an empty or four-digit entry into "1" and caps at "255". blinkPhaseMs
// counts tenths, so "255" gives 2550 ms, and "0" still gives 1 ms, not zero.
void TestLinkCodecs::blinkTimeBoxes() {
    QCOMPARE(clampBlinkTime("1234"), QString("1"));
    QCOMPARE(clampBlinkTime("300"), QString("255"));
    QCOMPARE(clampBlinkTime(""), QString("1"));
    QCOMPARE(clampBlinkTime("44"), QString("44"));
    QCOMPARE(blinkPhaseMs("255"), 2550);
    QCOMPARE(blinkPhaseMs("0"), 1);
}


// With cells 0, 3 and 15 lit, 20 ticks from cell 0 pass cells 0 to 15, then wrap through 0 to 3,
// and stop at (0 + 20) mod 16 = 4. From cell 14 they end at (14 + 20) mod 16 = 2. A start of 16
// behaves exactly like 0.
void TestLinkCodecs::compositePreviewWalksTheCells_data() {
    QTest::addColumn<int>("startCell");
    QTest::addColumn<QString>("lamp"); // lamp at each of 20 ticks: 1 lit, 0 dark
    QTest::addColumn<int>("cellAfter");
    // Cells 0, 3 and 15 lit.
    QTest::newRow("from cell 0, round the end") << 0 << "10010000000000011001" << 4;
    QTest::newRow("from cell 14") << 14 << "01100100000000000110" << 2;
    QTest::newRow("out of range restarts at 0") << 16 << "10010000000000011001" << 4;
}

void TestLinkCodecs::compositePreviewWalksTheCells() {
    QFETCH(int, startCell);
    QFETCH(QString, lamp);
    QFETCH(int, cellAfter);
    // Value-initialised, so all 16 cells start dark before the three are lit.
    std::array<bool, 16> cells{};
    cells[0] = cells[3] = cells[15] = true;
    BlinkPreview preview;
    preview.CELLA_ANTEPRIMA = startCell;
    QString seen;
    // Each compositeTick reports the current cell's state and advances CELLA_ANTEPRIMA, which is
    // then checked after the last tick.
    for (int tick = 0; tick < lamp.size(); ++tick) {
        seen += preview.compositeTick(cells) ? u'1' : u'0';
    }
    QCOMPARE(seen, lamp);
    QCOMPARE(preview.CELLA_ANTEPRIMA, cellAfter);
}

// endOnPhase returns the off duration and a dark lamp. endOffPhase returns the on duration and a
// lit lamp, and also stores it in onPhaseMs, so "1" tenth becomes 10 ms.
void TestLinkCodecs::simplePreviewAlternates() {
    BlinkPreview preview;
    QCOMPARE(preview.onPhaseMs, 100); // the first on phase, before any preview has run
    BlinkPreview::Phase off = preview.endOnPhase("255");
    QCOMPARE(off.nextMs, 2550);
    QCOMPARE(off.lamp, std::optional<bool>(false));
    BlinkPreview::Phase on = preview.endOffPhase("1");
    QCOMPARE(on.nextMs, 10);
    QCOMPARE(on.lamp, std::optional<bool>(true));
    QCOMPARE(preview.onPhaseMs, 10); // kept for the next time the simple blink is chosen
    // A time of 0 makes a 1 ms phase the lamp does not show.
    QCOMPARE(preview.endOnPhase("0").nextMs, 1);
    QVERIFY(!preview.endOnPhase("0").lamp);

    // The highlighted panel index is the kind's position in this order: Composite 0, Simple 1,
    // Steady 2. Only Composite shows the composite preview, and only Simple shows the simple one.
    const std::array<BlinkPattern::Kind, 3> kinds{BlinkPattern::Kind::Composite, BlinkPattern::Kind::Simple,
                                                  BlinkPattern::Kind::Steady};
    for (int i = 0; i < 3; ++i) {
        const BlinkPanelLook look = blinkPanelLook(kinds[static_cast<std::size_t>(i)]);
        QCOMPARE(look.highlighted, i);
        QCOMPARE(look.compositePreview, i == 0);
        QCOMPARE(look.simplePreview, i == 1);
    }
}

QTEST_GUILESS_MAIN(TestLinkCodecs)
#include "tst_link_codecs.moc"
