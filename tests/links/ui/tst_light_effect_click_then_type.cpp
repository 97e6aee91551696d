// The light effects of a link, as a person works them with the keyboard first in another control:
// a click on something, then typing at once. What is typed goes where the person clicked, or is told.
#include "common/own_texts.h"
#include "common/ui/text_box_guard.h"
#include "links/channel_forcing.h"
#include "links/ui/link_editor_harness.h"
#include "store/link_encoding.h"
#include "support/window_test_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

using namespace quendel;
using test::LinkEditorHarness;
using test::storedRow;
using enum test::LinkColumn;

namespace {

constexpr auto rgbUser = "RGB --->  Rosso  Verde  Blu";
constexpr auto dimmerUser = "Dimmer sala";

// The keys of `typed` on the control that has the keyboard, as a person types them: "\b" is Backspace.
void typeWhereTheKeyboardIs(const QString& typed) {
    for (const QChar key : typed) {
        QWidget* keyboard = QApplication::focusWidget();
        QVERIFY(keyboard);
        if (key == u'\b') {
            QTest::keyClick(keyboard, Qt::Key_Backspace);
        } else {
            QTest::keyClick(keyboard, key.toLatin1());
        }
    }
}

// The link editor on line with Puls sala and `user` chosen; `work` is what the person does in the
// light effects the first mode opens, which are then confirmed with their OK.
void workTheLightEffects(LinkEditorHarness& h, const char* user, const std::function<void(AVANZATE&)>& work) {
    h.goOnLine();
    h.pickUser(QString::fromLatin1(user));
    h.pickCommand(QStringLiteral("Puls sala"));
    bool done = false;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        done = true;
        work(dialog);
        test::click(dialog.findChild<QWidget*>(QStringLiteral("Label29_1")));
    };
    h.clickOption(1);
    QTRY_VERIFY(done && !QApplication::activeModalWidget());
}

// The frames that show `colour` on the link's lamp.
QList<QByteArray> framesOf(const LinkEditorHarness& h, bool rgb, Rgb colour) {
    const LinkState& link = h.state.link;
    return forcingFrames(rgb ? 6 : 7, link.LINK_CORRENTE.LINK_ID_RX,
                         rgb ? QStringLiteral("1") : link.LINK_CORRENTE.LINK_NUMERO_USCITA, colour);
}

// The line carries what was sent before the person's next step.
void lineCarries(LinkEditorHarness& h) {
    QTest::qWait(20);
    h.clock.runUntilIdle();
}

} // namespace

Q_DECLARE_METATYPE(quendel::Rgb)

class TestLightEffectClickThenType : public QObject {
    Q_OBJECT
private slots:
    void aRowClickedTakesWhatIsTypedNext_data();
    void aRowClickedTakesWhatIsTypedNext();
    void theClosedPresetListChoosesNothing_data();
    void theClosedPresetListChoosesNothing();
    void theColourBoxClickedTakesTheCodeTypedNext();
    void aClickWhereAHiddenFlagStandsReachesIt();
    void theSpeedSlidersAreDraggedOnly();
    void aLevelTypedOnADimmerBandMovesTheLevelSlider();
    void aTimeOrFlagCaptionGivesItsFieldTheKeyboard_data();
    void aTimeOrFlagCaptionGivesItsFieldTheKeyboard();
    void theCreateEventCaptionGivesItsTickBoxTheKeyboard();
    void aBandPressedAgainStartsAfreshAClickBesideCarriesOn_data();
    void aBandPressedAgainStartsAfreshAClickBesideCarriesOn();
};

void TestLightEffectClickThenType::aRowClickedTakesWhatIsTypedNext_data() {
    QTest::addColumn<bool>("rgb");
    QTest::addColumn<QString>("first");   // the field the keyboard is in first; "" the preset list, as at the opening
    QTest::addColumn<QString>("clicked"); // the swatch band or the row's caption
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("max");
    QTest::addColumn<QStringList>("min");
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<Rgb>("rowShown");  // sent to the lamp by the click
    QTest::addColumn<Rgb>("typedSent"); // sent by the keys typed; black sends nothing

    const QStringList white{"255", "255", "255"};
    const QStringList black{"0", "0", "0"};
    QTest::newRow("RGB: MAX's band, from the preset list") << true << "" << "Picture2" << "dd0000"
                                                           << QStringList{"221", "0", "0"} << black << black
                                                           << Rgb{255, 255, 255} << Rgb{221, 0, 0};
    QTest::newRow("RGB: MIN's band, from MAX's red field") << true << "Text9_0" << "Picture3" << "00ff00" << white
                                                           << QStringList{"0", "255", "0"} << black << Rgb{}
                                                           << Rgb{0, 255, 0};
    QTest::newRow("RGB: START's caption, from MAX's red field") << true << "Text9_0" << "Label7_6" << "0000FF"
                                                                << white << black << QStringList{"0", "0", "255"}
                                                                << Rgb{} << Rgb{0, 0, 255};
    QTest::newRow("dimmer: MIN's band, from MAX") << false << "Text9_0" << "Picture3" << "40" << QStringList{"255"}
                                                  << QStringList{"40"} << QStringList{"0"} << Rgb{} << Rgb{};
    QTest::newRow("dimmer: MIN's caption, from MAX") << false << "Text9_0" << "Label7_1" << "205"
                                                     << QStringList{"255"} << QStringList{"205"} << QStringList{"0"}
                                                     << Rgb{} << Rgb{};
    QTest::newRow("dimmer: START's band, a Backspace, from MAX") << false << "Text9_0" << "Picture4" << "\b255\b"
                                                                 << QStringList{"255"} << QStringList{"0"}
                                                                 << QStringList{"25"} << Rgb{} << Rgb{};
}

// A click on a row's swatch band, or on the row's caption, gives the band the keyboard: what is typed
// at once goes into that row (a code on the RGB page, a level on the dimmer's), never into the field
// or the list the keyboard was in.
void TestLightEffectClickThenType::aRowClickedTakesWhatIsTypedNext() {
    QFETCH(bool, rgb);
    QFETCH(QString, first);
    QFETCH(QString, clicked);
    QFETCH(QString, typed);
    QFETCH(Rgb, rowShown);
    QFETCH(Rgb, typedSent);
    const TextBoxGuard guard;
    LinkEditorHarness h;
    QString bandName;
    QList<QByteArray> sent;
    workTheLightEffects(h, rgb ? rgbUser : dimmerUser, [&](AVANZATE& dialog) {
        lineCarries(h);
        const auto child = [&](const QString& name) { return dialog.findChild<QWidget*>(name); };
        if (first.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), child(QStringLiteral("Combo1")));
        } else {
            test::click(child(first));
            QCOMPARE(QApplication::focusWidget(), child(first));
        }
        lineCarries(h);
        const qsizetype before = h.transport.writes().size();
        QWidget* target = child(clicked);
        if (clicked.startsWith(u"Picture")) {
            test::clickBand(target);
        } else {
            QCOMPARE(target->parentWidget()->childAt(target->geometry().center()), target);
            test::click(target);
        }
        bandName = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName() : QString();
        lineCarries(h);
        typeWhereTheKeyboardIs(typed);
        lineCarries(h);
        sent = h.sentSince(before);
    });
    const QString row = clicked == u"Label7_1" ? QStringLiteral("Picture3")
                        : clicked == u"Label7_6" ? QStringLiteral("Picture4")
                                                 : clicked;
    QCOMPARE(bandName, row);
    QList<QByteArray> expected = framesOf(h, rgb, rowShown);
    if (!(typedSent == Rgb{})) {
        expected += framesOf(h, rgb, typedSent);
    }
    QCOMPARE(sent, expected);

    h.store();
    const QStringList rows = h.linkRows();
    QCOMPARE(rows.size(), rgb ? 6 : 2);
    QTEST(storedRow(rows, On), "max");
    QTEST(storedRow(rows, Off), "min");
    QTEST(storedRow(rows, Minuto), "start");
}

void TestLightEffectClickThenType::theClosedPresetListChoosesNothing_data() {
    QTest::addColumn<int>("key"); // 0: a turn of the wheel over the list
    QTest::addColumn<QString>("text");
    QTest::newRow("a letter that begins a preset") << int(Qt::Key_D) << "D";
    QTest::newRow("a digit") << int(Qt::Key_5) << "5";
    QTest::newRow("Down") << int(Qt::Key_Down) << "";
    QTest::newRow("Up") << int(Qt::Key_Up) << "";
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << "";
    QTest::newRow("End") << int(Qt::Key_End) << "";
    QTest::newRow("the wheel, which types nothing to tell") << 0 << "";
}

// A preset replaces all 27 values: the list takes one only from its open drop-down. A key that would
// choose on the closed list (a letter, a digit, an arrow) chooses nothing and is told at the list, and
// the wheel over it chooses nothing either; F4 opens it, and Enter there takes the entry shown.
void TestLightEffectClickThenType::theClosedPresetListChoosesNothing() {
    QFETCH(int, key);
    QFETCH(QString, text);
    LinkEditorHarness h;
    QStringList before;
    QStringList after;
    QString tip;
    int chosen = 0;
    QString keyboard;
    QStringList preset;
    workTheLightEffects(h, rgbUser, [&](AVANZATE& dialog) {
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("Combo1"));
        QCOMPARE(QApplication::focusWidget(), list);
        before = dialog.effectSession().fields();
        if (key == 0) {
            test::turnWheel(list, -1);
        } else if (text.isEmpty()) {
            QTest::keyClick(list, Qt::Key(key));
        } else {
            QTest::keyClick(list, text.at(0).toLatin1());
        }
        after = dialog.effectSession().fields();
        tip = test::refusalTip(&dialog);
        chosen = list->currentIndex();
        keyboard = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName() : QString();
        QTest::keyClick(list, Qt::Key_F4);
        QTRY_VERIFY(list->view()->isVisible());
        test::listOpenedOrClosed(list);
        QTest::keyClick(list->view(), Qt::Key_Return);
        QTRY_VERIFY(!list->view()->isVisible());
        test::listOpenedOrClosed(list);
        preset = dialog.effectSession().fields().mid(0, 9);
    });
    QCOMPARE(after, before);
    QCOMPARE(chosen, -1);
    QCOMPARE(tip, key == 0 ? QString() : ownText(OwnText::ChooseFromTheList, Language::Italian));
    QCOMPARE(keyboard, QString("Combo1"));
    // "Strobo veloce", the first entry, from the open list.
    QCOMPARE(preset, (QStringList{"100", "0", "1", "10", "251", "251", "0", "SI", "NO"}));
}

// The MIN row chosen by a click on its band, the keyboard taken on by Tab to MIN's red field (passing
// chooses nothing), red picked in the colour box and clicked: the digits typed then are a code for the
// MIN row, as on its band, and never a number for the field left behind. The red stays until the
// code is complete.
void TestLightEffectClickThenType::theColourBoxClickedTakesTheCodeTypedNext() {
    LinkEditorHarness h;
    QStringList minAfterTwoDigits;
    QString codeAfterTwoDigits;
    QList<QByteArray> sentByTheCode;
    workTheLightEffects(h, rgbUser, [&](AVANZATE& dialog) {
        const auto child = [&](const char* name) { return dialog.findChild<QWidget*>(QString::fromLatin1(name)); };
        test::clickBand(child("Picture3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child("Text9_1"));
        QWidget* box = child("Picture1");
        const QPoint red(110, 6); // far right, at the top
        test::hover(box, red);
        QTest::mouseClick(box, Qt::LeftButton, {}, red);
        QCOMPARE(QApplication::focusWidget(), box);
        lineCarries(h);
        typeWhereTheKeyboardIs(QStringLiteral("57"));
        for (const char* field : {"Text9_1", "Text9_10", "Text9_19"}) {
            minAfterTwoDigits.append(static_cast<QLineEdit*>(child(field))->text());
        }
        codeAfterTwoDigits = static_cast<QLineEdit*>(child("Text10"))->text();
        const qsizetype before = h.transport.writes().size();
        typeWhereTheKeyboardIs(QStringLiteral("0000"));
        lineCarries(h);
        sentByTheCode = h.sentSince(before);
    });
    QCOMPARE(minAfterTwoDigits, (QStringList{"255", "0", "0"}));
    QCOMPARE(codeAfterTwoDigits, QString("57"));
    QCOMPARE(sentByTheCode, framesOf(h, true, {0x57, 0, 0}));
    h.store();
    const QStringList rows = h.linkRows();
    QCOMPARE(storedRow(rows, Off), (QStringList{"87", "0", "0"}));
    QCOMPARE(storedRow(rows, On), (QStringList{"255", "255", "255"}));
}

// Red's first STEP typed, which shows the speed sliders where the CICLO CONTINUO and SPEGNIMENTO
// RAPIDO rows stand: a click where red's CICLO CONTINUO field stands puts the sliders away and reaches
// that field, which switches as a click on it does and takes the keyboard. A digit typed then is told
// at the field; the STEP keeps what was typed.
void TestLightEffectClickThenType::aClickWhereAHiddenFlagStandsReachesIt() {
    LinkEditorHarness h;
    bool slidersShown = false;
    bool slidersAfter = true;
    QString keyboardAfter;
    QString tip;
    workTheLightEffects(h, rgbUser, [&](AVANZATE& dialog) {
        const auto child = [&](const char* name) { return dialog.findChild<QWidget*>(QString::fromLatin1(name)); };
        test::click(child("Text9_4"));
        typeWhereTheKeyboardIs(QStringLiteral("7"));
        QWidget* flag = child("Text9_7");
        QWidget* panel = child("Frame8");
        slidersShown = child("Slider2_0")->isVisible() && !flag->isVisible();
        QTest::mouseClick(panel, Qt::LeftButton, {}, flag->geometry().center());
        slidersAfter = child("Slider2_0")->isVisible();
        keyboardAfter = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName() : QString();
        typeWhereTheKeyboardIs(QStringLiteral("5"));
        tip = test::refusalTip(&dialog);
    });
    QVERIFY(slidersShown);
    QVERIFY(!slidersAfter);
    QCOMPARE(keyboardAfter, QString("Text9_7"));
    QCOMPARE(tip, ownText(OwnText::YesNoKeys, Language::Italian));
    h.store();
    const QStringList rows = h.linkRows();
    QCOMPARE(storedRow(rows, TempoOn2), (QStringList{"7", "1", "1"})); // the first STEP
    // CICLO CONTINUO of red switches green and blue with it.
    QCOMPARE(storedRow(rows, Modo), (QStringList{"01000000", "01000000", "01000000"}));
}

// The speed sliders answer the mouse only: a drag on one leaves the keyboard in the STEP field that
// showed them, where digits go on typing into the ramp, as the arrow keys on a slider would set
// nothing.
void TestLightEffectClickThenType::theSpeedSlidersAreDraggedOnly() {
    LinkEditorHarness h;
    QString keyboardAfterDrag;
    workTheLightEffects(h, rgbUser, [&](AVANZATE& dialog) {
        const auto child = [&](const char* name) { return dialog.findChild<QWidget*>(QString::fromLatin1(name)); };
        test::click(child("Text9_4"));
        QWidget* slider = child("Slider2_0");
        QVERIFY(slider->isVisible());
        const int middle = slider->height() / 2;
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(4, middle));
        QTest::mouseMove(slider, QPoint(slider->width() / 3, middle));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 3, middle));
        keyboardAfterDrag = QApplication::focusWidget()->objectName();
    });
    QCOMPARE(keyboardAfterDrag, QString("Text9_4"));
}

// A dimmer's level typed on a row's band moves the level slider beside the rows to it, so that a
// click on the slider goes on from the level typed: one step up from 40 gives 43, where a slider
// left at the row's former level (0) stored 2.
void TestLightEffectClickThenType::aLevelTypedOnADimmerBandMovesTheLevelSlider() {
    LinkEditorHarness h;
    QList<QByteArray> sent;
    workTheLightEffects(h, dimmerUser, [&](AVANZATE& dialog) {
        lineCarries(h);
        test::clickBand(dialog.findChild<QWidget*>(QStringLiteral("Picture3")));
        typeWhereTheKeyboardIs(QStringLiteral("40"));
        auto* slider = dialog.findChild<QSlider*>(QStringLiteral("Slider1"));
        QVERIFY(slider->isVisible());
        lineCarries(h);
        const qsizetype before = h.transport.writes().size();
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, 2));
        lineCarries(h);
        sent = h.sentSince(before);
    });
    QCOMPARE(sent, framesOf(h, false, {43, 43, 43}));
    h.store();
    QCOMPARE(storedRow(h.linkRows(), Off), QStringList{"43"});
}

void TestLightEffectClickThenType::aTimeOrFlagCaptionGivesItsFieldTheKeyboard_data() {
    QTest::addColumn<bool>("rgb");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("field"); // the row's first field, which the caption names
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("column"); // where the row is stored
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("dimmer: the first TEMPO") << false << "Label7_2" << "Text9_2" << "12" << int(TempoOff2)
                                             << QStringList{"12"};
    QTest::newRow("dimmer: the second STEP") << false << "Label7_5" << "Text9_5" << "34" << int(TempoOn1)
                                             << QStringList{"34"};
    QTest::newRow("RGB: the first STEP, red's field") << true << "Label7_4" << "Text9_4" << "7" << int(TempoOn2)
                                                      << QStringList{"7", "1", "1"};
    QTest::newRow("RGB: CICLO CONTINUO, switched by S") << true << "Label7_7" << "Text9_7" << "S" << int(Modo)
                                                        << QStringList{"01000000", "01000000", "01000000"};
}

// The keyboard in MAX's field, a click on the caption of a time or flag row ("<--- TEMPO", "<--- CICLO
// CONTINUO"), then typing at once: the caption gives the row's first field the keyboard, and what is
// typed goes into that row, never into MAX, and is not refused as typed on a box that only shows a
// value.
void TestLightEffectClickThenType::aTimeOrFlagCaptionGivesItsFieldTheKeyboard() {
    QFETCH(bool, rgb);
    QFETCH(QString, caption);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, column);
    const TextBoxGuard guard;
    LinkEditorHarness h;
    QString keyboard;
    QString tip;
    workTheLightEffects(h, rgb ? rgbUser : dimmerUser, [&](AVANZATE& dialog) {
        const auto child = [&](const QString& name) { return dialog.findChild<QWidget*>(name); };
        test::click(child(QStringLiteral("Text9_0")));
        QWidget* words = child(caption);
        QCOMPARE(words->parentWidget()->childAt(words->geometry().center()), words);
        test::click(words);
        keyboard = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName() : QString();
        typeWhereTheKeyboardIs(typed);
        tip = test::refusalTip(&dialog);
    });
    QCOMPARE(keyboard, field);
    QCOMPARE(tip, QString());
    h.store();
    const QStringList rows = h.linkRows();
    QTEST(storedRow(rows, column), "stored");
    const QStringList fullLevel = rgb ? QStringList{"255", "255", "255"} : QStringList{"255"};
    QCOMPARE(storedRow(rows, On), fullLevel);
}

// The keyboard in CICLO CONTINUO's field (switched to SI by the click that gave it the keyboard), a
// click on "<--- CREA EVENTO", then Space at once: the words give the tick box beside them the keyboard
// and the Space ticks it, so the stored link makes an event, and CICLO CONTINUO, which the Space would
// have switched back, stays SI.
void TestLightEffectClickThenType::theCreateEventCaptionGivesItsTickBoxTheKeyboard() {
    const TextBoxGuard guard;
    LinkEditorHarness h;
    QString keyboard;
    workTheLightEffects(h, dimmerUser, [&](AVANZATE& dialog) {
        const auto child = [&](const QString& name) { return dialog.findChild<QWidget*>(name); };
        test::click(child(QStringLiteral("Text9_7")));
        QWidget* words = child(QStringLiteral("Label7_9"));
        QCOMPARE(words->parentWidget()->childAt(words->geometry().center()), words);
        test::click(words);
        keyboard = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName() : QString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    QCOMPARE(keyboard, QStringLiteral("Check1_0"));
    h.store();
    const QStringList rows = h.linkRows();
    QVERIFY(!rows.isEmpty());
    QVERIFY(generatesEvents(column(rows.at(0), Modo)));
    QCOMPARE(storedRow(rows, Modo), QStringList{"01000001"});
}

void TestLightEffectClickThenType::aBandPressedAgainStartsAfreshAClickBesideCarriesOn_data() {
    QTest::addColumn<bool>("rgb");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("before"); // typed on the band first
    QTest::addColumn<QString>("clicked"); // "" a spot beside the rows, where nothing stands
    QTest::addColumn<QString>("after");  // typed at once after the click
    QTest::addColumn<int>("column");     // where the band's row is stored
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("RGB: beside the rows, the code carries on") << true << "Picture2" << "00" << "" << "ff00"
                                                               << int(On) << QStringList{"0", "255", "0"};
    QTest::newRow("RGB: the band again starts afresh") << true << "Picture2" << "00" << "Picture2" << "00ff00"
                                                       << int(On) << QStringList{"0", "255", "0"};
    QTest::newRow("dimmer: beside the rows, the level carries on") << false << "Picture3" << "1" << "" << "20"
                                                                   << int(Off) << QStringList{"120"};
    QTest::newRow("dimmer: the band again starts afresh") << false << "Picture3" << "1" << "Picture3" << "20"
                                                          << int(Off) << QStringList{"20"};
    QTest::newRow("dimmer: the row's caption starts afresh") << false << "Picture3" << "1" << "Label7_1" << "20"
                                                             << int(Off) << QStringList{"20"};
}

// Typing on a swatch band goes on piece by piece while the band keeps the keyboard. A click beside
// the rows takes the selection away but not the keyboard: the next keys carry on from the piece the
// code box or the row's field still shows. A press of the band, or of its row's caption, shows the
// row's value again and starts the typing afresh.
void TestLightEffectClickThenType::aBandPressedAgainStartsAfreshAClickBesideCarriesOn() {
    QFETCH(bool, rgb);
    QFETCH(QString, band);
    QFETCH(QString, before);
    QFETCH(QString, clicked);
    QFETCH(QString, after);
    QFETCH(int, column);
    LinkEditorHarness h;
    QString keyboard;
    workTheLightEffects(h, rgb ? rgbUser : dimmerUser, [&](AVANZATE& dialog) {
        const auto child = [&](const QString& name) { return dialog.findChild<QWidget*>(name); };
        test::clickBand(child(band));
        typeWhereTheKeyboardIs(before);
        if (clicked.isEmpty()) {
            QWidget* panel = child(QStringLiteral("Frame8"));
            const QPoint beside(6800 / 15, 4500 / 15);
            QCOMPARE(panel->childAt(beside), nullptr);
            QTest::mouseClick(panel, Qt::LeftButton, {}, beside);
        } else if (clicked.startsWith(u"Picture")) {
            test::clickBand(child(clicked));
        } else {
            test::click(child(clicked));
        }
        keyboard = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName() : QString();
        typeWhereTheKeyboardIs(after);
    });
    QCOMPARE(keyboard, band);
    h.store();
    QTEST(storedRow(h.linkRows(), column), "stored");
}

QTEST_MAIN(TestLightEffectClickThenType)
#include "tst_light_effect_click_then_type.moc"
