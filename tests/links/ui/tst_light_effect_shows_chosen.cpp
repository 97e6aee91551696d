// The light effects show and keep what the person chose: a stored link shown again and stored again
// keeps every value, however its light effects were left; the speed sliders stand at the stored
// ramps and change only the ramp they set; every part of the colour picker shows the chosen row,
// however its value or the row came, the bar beside the rows included; a code left unfinished is told,
// never dropped; a click in the colour box picks at any size of the window.
#include "common/ui/text_box_guard.h"
#include "common/ui/twips.h"
#include "links/channel_forcing.h"
#include "links/light_effect_editor.h"
#include "links/ui/link_editor_harness.h"
#include "shell/start_rules.h"
#include "store/link_list.h"
#include "store/link_programming_record.h"
#include "support/window_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QTest>

using namespace quendel;
using test::LinkEditorHarness;
using test::storedRow;
using enum test::LinkColumn;

namespace {

constexpr auto rgbUser = "RGB --->  Rosso  Verde  Blu";
constexpr auto dimmerUser = "Dimmer sala";

// `user` and Puls sala chosen, the first mode clicked: `work` is what the person does in the light
// effects it opens; the dialog is then confirmed with its OK, unless `work` closed it.
void workTheLightEffects(LinkEditorHarness& h, const char* user, const std::function<void(AVANZATE&)>& work) {
    h.pickUser(QString::fromLatin1(user));
    h.pickCommand(QStringLiteral("Puls sala"));
    bool done = false;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        if (!done) {
            done = true;
            work(dialog);
        }
        if (dialog.isVisible()) {
            test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_1")));
        }
    };
    h.clickOption(1);
    QTRY_VERIFY(done && !QApplication::activeModalWidget());
    h.onAdvancedOptions = {};
}

template <typename T = QWidget> T* child(const AVANZATE& dialog, const QString& name) {
    T* found = dialog.findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

void typeWhereTheKeyboardIs(const QString& typed) {
    for (const QChar key : typed) {
        QWidget* keyboard = QApplication::focusWidget();
        QVERIFY(keyboard);
        QTest::keyClick(keyboard, key.toLatin1());
    }
}

// The colour a control shows at its middle, as drawn on the screen.
Rgb shownColour(QWidget* control) {
    const QColor c = control->grab().toImage().pixelColor(control->rect().center());
    return {c.red(), c.green(), c.blue()};
}

// What the colour picker shows: the colour box, the MAX, MIN or START band of `row`, the code box, the
// three channel bars (their widths) and the level slider (-1 when it is hidden).
struct PickerShows {
    Rgb box;
    Rgb band;
    QString code;
    std::array<int, 3> bars{};
    int levelSlider = -1;

    friend bool operator==(const PickerShows&, const PickerShows&) = default;
};

PickerShows pickerShows(const AVANZATE& dialog, int row) {
    PickerShows shown;
    shown.box = shownColour(child(dialog, QStringLiteral("Picture1")));
    shown.band = shownColour(child(dialog, QStringLiteral("Picture%1").arg(row + 1)));
    shown.code = child<QLineEdit>(dialog, QStringLiteral("Text10"))->text();
    for (int k = 0; k < 3; ++k) {
        QWidget* bar = child(dialog, controlArrayName("Shape7", k));
        shown.bars[static_cast<std::size_t>(k)] = bar->isVisible() ? bar->width() : 0;
    }
    auto* slider = child<QSlider>(dialog, QStringLiteral("Slider1"));
    shown.levelSlider = slider->isVisible() ? slider->value() : -1;
    return shown;
}

// What the picker shows for a row of colour `c`: every part the colour, the level slider at its
// brightness.
PickerShows pickerFor(Rgb c) {
    PickerShows shown{c, c, colourCode(c), {}, levelSliderFor(c).value};
    const std::array<int, 3> values{c.r, c.g, c.b};
    for (std::size_t k = 0; k < 3; ++k) {
        shown.bars[k] =
            values[k] > 0 ? std::max(1, twipsToPixels(static_cast<int>(channelBarWidth(values[k])))) : 0;
    }
    return shown;
}

QString describe(const PickerShows& s) {
    const auto rgb = [](Rgb c) { return QStringLiteral("%1,%2,%3").arg(c.r).arg(c.g).arg(c.b); };
    return QStringLiteral("box %1 band %2 code %3 bars %4/%5/%6 level %7")
        .arg(rgb(s.box), rgb(s.band), s.code)
        .arg(s.bars[0])
        .arg(s.bars[1])
        .arg(s.bars[2])
        .arg(s.levelSlider);
}

// The link editor in full screen, at the factors the start window gives the screen.
void fullScreen(LinkEditorHarness& h) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const FullScreenScale scale = fullScreenScale(screen.width() * 15.0, screen.height() * 15.0);
    h.state.display.SCHERMO_INTERO = true;
    h.state.display.SCALA_X = scale.SCALA_X;
    h.state.display.SCALA_Y = scale.SCALA_Y;
}

// How the person leaves the light effects of a stored link shown again.
enum class Leaving {
    Ok,            // OK, nothing touched
    Escape,
    CloseBox,
    UntickedThenOk, // "USA I VALORI DELL'ULTIMA ACCENSIONE" unticked, then OK
};

// The link rows as stored, without their IDs (a link stored again takes the next ones).
QStringList rowsWithoutIds(const LinkEditorHarness& h) {
    QStringList rows;
    for (const QString& row : h.linkRows()) {
        rows.append(row.section(u'|', 1));
    }
    return rows;
}

// The records programming sends to the modules for the stored links, in the order of the rows.
QStringList programmingRecords(const LinkEditorHarness& h) {
    QStringList records;
    for (const RecordAssociazione& row : linkRowsWithReceiver(h.database)) {
        records.append(FORMATO_PROGRAMMAZIONE_LINK(row));
    }
    return records;
}

// The mode flag byte of each channel's main row in the programming records (characters 20-21).
QList<int> mainRowFlagBytes(const QStringList& records, int channels) {
    QList<int> flags;
    for (int k = 0; k < channels; ++k) {
        flags.append(records.at(2 * k).mid(19, 2).toInt(nullptr, 16));
    }
    return flags;
}

} // namespace

Q_DECLARE_METATYPE(quendel::Rgb)
Q_DECLARE_METATYPE(Leaving)

class TestLightEffectShowsChosen : public QObject {
    Q_OBJECT
private slots:
    void aStoredLinkShownAgainKeepsEveryValue_data();
    void aStoredLinkShownAgainKeepsEveryValue();
    void theBarStandsBesideTheRowTheColourBoxWorksOn_data();
    void theBarStandsBesideTheRowTheColourBoxWorksOn();
    void storedRampsShowAndOneSliderChangesItsOwn_data();
    void storedRampsShowAndOneSliderChangesItsOwn();
    void everyPartShowsACodeTyped_data();
    void everyPartShowsACodeTyped();
    void everyPartShowsAPreset();
    void anUnfinishedCodeIsToldAndKept_data();
    void anUnfinishedCodeIsToldAndKept();
    void aClickInTheColourBoxPicksAtEverySize_data();
    void aClickInTheColourBoxPicksAtEverySize();
    void aDimmerHasNoPresetsToOpen();
};

void TestLightEffectShowsChosen::aStoredLinkShownAgainKeepsEveryValue_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("lastSwitchOn"); // the bits of the mode flag byte the tick sets
    QTest::addColumn<Leaving>("leaving");
    const std::array<std::tuple<const char*, const char*, int>, 2> users{
        {{"RGB", rgbUser, 0xC0}, {"dimmer", dimmerUser, 0xA0}}};
    const std::array<std::pair<const char*, Leaving>, 4> ways{{{"OK untouched", Leaving::Ok},
                                                               {"Escape", Leaving::Escape},
                                                               {"the close box", Leaving::CloseBox},
                                                               {"unticked, OK", Leaving::UntickedThenOk}}};
    for (const auto& [kind, user, bits] : users) {
        for (const auto& [way, leaving] : ways) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromLatin1(kind), QString::fromLatin1(way))))
                << QString::fromLatin1(user) << bits << leaving;
        }
    }
}

// A light-effect link stored with "USA I VALORI DELL'ULTIMA ACCENSIONE" ticked, a channel's events, a
// preset (RGB) or ramps of its own (dimmer) is shown again: its pair, its mode. The tick shows as
// stored. Its light effects left with OK untouched, Escape or the close box, then COLLEGA and Yes to
// the update: every row is as it was and programming sends the same records, the mode flag byte
// included. Unticked and OK, the link no longer starts from the last switch-on, and nothing else
// changes.
void TestLightEffectShowsChosen::aStoredLinkShownAgainKeepsEveryValue() {
    QFETCH(QString, user);
    QFETCH(int, lastSwitchOn);
    QFETCH(Leaving, leaving);
    const TextBoxGuard guard;
    LinkEditorHarness h;
    const bool rgb = user == QLatin1String(rgbUser);
    const int channels = rgb ? 3 : 1;
    workTheLightEffects(h, qPrintable(user), [&](AVANZATE& dialog) {
        if (rgb) {
            test::chooseEntry(child<QComboBox>(dialog, QStringLiteral("Combo1")), QStringLiteral("Teatro lento"));
        } else {
            test::retype(child<QLineEdit>(dialog, QStringLiteral("Text9_2")), QStringLiteral("5"));
            test::retype(child<QLineEdit>(dialog, QStringLiteral("Text9_5")), QStringLiteral("4"));
        }
        test::click(child(dialog, QStringLiteral("Check3")));
        test::click(child(dialog, QStringLiteral("Check1_0")));
    });
    h.store();
    const QStringList rows = rowsWithoutIds(h);
    const QStringList records = programmingRecords(h);
    QCOMPARE(rows.size(), 2 * channels);
    for (const int flags : mainRowFlagBytes(records, channels)) {
        QCOMPARE(flags & lastSwitchOn, lastSwitchOn);
    }

    bool shownTicked = false;
    bool done = false;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        if (done) {
            return;
        }
        done = true;
        auto* tick = child<QCheckBox>(dialog, QStringLiteral("Check3"));
        shownTicked = tick->isChecked();
        switch (leaving) {
        case Leaving::UntickedThenOk:
            test::click(tick);
            [[fallthrough]];
        case Leaving::Ok:
            test::click(child(dialog, QStringLiteral("Label29_1")));
            break;
        case Leaving::Escape:
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Escape);
            break;
        case Leaving::CloseBox:
            dialog.close();
            break;
        }
    };
    h.pickUser(user);
    h.pickCommand(QStringLiteral("Puls sala"));
    h.clickOption(1);
    QTRY_VERIFY(done && !QApplication::activeModalWidget());
    h.onAdvancedOptions = {};
    QVERIFY(shownTicked);
    h.dialogs.clear();
    h.dialogs.queueAnswer(DialogService::Answer::Yes); // the stored link is updated
    h.store();
    QCOMPARE(h.dialogs.shownTexts(), QStringList{h.texts.text(297)});

    if (leaving != Leaving::UntickedThenOk) {
        QCOMPARE(rowsWithoutIds(h), rows);
        QCOMPARE(programmingRecords(h), records);
        return;
    }
    const QStringList after = programmingRecords(h);
    QCOMPARE(after.size(), records.size());
    QList<int> expectedFlags;
    for (const int flags : mainRowFlagBytes(records, channels)) {
        expectedFlags.append(flags & ~lastSwitchOn);
    }
    QCOMPARE(mainRowFlagBytes(after, channels), expectedFlags);
    for (qsizetype r = 0; r < records.size(); ++r) {
        // Only the main rows' flag byte changed.
        QCOMPARE(QString(after.at(r)).replace(19, 2, QStringLiteral("__")), QString(records.at(r)).replace(19, 2, QStringLiteral("__")));
    }
}

void TestLightEffectShowsChosen::theBarStandsBesideTheRowTheColourBoxWorksOn_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("byKeys"); // Shift+Tab from START's band to the control, else a click on it
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::newRow("RGB: Shift+Tab to MAX's blue field, 50 typed") << rgbUser << true << "Text9_18" << "50";
    QTest::newRow("RGB: a click on MAX's blue field, 50 typed") << rgbUser << false << "Text9_18" << "50";
    QTest::newRow("RGB: Shift+Tab to MAX's band, a code typed on it") << rgbUser << true << "Picture2" << "804020";
    QTest::newRow("dimmer: Shift+Tab to MAX's field, 50 typed") << dimmerUser << true << "Text9_0" << "50";
    QTest::newRow("dimmer: a click on MAX's field, 50 typed") << dimmerUser << false << "Text9_0" << "50";
}

// START chosen by a click on its band, then the MAX row chosen by typing into it, the keyboard brought
// there by Shift+Tab or by a click: the bar that joins the rows to the colour box stands beside the MAX
// row, in MAX's colour, as the colour box, the code and the channel bars show it.
void TestLightEffectShowsChosen::theBarStandsBesideTheRowTheColourBoxWorksOn() {
    QFETCH(QString, user);
    QFETCH(bool, byKeys);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    const TextBoxGuard guard;
    LinkEditorHarness h;
    const bool rgb = user == QLatin1String(rgbUser);
    bool barShown = false;
    int barMiddle = -1;
    QRect maxBand;
    Rgb barColour;
    Rgb maxColour;
    PickerShows shown;
    workTheLightEffects(h, qPrintable(user), [&](AVANZATE& dialog) {
        test::clickBand(child(dialog, QStringLiteral("Picture4")));
        QWidget* target = child(dialog, control);
        if (byKeys) {
            QVERIFY(test::keysTo(target, Qt::Key_Backtab));
            typeWhereTheKeyboardIs(typed);
        } else {
            test::retype(qobject_cast<QLineEdit*>(target), typed);
        }
        QWidget* bar = child(dialog, QStringLiteral("Shape15"));
        QWidget* band = child(dialog, QStringLiteral("Picture2"));
        barShown = bar->isVisible();
        barMiddle = bar->mapTo(&dialog, bar->rect().center()).y();
        maxBand = QRect(band->mapTo(&dialog, QPoint(0, 0)), band->size());
        barColour = shownColour(bar);
        maxColour = shownColour(band);
        shown = pickerShows(dialog, 1);
    });
    QVERIFY(barShown);
    QVERIFY2(barMiddle >= maxBand.top() && barMiddle <= maxBand.bottom(),
             qPrintable(QStringLiteral("bar at %1, MAX's band %2 to %3").arg(barMiddle).arg(maxBand.top()).arg(maxBand.bottom())));
    QCOMPARE(barColour, maxColour);
    if (rgb) {
        QVERIFY2(shown.box == maxColour && shown.code == colourCode(maxColour), qPrintable(describe(shown)));
    }
}

void TestLightEffectShowsChosen::storedRampsShowAndOneSliderChangesItsOwn_data() {
    QTest::addColumn<QString>("field");   // clicked to show the sliders
    QTest::addColumn<int>("slider");      // dragged
    QTest::addColumn<bool>("upperMoves"); // the switch-on ramp takes the drag
    QTest::addColumn<bool>("lowerMoves"); // the switch-off ramp takes the drag
    QTest::newRow("lower TEMPO, the right slider: the switch-off ramp") << "Text9_3" << 1 << false << true;
    QTest::newRow("lower STEP, the left slider: the switch-on ramp") << "Text9_5" << 0 << true << false;
    QTest::newRow("upper TEMPO, the right slider: both, joined") << "Text9_2" << 1 << true << true;
}

// A dimmer link stored with the switch-on ramp 5 / 2 (the upper TEMPO and STEP) and the switch-off
// ramp 3 / 4 (the lower pair) is chosen again: a click on a TEMPO or STEP field shows each speed slider
// at its own ramp's stored speed, not at the far left. One slider dragged changes the ramp it sets and
// no other, and OK, COLLEGA and Yes store it so.
void TestLightEffectShowsChosen::storedRampsShowAndOneSliderChangesItsOwn() {
    QFETCH(QString, field);
    QFETCH(int, slider);
    QFETCH(bool, upperMoves);
    QFETCH(bool, lowerMoves);
    const TextBoxGuard guard;
    LinkEditorHarness h;
    workTheLightEffects(h, dimmerUser, [](AVANZATE& dialog) {
        const std::array<std::pair<const char*, const char*>, 4> ramps{
            {{"Text9_2", "5"}, {"Text9_4", "2"}, {"Text9_3", "3"}, {"Text9_5", "4"}}};
        for (const auto& [name, value] : ramps) {
            test::retype(child<QLineEdit>(dialog, QString::fromLatin1(name)), QString::fromLatin1(value));
        }
    });
    h.store();
    QCOMPARE(storedRow(h.linkRows(), TempoOff2) + storedRow(h.linkRows(), TempoOn2), (QStringList{"5", "2"}));
    QCOMPARE(storedRow(h.linkRows(), TempoOff1) + storedRow(h.linkRows(), TempoOn1), (QStringList{"3", "4"}));

    std::array<int, 2> shownAtClick{};
    int dragged = 0;
    workTheLightEffects(h, dimmerUser, [&](AVANZATE& dialog) {
        test::click(child(dialog, field));
        const std::array<QSlider*, 2> sliders{child<QSlider>(dialog, QStringLiteral("Slider2_0")),
                                              child<QSlider>(dialog, QStringLiteral("Slider2_1"))};
        for (std::size_t s = 0; s < 2; ++s) {
            QVERIFY(sliders[s]->isVisible());
            shownAtClick[s] = sliders[s]->value();
        }
        test::dragSlider(sliders[static_cast<std::size_t>(slider)], 300);
        dragged = sliders[static_cast<std::size_t>(slider)]->value();
    });
    QCOMPARE(shownAtClick, (std::array<int, 2>{speedSliderValue("5", "2"), speedSliderValue("3", "4")}));
    QVERIFY(shownAtClick[0] > 255 && shownAtClick[1] > 250 && shownAtClick[1] <= 255);

    h.dialogs.queueAnswer(DialogService::Answer::Yes); // the stored link is written over
    h.store();
    const TempoStep moved = sliderTempoStep(dragged);
    QCOMPARE(moved.step, QString("1"));
    const QStringList upper = upperMoves ? QStringList{moved.tempo, moved.step} : QStringList{"5", "2"};
    const QStringList lower = lowerMoves ? QStringList{moved.tempo, moved.step} : QStringList{"3", "4"};
    const QStringList rows = h.linkRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(storedRow(rows, TempoOff2) + storedRow(rows, TempoOn2), upper);
    QCOMPARE(storedRow(rows, TempoOff1) + storedRow(rows, TempoOn1), lower);
}

void TestLightEffectShowsChosen::everyPartShowsACodeTyped_data() {
    QTest::addColumn<QString>("clicked"); // where the person clicks before typing the code
    QTest::addColumn<int>("row");         // the row the code goes into
    QTest::newRow("on MIN's band") << "Picture3" << 2;
    QTest::newRow("after START's caption") << "Label7_6" << 3;
    QTest::newRow("in the colour box, MAX's colour") << "Picture1" << 1;
}

// A whole code typed on a swatch band, after a row's caption or in the colour box: the row takes it,
// and the colour box, the band, the code box, the channel bars and the level slider all show it. A
// click on the level slider then goes on from the code's brightness, one step brighter, and the code
// box shows the brighter colour.
void TestLightEffectShowsChosen::everyPartShowsACodeTyped() {
    QFETCH(QString, clicked);
    QFETCH(int, row);
    const TextBoxGuard guard;
    LinkEditorHarness h;
    h.goOnLine();
    PickerShows shown;
    QList<QByteArray> sentByTheSlider;
    QString codeAfterTheSlider;
    workTheLightEffects(h, rgbUser, [&](AVANZATE& dialog) {
        QWidget* target = child(dialog, clicked);
        if (clicked == u"Picture1") {
            const QPoint at(target->width() / 2, target->height() / 2);
            test::hover(target, at);
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
        } else if (clicked.startsWith(u"Picture")) {
            test::clickBand(target);
        } else {
            test::click(target);
        }
        typeWhereTheKeyboardIs(QStringLiteral("804020"));
        shown = pickerShows(dialog, row);
        QTest::qWait(20);
        h.clock.runUntilIdle();
        const qsizetype before = h.transport.writes().size();
        auto* slider = child<QSlider>(dialog, QStringLiteral("Slider1"));
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, 2));
        QTest::qWait(20);
        h.clock.runUntilIdle();
        sentByTheSlider = h.sentSince(before);
        codeAfterTheSlider = child<QLineEdit>(dialog, QStringLiteral("Text10"))->text();
    });
    QVERIFY2(shown == pickerFor({0x80, 0x40, 0x20}), qPrintable(describe(shown)));
    const Rgb brighter{130, 65, 32}; // the slider one step up from -50, hue kept
    QCOMPARE(codeAfterTheSlider, colourCode(brighter));
    QCOMPARE(sentByTheSlider,
             forcingFrames(6, h.state.link.LINK_CORRENTE.LINK_ID_RX, QStringLiteral("1"), brighter));
    h.store();
    const QStringList rows = h.linkRows();
    const int column = row == 1 ? On : row == 2 ? Off : Minuto;
    QCOMPARE(storedRow(rows, column), (QStringList{"130", "65", "32"}));
}

// A preset chosen from the open list: the colour box shows the MAX row the preset gives, as the code
// box, the band, the bars and the level slider do, not the colour the row had before.
void TestLightEffectShowsChosen::everyPartShowsAPreset() {
    const TextBoxGuard guard;
    LinkEditorHarness h;
    PickerShows before;
    PickerShows after;
    workTheLightEffects(h, rgbUser, [&](AVANZATE& dialog) {
        test::clickBand(child(dialog, QStringLiteral("Picture2")));
        typeWhereTheKeyboardIs(QStringLiteral("FF0000"));
        before = pickerShows(dialog, 1);
        test::chooseEntry(child<QComboBox>(dialog, QStringLiteral("Combo1")), QStringLiteral("Psyco"));
        after = pickerShows(dialog, 1);
    });
    QVERIFY2(before == pickerFor({255, 0, 0}), qPrintable(describe(before)));
    QVERIFY2(after == pickerFor({100, 100, 100}), qPrintable(describe(after)));
    h.store();
    QCOMPARE(storedRow(h.linkRows(), On), (QStringList{"100", "100", "100"}));
}

void TestLightEffectShowsChosen::anUnfinishedCodeIsToldAndKept_data() {
    QTest::addColumn<QString>("typedOn");
    QTest::addColumn<bool>("byEnter"); // Enter where it is typed, else a click on OK
    QTest::newRow("the colour box, Enter") << "Picture1" << true;
    QTest::newRow("MAX's band, Enter") << "Picture2" << true;
    QTest::newRow("the code box, Enter") << "Text10" << true;
    QTest::newRow("the colour box, OK") << "Picture1" << false;
    QTest::newRow("MAX's band, OK") << "Picture2" << false;
    QTest::newRow("the code box, OK") << "Text10" << false;
}

// "12" typed where a code is typed, then Enter there or a click on OK: the dialog stays open, the
// person is told at once that the code is not finished, and the digits stay to be finished. The
// rest of the code typed then goes into the row, and OK stores it.
void TestLightEffectShowsChosen::anUnfinishedCodeIsToldAndKept() {
    QFETCH(QString, typedOn);
    QFETCH(bool, byEnter);
    const TextBoxGuard guard;
    LinkEditorHarness h;
    bool openAfter = false;
    QString tip;
    QString codeShown;
    workTheLightEffects(h, rgbUser, [&](AVANZATE& dialog) {
        QWidget* target = child(dialog, typedOn);
        if (typedOn == u"Picture1") {
            const QPoint at(target->width() / 2, target->height() / 2);
            test::hover(target, at);
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
        } else if (typedOn == u"Picture2") {
            test::clickBand(target);
        } else {
            test::click(target);
        }
        QCOMPARE(QApplication::focusWidget(), target);
        typeWhereTheKeyboardIs(QStringLiteral("12"));
        if (byEnter) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            test::click(child(dialog, QStringLiteral("Label29_1")));
        }
        QTest::qWait(50);
        openAfter = dialog.isVisible();
        tip = test::refusalTip(&dialog);
        codeShown = child<QLineEdit>(dialog, QStringLiteral("Text10"))->text();
        typeWhereTheKeyboardIs(QStringLiteral("3456"));
    });
    QVERIFY(openAfter);
    QCOMPARE(tip, colourCodeField.refusal(Language::Italian));
    QCOMPARE(codeShown, QString("12"));
    h.store();
    QCOMPARE(storedRow(h.linkRows(), On), (QStringList{"18", "52", "86"}));
}

void TestLightEffectShowsChosen::aClickInTheColourBoxPicksAtEverySize_data() {
    QTest::addColumn<bool>("full");
    QTest::addColumn<double>("across"); // where the click falls, as a share of the box's width
    QTest::addColumn<double>("down");   // and of its height
    QTest::addColumn<Rgb>("picked");
    QTest::newRow("design size: green at the top left") << false << 0.03 << 0.03 << Rgb{0, 255, 0};
    QTest::newRow("design size: blue at the foot") << false << 0.5 << 0.97 << Rgb{0, 0, 255};
    QTest::newRow("full screen: green at the top left") << true << 0.03 << 0.03 << Rgb{0, 255, 0};
    QTest::newRow("full screen: red at the top right") << true << 0.97 << 0.03 << Rgb{255, 0, 0};
    QTest::newRow("full screen: blue at the foot") << true << 0.5 << 0.97 << Rgb{0, 0, 255};
}

// MAX's band clicked, then a click in the colour box: the colour under the pointer goes into the
// MAX row and the link stores it, in a window at its design size and stretched over the screen alike,
// the colours lying over the box in the same places.
void TestLightEffectShowsChosen::aClickInTheColourBoxPicksAtEverySize() {
    QFETCH(bool, full);
    QFETCH(double, across);
    QFETCH(double, down);
    QFETCH(Rgb, picked);
    const TextBoxGuard guard;
    LinkEditorHarness h;
    if (full) {
        fullScreen(h);
    }
    QSize boxSize;
    Rgb boxShows;
    workTheLightEffects(h, rgbUser, [&](AVANZATE& dialog) {
        test::clickBand(child(dialog, QStringLiteral("Picture2")));
        QWidget* box = child(dialog, QStringLiteral("Picture1"));
        boxSize = box->size();
        const QPoint at(qRound(box->width() * across), qRound(box->height() * down));
        test::hover(box, at);
        QTest::mouseClick(box, Qt::LeftButton, {}, at);
        test::hover(child(dialog, QStringLiteral("Frame8")), QPoint(5, 5)); // the pointer leaves the box
        boxShows = shownColour(box);
    });
    QCOMPARE(boxSize != QSize(120, 120), full); // stretched with the window in full screen
    QCOMPARE(boxShows, picked);
    h.store();
    QCOMPARE(storedRow(h.linkRows(), On),
             (QStringList{QString::number(picked.r), QString::number(picked.g), QString::number(picked.b)}));
}

// A dimmer has no colour presets: its preset list is greyed, and a click on it opens nothing.
void TestLightEffectShowsChosen::aDimmerHasNoPresetsToOpen() {
    LinkEditorHarness h;
    bool greyed = false;
    bool opened = true;
    bool rgbOpen = false;
    workTheLightEffects(h, dimmerUser, [&](AVANZATE& dialog) {
        auto* list = child<QComboBox>(dialog, QStringLiteral("Combo1"));
        greyed = !list->isEnabled();
        test::clickArrow(list);
        QTest::qWait(50);
        opened = list->view()->isVisible();
    });
    h.store();
    workTheLightEffects(h, rgbUser, [&](AVANZATE& dialog) {
        auto* list = child<QComboBox>(dialog, QStringLiteral("Combo1"));
        rgbOpen = list->isEnabled() && list->count() == 10;
    });
    QVERIFY(greyed);
    QVERIFY(!opened);
    QVERIFY(rgbOpen);
}

QTEST_MAIN(TestLightEffectShowsChosen)
#include "tst_light_effect_shows_chosen.moc"
