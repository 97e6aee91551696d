/*
 * Checks the advanced-options logic of a link: which panels each page shows, and how the dialog's
 * controls are loaded from a link and committed back into it. Most tests fill a Commit fixture,
 * set controls, call commitAdvancedOptions through run(), and then read the link, pending options
 * and advanced state it wrote. The scripted dialog service supplies queued Yes/No answers and
 * records each dialog shown, so both the refusal paths and the texts shown can be checked. Other
 * tests call the helpers directly: advancedPanels, blinkOffered, chooseSource,
 * leaveAdvancedOptions, takeOpeningThresholds, CARICA_OPZIONI_AVANZATE and startPairFromDefaults.
 */
#include "common/own_texts.h"
#include "links/advanced_options.h"
#include "links/pending_link.h"

#include "italian_texts.h"
#include "support/scripted_dialog_service.h"

#include <QTest>

using namespace quendel;

namespace {

// Holds one of each piece of state that commitAdvancedOptions reads or writes. A test can set
// them, commit, and inspect the result. The members live for the whole test, so each later run
// sees what earlier runs wrote.
struct Commit {
    test::ItalianTexts texts;
    test::ScriptedDialogService dialogs;
    LinkState links;
    PendingLinkState options;
    AdvancedOptionsState advanced;

    // The index argument defaults to 0. The mask and effect tests pass 1 where their checks depend
    // on it.
    AdvancedCommit run(const AdvancedControls& controls, int index = 0) {
        return commitAdvancedOptions(index, controls, links, options, advanced, dialogs, texts.texts);
    }
};

} // namespace

class TestAdvancedOptions : public QObject {
    Q_OBJECT
private slots:
    void panelsByPage_data();
    void panelsByPage();
    void blinkOnlyForRealRelays();
    void valuePagesWriteBackTheBoxes();
    void maskFlagsAndNote();
    void sourcePageWithoutSource();
    void thresholdPageCommitsClampedBytes();
    void thresholdsAPageShowsAsItOpens_data();
    void thresholdsAPageShowsAsItOpens();
    void effectPageCommitsTheFields();
    void loadingAnExistingLink();
    void newLinkShowsWhatWasConfirmedUntilTheNextPair_data();
    void newLinkShowsWhatWasConfirmedUntilTheNextPair();
    void serviceChannelBox_data();
    void serviceChannelBox();
};

void TestAdvancedOptions::panelsByPage_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("gruppo");
    // Each expected row holds seven 0/1 flags in this column order, followed by the effect page as
    // R (RGB), D (dimmer) or N (none).
    QTest::addColumn<QString>("expected"); // options, and, values, event, source, thresholds, voltage, effect

    QTest::newRow("1 values") << 1 << "RELE" << false << "1 1 1 1 0 0 0 N";
    QTest::newRow("20 values") << 20 << "RELE" << false << "1 1 1 1 0 0 0 N";
    QTest::newRow("10 nothing") << 10 << "RELE" << false << "1 1 0 1 0 0 0 N";
    QTest::newRow("5 source") << 5 << "RELE" << false << "1 1 0 1 1 0 0 N";
    QTest::newRow("21 source") << 21 << "RELE" << false << "1 1 0 1 1 0 0 N";
    QTest::newRow("4 temperature") << 4 << "RELE" << false << "1 1 0 1 0 1 0 N";
    // Page 8 is the only row that shows the voltage panel, next to the thresholds.
    QTest::newRow("8 power") << 8 << "RELE" << false << "1 1 0 1 0 1 1 N";
    // An RGB or dimmer user gets none of the seven panels, only its effect page.
    QTest::newRow("6 rgb") << 6 << "RGB" << false << "0 0 0 0 0 0 0 R";
    QTest::newRow("7 dimmer") << 7 << "DIMMER" << false << "0 0 0 0 0 0 0 D";
    QTest::newRow("15 mask only") << 15 << "RELE" << false << "1 1 0 1 0 0 0 N";
    // An indicator on page 4 shows the on/off values and thresholds, but neither the AND mask nor
    // the event flag.
    QTest::newRow("indicator any page") << 4 << "SPIA" << false << "1 0 1 0 0 1 0 N";
    // A group keeps the options and values but loses the AND mask and the event flag.
    QTest::newRow("group") << 1 << "RELE" << true << "1 0 1 0 0 0 0 N";
}

void TestAdvancedOptions::panelsByPage() {
    QFETCH(int, page);
    QFETCH(QString, user);
    QFETCH(bool, gruppo);
    QFETCH(QString, expected);
    PendingLinkState options;
    options.TIPO_PAGINA_AVANZATE = page;
    AdvancedOptionsContext context;
    context.TIPO_UTILIZZATORE = user;
    context.gruppo = gruppo;
    // An empty LinkCorrente is passed, so only the page and the context decide the panels here.
    const AdvancedPanels p = advancedPanels(options, LinkCorrente{}, context);
    const QString effect = p.effect == EffectPage::Rgb ? "R" : p.effect == EffectPage::Dimmer ? "D" : "N";
    // Joining all eight results into one string makes a failing row print every panel at once.
    const QString shown = QStringList{QString::number(p.options),    QString::number(p.andMask),
                                      QString::number(p.onOffValues), QString::number(p.event),
                                      QString::number(p.source),      QString::number(p.thresholds),
                                      QString::number(p.voltage),     effect}
                              .join(' ');
    QCOMPARE(shown, expected);
}

void TestAdvancedOptions::blinkOnlyForRealRelays() {
    // With a first argument of true, only module 15 output 4 and module 12 output 2 are accepted
    // among these pairs. Output 5 of module 15, module 11 and module 26 are refused.
    QVERIFY(blinkOffered(true, "15", "4"));
    QVERIFY(!blinkOffered(true, "15", "5"));
    QVERIFY(blinkOffered(true, "12", "2"));
    QVERIFY(!blinkOffered(true, "11", "3"));
    QVERIFY(!blinkOffered(true, "26", "1"));
    QVERIFY(!blinkOffered(false, "25", "1"));
    PendingLinkState options;
    AdvancedOptionsContext context;
    context.TIPO_MODULO = "25";
    context.USCITA_SPECIALE = true;
    LinkCorrente link;
    link.LINK_NUMERO_USCITA = "1";
    // Module type 25 output 1 is refused by blinkOffered(false, …), yet as a special output
    // through advancedPanels it does offer blink.
    const AdvancedPanels p = advancedPanels(options, link, context);
    QVERIFY(p.blink);
    QVERIFY(!p.event); // a special output has no event flag
}

void TestAdvancedOptions::valuePagesWriteBackTheBoxes() {
    Commit c;
    c.options.TIPO_PAGINA_AVANZATE = 10;
    c.links.LINK_CORRENTE.LINK_ON = "200";
    c.links.LINK_CORRENTE.LINK_OFF = "9";
    AdvancedControls controls;
    controls.text1 = "9";
    controls.text2 = "200";
    // check4[i] maps to character i of LINK_AND, counted from the left, so box 2 gives "00100000".
    controls.check4[2] = true;
    // Page 10 shows no values panel in panelsByPage, and the boxes equal the link here, so ON and
    // OFF are only checked to come out unchanged.
    const AdvancedCommit commit = c.run(controls);
    QVERIFY(commit.closes);
    QCOMPARE(c.links.LINK_CORRENTE.LINK_ON, QString("200"));
    QCOMPARE(c.links.LINK_CORRENTE.LINK_OFF, QString("9"));
    QCOMPARE(c.links.LINK_CORRENTE.LINK_AND, QString("00100000"));
    // An empty text4 leaves CANALE_LIBERO at 0.
    QCOMPARE(c.options.CANALE_LIBERO, qint16(0));
    QVERIFY(!commit.hideOptionsButton);

    // On page 1 the values panel is shown, so text2 reaches LINK_ON.
    c.options.TIPO_PAGINA_AVANZATE = 1;
    controls.text2 = "77";
    c.run(controls);
    QCOMPARE(c.links.LINK_CORRENTE.LINK_ON, QString("77"));
}

void TestAdvancedOptions::maskFlagsAndNote() {
    Commit c;
    c.options.TIPO_PAGINA_AVANZATE = 15;
    AdvancedControls controls;
    controls.option1 = false;
    // With no mask box ticked and option1 off there is no note, and CONDIZIONE_USCITE_ATTIVE stays
    // false.
    QCOMPARE(c.run(controls).optionsNote, QString());
    QVERIFY(!c.options.CONDIZIONE_USCITE_ATTIVE);
    controls.check4[7] = true;
    // Ticking any single mask box, here the last one, is enough to produce the note.
    QCOMPARE(c.run(controls).optionsNote, QString("Ci sono opzioni selezionate"));
    controls.check4[7] = false;
    controls.check5 = true;
    controls.option1 = true;
    controls.text4 = "12";
    // In this run check5 sets EVENTO_A_CAMBIO_STATO, option1 sets CONDIZIONE_USCITE_ATTIVE and
    // text4 "12" becomes CANALE_LIBERO 12. ESITO_AVANZATE stays empty because no source question
    // is asked on page 15.
    const AdvancedCommit commit = c.run(controls, 1);
    QCOMPARE(commit.optionsNote, QString("Ci sono opzioni selezionate"));
    QVERIFY(commit.hideOptionsButton);
    QVERIFY(c.options.EVENTO_A_CAMBIO_STATO);
    QVERIFY(c.options.CONDIZIONE_USCITE_ATTIVE);
    QCOMPARE(c.options.CANALE_LIBERO, qint16(12));
    QCOMPARE(c.advanced.ESITO_AVANZATE, QString());
}

void TestAdvancedOptions::sourcePageWithoutSource() {
    Commit c;
    c.options.TIPO_PAGINA_AVANZATE = 3;
    c.links.LINK_CORRENTE.LINK_AND = "11111111";
    // Page 3 with no source chosen asks a question before committing. Answering No keeps the
    // dialog open, records "NO" and writes nothing into the link.
    c.dialogs.queueAnswer(DialogService::Answer::No);
    QVERIFY(!c.run({}).closes);
    QCOMPARE(c.advanced.ESITO_AVANZATE, QString("NO"));
    QCOMPARE(c.dialogs.shown().last().title, QString("R I L E V A T A    I N C O N G R U E N Z A "));
    QCOMPARE(c.links.LINK_CORRENTE.LINK_AND, QString("11111111")); // nothing written

    // Answering Yes closes the dialog and records "SI", but the mask is still left as it was.
    c.dialogs.queueAnswer(DialogService::Answer::Yes);
    QVERIFY(c.run({}).closes);
    QCOMPARE(c.advanced.ESITO_AVANZATE, QString("SI"));
    QCOMPARE(c.links.LINK_CORRENTE.LINK_AND, QString("11111111"));

    // After this bridge choice the same empty commit no longer asks about the source. It reports
    // that no channel is left instead.
    const SourceChoice bridge = chooseSource(1000007, c.options, true);
    QVERIFY(bridge.bridge && bridge.showChannelBox);
    QVERIFY(!bridge.showNote);
    // The bridge with no channel for it (none was left to offer): told, and the dialog stays open.
    c.dialogs.clear();
    QVERIFY(!c.run({}).closes);
    QCOMPARE(c.dialogs.shownTexts(), QStringList{"TUTTI I CANALI DISPONIBILI SONO USATI"});
    AdvancedControls withChannel;
    withChannel.text4 = "7";
    // A typed channel lets the commit close, and ESITO_AVANZATE is cleared.
    QVERIFY(c.run(withChannel).closes);
    QCOMPARE(c.advanced.ESITO_AVANZATE, QString());
}

void TestAdvancedOptions::thresholdPageCommitsClampedBytes() {
    Commit c;
    c.options.TIPO_PAGINA_AVANZATE = 8;
    c.advanced.PASSO_SOGLIA = 25;
    c.advanced.SOGLIA_ON_POTENZA = 2000;
    // At step 25 both 2000 and 1990 store byte 89, so an OFF value between steps lands on the same
    // byte as the step next to it.
    c.advanced.SOGLIA_OFF_POTENZA = 1990; // not a whole number of steps after a voltage change
    c.run({});
    QCOMPARE(c.links.LINK_CORRENTE.LINK_ON, QString("89"));
    QCOMPARE(c.links.LINK_CORRENTE.LINK_OFF, QString("89"));
    // Values far out of range clamp to 251 at the top and 9 at the bottom.
    c.advanced.SOGLIA_ON_POTENZA = 99999;
    c.advanced.SOGLIA_OFF_POTENZA = -99999;
    c.run({});
    QCOMPARE(c.links.LINK_CORRENTE.LINK_ON, QString("251"));
    QCOMPARE(c.links.LINK_CORRENTE.LINK_OFF, QString("9"));
}

void TestAdvancedOptions::thresholdsAPageShowsAsItOpens_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("letter");
    // "stored" sets OPZIONE_GIA_SCELTA to "SI" and "confirmed" sets thresholdsConfirmed. An empty
    // value sets neither, so the defaults apply.
    QTest::addColumn<QString>("own"); // "stored", "confirmed" or "" (a new mode)
    QTest::addColumn<QString>("linkOn");
    QTest::addColumn<QString>("linkOff");
    QTest::addColumn<QString>("expected"); // on and off as OK stores them
    // The defaults, 20 degrees at each probe's step or 2000 W at 220 V, whatever the link holds.
    QTest::newRow("quarter degrees") << 4 << "J" << "" << "0" << "0" << "129 129";
    // The same 20 degrees gives 129 at quarter-degree steps but 89 at half-degree steps.
    QTest::newRow("half degrees") << 4 << "W" << "" << "0" << "0" << "89 89";
    // On a source page the link's 251/9 is kept on leaving, while a dimmer opening this page takes
    // 69/69.
    QTest::newRow("whole degrees, set from a source") << 5 << "X" << "" << "251" << "9" << "69 69";
    QTest::newRow("power") << 8 << "b" << "" << "0" << "0" << "89 89";
    // The link's own, kept as they are, even off the steps a page sets.
    QTest::newRow("a stored link's") << 4 << "J" << "stored" << "140" << "120" << "140 120";
    // Confirmed thresholds are kept as their text, even "90.5", which is no whole byte.
    QTest::newRow("confirmed, off the steps") << 8 << "b" << "confirmed" << "90.5" << "89" << "90.5 89";
}

// What a threshold page shows as it opens is what a page left without its OK leaves in the link,
// and what a dimmer or RGB user's threshold mode takes.
void TestAdvancedOptions::thresholdsAPageShowsAsItOpens() {
    QFETCH(int, page);
    QFETCH(QString, letter);
    QFETCH(QString, own);
    QFETCH(QString, linkOn);
    QFETCH(QString, linkOff);
    QFETCH(QString, expected);
    PendingLinkState options;
    options.TIPO_PAGINA_AVANZATE = page;
    options.LETTERA_MODO_COMANDO = letter;
    options.OPZIONE_GIA_SCELTA = own == u"stored" ? QStringLiteral("SI") : QStringLiteral("NO");
    options.thresholdsConfirmed = own == u"confirmed";
    LinkCorrente link;
    link.LINK_ON = linkOn;
    link.LINK_OFF = linkOff;

    // The check works on a copy, so the untouched link stays available for the later cases.
    LinkCorrente left = link;
    leaveAdvancedOptions(options, left);
    // Only the threshold pages 4 and 8 rewrite ON and OFF on leaving. Every other page leaves the
    // link's pair as it was.
    if (page == 4 || page == 8) {
        QCOMPARE(left.LINK_ON + u' ' + left.LINK_OFF, expected);
    } else {
        QCOMPARE(left.LINK_ON + u' ' + left.LINK_OFF, linkOn + u' ' + linkOff); // a source page keeps them
    }

    // With page 7 as the open page, opening a threshold page writes the same values that leaving
    // one would.
    options.TIPO_PAGINA_AVANZATE = 7; // a dimmer user's light effects
    LinkCorrente dimmer = link;
    takeOpeningThresholds(page, options, dimmer);
    QCOMPARE(dimmer.LINK_ON + u' ' + dimmer.LINK_OFF, expected);
    // When the open page is the threshold page itself, takeOpeningThresholds leaves the link
    // unchanged.
    options.TIPO_PAGINA_AVANZATE = page; // a relay user opens the page itself
    LinkCorrente relay = link;
    takeOpeningThresholds(page, options, relay);
    QCOMPARE(relay.LINK_ON + u' ' + relay.LINK_OFF, linkOn + u' ' + linkOff);
}

void TestAdvancedOptions::effectPageCommitsTheFields() {
    Commit c;
    c.options.TIPO_PAGINA_AVANZATE = 6;
    AdvancedControls controls;
    // Preset 9 fills the fields; its first nine values and blue's first TEMPO of 33 are checked
    // below.
    controls.effectFields = *CARICA_PRESET_EFFETTO(9);
    // check1 holds the red, green and blue channel events; a ticked box stores "EVENTI" and an
    // unticked one stores an empty string.
    controls.check1 = {true, false, true};
    // check3 commits to USA_ULTIMA_ACCENSIONE.
    controls.check3 = true;
    c.run(controls, 1);
    const QStringList& stored = c.links.LINK_CORRENTE.PARAMETRI_EFFETTO;
    QCOMPARE(stored.mid(0, 9), (QStringList{"100", "0", "22", "22", "1", "1", "0", "NO", "NO"}));
    QCOMPARE(stored.at(effect::index(2, effect::TempoFirst)), QString("33"));
    QCOMPARE(c.links.EVENTI_CANALE_ROSSO, QString("EVENTI"));
    QCOMPARE(c.links.EVENTI_CANALE_VERDE, QString());
    QCOMPARE(c.links.EVENTI_CANALE_BLU, QString("EVENTI"));
    QVERIFY(c.options.USA_ULTIMA_ACCENSIONE);
}

void TestAdvancedOptions::loadingAnExistingLink() {
    LinkState links;
    // ESISTE_GIA marks the link as already stored, so the controls are read back from its fields.
    links.ESITO_ASSOCIAZIONE = "ESISTE_GIA";
    links.LINK_CORRENTE.LINK_AND = "10000001";
    links.LINK_CORRENTE.LINK_MODO = "00001000";
    links.LINK_CORRENTE.LINK_SETTIMANA = "10000000";
    links.LINK_CORRENTE.PARAMETRI_EFFETTO = *CARICA_PRESET_EFFETTO(1);
    // A stored "/50" MAX on red is loaded as a module level and flagged in converted[0].
    links.LINK_CORRENTE.PARAMETRI_EFFETTO[effect::index(0, effect::Max)] = "/50";
    links.EVENTI_CANALE_VERDE = "EVENTI";
    PendingLinkState options;
    AdvancedOptionsContext context;
    context.TIPO_UTILIZZATORE = "RGB";
    const AdvancedControls c = CARICA_OPZIONI_AVANZATE(links, options, context, nullptr);
    // LINK_AND "10000001" ticks boxes 0 and 7, reading characters from the left.
    QCOMPARE(c.check4, (std::array<bool, 8>{true, false, false, false, false, false, false, true}));
    QVERIFY(!c.option1);
    QVERIFY(c.check5);
    QVERIFY(c.check2);
    // Loading also sets LAMPEGGIO directly in the pending options, not only in the returned
    // controls.
    QCOMPARE(options.LAMPEGGIO, 1);
    // Only green has EVENTI stored, so only the middle box is ticked.
    QCOMPARE(c.check1, (std::array<bool, 3>{false, true, false}));
    QVERIFY(c.converted[0]);
    // Green's first STEP shows preset 1's 251.
    QCOMPARE(c.effectFields.at(effect::index(1, effect::StepFirst)), QString("251"));
}

void TestAdvancedOptions::newLinkShowsWhatWasConfirmedUntilTheNextPair_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("page");
    QTest::newRow("relay: mask, event, blink") << "RELE" << 1;
    QTest::newRow("RGB: effect and channel events") << "RGB" << 6;
    QTest::newRow("dimmer: effect, last switch-on") << "DIMMER" << 7;
}

// A new link: the dialog confirmed, then opened again before storing, shows the choices confirmed
// (confirming again keeps them); the next pair starts from the defaults whatever came before.
void TestAdvancedOptions::newLinkShowsWhatWasConfirmedUntilTheNextPair() {
    QFETCH(QString, user);
    QFETCH(int, page);
    const bool dimmer = user == "DIMMER";
    Commit c;
    c.links.TIPO_UTILIZZATORE = user;
    c.links.ESITO_ASSOCIAZIONE = "NUOVO";
    c.options.TIPO_PAGINA_AVANZATE = page;
    // Resetting first makes fresh the baseline that the next pair is later compared against.
    startPairFromDefaults(c.links, c.options);
    AdvancedOptionsContext context;
    context.TIPO_UTILIZZATORE = user;
    const AdvancedControls fresh = CARICA_OPZIONI_AVANZATE(c.links, c.options, context, nullptr);

    AdvancedControls chosen = fresh;
    chosen.check4[1] = chosen.check4[6] = true;
    chosen.check5 = true;
    chosen.check2 = true;
    // Lampeggio is written to the options when it is ticked, not at commit, so the test sets it by
    // hand.
    c.options.LAMPEGGIO = 1; // ticking "Lampeggio" sets it at once
    chosen.check1 = {true, !dimmer, false};
    chosen.check3 = dimmer;
    chosen.effectFields = *CARICA_PRESET_EFFETTO(2);
    // The relay page commits with index 0, and the effect pages commit with index 1.
    const int effectPage = page == 1 ? 0 : 1;
    c.run(chosen, effectPage);

    const AdvancedControls reopened = CARICA_OPZIONI_AVANZATE(c.links, c.options, context, nullptr);
    QCOMPARE(reopened.check4, chosen.check4);
    QVERIFY(reopened.check5);
    QVERIFY(reopened.check2);
    // Effect fields, channel events and last switch-on are only checked on the effect pages.
    if (page != 1) {
        QCOMPARE(reopened.check1, chosen.check1);
        QCOMPARE(reopened.effectFields.mid(0, 9), chosen.effectFields.mid(0, 9));
        QCOMPARE(reopened.check3, dimmer);
    }
    c.run(reopened, effectPage);
    // Boxes 1 and 6 give "01000010"; committing the reopened controls again keeps the same
    // choices.
    QCOMPARE(c.links.LINK_CORRENTE.LINK_AND, QString("01000010"));
    QVERIFY(c.options.EVENTO_A_CAMBIO_STATO);

    // Starting the next pair clears the event, output-condition and last-switch-on flags in the
    // pending options.
    startPairFromDefaults(c.links, c.options);
    c.links.LINK_CORRENTE.LINK_AND = "00000000"; // reading the new pair resets the mask
    const AdvancedControls next = CARICA_OPZIONI_AVANZATE(c.links, c.options, context, nullptr);
    QCOMPARE(next.check4, fresh.check4);
    QVERIFY(!next.check5);
    QVERIFY(!next.check2);
    QCOMPARE(next.check1, (std::array<bool, 3>{}));
    QVERIFY(!next.check3);
    if (page != 1) {
        // The effect fields return to the defaults for the user kind, with an empty second
        // argument.
        QCOMPARE(next.effectFields, defaultEffectFields(dimmer, ""));
    }
    QVERIFY(!c.options.EVENTO_A_CAMBIO_STATO && !c.options.CONDIZIONE_USCITE_ATTIVE && !c.options.USA_ULTIMA_ACCENSIONE);
}

void TestAdvancedOptions::serviceChannelBox_data() {
    // proposed is the CANALE_LIBERO offered and shown is the box text. An expected stored value of
    // 0 means the commit is refused.
    QTest::addColumn<qint16>("proposed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint16>("stored");
    QTest::newRow("proposed, kept") << qint16(7) << "7" << "7" << qint16(7);
    QTest::newRow("typed over the proposed one") << qint16(2) << "2" << "9" << qint16(9);
    // 255 is accepted even though 251 was proposed.
    QTest::newRow("the last channel") << qint16(251) << "251" << "255" << qint16(255);
    QTest::newRow("none left, none typed") << qint16(0) << "" << "" << qint16(0);
    QTest::newRow("none left, one typed") << qint16(0) << "" << "40" << qint16(40);
    // Text the box would refuse names no channel: none is stored, rather than another channel.
    QTest::newRow("no channel of the bridge") << qint16(3) << "3" << "256" << qint16(0);
    // Both 256 and 0 are refused, and no other channel is stored in their place.
    QTest::newRow("zero") << qint16(3) << "3" << "0" << qint16(0);
}

// The bridge channel box shows the channel proposed (nothing when none is left) and the link keeps
// the channel the box holds at OK, exactly; a box that holds no channel is told at OK, and the dialog
// stays open.
void TestAdvancedOptions::serviceChannelBox() {
    QFETCH(qint16, proposed);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(qint16, stored);
    Commit c;
    c.options.TIPO_PAGINA_AVANZATE = 3;
    c.options.CANALE_LIBERO = proposed;
    // With a proposal of 0 the box shows empty text instead of "0".
    QCOMPARE(chooseSource(1000000 + proposed, c.options, true).channelText, shown);
    AdvancedControls controls;
    controls.text4 = typed;
    // channelBoxShown tells the commit that the box's text decides the channel.
    controls.channelBoxShown = true;
    if (stored == 0) {
        QVERIFY(!c.run(controls).closes);
        QCOMPARE(c.dialogs.shownTexts(), QStringList{ownText(OwnText::BridgeChannelMissing, Language::Italian)});
        // A refused commit leaves the proposed channel untouched.
        QCOMPARE(c.options.CANALE_LIBERO, proposed);
        return;
    }
    QVERIFY(c.run(controls).closes);
    QCOMPARE(c.options.CANALE_LIBERO, stored);
}

QTEST_GUILESS_MAIN(TestAdvancedOptions)
#include "tst_advanced_options.moc"
