/*
 * Checks the mode-choice rules in isolation, with no database. chooseMode turns a family, an
 * option index and a user kind into a ModeChoice, and applyModeChoice writes it into a
 * PendingLinkState and a LinkCorrente. Later calls read that state back: followUp picks the
 * editor's next step, MOSTRA_TEMPI_MODO the time panels to show, and adviseAgainstToggleForGroup
 * the group toggle warning. Separate checks cover storedOptionView over stored mode strings, the
 * door-phone output code, and the light preset over effect values.
 */
#include "links/mode_choice.h"

#include <QTest>

#include <array>
#include <tuple>

using namespace quendel;

class TestModeChoice : public QObject {
    Q_OBJECT
private slots:
    void valuesByFamilyAndOption_data();
    void valuesByFamilyAndOption();
    void pageComesFromEachClick();
    void clickingAgainReplacesTheFlagsAndKnowsTheStoredOption();
    void followUp_data();
    void followUp();
    void timePanels_data();
    void timePanels();
    void storedOptionView();
    void doorPhoneCodes_data();
    void doorPhoneCodes();
    void lightPresetTouchesTheFirstChannelOnly();
};

// The values an option sets, as "on off flags page": flags are T toggle, I inverted, A only on,
// S only off, C colours, Q automatic confirmation, P light preset, E emergency, L analog letter, R
// retriggerable box hidden; "-" for an action value left as it was.
void TestModeChoice::valuesByFamilyAndOption_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected");

    // Fields are separated by single spaces, so no flags leaves two spaces: the push-button bell
    // reads 251, 9, no flags, page 1. Flags always appear in the order T I A S C Q P E L R, so an
    // inverted only-on switch reads IAR.
    QTest::newRow("push-button bell") << "MONOSTABILE" << 1 << "RELE" << "251 9  1";
    QTest::newRow("push-button toggle") << "MONOSTABILE" << 2 << "RELE" << "251 8 T 1";
    QTest::newRow("push-button inverted toggle") << "MONOSTABILE" << 6 << "RELE" << "252 9 TI 1";
    QTest::newRow("switch only off") << "BISTABILE" << 4 << "RELE" << "252 9 SR 1";
    QTest::newRow("switch inverted only on") << "BISTABILE" << 6 << "RELE" << "252 9 IAR 1";
    QTest::newRow("badge toggle") << "CARD" << 2 << "RELE" << "251 8 TR 1";
    QTest::newRow("badge only off when no longer read") << "CARD" << 7 << "RELE" << "252 9 SR 1";
    QTest::newRow("held bell inverted") << "TENUTO_TANTO" << 5 << "RELE" << "251 9 I 1";
    QTest::newRow("impulses toggle") << "IMPULSI" << 3 << "RELE" << "251 8 T 1";
    QTest::newRow("event follows inverted") << "EVENTO" << 4 << "RELE" << "251 9 I 1";
    QTest::newRow("event direct analog to a dimmer") << "EVENTO" << 8 << "DIMMER" << "251 9 QL 7";
    QTest::newRow("event emergency") << "EVENTO" << 9 << "RELE" << "251 9 E 1";
    QTest::newRow("aggregation toggle") << "ASSOCIAZIONI" << 4 << "RELE" << "251 8 T 1";
    QTest::newRow("presence only off") << "EVENTO_PRESENZA" << 2 << "RELE" << "252 9 S 1";
    QTest::newRow("analog fixed value") << "3A" << 1 << "RELE" << "251 9 R 2";
    QTest::newRow("analog adjustable value") << "3A" << 2 << "RELE" << "251 9 R 3";
    QTest::newRow("analog varies colours of RGB") << "3B" << 2 << "RGB" << "251 9 CQR 6";
    QTest::newRow("indicator blinks by the analog value") << "3D" << 2 << "SPIA" << "10 9 QR 1";
    QTest::newRow("indicator fixed value") << "3D" << 1 << "SPIA" << "251 9 R 10";
    // A - means chooseMode returns no on or off value, so the link keeps its own. This holds for
    // heating, cooling and deactivating power, and for an unknown family, which still reports page
    // 1.
    QTest::newRow("heating, fixed") << "6" << 1 << "RELE" << "- - I 4";
    QTest::newRow("cooling, adjustable") << "6" << 4 << "RELE" << "- -  5";
    QTest::newRow("temperature only on") << "6" << 5 << "RELE" << "10 8 A 1";
    QTest::newRow("light sensor adjustable") << "7E" << 2 << "RELE" << "251 9 R 21";
    // The same regulator option gives the light preset and page 7 for a dimmer but plain page 1
    // for a relay, so the user kind changes the result, not only the family.
    QTest::newRow("light regulator for a dimmer") << "7G" << 1 << "DIMMER" << "251 9 PR 7";
    QTest::newRow("light regulator for a relay") << "7G" << 1 << "RELE" << "251 9 R 1";
    QTest::newRow("power, deactivate fixed") << "CORRENTE" << 3 << "RELE" << "- - IR 8";
    QTest::newRow("push-button to an RGB output") << "MONOSTABILE" << 3 << "RGB" << "251 8 A 6";
    QTest::newRow("unknown family") << "0" << 1 << "RELE" << "- -  1";
}

void TestModeChoice::valuesByFamilyAndOption() {
    QFETCH(QString, family);
    QFETCH(int, index);
    QFETCH(QString, user);
    QFETCH(QString, expected);
    const ModeChoice c = chooseMode(family, index, user);
    QString flags;
    // ModeChoice mixes string flags, compared with 1 or SI, with plain booleans and the letter A;
    // this lambda appends the legend letter for each one set.
    const auto flag = [&](bool on, char letter) {
        if (on) {
            flags += QLatin1Char(letter);
        }
    };
    flag(c.PASSO_PASSO == "1", 'T');
    flag(c.INVERTITO == "1", 'I');
    flag(c.SOLO_ACCENDE == "SI", 'A');
    flag(c.SOLO_SPEGNE == "SI", 'S');
    flag(c.VARIA_COLORI == "SI", 'C');
    flag(c.CONFERMA_AUTOMATICA, 'Q');
    flag(c.PRESET_REGOLAZIONE_LUCE, 'P');
    flag(c.GESTIONE_EMERGENZA, 'E');
    flag(c.letter == QString("A"), 'L');
    flag(c.retriggerHidden, 'R');
    // value_or turns an absent on or off into -, which keeps it distinct from an empty string.
    const QString actual = c.on.value_or("-") + " " + c.off.value_or("-") + " " + flags + " " +
                           QString::number(c.TIPO_PAGINA_AVANZATE);
    QCOMPARE(actual, expected);
}

void TestModeChoice::pageComesFromEachClick() {
    // "Solo accende" of a temperature probe after a heating option is written as a plain link: the
    // page of the earlier click does not stay.
    PendingLinkState options;
    LinkCorrente link;
    link.LINK_ON = "0";
    link.LINK_OFF = "0";
    applyModeChoice(chooseMode("6", 1, "RELE"), 1, options, link);
    QCOMPARE(options.TIPO_PAGINA_AVANZATE, 4);
    applyModeChoice(chooseMode("6", 5, "RELE"), 5, options, link);
    QCOMPARE(options.TIPO_PAGINA_AVANZATE, 1);
    QCOMPARE(quendel::followUp(options, "RELE", "I0"), ModeFollowUp::TimesThenPending);
}

void TestModeChoice::clickingAgainReplacesTheFlagsAndKnowsTheStoredOption() {
    PendingLinkState options;
    LinkCorrente link;
    // With this stored LINK_MODO, option 1 is the one already on the link: choosing 2 reports
    // OPZIONE_GIA_SCELTA NO, choosing 1 reports SI.
    link.LINK_MODO = "000000001";
    applyModeChoice(chooseMode("MONOSTABILE", 2, "RELE"), 2, options, link);
    QCOMPARE(options.PASSO_PASSO, QString("1"));
    QCOMPARE(link.LINK_OFF, QString("8"));
    QCOMPARE(options.OPZIONE_GIA_SCELTA, QString("NO"));
    // A second click replaces the earlier choice rather than adding to it: the toggle flag of
    // option 2 is cleared and off goes back from 8 to 9.
    applyModeChoice(chooseMode("MONOSTABILE", 1, "RELE"), 1, options, link);
    QCOMPARE(options.PASSO_PASSO, QString());
    QCOMPARE(link.LINK_OFF, QString("9"));
    QCOMPARE(options.OPZIONE_SCELTA, QString("1"));
    QCOMPARE(options.OPZIONE_GIA_SCELTA, QString("SI"));
    // Blinking is allowed after the bell and withdrawn by the switch's only-off option.
    QVERIFY(options.LAMPEGGIO_AMMESSO);
    applyModeChoice(chooseMode("BISTABILE", 4, "RELE"), 4, options, link);
    QVERIFY(!options.LAMPEGGIO_AMMESSO);
    applyModeChoice(chooseMode("BISTABILE", 1, "RELE"), 1, options, link);
    QVERIFY(!options.LAMPEGGIO_AMMESSO); // only a new pair raises it again
}

void TestModeChoice::followUp_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("userMode");
    QTest::addColumn<int>("expected");
    // The expected step is stored as an int, a type QTest columns accept. userMode matters too:
    // with IV a push-button to a relay goes straight to Pending, while with I0 a plain switch goes
    // through times first.
    QTest::newRow("regulator preset for RGB") << "7G" << 1 << "RGB" << "I0" << int(ModeFollowUp::LightPreset);
    QTest::newRow("analog to RGB confirms itself") << "3B" << 1 << "RGB" << "I0" << int(ModeFollowUp::Pending);
    QTest::newRow("door-phone page") << "BISTABILE" << 1 << "VCITOF" << "I0" << int(ModeFollowUp::DoorPhone);
    QTest::newRow("emergency") << "EVENTO" << 9 << "RELE" << "I0" << int(ModeFollowUp::Emergency);
    QTest::newRow("VARIATORE output") << "MONOSTABILE" << 1 << "RELE" << "IV" << int(ModeFollowUp::Pending);
    QTest::newRow("push-button to RGB opens the effect") << "MONOSTABILE" << 1 << "RGB" << "I0"
                                                         << int(ModeFollowUp::TimesThenDialog);
    QTest::newRow("thermostat thresholds") << "6" << 3 << "RELE" << "I0" << int(ModeFollowUp::TimesThenDialog);
    QTest::newRow("light sensor") << "7E" << 1 << "RELE" << "I0" << int(ModeFollowUp::TimesThenDialog);
    QTest::newRow("analog fixed value") << "3A" << 1 << "RELE" << "I0" << int(ModeFollowUp::TimesThenPending);
    QTest::newRow("plain switch") << "BISTABILE" << 1 << "RELE" << "I0" << int(ModeFollowUp::TimesThenPending);
}

void TestModeChoice::followUp() {
    QFETCH(QString, family);
    QFETCH(int, index);
    QFETCH(QString, user);
    QFETCH(QString, userMode);
    QFETCH(int, expected);
    PendingLinkState options;
    LinkCorrente link;
    applyModeChoice(chooseMode(family, index, user), index, options, link);
    QCOMPARE(int(quendel::followUp(options, user, userMode)), expected);
    // Each row also checks that the group toggle warning is raised exactly when the chosen option
    // set PASSO_PASSO to 1.
    QCOMPARE(adviseAgainstToggleForGroup(options, true), options.PASSO_PASSO == "1");
}

void TestModeChoice::timePanels_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("special");
    QTest::addColumn<bool>("messages");
    QTest::addColumn<QString>("shown"); // panel, activation, delay, switch-off, flag note, blink editor
    // Letters follow the column order P A D O F B, with - for a hidden part. Output 6 of an
    // indicator opens the blink editor and output 7 does not. With messages set and no user,
    // nothing is shown.
    QTest::newRow("switch only off") << "BISTABILE" << 4 << "RELE" << "1" << false << false << "P--O--";
    QTest::newRow("switch only on") << "BISTABILE" << 3 << "RELE" << "1" << false << false << "PAD---";
    QTest::newRow("heating") << "6" << 1 << "RELE" << "1" << false << false << "P-----";
    QTest::newRow("temperature only on") << "6" << 5 << "RELE" << "1" << false << false << "PAD---";
    QTest::newRow("flag") << "MONOSTABILE" << 1 << "RELE" << "9" << true << false << "P---F-";
    QTest::newRow("messages") << "MONOSTABILE" << 1 << "" << "0" << false << true << "------";
    QTest::newRow("indicator output 6") << "MONOSTABILE" << 1 << "SPIA" << "6" << false << false << "PADO-B";
    QTest::newRow("indicator output 7") << "MONOSTABILE" << 1 << "SPIA" << "7" << false << false << "PADO--";
}

void TestModeChoice::timePanels() {
    QFETCH(QString, family);
    QFETCH(int, index);
    QFETCH(QString, user);
    QFETCH(QString, output);
    QFETCH(bool, special);
    QFETCH(bool, messages);
    QFETCH(QString, shown);
    PendingLinkState options;
    // The family is set on the options by hand, since the panels are computed from the options and
    // the output context alone.
    options.FAMIGLIA_MODI = family;
    LinkCorrente link;
    applyModeChoice(chooseMode(family, index, user), index, options, link);
    // The braces give the context in the order user, output, special and messages, matching the
    // data columns.
    const TimePanels p = MOSTRA_TEMPI_MODO(options, {user, output, special, messages});
    const QString actual = QString(p.panel ? "P" : "-") + (p.activation ? "A" : "-") + (p.delay ? "D" : "-") +
                           (p.switchOff ? "O" : "-") + (p.flagNote ? "F" : "-") + (p.blinkEditor ? "B" : "-");
    QCOMPARE(actual, shown);
}

void TestModeChoice::storedOptionView() {
    LinkCorrente link;
    // With these stored strings neither the options note nor retriggerable is expected. Changing
    // one character of LINK_AND alone is enough to raise the note.
    link.LINK_MODO = "000000011";
    link.LINK_AND = "00000000";
    link.LINK_SETTIMANA = "00000000";
    StoredOptionView view = quendel::storedOptionView(link, 1);
    QVERIFY(!view.optionsNote);
    QVERIFY(!view.retriggerable);
    link.LINK_AND = "00100000";
    QVERIFY(quendel::storedOptionView(link, 1).optionsNote);
    link.LINK_AND = "00000000";
    // This mode string is expected to show the note, event on change of state and retriggerable,
    // without the active-outputs condition.
    link.LINK_MODO = "000010111";
    view = quendel::storedOptionView(link, 1);
    QVERIFY(view.optionsNote && view.eventoACambioStato && !view.condizioneUsciteAttive && view.retriggerable);

    // On a light-effect page character 1 with the page's own character is the start from the last
    // switch-on (RGB: 2, dimmer: 3); alone, or on another page, it is the AND condition.
    const std::array<std::tuple<const char*, int, bool>, 5> lastSwitchOn{{{"110110112", 6, true},
                                                                         {"101000112", 7, true},
                                                                         {"101000112", 6, false},
                                                                         {"110000001", 7, false},
                                                                         {"110000001", 1, false}}};
    // QVERIFY2 prints the mode string so a failing tuple can be told apart. In every tuple the
    // last-switch-on start and the AND condition exclude each other, and the note is shown.
    for (const auto& [modo, page, usa] : lastSwitchOn) {
        link.LINK_MODO = QString::fromLatin1(modo);
        view = quendel::storedOptionView(link, page);
        QVERIFY2(view.usaUltimaAccensione == usa && view.condizioneUsciteAttive == !usa && view.optionsNote, modo);
    }
}

void TestModeChoice::doorPhoneCodes_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("code");
    // The codes are a fixed table of expected results, one per door-phone page and output. Page
    // 0A0111 leaves TEMPO_ON2 at its 7.
    QTest::newRow("FFF023/2") << "FFF023" << "2" << "102";
    QTest::newRow("FFF123/5") << "FFF123" << "5" << "113";
    QTest::newRow("FFF223/3") << "FFF223" << "3" << "119";
    QTest::newRow("FFF223/5") << "FFF223" << "5" << "251";
    QTest::newRow("FFF323/1") << "FFF323" << "1" << "151";
    QTest::newRow("another module keeps the field") << "0A0111" << "1" << "7";
}

void TestModeChoice::doorPhoneCodes() {
    QFETCH(QString, page);
    QFETCH(QString, output);
    QFETCH(QString, code);
    LinkCorrente link;
    link.LINK_NUMERO_USCITA = output;
    // These starting values let the checks see what the encoding overwrites. In every row
    // TEMPO_ON1 becomes 0 and the output number becomes 1.
    link.LINK_TEMPO_ON1 = "3";
    link.LINK_TEMPO_ON2 = "7";
    CODIFICA_COLLEGAMENTO_VIDEOCITOFONO(link, page);
    QCOMPARE(link.LINK_TEMPO_ON2, code);
    QCOMPARE(link.LINK_TEMPO_ON1, QString("0"));
    QCOMPARE(link.LINK_NUMERO_USCITA, QString("1"));
}

void TestModeChoice::lightPresetTouchesTheFirstChannelOnly() {
    // All 27 values start at 9. The first nine are expected to become 9 9 1 1 10 10 200 9 9, and
    // the eighteen after them, the other two blocks of nine, to stay 9.
    QStringList effect(27, QStringLiteral("9"));
    APPLICA_PRESET_LUCE_AMBIENTE(effect);
    QCOMPARE(effect.mid(0, 9), (QStringList{"9", "9", "1", "1", "10", "10", "200", "9", "9"}));
    QCOMPARE(effect.mid(9), QStringList(18, QStringLiteral("9")));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI objects.
QTEST_GUILESS_MAIN(TestModeChoice)
#include "tst_mode_choice.moc"
