/*
 * Checks the light-effect field model used by RGB and dimmer links. That covers defaults and
 * presets, how stored "/p" percentages show as module levels, commit and per-field rules, swatch
 * colours and the AND mask boxes, flag clicks, the speed slider in both directions, ramp captions,
 * the colour box, level slider and colour code, and the forcing frames. The fields are a flat list
 * of 27: three channel columns of nine, red at 0–8, green at 9–17 and blue at 18–26, which
 * effect::index(channel, field) addresses. Within a column, 0 is MAX, 1 is MIN, 2 and 3 are the
 * TEMPO pair, 4 and 5 are the STEP pair, 6 is START, and 7 and 8 are the two flags.
 */
#include "common/state/point_table.h"
#include "links/channel_forcing.h"
#include "links/light_effect.h"
#include "links/light_effect_editor.h"

#include <QTest>

using namespace quendel;

namespace {

// The RGB defaults with "P" as the second argument; most tests start from this list and change
// only a few fields.
QStringList rgbDefaults() {
    return defaultEffectFields(false, "P");
}

} // namespace

// Declaring Rgb as a metatype lets it be used as a QTest data column.
Q_DECLARE_METATYPE(quendel::Rgb)

class TestLightEffect : public QObject {
    Q_OBJECT
private slots:
    void defaultsOfANewLink();
    void presets();
    void storedPercentagesShowAsTheModuleLevel_data();
    void storedPercentagesShowAsTheModuleLevel();
    void commitWritesNumbersAndKnownFlags();
    void fieldRules_data();
    void fieldRules();
    void swatchesAndAndMask();
    void fieldClicks();
    void speedSliders_data();
    void speedSliders();
    void speedSliderStandsAtTheStoredSpeed_data();
    void speedSliderStandsAtTheStoredSpeed();
    void rampCaptions_data();
    void rampCaptions();
    void colourBox_data();
    void colourBox();
    void levelSlider();
    void colourCode();
    void forcingFrames_data();
    void forcingFrames();
};

void TestLightEffect::defaultsOfANewLink() {
    const QStringList column{"255", "0", "1", "1", "1", "1", "0", "NO", "NO"};
    // RGB repeats the same nine values for red, green and blue.
    QCOMPARE(rgbDefaults(), column + column + column);
    const QStringList dimmer = defaultEffectFields(true, "V");
    // The dimmer column differs in its STEP pair, which is 2, and its last flag, which is "SI".
    QCOMPARE(dimmer.mid(0, 9), (QStringList{"255", "0", "1", "1", "2", "2", "0", "NO", "SI"}));
    // Swatch 0 is built from the three MAX values, so the RGB defaults give white.
    QCOMPARE(swatchColours(rgbDefaults(), false)[0], (Rgb{255, 255, 255}));
}

void TestLightEffect::presets() {
    // The presets are counted from 1. Number 10 ("Cromoterapia") and 0 return nothing, so the
    // caller leaves the fields unchanged.
    QCOMPARE(effectPresetNames().size(), 10);
    QCOMPARE(effectPresetNames().last(), QString("Cromoterapia"));
    const QStringList strobe = *CARICA_PRESET_EFFETTO(1);
    for (int channel = 0; channel < 3; ++channel) {
        // Preset 1 puts STEP 251 in both pairs and MAX 100 on each channel.
        QCOMPARE(strobe[effect::index(channel, effect::StepFirst)], QString("251"));
        QCOMPARE(strobe[effect::index(channel, effect::StepSecond)], QString("251"));
        QCOMPARE(strobe[effect::index(channel, effect::Max)], QString("100"));
    }
    const QStringList theatre = *CARICA_PRESET_EFFETTO(9);
    QCOMPARE(theatre[effect::index(2, effect::TempoFirst)], QString("33"));
    QCOMPARE(theatre[effect::index(0, effect::TempoFirst)], QString("22"));
    QCOMPARE(theatre[effect::index(1, effect::CicloContinuo)], QString("NO"));
    QCOMPARE((*CARICA_PRESET_EFFETTO(5))[effect::index(1, effect::SpegnimentoRapido)], QString("SI"));
    QVERIFY(!CARICA_PRESET_EFFETTO(10)); // "Cromoterapia" changes nothing
    QVERIFY(!CARICA_PRESET_EFFETTO(0));
}

void TestLightEffect::storedPercentagesShowAsTheModuleLevel_data() {
    QTest::addColumn<bool>("dimmer");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Each row stores one "/p" in a single field; the shown value is that field's module level
    // after loading.
    QTest::newRow("RGB MAX 50 %") << false << 0 << "/50" << "130";
    QTest::newRow("RGB MIN of blue 0 %") << false << 19 << "/0" << "9";
    QTest::newRow("RGB START 50 %") << false << 15 << "/50" << "127";
    QTest::newRow("dimmer MAX 50 %") << true << 0 << "/50" << "130";
    QTest::newRow("dimmer MAX 100 %") << true << 0 << "/100" << "251";
    QTest::newRow("dimmer START 95 %") << true << 6 << "/95" << "240";
}

// A re-store without change must leave the lamp's level as the module received it: a stored "/p" is
// shown as that level, marked converted, and stored back as the same level.
void TestLightEffect::storedPercentagesShowAsTheModuleLevel() {
    QFETCH(bool, dimmer);
    QFETCH(int, index);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QStringList parameters = defaultEffectFields(dimmer, "P");
    parameters[index] = stored;
    const LoadedEffect loaded = effectFieldsFromStored(parameters, dimmer, "P");
    QCOMPARE(loaded.fields[index], shown);
    QVERIFY(loaded.converted[static_cast<std::size_t>(index)]);
    // A neighbouring field left at its default is not marked converted; no row uses index 1, so
    // field 1 is the neighbour checked.
    QVERIFY(!loaded.converted[1 + static_cast<std::size_t>(index == 1)]);
    // Storing the loaded fields back writes the level shown, so an unchanged re-store gives the
    // module the same level.
    QCOMPARE(MEMORIZZA_PARAMETRI_EFFETTO(loaded.fields, parameters)[index], shown);
}

void TestLightEffect::commitWritesNumbersAndKnownFlags() {
    QStringList fields = rgbDefaults();
    // Empty text commits as "0", and "12abc" keeps only its leading "12".
    fields[0] = "";
    fields[2] = "12abc";
    fields[7] = "SI";
    // A flag that is neither "SI" nor "NO" keeps the previous stored value, here "SI".
    fields[8] = "5";
    QStringList before = rgbDefaults();
    before[8] = "SI";
    const QStringList after = MEMORIZZA_PARAMETRI_EFFETTO(fields, before);
    QCOMPARE(after.mid(0, 9), (QStringList{"0", "0", "12", "1", "1", "1", "0", "SI", "SI"}));
    QCOMPARE(channelEventWord(true), QString("EVENTI"));
    QVERIFY(!channelEventTicked(channelEventWord(false)));
}

void TestLightEffect::fieldRules_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("settled");
    // MAX clamps to 255, TEMPO to 251, and STEP rises to at least 1 even when empty. Empty TEMPO
    // and START stay empty, and a flag field is not touched.
    QTest::newRow("MAX 300") << 0 << "300" << "255";
    QTest::newRow("START empty stays") << 24 << "" << "";
    QTest::newRow("TEMPO 252") << 11 << "252" << "251";
    QTest::newRow("TEMPO empty stays") << 3 << "" << "";
    QTest::newRow("STEP 0") << 13 << "0" << "1";
    QTest::newRow("STEP empty") << 22 << "" << "1";
    QTest::newRow("flag untouched") << 8 << "5" << "5";
}

void TestLightEffect::fieldRules() {
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(QString, settled);
    QCOMPARE(effectFieldRule(index, typed), settled);
}

void TestLightEffect::swatchesAndAndMask() {
    QStringList fields = rgbDefaults();
    // Field 9 is green's MAX, so swatch 0 (the MAX row) becomes 255,128,255. Red's MIN and START
    // feed swatches 1 and 2.
    fields[9] = "128";
    fields[1] = "10";
    fields[6] = "7";
    QCOMPARE(swatchColours(fields, false), (std::array<Rgb, 3>{Rgb{255, 128, 255}, Rgb{10, 0, 0}, Rgb{7, 0, 0}}));
    // In dimmer mode every swatch is a grey taken from red's value alone.
    QCOMPARE(swatchColours(fields, true), (std::array<Rgb, 3>{Rgb{255, 255, 255}, Rgb{10, 10, 10}, Rgb{7, 7, 7}}));

    PointTable module;
    module.NUMERO_RIGHE_MODULO = 17;
    module.ensureRows(17);
    // Rows 9 to 17 are relays. The eight boxes come from rows 9 to 16, so row 17's nick is never
    // shown.
    for (int row = 9; row <= 17; ++row) {
        module.PUNTO_TIPOLOGIA[row] = "RELE";
    }
    module.PUNTO_NICK[9] = "Luce 1 ";
    module.PUNTO_NICK[10] = "Luce 2 ";
    module.PUNTO_NICK[17] = "Oltre ";
    const auto boxes = andMaskBoxes(module);
    QCOMPARE(boxes[0]->caption, QString("Luce 1 "));
    QVERIFY(boxes[1]->enabled);
    // A row with no nick is captioned "N.C.".
    QCOMPARE(boxes[2]->caption, QString("N.C."));
    // Box 7 (row 16) is shown disabled while that row is a relay, and it is absent once the row is
    // an input.
    QVERIFY(!boxes[7]->enabled);
    module.PUNTO_TIPOLOGIA[16] = "INPUT";
    QVERIFY(!andMaskBoxes(module)[7]);
}

void TestLightEffect::fieldClicks() {
    // Clicking a field maps to a selection number, which channelOfSelection maps back to a
    // channel; MAX has no selection and 3 has no channel.
    QCOMPARE(selectionForField(2), std::optional<int>(4));
    QCOMPARE(selectionForField(14), std::optional<int>(51));
    QCOMPARE(selectionForField(22), std::optional<int>(6));
    QCOMPARE(selectionForField(0), std::nullopt);
    QCOMPARE(channelOfSelection(61), std::optional<int>(2));
    QCOMPARE(channelOfSelection(3), std::nullopt);

    QStringList fields = rgbDefaults();
    // A click on red's CICLO CONTINUO sets it on all three channels, while a click on green's
    // toggles green alone.
    clickEffectFlag(fields, 7, true);
    QCOMPARE((QStringList{fields[7], fields[16], fields[25]}), (QStringList{"SI", "SI", "SI"}));
    clickEffectFlag(fields, 16, true);
    QCOMPARE((QStringList{fields[7], fields[16], fields[25]}), (QStringList{"SI", "NO", "SI"}));
    fields[7] = "5";
    // A click leaves field 7 alone when it holds text other than a flag. Field 8, holding the same
    // "5", turns to "SI" and then toggles to "NO".
    clickEffectFlag(fields, 7, true);
    QCOMPARE(fields[7], QString("5"));
    fields[8] = "5";
    clickEffectFlag(fields, 8, true);
    QCOMPARE(fields[8], QString("SI"));
    clickEffectFlag(fields, 8, true);
    QCOMPARE(fields[8], QString("NO"));

    // Set from the keyboard: whatever the field held, and red's CICLO CONTINUO carries the others.
    fields[7] = "5";
    setEffectFlag(fields, 7, false, true);
    QCOMPARE((QStringList{fields[7], fields[16], fields[25]}), (QStringList{"NO", "NO", "NO"}));
    setEffectFlag(fields, 25, true, true);
    QCOMPARE((QStringList{fields[7], fields[16], fields[25]}), (QStringList{"NO", "NO", "SI"}));
    fields[8] = "5";
    setEffectFlag(fields, 8, false, true);
    QCOMPARE(fields[8], QString("NO"));
    setEffectFlag(fields, 8, false, true);
    QCOMPARE(fields[8], QString("NO"));
    // setEffectFlag ignores a level field, so MAX keeps its default.
    setEffectFlag(fields, 0, true, true); // a level field is no flag
    QCOMPARE(fields[0], rgbDefaults()[0]);
}

void TestLightEffect::speedSliders_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("tempo");
    QTest::addColumn<QString>("step");
    // Up to 255 the slider keeps TEMPO at 1 and writes STEP as 255 minus the value, with at least
    // 1: for example 100 gives 155. Above 255 STEP is 1 and TEMPO is the value minus 255, capped
    // at 251: 300 gives 45, and 510 gives 251.
    QTest::newRow("1") << 1 << "1" << "254";
    QTest::newRow("100") << 100 << "1" << "155";
    QTest::newRow("200") << 200 << "1" << "55";
    QTest::newRow("255") << 255 << "1" << "1";
    QTest::newRow("256") << 256 << "1" << "1";
    QTest::newRow("300") << 300 << "45" << "1";
    QTest::newRow("506") << 506 << "251" << "1";
    QTest::newRow("510") << 510 << "251" << "1";
}

void TestLightEffect::speedSliders() {
    QFETCH(int, value);
    QFETCH(QString, tempo);
    QFETCH(QString, step);
    QStringList fields = rgbDefaults();
    // Only red's second pair, fields 3 and 5, may change; the whole list is compared to make sure
    // of that.
    applySpeedSlider(fields, 0, 1, value); // red's second pair, and nothing else
    QStringList expected = rgbDefaults();
    expected[3] = tempo;
    expected[5] = step;
    QCOMPARE(fields, expected);
    // Shown again, the slider stands where it writes the same pair.
    const TempoStep again = sliderTempoStep(speedSliderValueOf(fields, 0, 1));
    // The STEP on both sides goes through the field rule, so pairs that the rule settles the same
    // count as equal.
    QCOMPARE((QStringList{again.tempo, effectFieldRule(5, again.step)}), (QStringList{tempo, effectFieldRule(5, step)}));
}

void TestLightEffect::speedSliderStandsAtTheStoredSpeed_data() {
    QTest::addColumn<QString>("tempo");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("value");
    // Here the mapping runs the other way. STEP 251 gives 4, that is 255 − 251, and TEMPO 45 gives
    // 300, that is 255 + 45. A mixed 5/2 counts as TEMPO 3, giving 258, and 3/4 counts as STEP 1,
    // giving 254. A TEMPO of 0 or an empty one gives the slider's bottom value, 1.
    QTest::newRow("the slowest STEP") << "1" << "251" << 4;
    QTest::newRow("STEP 2") << "1" << "2" << 253;
    QTest::newRow("TEMPO and STEP 1") << "1" << "1" << 256;
    QTest::newRow("TEMPO 45") << "45" << "1" << 300;
    QTest::newRow("the longest TEMPO") << "251" << "1" << 506;
    QTest::newRow("5 / 2, nearest 3") << "5" << "2" << 258;
    QTest::newRow("3 / 4, nearest 1") << "3" << "4" << 254;
    QTest::newRow("TEMPO 0") << "0" << "7" << 1;
    QTest::newRow("TEMPO empty") << "" << "1" << 1;
}

void TestLightEffect::speedSliderStandsAtTheStoredSpeed() {
    QFETCH(QString, tempo);
    QFETCH(QString, step);
    QTEST(speedSliderValue(tempo, step), "value");
}

void TestLightEffect::rampCaptions_data() {
    // The four values go into red's fields 0, 1, 2 and 4, and the rest stay at the defaults.
    QTest::addColumn<QStringList>("red"); // MAX, MIN, first TEMPO, first STEP
    QTest::addColumn<QString>("caption");
    QTest::newRow("2.5 s") << QStringList{"255", "0", "1", "1"} << "2,5secondi";
    QTest::newRow("minutes") << QStringList{"255", "0", "60", "1"} << "2 minuti  e 33secondi";
    QTest::newRow("one minute") << QStringList{"200", "0", "30", "1"} << "1 minuti  e 0secondi";
    QTest::newRow("under a second") << QStringList{"74", "0", "1", "1"} << "0,75secondi";
    QTest::newRow("longest") << QStringList{"255", "0", "251", "1"} << "10 minuti  e 40secondi";
    QTest::newRow("ten seconds") << QStringList{"200", "100", "100", "10"} << "10secondi";
}

void TestLightEffect::rampCaptions() {
    QFETCH(QStringList, red);
    QFETCH(QString, caption);
    QStringList fields = rgbDefaults();
    fields[0] = red[0];
    fields[1] = red[1];
    fields[2] = red[2];
    fields[4] = red[3];
    // The Italian locale supplies the decimal comma, as in "2,5secondi".
    QCOMPARE(rampCaption(rampDuration(fields, 0, 0), QLocale(QLocale::Italian, QLocale::Italy)), caption);
}

void TestLightEffect::colourBox_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Rgb>("colour");
    // The rows pin four points of the colour box. Each colour is also written to swatch 2 and read
    // back.
    QTest::newRow("top left") << 100 << 100 << Rgb{0, 255, 0};
    QTest::newRow("top middle") << 868 << 100 << Rgb{255, 255, 0};
    QTest::newRow("bottom middle") << 868 << 1800 << Rgb{0, 0, 255};
    QTest::newRow("top right") << 1800 << 100 << Rgb{255, 0, 0};
}

void TestLightEffect::colourBox() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Rgb, colour);
    QCOMPARE(colourBoxColour(x, y), colour);
    QStringList fields = rgbDefaults();
    writeSwatchColour(fields, 2, colour);
    QCOMPARE(swatchRowColour(fields, 2, false), std::optional<Rgb>(colour));
    // Writing a swatch colour leaves MAX unchanged.
    QCOMPARE(fields[0], QString("255")); // MAX untouched
}

void TestLightEffect::levelSlider() {
    // Orange sits at −100; at −50 each component is halved, with 128 giving 64.
    const LevelSlider orange = levelSliderFor({255, 128, 0});
    QCOMPARE(orange.value, -100);
    QCOMPARE(levelColour(-50, orange.factor, orange.base, false), std::optional<Rgb>(Rgb{127, 64, 0}));
    const LevelSlider black = levelSliderFor({0, 0, 0});
    QCOMPARE(black.value, 0);
    // Black turns its base into 1,1,1 so that the slider can still scale it.
    QCOMPARE(black.base, (Rgb{1, 1, 1}));
    QCOMPARE(levelColour(-100, black.factor, black.base, false), std::optional<Rgb>(Rgb{255, 255, 255}));
    // A typed base that the slider was not set for overflows: nothing changes.
    QCOMPARE(levelColour(-100, orange.factor, Rgb{255, 255, 255}, false), std::optional<Rgb>(Rgb{255, 255, 255}));
    // A base that would overflow yields no colour, so the caller changes nothing.
    QCOMPARE(levelColour(-100, black.factor, Rgb{2, 0, 0}, false), std::nullopt);
    QCOMPARE(levelColour(-50, -255.0 / 180, Rgb{180, 0, 0}, true), std::optional<Rgb>(Rgb{127, 127, 127}));
    QCOMPARE(levelTip(-37), QString("Power  37%"));
}

void TestLightEffect::colourCode() {
    // Codes are six upper-case hexadecimal digits. Four digits give no colour, a seventh digit
    // empties the text, and a lower-case letter is refused.
    QCOMPARE(quendel::colourCode({255, 0, 10}), QString("FF000A"));
    QCOMPARE(typedColourCode("FF8000").colour, std::optional<Rgb>(Rgb{255, 128, 0}));
    QCOMPARE(typedColourCode("FF80").colour, std::nullopt);
    QCOMPARE(typedColourCode("FF8000A").text, QString());
    QVERIFY(!colourCodeCharAccepted(u'a'));
    QVERIFY(colourCodeCharAccepted(u'F'));
}

void TestLightEffect::forcingFrames_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("output");
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<QStringList>("frames");
    QTest::newRow("RGB") << 6 << "0A1B25/1" << "1" << Rgb{255, 0, 128}
                         << QStringList{"(6230A1B01FF]", "(3730A1B0200]", "(4030A1B0380]"};
    // An RGB page gives one frame per channel. A dimmer gives one frame for its output, and only
    // for an output shown here as 4, not 10.
    QTest::newRow("dimmer output 4") << 7 << "00C430/4" << "4" << Rgb{64, 64, 64} << QStringList{"(30300C40440]"};
    QTest::newRow("level below 16") << 7 << "00C430/4" << "4" << Rgb{10, 10, 10} << QStringList{"(3D300C4040A]"};
    // No frames come from an empty address (a group), a non-hexadecimal one, or any other page.
    QTest::newRow("group: no address") << 6 << "" << "" << Rgb{1, 2, 3} << QStringList{};
    QTest::newRow("address not hexadecimal") << 6 << "0G1B25/1" << "1" << Rgb{1, 2, 3} << QStringList{};
    QTest::newRow("dimmer output 10") << 7 << "00C430/10" << "10" << Rgb{1, 1, 1} << QStringList{};
    QTest::newRow("another page") << 1 << "00C430/4" << "4" << Rgb{1, 1, 1} << QStringList{};
}

void TestLightEffect::forcingFrames() {
    QFETCH(int, page);
    QFETCH(QString, user);
    QFETCH(QString, output);
    QFETCH(Rgb, colour);
    QFETCH(QStringList, frames);
    QStringList actual;
    for (const QByteArray& frame : quendel::forcingFrames(page, user, output, colour)) {
        // Every frame ends in a NUL byte, which is removed before the comparison.
        QVERIFY(frame.endsWith('\0'));
        actual.append(QString::fromLatin1(frame.chopped(1)));
    }
    QCOMPARE(actual, frames);
}

QTEST_GUILESS_MAIN(TestLightEffect)
#include "tst_light_effect.moc"
