/*
 * Tests the string codecs for point data and the panels built on them. A point mode is 24
 * characters: the kind at position 0, the contact at 1, the AND mask of eight outputs at 8 to 15,
 * and the interlock mask at 16 to 23. The output values keep the on, off and emergency values as
 * three digits each at the start of a reserve string. The input values panel and the output
 * interlock panel are exercised with Italian texts, and the interlock panel reports refusals
 * through a scripted dialog service that records every message shown.
 */
#include "common/state/program_state.h"
#include "modules/input_values_panel.h"
#include "modules/catalogue_dispatch.h"
#include "modules/module_type_catalogue.h"
#include "modules/output_functions.h"
#include "modules/output_options.h"
#include "store/output_values.h"
#include "store/point_mode.h"
#include "store/parameter_defaults.h"
#include "support/scripted_dialog_service.h"
#include "texts/interface_texts.h"

#include <QTest>

using namespace quendel;
using point_mode::Contact;

class TestPointCodecs : public QObject {
    Q_OBJECT
private slots:
    void pointMode();
    void contactShownByType_data();
    void contactShownByType();
    void eventValues_data();
    void eventValues();
    void emergency_data();
    void emergency();
    void inputValuesPanel_data();
    void inputValuesPanel();
    void inputValuesStoreAndDefaultsAgreeWithProgramming();
    void interlockPanelRules();
};

void TestPointCodecs::pointMode() {
    namespace pm = point_mode;
    // Output 3 with an AND on output 1 and an interlock with output 2.
    const QString mode = pm::withMasks(pm::newOutput(), QStringLiteral("10000000"), QStringLiteral("01000000"));
    // The AND mask "10000000" fills characters 8 to 15 and the interlock mask "01000000" fills 16
    // to 23. The result is a '1' at index 8 and at index 17.
    QCOMPARE(mode, QStringLiteral("I00000001000000001000000"));
    QCOMPARE(pm::andMask(mode), QStringLiteral("10000000"));
    QCOMPARE(pm::interlockMask(mode), QStringLiteral("01000000"));
    QVERIFY(pm::hasConditions(mode));
    QVERIFY(pm::interlockedWith(mode, 2));
    QVERIFY(!pm::interlockedWith(mode, 1));
    QVERIFY(!pm::hasConditions(pm::newOutput()));
    // Reading stops at the first character that is no digit.
    QVERIFY(!pm::hasConditions(QStringLiteral("I0x00000010000000000000")));
    // A short stored mode reads as empty masks and is completed when written.
    QCOMPARE(pm::andMask(QStringLiteral("I0")), QStringLiteral("00000000"));
    // A one-character mode is padded to 24 before the contact 'I' (normally closed) is written at
    // index 1.
    QCOMPARE(pm::withContact(QStringLiteral("I"), Contact::NormallyClosed), QStringLiteral("II") + QString(22, u'0'));

    QCOMPARE(pm::contact(QStringLiteral("I000")), Contact::NormallyOpen);
    QCOMPARE(pm::contact(QStringLiteral("IV00")), Contact::Dimmer);
    // Contact characters seen here: '0' open, 'I' closed, 'V' dimmer; anything else gives no
    // contact.
    QVERIFY(!pm::contact(QStringLiteral("IX00")).has_value());
    QCOMPARE(pm::contactTextEntry(Contact::NormallyClosed), 131);

    // The dimmer input of a virtual output, and its release.
    const QString dimmer = pm::asDimmerInput(pm::newInput(u'T'));
    // Turning a 'T' input into a dimmer input writes 'V' at both index 0 and index 1.
    QCOMPARE(dimmer, QStringLiteral("VV") + QString(22, u'0'));
    QVERIFY(pm::isDimmerInput(dimmer));
    // Releasing gives kind 'P' with contact '0'.
    QCOMPARE(pm::releasedDimmerInput(dimmer), QStringLiteral("P0") + QString(22, u'0'));
    QCOMPARE(pm::inputKind(pm::withInputKind(dimmer, u'i')), QChar(u'i'));
}

void TestPointCodecs::contactShownByType_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("selected"); // -1 none
    QTest::addColumn<bool>("marked");
    // Selected is the index of the contact option (0 open, 1 closed, 2 dimmer), or -1 when none is
    // shown. Type 11 offers the dimmer on output 5 but not on output 3.
    QTest::newRow("11 output 3 dimmer not offered") << "11" << 3 << "IV0000000000000000000000" << -1 << false;
    QTest::newRow("11 output 5 dimmer") << "11" << 5 << "IV0000000000000000000000" << 2 << false;
    QTest::newRow("15 closed") << "15" << 2 << "II0000000000000000000000" << 1 << false;
    QTest::newRow("48 closed") << "48" << 8 << "II0000000000000000000000" << 1 << false;
    // The stored mode has an AND on output 2 (the '1' at index 9), so its conditions are marked
    // even though the closed contact is not offered.
    QTest::newRow("49 closed not offered but marked") << "49" << 1 << "II0000000100000000000000" << -1 << true;
    QTest::newRow("4A open") << "4A" << 7 << "I00000000000000000000000" << 0 << false;
    QTest::newRow("badge reader shows no contact") << "1A" << 1 << "I00000000000000000000000" << -1 << false;
}

void TestPointCodecs::contactShownByType() {
    QFETCH(QString, type);
    QFETCH(int, output);
    QFETCH(QString, mode);
    QFETCH(int, selected);
    QFETCH(bool, marked);
    const OutputOptionShown shown = MOSTRA_OPZIONE_USCITA(type, output, mode);
    QCOMPARE(shown.selected.has_value() ? static_cast<int>(*shown.selected) : -1, selected);
    QCOMPARE(shown.conditionsMarked, marked);
}

void TestPointCodecs::eventValues_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shownOn");
    QTest::addColumn<QString>("shownOff");
    QTest::addColumn<QString>("typedOn");
    QTest::addColumn<QString>("typedOff");
    QTest::addColumn<QString>("storedAfter");
    // Stored zeros show the defaults 251 (on) and 9 (off), and typing those defaults stores zeros
    // again.
    QTest::newRow("defaults") << "000000000" << "251" << "9" << "251" << "9" << "000000000";
    QTest::newRow("explicit values") << "042012000" << "42" << "12" << "7" << "12" << "007012000";
    // "0251" and "009" are the defaults written another way, so they are stored as "000", not as
    // their digits.
    QTest::newRow("default by another spelling") << "100050000" << "100" << "50" << "0251" << "009" << "000000000";
    // "300" is brought down to 251, which is the on default, so it is stored as "000". The off
    // value "0260" is brought down to 251, which is not the off default, so "251" is kept.
    QTest::newRow("above the range") << "000000000" << "251" << "9" << "300" << "0260" << "000251000";
    // Empty typed values store zeros, and the emergency value at characters 7 to 9 is not touched.
    QTest::newRow("emergency kept") << "000000127" << "251" << "9" << "" << "" << "000000127";
}

void TestPointCodecs::eventValues() {
    QFETCH(QString, stored);
    QFETCH(QString, shownOn);
    QFETCH(QString, shownOff);
    QFETCH(QString, typedOn);
    QFETCH(QString, typedOff);
    QFETCH(QString, storedAfter);
    namespace ov = output_values;
    // Only the first nine characters are tested; the 41 zeros after them must come back unchanged.
    const QString riserva2 = stored + QString(41, u'0');
    QCOMPARE(ov::shownOnValue(riserva2), shownOn);
    QCOMPARE(ov::shownOffValue(riserva2), shownOff);
    QCOMPARE(ov::withEventValues(riserva2, ov::storedOnValue(typedOn), ov::storedOffValue(typedOff)),
             storedAfter + QString(41, u'0'));
}

void TestPointCodecs::emergency_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("storedAgain");
    QTest::newRow("full") << "255" << 100 << "255";
    QTest::newRow("half") << "128" << 50 << "128";
    // Rows show the stored 0 to 255 value and the percent in both directions. Most values
    // round-trip, but 127 reads as 49% and 49% writes back as 125.
    QTest::newRow("just below half") << "127" << 49 << "125";
    QTest::newRow("not a multiple of 20") << "151" << 59 << "151";
    QTest::newRow("off") << "000" << 0 << "000";
}

void TestPointCodecs::emergency() {
    QFETCH(QString, stored);
    QFETCH(int, percent);
    QFETCH(QString, storedAgain);
    namespace ov = output_values;
    const QString riserva2 = QStringLiteral("000000") + stored + QString(41, u'0');
    QCOMPARE(ov::emergencyPercent(riserva2), percent);
    QCOMPARE(ov::emergencyValue(percent), storedAgain);
    QCOMPARE(ov::withEmergencyValue(riserva2, storedAgain).mid(6, 3), storedAgain);

    // The relay percent is all or nothing, switching between 50 and 51.
    QCOMPARE(ov::relayEmergencyPercent(50), 0);
    QCOMPARE(ov::relayEmergencyPercent(51), 100);
    // The second character of the flags is the emergency mark: 'E' refuses commands, 'e' accepts
    // them, '.' has no emergency.
    QVERIFY(ov::hasEmergency(QStringLiteral(".E......")) && !ov::acceptsCommandsInEmergency(QStringLiteral(".E......")));
    QVERIFY(ov::acceptsCommandsInEmergency(QStringLiteral(".e......")));
    QVERIFY(!ov::hasEmergency(QStringLiteral("........")));
    QCOMPARE(ov::withEmergencyConsent(QStringLiteral(".E......"), true), QStringLiteral(".e......"));
}

void TestPointCodecs::inputValuesPanel_data() {
    QTest::addColumn<QChar>("kind");
    QTest::addColumn<QString>("values");       // characters 1-9 of riserva2
    QTest::addColumn<QString>("analogInterval"); // parameter field 2
    QTest::addColumn<QString>("boxes");         // the three boxes, a shown box in brackets
    QTest::addColumn<QString>("heading");
    // In the expected boxes, a shown box is bracketed. A hidden box still carries text: the
    // hold-time box shows its default 010, while the others show 0.
    QTest::newRow("held push-button") << QChar(u'T') << "000000000" << "000" << "0|[010]|0" << "";
    QTest::newRow("dimmer") << QChar(u'V') << "015002060" << "000" << "[15]|[2]|[60]" << "";
    QTest::newRow("dimmer defaults") << QChar(u'V') << "000000000" << "000" << "[010]|[002]|[060]" << "";
    QTest::newRow("pulses") << QChar(u'N') << "000000000" << "000" << "[004]|[030]|0" << "";
    QTest::newRow("timed light") << QChar(u'L') << "000000000" << "000" << "0|[100]|0" << "";
    QTest::newRow("analog") << QChar(u'A') << "000000000" << "000" << "[005]|0|0" << "";
    // A timer on the analog reading, set in parameter field 2, hides the box and replaces the
    // heading, while the box keeps its 005 default.
    QTest::newRow("analog read on a timer") << QChar(u'A') << "000000000" << "010" << "005|0|0"
                                            << "E' impostata la lettura a tempo del dato analogico";
    QTest::newRow("temperature") << QChar(u'W') << "000000000" << "000" << "[040]|0|0" << "";
    // This kind has no default, so its box shows the stored 0 as "0".
    QTest::newRow("current sensor without default") << QChar(u'b') << "000000000" << "000" << "[0]|0|0" << "";
    // A push-button shows no box and a heading saying nothing can be customised; its stored 1 is
    // still in box 0's text.
    QTest::newRow("push-button") << QChar(u'P') << "001000000" << "000" << "1|0|0"
                                 << "NESSUNA PERSONALIZZAZIONE  DISPONIBILE PER QUESTO INGRESSO";
    QTest::newRow("radio button") << QChar(u'R') << "000000000" << "000" << "0|0|0" << "";
}

void TestPointCodecs::inputValuesPanel() {
    QFETCH(QChar, kind);
    QFETCH(QString, values);
    QFETCH(QString, analogInterval);
    QFETCH(QString, boxes);
    QFETCH(QString, heading);
    ProgramState state;
    state.interface.INDICE_TESTI = QStringLiteral("1");
    InterfaceTexts texts(state.interface);
    texts.setLanguage(Language::Italian);
    const InputValuesPanel panel = APRI_VALORI_INGRESSO(QStringLiteral("00AB15"), 3, kind, values + QString(41, u'0'),
                                                        analogInterval, texts);
    QStringList got;
    for (const ParameterBox& box : panel.boxes) {
        got << (box.shown ? u'[' + box.text + u']' : box.text);
    }
    QCOMPARE(got.join(u'|'), boxes);
    // Without a special heading, the heading is the module code and the input number before the
    // fixed text.
    QCOMPARE(panel.heading, heading.isEmpty() ? QStringLiteral("00AB15/3  VALORI VALIDI SOLO PER QUESTO INGRESSO") : heading);
    QCOMPARE(panel.timedAnalogReading, analogInterval != u"000");
    if (kind == u'V') {
        QCOMPARE(panel.boxes[0].label, texts.text(383));
        QCOMPARE(panel.boxes[2].label, QStringLiteral("Valore minimo del variatore"));
    }
}

void TestPointCodecs::inputValuesStoreAndDefaultsAgreeWithProgramming() {
    namespace iv = input_values;
    // A tail from character 10 on, which the value codecs must keep.
    const QString tail = QStringLiteral("123") + QString(38, u'0');
    // Confirming the held push-button's panel as shown stores 000, 010, 000; the programming reader
    // then sends the hold time as "000", the module's own default.
    const QString stored = iv::withValues(QString(9, u'0') + tail, {QStringLiteral("0"), QStringLiteral("010"), QString()});
    QCOMPARE(stored, QStringLiteral("000010000") + tail);
    QString v1 = iv::value(stored, 1), v2 = iv::value(stored, 2), v3 = iv::value(stored, 3);
    // Clearing the defaults of kind 'T' turns the hold time "010" back into "000".
    AZZERA_TEMPI_PREDEFINITI(u'T', v1, v2, v3);
    QCOMPARE(v2, QStringLiteral("000"));
    // Typed values of four or more digits keep their number.
    QCOMPARE(iv::withValues(QString(), {QStringLiteral("5"), QStringLiteral("0120"), QStringLiteral("300")}),
             QStringLiteral("005120255"));
    QCOMPARE(iv::cleared(QStringLiteral("005120255") + tail), QString(9, u'0') + tail);
    QVERIFY(iv::hasValues(QStringLiteral("000000001")));
    // Only the first nine characters count; the '1' in tenth place is ignored.
    QVERIFY(!iv::hasValues(QString(9, u'0') + QStringLiteral("1")));
    // Every default the panel fills in is one the programming reader leaves out again.
    for (const QChar kind : QStringView(u"VTNAL")) {
        // A kind's defaults may include empty values; these are treated as "000" before clearing,
        // as the panel would store them.
        std::array<QString, 3> values = iv::defaultsOf(kind);
        for (QString& value : values) {
            if (value.isEmpty()) {
                value = QStringLiteral("000");
            }
        }
        AZZERA_TEMPI_PREDEFINITI(kind, values[0], values[1], values[2]);
        QCOMPARE(values, (std::array<QString, 3>{"000", "000", "000"}));
    }
}

void TestPointCodecs::interlockPanelRules() {
    ProgramState state;
    state.interface.INDICE_TESTI = QStringLiteral("1");
    InterfaceTexts texts(state.interface);
    texts.setLanguage(Language::Italian);
    // Records each message instead of showing it, so the test can read texts and titles back.
    test::ScriptedDialogService dialogs;
    state.module.CODICE_MODULO = QStringLiteral("000115");
    state.moduleEntry.TIPO_MODULO = QStringLiteral("15");
    prepareNewModule(state, *findModuleType(QStringLiteral("15")));
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    // Outputs 4 to 8 have no name, and output 1 is the only normally closed one.
    std::array<QString, 8> names{"Luce", "Porta", "Faro", "", "", "", "", ""};
    std::array<std::optional<Contact>, 8> contacts;
    contacts.fill(Contact::NormallyOpen);
    contacts[0] = Contact::NormallyClosed;

    // Output 3: AND on output 1, interlock with output 2.
    OutputInterlockPanel panel(table, 3, names, contacts, dialogs, texts);
    QCOMPARE(panel.caption(2), QStringLiteral("RELE 2 Porta"));
    // Box 12 stands for output 4, which has no name, and shows dots.
    QCOMPARE(panel.caption(12), QStringLiteral("......."));
    panel.setTicked(1, true);
    panel.setTicked(10, true);
    panel.setTicked(3, true);  // its own box
    panel.setTicked(4, true);  // an output without name
    // Ticking the panel's own box or an unnamed output is ignored without any message.
    QVERIFY(dialogs.shown().isEmpty());
    // The mode of output 3 is at index 11 of the table (8 plus the output number).
    QCOMPARE(panel.closedMode(table.PUNTO_MODO[11]), QStringLiteral("I00000001000000001000000"));
    panel.setTicked(2, true); // AND and interlock on output 2
    // An AND and an interlock on the same output are refused with text 218 under title 216. The
    // AND box stays unticked.
    QCOMPARE(dialogs.shownTexts(), QStringList{texts.text(218)});
    QCOMPARE(dialogs.shown().last().title, texts.text(216));
    QVERIFY(!panel.ticked(2) && panel.ticked(10));
    panel.setTicked(1, false);
    panel.setTicked(9, true); // interlock with a normally closed output
    QCOMPARE(dialogs.shown().last().text, texts.text(227));
    // An interlock with normally closed output 1 is refused with text 227.
    QVERIFY(!panel.ticked(9));

    // A stored AND and interlock on output 1 opens with one message and the AND alone.
    dialogs.clear();
    table.PUNTO_MODO[11] = QStringLiteral("I00000001000000010000000");
    contacts[0] = Contact::NormallyOpen;
    OutputInterlockPanel stored(table, 3, names, contacts, dialogs, texts);
    QCOMPARE(dialogs.shown().size(), 1);
    // The conflicting stored mode loses its interlock on output 1 and keeps the AND.
    QCOMPARE(stored.closedMode(table.PUNTO_MODO[11]), QStringLiteral("I00000001000000000000000"));

    // Relays 1 and 2 of a new "15" are free; interlocking 2 with 1 forbids both to be normally closed.
    table.PUNTO_MODO[11] = point_mode::newOutput();
    QCOMPARE(interlocksAgainstNormallyClosed(table, 1), 0);
    // Relay 2's mode now has an interlock on output 1 (index 16).
    table.PUNTO_MODO[10] = QStringLiteral("I00000000000000010000000");
    QCOMPARE(interlocksAgainstNormallyClosed(table, 1), 1);
    // The count is 1 from either relay's side of the pair.
    QCOMPARE(interlocksAgainstNormallyClosed(table, 2), 1);
}

QTEST_GUILESS_MAIN(TestPointCodecs)
#include "tst_point_codecs.moc"
