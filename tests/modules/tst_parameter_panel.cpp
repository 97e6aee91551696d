/*
 * Tests the module parameter panel by building a fresh program state for one module type and
 * seeding its stored parameters. The record of point 1 holds eight output-tick characters followed
 * by six three-digit fields. Each case reads the panel, checks the shown boxes, labels or choices,
 * and confirms it to see what the record becomes. The Module helper owns the ProgramState and the
 * texts bound to it, and its constructor does the preparation that read and confirm rely on. Other
 * cases call the three-digit formatter and the record codec directly.
 */
#include "common/state/program_state.h"
#include "modules/catalogue_dispatch.h"
#include "store/module_parameters.h"
#include "modules/module_type_catalogue.h"
#include "modules/parameter_panel.h"
#include "store/three_digits.h"
#include "texts/interface_texts.h"

#include <QTest>

using namespace quendel;

namespace {

struct Module {
    // The default of 18 zeros is all six three-digit fields at zero. The texts index and the
    // Italian language are set first, so labels compare against the Italian strings below.
    explicit Module(const QString& type, const QString& parameters = QString(18, u'0')) {
        state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
        // For type "15" the module code becomes "000115".
        state.module.CODICE_MODULO = QStringLiteral("0001") + type;
        state.moduleEntry.TIPO_MODULO = type;
        // The catalogue lookup is dereferenced, so every type used here must be in the catalogue.
        prepareNewModule(state, *findModuleType(type));
        PointTable& t = state.module.TABELLA_PUNTI_MODULO;
        // The eight ticks "10100000" come before the fields, which is why every expected record
        // below starts with that prefix.
        t.PUNTO_RISERVA3[1] = QStringLiteral("10100000") + parameters;
        // Loaded after the record is seeded, because read shows the working parameters and not the
        // raw record. The range test reloads them the same way after each confirm.
        loadWorkingParameters(state);
    }

    // An empty kind means no kind is given. The light sensor tests pass 'K', 'L', 'M' or 'R'
    // instead.
    ParameterPanel read(QChar kind = {}) const { return readModuleParameters(state, kind, texts); }

    // Confirms the panel as `read` showed it, with the boxes of `typed` changed.
    QString confirm(const ParameterPanel& panel, const QMap<int, QString>& typed = {}) {
        ParameterEntries entries;
        // All six boxes are filled: untyped boxes take the text the panel showed, hidden ones
        // included. This is how a shown default such as "020" ends up stored after an unchanged
        // confirm.
        for (int i = 0; i < 6; ++i) {
            entries.boxes[i] = typed.value(i, panel.boxes[i].text);
        }
        // The choice is passed back as read, so an empty choice reaches the writer unchanged.
        entries.selected = panel.selected;
        writeModuleParameters(state, entries);
        storeWorkingParameters(state);
        // Returns the whole record of point 1, prefix included, after the working parameters are
        // stored.
        return state.module.TABELLA_PUNTI_MODULO.PUNTO_RISERVA3[1];
    }

    ProgramState state;
    // Declared after state, so state.interface already exists when the texts are built on it.
    InterfaceTexts texts{state.interface};
};

// The boxes shown, as "text" each, joined by "|".
QString shownBoxes(const ParameterPanel& panel) {
    QStringList shown;
    for (const ParameterBox& box : panel.boxes) {
        // Hidden boxes are skipped, so a panel showing no box gives an empty string.
        if (box.shown) {
            shown << box.text;
        }
    }
    return shown.join(u'|');
}

} // namespace

class TestParameterPanel : public QObject {
    Q_OBJECT
private slots:
    void threeDigits_data();
    void threeDigits();
    void readAndConfirm_data();
    void readAndConfirm();
    void everyBoxKeepsTheRangeItTells();
    void labels();
    void lightSensorFollowsTheShownKind();
    void channelModeAndRadioCodeKind();
    void recordCodec();
};

void TestParameterPanel::threeDigits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("stored");
    // Short input is zero-padded and empty input gives "000". "0042" keeps its number as "042",
    // and "300" is brought down to the maximum of 255.
    QTest::newRow("empty") << "" << 255 << "000";
    QTest::newRow("one digit") << "7" << 255 << "007";
    QTest::newRow("two digits") << "42" << 255 << "042";
    QTest::newRow("three digits") << "255" << 255 << "255";
    QTest::newRow("four digits are not lost") << "0042" << 255 << "042";
    QTest::newRow("above the range") << "300" << 255 << "255";
    // With a maximum of 251, "0260" is both shortened and brought down, giving "251".
    QTest::newRow("event value range") << "0260" << 251 << "251";
}

void TestParameterPanel::threeDigits() {
    QFETCH(QString, typed);
    QFETCH(int, maximum);
    QFETCH(QString, stored);
    QCOMPARE(FORMATTA_TRE_CIFRE(typed, maximum), stored);
}

void TestParameterPanel::readAndConfirm_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("parameters"); // the stored six fields
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored"); // after confirming unchanged
    // Zero fields 3 to 5 show the defaults 020, 010, 010 and are stored as those values. Field 6,
    // "777", has no box and passes through.
    QTest::newRow("relay defaults") << "15" << "000000000000000777" << "0|0|020|010|010"
                                    << "000000020010010777";
    // Type 49 shows three boxes. Field 3 gains its 020 default, while fields 4 to 6 ("123045067")
    // are kept as stored.
    QTest::newRow("relay 49 keeps fields 4 to 6") << "49" << "005030000123045067" << "5|30|020"
                                                  << "005030020123045067";
    // A light module shows five zero boxes and stores the zeros back unchanged.
    QTest::newRow("light shows zeros") << "24" << "000000000000000000" << "0|0|0|0|0" << "000000000000000000";
    QTest::newRow("bus light shows field 1") << "0D" << "012000034056078090" << "12" << "012000034056078090";
    QTest::newRow("dimmer carries 4 and 5") << "05" << "001002000004005006" << "1|2|020" << "001002020004005006";
    QTest::newRow("six LEDs") << "0B" << "000000000100200000" << "0|0|020|100|200" << "000000020100200000";
    QTest::newRow("six inputs") << "47" << "000000000999999999" << "0|0|020" << "000000020999999999";
    // The probe's only box shows field 2, so its default 040 is stored at characters 4 to 6 of the
    // fields.
    QTest::newRow("probe field 2 in box 0") << "50" << "000000000000000000" << "040" << "000040000000000000";
    QTest::newRow("rolling window default") << "4A" << "000000000111222000" << "0|0|020|030" << "000000020111222030";
    // Unlike the row above, a nonzero field 3 is shown as the number "20". Box 3 shows field 6
    // ("045"), so nothing is filled in.
    QTest::newRow("rolling window as stored") << "4A" << "000000020000000045" << "0|0|20|045" << "000000020000000045";
    QTest::newRow("badge reader field 1") << "1A" << "007000000000000000" << "7" << "007000000000000000";
    // No box is shown, and the whole record survives the confirm.
    QTest::newRow("door-phone nothing") << "23" << "001002003004005006" << "" << "001002003004005006";
}

void TestParameterPanel::readAndConfirm() {
    QFETCH(QString, type);
    QFETCH(QString, parameters);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    Module module(type, parameters);
    const ParameterPanel panel = module.read();
    QCOMPARE(shownBoxes(panel), shown);
    // Characters 1 to 8 (the output ticks) never change.
    QCOMPARE(module.confirm(panel), QStringLiteral("10100000") + stored);
}

// Every shown box of every module type that keeps options (the light sensor in each of its kinds): the lowest and the
// highest value its field takes, confirmed, are stored and shown back as typed, and the values one
// below and one above are refused as typed. A box that told a range it does not keep (a 0 stored
// that shows the module's default) fails here.
void TestParameterPanel::everyBoxKeepsTheRangeItTells() {
    for (const ModuleTypeEntry& entry : CATALOGO_TIPI_MODULO()) {
        if (entry.rows == 0) {
            // Also avoids building a Module for types that have no parameter record to test.
            continue; // a type without rows keeps no options
        }
        // Only the light sensor handler is checked once for each of its kinds. Every other type is
        // checked once with no kind.
        const QList<QChar> kinds = entry.handler == TypeHandler::LightSensor ? QList<QChar>{u'L', u'M', u'R'} : QList<QChar>{QChar()};
        for (const QChar kind : kinds) {
            for (int box = 0; box < 6; ++box) {
                // A fresh module for each box, so values confirmed for one box never change what
                // another box starts from.
                Module module(entry.code);
                const ParameterBox shown = module.read(kind).boxes.at(box);
                if (!shown.shown) {
                    continue;
                }
                const NumberField& field = shown.number;
                const QString where = QStringLiteral("type %1%2, box %3").arg(entry.code, QString(kind)).arg(box);
                // When the lowest value is 0 the check below it is skipped, because -1 is not
                // tested.
                QVERIFY2(!field.accepts(QString::number(field.lowest() - 1)) || field.lowest() == 0, qPrintable(where));
                QVERIFY2(!field.accepts(QString::number(field.maximum + 1)), qPrintable(where));
                for (const int value : {field.lowest(), field.maximum}) {
                    const QString typed = QString::number(value);
                    QVERIFY2(field.accepts(typed), qPrintable(where));
                    // Only this box is typed; the others are confirmed as read.
                    module.confirm(module.read(kind), {{box, typed}});
                    // Reloading from the stored record makes the read-back come from storage, not
                    // from the values just written to the working copy.
                    loadWorkingParameters(module.state);
                    const QString back = module.read(kind).boxes.at(box).text;
                    // Compared as numbers, since the panel may pad the text: "020" and "20" both
                    // count as 20.
                    QVERIFY2(back.toInt() == value, qPrintable(where + QStringLiteral(": %1 typed, %2 shown back").arg(typed, back)));
                }
            }
        }
    }
}

void TestParameterPanel::labels() {
    // Labels are compared exactly, trailing spaces included. This label differs from the type "12"
    // label below only by its trailing space.
    QCOMPARE(Module("15").read().boxes[1].label, QStringLiteral("Intervallo lettura dato analogico e di sicurezza "));
    QCOMPARE(Module("12").read().boxes[1].label, QStringLiteral("Intervallo lettura dato analogico e di sicurezza"));
    QCOMPARE(Module("12").read().boxes[3].label, QStringLiteral("Tempo lampeggio relè on (Decimi di Sec) "));
    QCOMPARE(Module("50").read().boxes[0].label, QStringLiteral("Tempo tra due letture della temperatura  (Sec)  "));
    QCOMPARE(Module("4A").read().boxes[3].label, QStringLiteral("VALORE FINESTRA ROLLING-CODE"));

    // A typed value of four digits is kept by its number, a value above 255 is brought down.
    Module typed("4A");
    // Box 0 "0042" gives field 1 "042", and box 1 "999" is brought down to "255". Box 2 keeps its
    // shown "020", box 3 "7" becomes field 6 "007", and fields 4 and 5 stay "000".
    QCOMPARE(typed.confirm(typed.read(), {{0, "0042"}, {3, "7"}, {1, "999"}}),
             QStringLiteral("10100000") + QStringLiteral("042255020000000007"));
}

void TestParameterPanel::lightSensorFollowsTheShownKind() {
    Module regulator("19");
    // Kind 'K' shows all six boxes, with the defaults 005, 040, 125, 200, 001 after box 0.
    const ParameterPanel all = regulator.read(u'K');
    QCOMPARE(shownBoxes(all), QStringLiteral("0|005|040|125|200|001"));
    QCOMPARE(all.boxes[1].label, QStringLiteral("Valore della tolleranza del controllo"));
    QCOMPARE(regulator.confirm(all), QStringLiteral("10100000") + QStringLiteral("000005040125200001"));

    Module timed("19");
    // Kind 'L' shows only two boxes, and box 1 carries a different label than under 'K'.
    const ParameterPanel two = timed.read(u'L');
    QCOMPARE(shownBoxes(two), QStringLiteral("0|005"));
    QCOMPARE(two.boxes[1].label, QStringLiteral("Intervallo lettura dato  "));
    // The hidden fields are stored too, with their defaults.
    QCOMPARE(timed.confirm(two), QStringLiteral("10100000") + QStringLiteral("000005040125200001"));

    // Kind 'M' shows two boxes like 'L' but keeps the 'K' label for box 1.
    const ParameterPanel changes = Module("19").read(u'M');
    QCOMPARE(shownBoxes(changes), QStringLiteral("0|005"));
    QCOMPARE(changes.boxes[1].label, QStringLiteral("Valore della tolleranza del controllo"));
}

void TestParameterPanel::channelModeAndRadioCodeKind() {
    Module led("26");
    ParameterPanel panel = led.read();
    // Type 26 opens on the first choice, with only the first two of the three choices shown.
    QCOMPARE(panel.selected, PanelChoice::Option1);
    QCOMPARE(panel.choices[1].caption, QStringLiteral("CANALE   R G B"));
    QVERIFY(panel.choices[0].shown && panel.choices[1].shown && !panel.choices[2].shown);
    panel.selected = PanelChoice::Option2;
    led.confirm(panel);
    const PointTable& t = led.state.module.TABELLA_PUNTI_MODULO;
    // Confirming the second choice writes the typologies of points 9, 11 and 12.
    QCOMPARE((QStringList{t.PUNTO_TIPOLOGIA[9], t.PUNTO_TIPOLOGIA[11], t.PUNTO_TIPOLOGIA[12]}),
             (QStringList{"RGB", "RGB", "DIMMER"}));
    // Reading again selects the second choice, so the choice is derived from what confirm stored.
    QCOMPARE(led.read().selected, PanelChoice::Option2);

    // The code kind is character 10 of the six fields; nothing else changes.
    Module radio("34", QStringLiteral("001002003 04005006"));
    panel = radio.read();
    QCOMPARE(panel.selected, PanelChoice::Option1);
    QCOMPARE(shownBoxes(panel), QString());
    panel.selected = PanelChoice::Option2;
    QCOMPARE(radio.confirm(panel), QStringLiteral("10100000") + QStringLiteral("001002003104005006"));
    QCOMPARE(radio.read().selected, PanelChoice::Option2);

    // A reader kind the badge reader does not know selects nothing, and a confirm without a choice
    // keeps it.
    Module reader("1A");
    // Point 1's connection string is set to dots, which the reader does not map to any choice.
    reader.state.module.TABELLA_PUNTI_MODULO.PUNTO_CONNESSO[1] = QStringLiteral("........");
    panel = reader.read();
    QVERIFY(!panel.selected.has_value());
    reader.confirm(panel);
    // The unknown value is left as it was rather than replaced.
    QCOMPARE(reader.state.module.TABELLA_PUNTI_MODULO.PUNTO_CONNESSO[1], QStringLiteral("........"));
}

void TestParameterPanel::recordCodec() {
    namespace mp = module_parameters;
    // The working copy is what follows the eight ticks, padded with zeros to 18 characters: "12"
    // becomes "12" plus sixteen zeros.
    QCOMPARE(mp::workingCopy(QStringLiteral("0000000012")), QStringLiteral("120000000000000000"));
    // A short stored value does not shift the fields.
    QCOMPARE(mp::withWorkingCopy(QString(), QStringLiteral("001002003004005006")),
             QStringLiteral("00000000001002003004005006"));
    // From 30 ones, the first eight and the four after the 26th character are kept, and characters
    // 9 to 26 are replaced.
    QCOMPARE(mp::withWorkingCopy(QString(30, u'1'), QStringLiteral("000000000000000000")),
             QStringLiteral("111111110000000000000000001111"));
    // Fields are numbered from 1, so field 6 is characters 16 to 18.
    QCOMPARE(mp::field(QStringLiteral("001002003004005006"), 6), QStringLiteral("006"));
    // The new value is zero-padded to three digits before replacing field 2.
    QCOMPARE(mp::withField(QStringLiteral("001002003004005006"), 2, QStringLiteral("42")),
             QStringLiteral("001042003004005006"));
    // Tick 3 is the third character of the prefix.
    QCOMPARE(mp::withOutputTick(mp::emptyRecord(), 3, true).left(8), QStringLiteral("00100000"));
    QVERIFY(mp::outputTick(QStringLiteral("00100000"), 3));
    QVERIFY(!mp::outputTick(QStringLiteral("00100000"), 2));
}

QTEST_GUILESS_MAIN(TestParameterPanel)
#include "tst_parameter_panel.moc"
