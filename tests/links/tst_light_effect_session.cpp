#include "links/light_effect_session.h"

#include <QTest>

using namespace quendel;

namespace {

// An effect editor whose forced colours are recorded.
struct Editor {
    LightEffectMemory memory;
    QList<Rgb> forced;
    LightEffectSession session{memory, [this](Rgb c) { forced.append(c); }};

    void openRgb(QStringList fields = defaultEffectFields(false, "")) { session.open(EffectPage::Rgb, fields, {}); }
    void openDimmer(QStringList fields = defaultEffectFields(true, "")) {
        session.open(EffectPage::Dimmer, fields, {});
    }
    QString field(int channel, effect::Field f) const { return session.fields().at(effect::index(channel, f)); }
    Rgb row(effect::Field f) const {
        return {field(0, f).toInt(), field(1, f).toInt(), field(2, f).toInt()};
    }
};

} // namespace

class TestLightEffectSession : public QObject {
    Q_OBJECT
private slots:
    void fieldRulesApplyToTypedAndLoadedValues();
    void firstPairSelectionLinksTheSliders();
    void secondPairSelectionFramesThePairsApart();
    void slidersOnlyActWhileHeld();
    void rampCaptionFollowsTheSelectedChannel();
    void flagClicks();
    void colourBoxPreviewsIntoTheSelectedRowAndTheLamp();
    void leavingTheBoxRestoresAndClickingKeepsTheColour();
    void aRowTypedIntoIsTheOneThePreviewAndItsRestoreWorkOn();
    void levelSliderKeepsTheHue();
    void blackSwatchCanStillBeLit();
    void typedColourCode();
    void codeGoesIntoTheRowSelectedLast_data();
    void codeGoesIntoTheRowSelectedLast();
    void codeShowsTheColourRowAsSoonAsItIsChosen();
    void typingOnABandGoesIntoItsRow();
    void firstDimmerOpeningRestoresTheZeroColourOnce();
    void dimmerSwatchIsGrey();
    void rgbLinkOpensWithMaxSelected();
};

void TestLightEffectSession::fieldRulesApplyToTypedAndLoadedValues() {
    Editor e;
    QStringList loaded = defaultEffectFields(false, "");
    loaded[effect::index(1, effect::StepFirst)] = "255";
    e.openRgb(loaded);
    const qsizetype sentAtOpening = e.forced.size();
    QCOMPARE(e.field(1, effect::StepFirst), QString("251"));
    e.session.setFieldText(effect::index(0, effect::Max), "300");
    QCOMPARE(e.field(0, effect::Max), QString("255"));
    e.session.setFieldText(effect::index(0, effect::StepFirst), "0");
    QCOMPARE(e.field(0, effect::StepFirst), QString("1"));
    e.session.setFieldText(effect::index(0, effect::StepSecond), "");
    QCOMPARE(e.field(0, effect::StepSecond), QString("1"));
    e.session.setFieldText(effect::index(0, effect::TempoFirst), "");
    QCOMPARE(e.field(0, effect::TempoFirst), QString(""));
    e.session.setFieldText(effect::index(2, effect::TempoSecond), "252");
    QCOMPARE(e.field(2, effect::TempoSecond), QString("251"));
    QCOMPARE(e.forced.size(), sentAtOpening); // typing sends nothing
}

void TestLightEffectSession::firstPairSelectionLinksTheSliders() {
    Editor e;
    e.openRgb();
    e.session.clickField(effect::index(0, effect::TempoFirst));
    QCOMPARE(e.session.selection(), 4);
    const SelectionHighlight& h = e.session.highlight();
    QCOMPARE(h.pairFrame, 0);
    QCOMPARE(h.pairFrameHeight, 1695);
    QCOMPARE(h.secondFrame, -1);
    QVERIFY(h.speedSliders);
    QVERIFY(!e.session.flagRowsShown());
    QCOMPARE(e.session.speedSliderLefts(), (std::array<int, 2>{480, 7320}));
    QVERIFY(!e.session.slidersIndependent());

    e.session.speedSliderPressed();
    e.session.speedSliderMoved(1, 300);
    QCOMPARE(e.session.speedSliderValues(), (std::array<int, 2>{300, 300}));
    QCOMPARE(e.field(0, effect::TempoFirst), QString("45"));
    QCOMPARE(e.field(0, effect::StepFirst), QString("1"));
    QCOMPARE(e.field(0, effect::TempoSecond), QString("45"));
    QCOMPARE(e.field(0, effect::StepSecond), QString("1"));
    e.session.speedSliderMoved(0, 100);
    QCOMPARE(e.field(0, effect::TempoSecond), QString("1"));
    QCOMPARE(e.field(0, effect::StepSecond), QString("155"));
    e.session.speedSliderMoved(0, 510);
    QCOMPARE(e.field(0, effect::TempoFirst), QString("251"));
    QCOMPARE(e.field(1, effect::TempoFirst), QString("1")); // other channels untouched
}

void TestLightEffectSession::secondPairSelectionFramesThePairsApart() {
    Editor e;
    QStringList fields = defaultEffectFields(false, "");
    fields[effect::index(1, effect::TempoFirst)] = "5";
    fields[effect::index(1, effect::StepFirst)] = "2";
    e.openRgb(fields);
    e.session.clickField(effect::index(1, effect::StepSecond));
    QCOMPARE(e.session.selection(), 51);
    // Each slider stands at its own pair's speed.
    QCOMPARE(e.session.speedSliderValues(), (std::array<int, 2>{258, 256}));
    const SelectionHighlight& h = e.session.highlight();
    QCOMPARE(h.pairFrame, 1);
    QCOMPARE(h.pairFrameHeight, 750);
    QCOMPARE(h.secondFrame, 1);
    QVERIFY(h.line5Shown && h.secondPairLines);
    QCOMPARE(h.line5, QLine(1300, 3720, 1500, 3720));
    QCOMPARE(h.line11.x1(), 1800);
    QCOMPARE(e.session.speedSliderLefts(), (std::array<int, 2>{280, 7450}));
    QVERIFY(e.session.slidersIndependent());
    e.session.speedSliderPressed();
    e.session.speedSliderMoved(1, 300); // the second pair alone
    QCOMPARE(e.field(1, effect::TempoFirst) + "/" + e.field(1, effect::StepFirst), QString("5/2"));
    QCOMPARE(e.field(1, effect::TempoSecond), QString("45"));
    e.session.speedSliderMoved(0, 200);
    QCOMPARE(e.field(1, effect::StepFirst), QString("55"));
    QCOMPARE(e.field(1, effect::TempoSecond), QString("45"));
    QCOMPARE(e.session.speedSliderValues(), (std::array<int, 2>{200, 300}));
    // A level click leaves the selection; a panel click clears it.
    e.session.clickField(effect::index(1, effect::Max));
    QCOMPARE(e.session.selection(), 51);
    e.session.panelClicked();
    QCOMPARE(e.session.selection(), 0);
    QVERIFY(!e.session.highlight().speedSliders);
    QVERIFY(e.session.flagRowsShown());
}

void TestLightEffectSession::slidersOnlyActWhileHeld() {
    Editor e;
    e.openRgb();
    e.session.clickField(effect::index(2, effect::TempoFirst));
    e.session.speedSliderMoved(0, 400); // the keyboard, or no button held
    QCOMPARE(e.field(2, effect::TempoFirst), QString("1"));
    e.session.speedSliderPressed();
    e.session.speedSliderReleased();
    e.session.speedSliderMoved(0, 400);
    QCOMPARE(e.field(2, effect::TempoFirst), QString("1"));
}

void TestLightEffectSession::rampCaptionFollowsTheSelectedChannel() {
    Editor e;
    QStringList fields = defaultEffectFields(false, "");
    fields[effect::index(1, effect::Max)] = "200";
    fields[effect::index(1, effect::Min)] = "100";
    e.openRgb(fields);
    e.session.clickField(effect::index(1, effect::TempoFirst));
    e.session.setFieldText(effect::index(1, effect::TempoFirst), "100");
    e.session.setFieldText(effect::index(1, effect::StepFirst), "10");
    QCOMPARE(e.session.rampCaptions()[0], QLocale().toString(10.0, 'g', 15) + "secondi");
    e.session.setFieldText(effect::index(0, effect::TempoFirst), "200"); // another channel's field
    QCOMPARE(e.session.rampCaptions()[0], QLocale().toString(10.0, 'g', 15) + "secondi");
}

void TestLightEffectSession::flagClicks() {
    Editor e;
    e.openRgb();
    e.session.clickField(effect::index(0, effect::CicloContinuo));
    QCOMPARE(e.field(1, effect::CicloContinuo), QString("SI"));
    QCOMPARE(e.field(2, effect::CicloContinuo), QString("SI"));
    e.session.clickField(effect::index(1, effect::CicloContinuo));
    QCOMPARE(e.field(1, effect::CicloContinuo), QString("NO"));
    QCOMPARE(e.field(2, effect::CicloContinuo), QString("SI"));
    QCOMPARE(e.session.clickedField(), effect::index(1, effect::CicloContinuo));
}

void TestLightEffectSession::colourBoxPreviewsIntoTheSelectedRowAndTheLamp() {
    Editor e;
    e.openRgb();
    e.session.clickSwatch(1);
    QCOMPARE(e.forced.last(), (Rgb{255, 255, 255}));
    QVERIFY(e.session.markersShown());
    QCOMPARE(e.session.highlight().swatchBarTop, 1680);
    e.session.colourBoxMoved(100, 100);
    QCOMPARE(e.row(effect::Max), (Rgb{0, 255, 0}));
    QCOMPARE(e.session.colourCodeText(), QString("00FF00"));
    QCOMPARE(e.forced.last(), (Rgb{0, 255, 0}));
    const qsizetype sent = e.forced.size();
    e.session.colourBoxMoved(100, 100); // the same place: nothing recomputed
    QCOMPARE(e.forced.size(), sent);
    e.session.colourBoxMoved(868, 100);
    QCOMPARE(e.row(effect::Max), (Rgb{255, 255, 0}));
    e.session.colourBoxMoved(868, 1800);
    QCOMPARE(e.row(effect::Max), (Rgb{0, 0, 255}));
    QCOMPARE(e.session.swatches()[0], (Rgb{0, 0, 255}));
    QCOMPARE(e.session.channelBars(), (Rgb{0, 0, 255}));
}

void TestLightEffectSession::leavingTheBoxRestoresAndClickingKeepsTheColour() {
    Editor e;
    QStringList fields = defaultEffectFields(false, "");
    fields[effect::index(1, effect::Max)] = "128";
    fields[effect::index(2, effect::Max)] = "0";
    e.openRgb(fields);
    e.session.clickSwatch(1);
    e.session.colourBoxMoved(100, 100);
    e.session.panelPointerMoved();
    QCOMPARE(e.row(effect::Max), (Rgb{255, 128, 0}));
    QCOMPARE(e.forced.last(), (Rgb{255, 128, 0}));
    const qsizetype sent = e.forced.size();
    e.session.panelPointerMoved(); // one restore per run of previews
    QCOMPARE(e.forced.size(), sent);

    e.session.colourBoxMoved(400, 400);
    const Rgb previewed = e.row(effect::Max);
    e.session.colourBoxClicked();
    e.session.panelPointerMoved();
    QCOMPARE(e.row(effect::Max), previewed);
    QVERIFY(e.session.levelSliderShown());
    QVERIFY(!e.session.swatchBarShown());
    e.session.colourBoxMoved(100, 100); // frozen: pointer moves only record the place
    QCOMPARE(e.row(effect::Max), previewed);
}

// START's swatch clicked, then a number typed into MAX's blue field: the bar stands beside MAX, and a
// colour previewed in the box then left without a click gives MAX back what was typed, START untouched.
void TestLightEffectSession::aRowTypedIntoIsTheOneThePreviewAndItsRestoreWorkOn() {
    Editor e;
    e.openRgb();
    e.session.clickSwatch(3);
    QCOMPARE(e.session.swatchBarTop(), 2760);
    e.session.setFieldText(effect::index(2, effect::Max), "50");
    QVERIFY(e.session.swatchBarShown());
    QCOMPARE(e.session.swatchBarTop(), 1680);
    QCOMPARE(e.session.swatchBarColour(), (Rgb{255, 255, 50}));
    e.session.colourBoxMoved(100, 100);
    QCOMPARE(e.row(effect::Max), (Rgb{0, 255, 0}));
    e.session.panelPointerMoved();
    QCOMPARE(e.row(effect::Max), (Rgb{255, 255, 50}));
    QCOMPARE(e.forced.last(), (Rgb{255, 255, 50}));
    QCOMPARE(e.row(effect::Start), (Rgb{0, 0, 0}));
}

void TestLightEffectSession::levelSliderKeepsTheHue() {
    Editor e;
    QStringList fields = defaultEffectFields(false, "");
    fields[effect::index(1, effect::Max)] = "128";
    fields[effect::index(2, effect::Max)] = "0";
    e.openRgb(fields);
    e.session.clickSwatch(1);
    QCOMPARE(e.session.levelSliderValue(), -100);
    e.session.levelSliderScrolled(-50);
    QCOMPARE(e.row(effect::Max), (Rgb{127, 64, 0}));
    QCOMPARE(e.forced.last(), (Rgb{127, 64, 0}));
    QCOMPARE(e.session.levelSliderTip(), QString("Power  50%"));
}

void TestLightEffectSession::blackSwatchCanStillBeLit() {
    Editor e;
    QStringList fields = defaultEffectFields(false, "");
    for (int k = 0; k < 3; ++k) {
        fields[effect::index(k, effect::Max)] = "0";
    }
    e.openRgb(fields);
    e.forced.clear();
    e.session.clickSwatch(1);
    // The code, the bars and the lamp show the row as it is stored; the slider still starts from it.
    QCOMPARE(e.session.colourCodeText(), QString("000000"));
    QCOMPARE(e.session.channelBars(), (Rgb{0, 0, 0}));
    QCOMPARE(e.forced, (QList<Rgb>{{0, 0, 0}}));
    QCOMPARE(e.session.levelSliderValue(), 0);
    e.session.levelSliderScrolled(-100);
    QCOMPARE(e.row(effect::Max), (Rgb{255, 255, 255}));
}

void TestLightEffectSession::typedColourCode() {
    Editor e;
    e.openRgb();
    e.session.clickSwatch(2);
    e.session.colourCodeClicked();
    QVERIFY(e.session.colourCodeBlack());
    QVERIFY(!e.session.levelSliderShown());
    e.session.colourCodeTyped("");
    e.session.colourCodeTyped("FF800");
    QCOMPARE(e.row(effect::Min), (Rgb{0, 0, 0}));
    e.session.colourCodeTyped("FF8000");
    QCOMPARE(e.row(effect::Min), (Rgb{255, 128, 0}));
    QCOMPARE(e.forced.last(), (Rgb{255, 128, 0}));
    e.session.colourCodeTyped("FF80001");
    QCOMPARE(e.session.colourCodeText(), QString());

    // Enter takes a complete code into the row; an incomplete one is kept in the box, the row as it was.
    e.session.colourCodeTyped("00FF0");
    QVERIFY(!e.session.colourCodeEntered());
    QCOMPARE(e.session.colourCodeText(), QString("00FF0"));
    QCOMPARE(e.row(effect::Min), (Rgb{255, 128, 0}));
    e.session.clickSwatch(3);
    e.forced.clear();
    QCOMPARE(e.session.colourCodeText(), QString("000000"));
    QVERIFY(e.session.colourCodeEntered());
    QCOMPARE(e.row(effect::Start), (Rgb{0, 0, 0}));
    QVERIFY(e.forced.isEmpty()); // the row's own colour: nothing sent again
}

void TestLightEffectSession::codeGoesIntoTheRowSelectedLast_data() {
    QTest::addColumn<QList<int>>("clicks"); // swatches 1 to 3; a field index + 10; -1 the panel beside the rows
    QTest::addColumn<bool>("typedInAField"); // then a value typed into the blue field of the START row
    QTest::addColumn<bool>("boxClicked");    // the code box clicked before typing, or the keyboard left there
    QTest::addColumn<int>("row");
    QTest::newRow("MIN band, keyboard left in the box") << QList<int>{2} << false << false << 2;
    QTest::newRow("START band, then the box") << QList<int>{3} << false << true << 3;
    QTest::newRow("MIN band, then beside the rows") << QList<int>{2, -1} << false << false << 2;
    QTest::newRow("MIN band, then a time field") << QList<int>{2, 10 + effect::index(1, effect::TempoFirst)}
                                                 << false << true << 2;
    QTest::newRow("MAX band, then a MIN field") << QList<int>{1, 10 + effect::index(1, effect::Min)} << false
                                                << true << 2;
    QTest::newRow("MIN band, then typed into a START field") << QList<int>{2} << true << false << 3;
    QTest::newRow("MIN band, then a flag field") << QList<int>{2, 10 + effect::index(0, effect::CicloContinuo)}
                                                 << false << true << 2;
}

// However the MAX, MIN or START row was selected last, a code typed goes into it, and into no other
// row; the lamp is sent the code.
void TestLightEffectSession::codeGoesIntoTheRowSelectedLast() {
    QFETCH(QList<int>, clicks);
    QFETCH(bool, typedInAField);
    QFETCH(bool, boxClicked);
    QFETCH(int, row);
    Editor e;
    QStringList fields = defaultEffectFields(false, "");
    fields[effect::index(2, effect::Start)] = "7";
    e.openRgb(fields);
    e.session.colourCodeClicked();
    e.session.colourCodeTyped("FF0000"); // MAX, selected at the opening
    for (const int click : clicks) {
        if (click < 0) {
            e.session.panelClicked();
        } else if (click <= 3) {
            e.session.clickSwatch(click);
        } else {
            e.session.clickField(click - 10);
        }
    }
    if (typedInAField) {
        e.session.setFieldText(effect::index(2, effect::Start), "9");
    }
    if (boxClicked) {
        e.session.colourCodeClicked();
    }
    e.session.colourCodeTyped("0");
    e.session.colourCodeTyped("0000FF");
    const std::array<effect::Field, 3> rows{effect::Max, effect::Min, effect::Start};
    const std::array<Rgb, 3> before{Rgb{255, 0, 0}, Rgb{0, 0, 0}, Rgb{0, 0, typedInAField ? 9 : 7}};
    for (int r = 1; r <= 3; ++r) {
        const Rgb expected = r == row ? Rgb{0, 0, 255} : before.at(static_cast<std::size_t>(r - 1));
        QCOMPARE(e.row(rows.at(static_cast<std::size_t>(r - 1))), expected);
    }
    QCOMPARE(e.session.selection(), row);
    QCOMPARE(e.forced.last(), (Rgb{0, 0, 255}));
}

// The code box shows the colour row as its fields hold it as soon as the row is chosen or its fields
// change, by a click on a field, a value typed into one or a preset, even after a code was typed.
void TestLightEffectSession::codeShowsTheColourRowAsSoonAsItIsChosen() {
    Editor e;
    QStringList fields = defaultEffectFields(false, "");
    fields[effect::index(2, effect::Start)] = "7";
    e.openRgb(fields);
    e.session.colourCodeClicked();
    e.session.colourCodeTyped("FF0000");
    const auto code = [&](effect::Field row) {
        const Rgb colour = e.row(row);
        return QString::asprintf("%02X%02X%02X", colour.r, colour.g, colour.b);
    };
    e.session.clickField(effect::index(1, effect::Start));
    QCOMPARE(e.session.colourCodeText(), QString("000007"));
    e.session.setFieldText(effect::index(0, effect::Min), "18");
    QCOMPARE(e.session.colourCodeText(), QString("120000"));
    e.session.clickField(effect::index(1, effect::TempoFirst)); // no colour row of its own
    QCOMPARE(e.session.colourCodeText(), QString("120000"));
    e.session.choosePreset(3);
    QCOMPARE(e.session.colourCodeText(), code(effect::Min));
    QVERIFY(e.row(effect::Min) != (Rgb{18, 0, 0}));
}

// What is typed on a band is its row's. On the RGB page it is the row's colour code: as the typing
// starts the row is shown as by a click on its band (its colour sent once), and the complete code
// goes into that row alone and to the lamp. On the dimmer page it is the row's level, as typed into
// its field: it reaches the lamp once the row is chosen again.
void TestLightEffectSession::typingOnABandGoesIntoItsRow() {
    Editor e;
    QStringList fields = defaultEffectFields(false, "");
    fields[effect::index(2, effect::Min)] = "7";
    e.openRgb(fields);
    QCOMPARE(e.session.bandField(), colourCodeField);
    e.forced.clear();
    for (const char* typed : {"0", "00", "000", "0000", "0000F"}) {
        e.session.typedOnBand(2, QString::fromLatin1(typed));
        QCOMPARE(e.session.bandText(2), QString::fromLatin1(typed));
    }
    QCOMPARE(e.session.selection(), 2);
    QCOMPARE(e.forced, (QList<Rgb>{{0, 0, 7}}));
    QCOMPARE(e.row(effect::Min), (Rgb{0, 0, 7}));
    e.session.typedOnBand(2, "0000FF");
    QCOMPARE(e.row(effect::Min), (Rgb{0, 0, 255}));
    QCOMPARE(e.forced, (QList<Rgb>{{0, 0, 7}, {0, 0, 255}}));
    QCOMPARE(e.row(effect::Max), (Rgb{255, 255, 255}));
    QCOMPARE(e.row(effect::Start), (Rgb{0, 0, 0}));

    e.openDimmer();
    QCOMPARE(e.session.bandField().maximum, 255);
    e.forced.clear();
    e.session.typedOnBand(3, "1");
    e.session.typedOnBand(3, "12");
    QCOMPARE(e.field(0, effect::Start), QString("12"));
    QCOMPARE(e.session.bandText(3), QString("12"));
    QCOMPARE(e.session.swatches().at(2), (Rgb{12, 12, 12}));
    QVERIFY(e.forced.isEmpty());
    e.session.clickSwatch(3);
    QCOMPARE(e.forced, (QList<Rgb>{{12, 12, 12}}));
}

void TestLightEffectSession::firstDimmerOpeningRestoresTheZeroColourOnce() {
    Editor e;
    e.openDimmer();
    QVERIFY(e.forced.isEmpty());
    e.session.panelPointerMoved();
    QCOMPARE(e.forced, (QList<Rgb>{{0, 0, 0}}));
    QCOMPARE(e.field(0, effect::Max), QString("255")); // no row's colour was saved: none is written
    QVERIFY(e.session.levelSliderShown());
    QCOMPARE(e.session.levelSliderValue(), 0);
    e.session.panelPointerMoved();
    QCOMPARE(e.forced.size(), 1);
}

void TestLightEffectSession::dimmerSwatchIsGrey() {
    Editor e;
    QStringList fields = defaultEffectFields(true, "");
    fields[effect::Max] = "180";
    e.openDimmer(fields);
    QCOMPARE(e.field(0, effect::SpegnimentoRapido), QString("SI"));
    e.session.clickSwatch(1);
    QCOMPARE(e.session.swatchBarColour(), (Rgb{180, 180, 180}));
    QCOMPARE(e.forced.last().r, 180);
    QVERIFY(!e.session.markersShown());
    e.session.colourBoxMoved(100, 100); // no colour box on the dimmer page
    QCOMPARE(e.field(0, effect::Max), QString("180"));
}

// New or stored, an RGB link opens with its MAX row selected: the colour code shows that row, and a
// code typed before any swatch is clicked goes into it.
void TestLightEffectSession::rgbLinkOpensWithMaxSelected() {
    Editor e;
    QStringList fields = defaultEffectFields(false, "");
    fields[effect::index(0, effect::Max)] = "10";
    e.openRgb(fields);
    QCOMPARE(e.session.selection(), 1);
    QCOMPARE(e.forced, (QList<Rgb>{{10, 255, 255}}));
    QCOMPARE(e.session.colourCodeText(), QString("0AFFFF"));
    QCOMPARE(e.session.colourBox(), (Rgb{10, 255, 255}));
    e.session.colourCodeClicked();
    e.session.colourCodeTyped("FF7800");
    QCOMPARE(e.row(effect::Max), (Rgb{255, 120, 0}));

    // The next opening shows its own row, not the code last typed.
    e.openRgb();
    QCOMPARE(e.session.colourCodeText(), QString("FFFFFF"));
    QVERIFY(!e.session.colourCodeBlack());
}

QTEST_GUILESS_MAIN(TestLightEffectSession)
#include "tst_light_effect_session.moc"
