/*
 * Qt Test cases that drive the AVANZATE advanced-options dialog through its named child controls
 * and then check what it writes back into the shared program state, the link's recorded transport
 * writes and the dialog's outcome. Each case builds its own Rig, which opens a project database
 * built from an SQL fixture and sets the pending link's sub-mode page and user kind. A dialog is
 * then constructed from Rig::services() and the rig's context. The child, shown and click helpers
 * find controls by object name, and the *_data functions feed the table-driven cases. Paced colour
 * forcing is released only by running the rig's clock, so writes are checked after runUntilIdle.
 */
#include "links/ui/advanced_options_dialog.h"

#include "bus/bus_fixture.h"
#include "common/own_texts.h"
#include "common/state/program_state.h"
#include "links/channel_forcing.h"
#include "links/light_effect.h"
#include "store/project_database.h"
#include "support/fixtures.h"
#include "support/focus_audit.h"
#include "support/window_test_support.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace quendel;

namespace {

// Per-test rig adding a project database and the dialog's context to the bus fixture; each case
// builds a fresh one, so no state, database or transport record carries over between cases.
struct Rig : test::BusFixture {
    Rig() : test::BusFixture(1) {
        // The database file lives in the fixture's folder and is built from the SQL fixture before
        // it is opened, so whatever the dialog reads at construction is already there.
        const QString path = folder.filePath(QStringLiteral("advanced.MRB"));
        test::buildProjectFromFixture(path, QStringLiteral("advanced_options.sql"));
        database.open(path);
        state.modules.ULTIMO_PROGRESSIVO = 3;
    }

    ProjectDatabase database;
    AdvancedOptionsContext context;

    // Bundles the rig's state, database, texts, dialogs, link and clock in the order the
    // AdvancedOptionsServices initializer takes them; each dialog in these cases is built from a
    // fresh call.
    AdvancedOptionsServices services() { return {state, database, texts, dialogs, link, clock}; }

    // A pending link of `user` kind on sub-mode `page`.
    void prepare(int page, const QString& user) {
        // The user kind goes into both the dialog context and the link state, so the dialog sees
        // the same kind whichever of the two it reads.
        state.pendingLink.TIPO_PAGINA_AVANZATE = page;
        context.TIPO_UTILIZZATORE = user;
        state.link.TIPO_UTILIZZATORE = user;
    }
    void openPort() {
        // Port 1 is set before open(); the cases that check forced frames call this before
        // building the dialog.
        link.setPortNumber(1);
        QVERIFY(link.open());
    }
    // Keeps only the bytes of each recorded write, in order, so the list compares directly with
    // what forcingFrames returns.
    QList<QByteArray> written() const {
        QList<QByteArray> frames;
        for (const test::FakeTransport::Write& w : transport.writes()) {
            frames.append(w.bytes);
        }
        return frames;
    }
};

// Looks a control up by object name and stops the whole test run with qFatal when it is missing,
// so callers never dereference null; a renamed control ends the binary instead of failing a single
// case.
template <typename T> T* child(QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

// isVisibleTo(&window) answers whether the control would show once the window does, so it works
// before show() is called, as in pagesBySubMode, where the dialog is never shown.
bool shown(QWidget& window, const QString& name) {
    return child<QWidget>(window, name)->isVisibleTo(&window);
}

void click(QWidget& window, const QString& name) {
    QWidget* control = child<QWidget>(window, name);
    // Unlike shown(), this needs real visibility: a click aimed at a hidden control, or at a
    // dialog that was never shown, fails and names the control.
    QVERIFY2(control->isVisible(), qPrintable(name));
    test::click(control);
}

// Records whether a widget was ever shown.
class ShowSpy : public QObject {
public:
    // Latches: once a Show event passes, it stays true for the rest of the spy's life.
    bool shown = false;
    // Always returns false, so the event still reaches the dialog; the spy only watches.
    bool eventFilter(QObject*, QEvent* event) override {
        shown = shown || event->type() == QEvent::Show;
        return false;
    }
};

} // namespace

// Each private slot is a test function run by QTEST_MAIN; a slot with a _data partner runs once
// per row added there.
class TestAdvancedOptionsDialog : public QObject {
    Q_OBJECT
private slots:
    void pagesBySubMode_data();
    void pagesBySubMode();
    void valueRowsFollowTheMode();
    void temperatureStepsAndClamps();
    void powerThresholdsFromTheStoredLink();
    void powerRowsShowWhatOkStores_data();
    void powerRowsShowWhatOkStores();
    void swatchBarLeavesTheRowCaptionsReadable();
    void lightEffectTabFollowsReadingOrder_data();
    void lightEffectTabFollowsReadingOrder();
    void shiftTabRetracesTabPastTheColourCode();
    void everyPresetIsStoredExactly_data();
    void everyPresetIsStoredExactly();
    void dimmerPageKeepsTheFirstChannel();
    void yesNoFieldsSwitchByKeyboard();
    void automaticConfirmationNeverShows();
    void shownDialogConfirmsTheMaskAndFlags();
    void relayUserNamesTheMaskBoxes();
    void sourceListAndBridgeChannel();
    void eventOnItsOwnChangeIsRefused();
    void pickedColoursReachTheLampPaced();
    void levelSliderSetsTheRowAfterAClickBeside();
    void groupUserForcesNothing();
};

// Each row gives the sub-mode page, the user kind, the controls that must be visible and those
// that must be hidden. The list called options (Frame1 and the OK caption Label29_0) is expected
// on every RELE row and on the indicator row.
void TestAdvancedOptionsDialog::pagesBySubMode_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("hidden");
    const QStringList options{"Frame1", "Label29_0"};
    // Row names are the page numbers; the screenshot taken by pagesBySubMode uses the same tag in
    // its file name.
    QTest::newRow("1") << 1 << "RELE" << options + QStringList{"Frame3", "Frame4", "Frame5"}
                       << QStringList{"Frame6", "Frame7", "Frame8", "Frame10"};
    QTest::newRow("3") << 3 << "RELE" << options + QStringList{"Frame6", "Combo2"}
                       << QStringList{"Frame4", "Frame7", "Text4", "Frame9"};
    QTest::newRow("4") << 4 << "RELE" << options + QStringList{"Frame7", "Command1_0", "Shape9"}
                       << QStringList{"Frame10", "Frame4", "Frame6"};
    QTest::newRow("8") << 8 << "RELE" << options + QStringList{"Frame7", "Frame10", "Text3"}
                       << QStringList{"Frame4", "Frame6"};
    QTest::newRow("10") << 10 << "RELE" << options + QStringList{"Frame3", "Frame5"}
                        << QStringList{"Frame4", "Frame6", "Frame7"};
    QTest::newRow("22") << 22 << "RELE" << options + QStringList{"Frame3", "Frame5"}
                        << QStringList{"Frame4", "Frame6", "Frame7", "Frame8"};
    // The MAX swatch is selected at the opening: its connector bar shows.
    QTest::newRow("6") << 6 << "RGB"
                       << QStringList{"Frame8", "Picture1", "Text10", "Text9_26", "Combo1", "Label29_1", "Shape15"}
                       << QStringList{"Frame1", "Slider2_0"};
    // On the dimmer page the swatch box, the colour code, the second channel's field and Label7_10
    // are all hidden; only the first channel's column and its checks stay.
    QTest::newRow("7") << 7 << "DIMMER" << QStringList{"Frame8", "Text9_0", "Check1_0", "Check3"}
                       << QStringList{"Frame1", "Picture1", "Text10", "Text9_9", "Check1_1", "Label7_10"};
    // The same page 4 as the RELE row but with an SPIA user: here Frame4 shows and Frame3 and
    // Frame5 hide, so the page alone does not decide the layout.
    QTest::newRow("indicator") << 4 << "SPIA" << options + QStringList{"Frame4"} << QStringList{"Frame3", "Frame5"};
}

void TestAdvancedOptionsDialog::pagesBySubMode() {
    QFETCH(int, page);
    QFETCH(QString, user);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, hidden);
    Rig rig;
    rig.prepare(page, user);
    // The dialog is only constructed, never shown; every check below goes through shown(), which
    // uses isVisibleTo.
    AVANZATE dialog(rig.services(), rig.context);
    // Construction alone suspends reception; automaticConfirmationNeverShows checks that it is set
    // back to "NO" once run() completes.
    QCOMPARE(rig.state.session.RICEZIONE_SOSPESA, QString("SI"));
    for (const QString& name : visible) {
        QVERIFY2(shown(dialog, name), qPrintable(name));
    }
    for (const QString& name : hidden) {
        QVERIFY2(!shown(dialog, name), qPrintable(name));
    }
    QCOMPARE(child<QLabel>(dialog, "Label3")->text(), QString(" O P Z I O N I    A V A N Z A T E"));
    test::saveScreenshot(dialog, QStringLiteral("AVANZATE_") + QTest::currentDataTag());
}

// With INVERTITO "1" and SOLO_ACCENDE "SI", only the switch-off row Text1 shows, and it is loaded
// from LINK_OFF ("30").
void TestAdvancedOptionsDialog::valueRowsFollowTheMode() {
    Rig rig;
    rig.prepare(1, "RELE");
    rig.state.pendingLink.INVERTITO = "1";
    rig.state.pendingLink.SOLO_ACCENDE = "SI";
    rig.state.link.LINK_CORRENTE.LINK_ON = "200";
    rig.state.link.LINK_CORRENTE.LINK_OFF = "30";
    AVANZATE dialog(rig.services(), rig.context);
    dialog.show();
    QVERIFY(shown(dialog, "Text1"));
    QVERIFY(!shown(dialog, "Text2"));
    QCOMPARE(child<QLabel>(dialog, "Label4")->text(), QString("Solo accende a questo valore"));
    auto* off = child<QLineEdit>(dialog, "Text1");
    // A letter and a value above 255 are refused with the range in a tip beside the box; the box keeps
    // what it showed.
    test::retype(off, "3x9");
    // The letter is dropped and the two digits stay, so "3x9" types as "39".
    QCOMPARE(off->text(), QString("39"));
    // A further "9" would make 399, above 255, so the key is refused and the box keeps "39".
    QTest::keyClicks(off, "9");
    QCOMPARE(off->text(), QString("39"));
    QCOMPARE(test::refusalTip(&dialog), QString("VALORE NON AMMESSO: SCRIVERE UN NUMERO DA 0 A 255"));
    // The refusal is a tip beside the box, not a modal message: the dialog service shows nothing.
    QVERIFY(rig.dialogs.shown().isEmpty());
    click(dialog, "Label29_0");
    QCOMPARE(off->text(), QString("39"));
    // OK writes the visible row into LINK_OFF; LINK_ON keeps the value it was loaded with.
    QCOMPARE(rig.state.link.LINK_CORRENTE.LINK_OFF, QString("39"));
    QCOMPARE(rig.state.link.LINK_CORRENTE.LINK_ON, QString("200")); // the hidden row as it was loaded
}

// Page 4 with command letter J is the temperature mode: Command1_0 steps the switch-on row Text7
// and Command1_2 steps the switch-off row Text8.
void TestAdvancedOptionsDialog::temperatureStepsAndClamps() {
    Rig rig;
    rig.prepare(4, "RELE");
    rig.state.pendingLink.LETTERA_MODO_COMANDO = "J";
    rig.state.pendingLink.PASSO_PASSO = "1";
    AVANZATE dialog(rig.services(), rig.context);
    dialog.show();
    // Building the dialog clears PASSO_PASSO, which was set to "1" just before.
    QCOMPARE(rig.state.pendingLink.PASSO_PASSO, QString());
    QCOMPARE(child<QLabel>(dialog, "Label6")->text(), QString("ACCENDE SE MAGGIORE  DI    (gradi ° ) "));
    for (int i = 0; i < 4; ++i) {
        click(dialog, "Command1_0");
    }
    // After four presses of the upper plus, the switch-on row shows 21 while the switch-off row
    // still shows 20.
    QCOMPARE(child<QLineEdit>(dialog, "Text7")->text(), QString("21"));
    QCOMPARE(child<QLineEdit>(dialog, "Text8")->text(), QString("20"));
    click(dialog, "Command1_2");
    click(dialog, "Command1_2");
    click(dialog, "Command1_2");
    click(dialog, "Command1_2");
    click(dialog, "Command1_2");
    // Five presses of the lower plus would go past 21, but the switch-off row stops at the
    // switch-on value.
    QCOMPARE(child<QLineEdit>(dialog, "Text8")->text(), QString("21")); // never above the switch-on value
    click(dialog, "Label29_0");
    QCOMPARE(rig.state.link.LINK_CORRENTE.LINK_ON, QString("133"));
    QCOMPARE(rig.state.link.LINK_CORRENTE.LINK_OFF, QString("133"));
    // OK also sets the instruction text shown to the user after the dialog.
    QCOMPARE(rig.state.advancedOptions.TESTO_ISTRUZIONI, QString("Ora puoi memorizzare il collegamento"));

    // At the top the raw value stays a whole byte below 251.
    Rig top;
    top.prepare(4, "RELE");
    top.state.pendingLink.LETTERA_MODO_COMANDO = "J";
    AVANZATE upper(top.services(), top.context);
    upper.show();
    for (int i = 0; i < 130; ++i) {
        click(upper, "Command1_0");
    }
    const QString last = child<QLineEdit>(upper, "Text7")->text();
    // The top value is accepted either as 50.25 in the current locale's number format or as a
    // plain "50", so the check does not depend on the decimal separator.
    QVERIFY2(last == QLocale().toString(50.25) || last == "50", qPrintable(last));
    click(upper, "Command1_0");
    // One more press still changes the shown text, so the 130 presses above had not yet reached a
    // fixed end.
    QVERIFY(child<QLineEdit>(upper, "Text7")->text() != last);
    click(upper, "Label29_0");
    const int raw = top.state.link.LINK_CORRENTE.LINK_ON.toInt();
    QVERIFY(raw == 249 || raw == 250);
}

// Page 8 with OPZIONE_GIA_SCELTA "SI" reads the thresholds from the stored link: bytes 89 and 49
// show as 2000 and 1000 W.
void TestAdvancedOptionsDialog::powerThresholdsFromTheStoredLink() {
    Rig rig;
    rig.prepare(8, "RELE");
    rig.state.pendingLink.OPZIONE_GIA_SCELTA = "SI";
    rig.state.link.LINK_CORRENTE.LINK_ON = "89";
    rig.state.link.LINK_CORRENTE.LINK_OFF = "49";
    AVANZATE dialog(rig.services(), rig.context);
    dialog.show();
    QCOMPARE(child<QLineEdit>(dialog, "Text7")->text(), QString("2000"));
    QCOMPARE(child<QLineEdit>(dialog, "Text8")->text(), QString("1000"));
    auto* voltage = child<QLineEdit>(dialog, "Text3");
    // The digits go in one by one, so the third 0 of "900" is the key refused and the box stops at
    // "90".
    test::retype(voltage, "900");
    QCOMPARE(voltage->text(), QString("90")); // 900 V is refused with the range
    QCOMPARE(test::refusalTip(&dialog), QString("VALORE NON AMMESSO: SCRIVERE UN NUMERO DA 1 A 750"));
    test::retype(voltage, "0"); // no voltage is none: 0, which would be kept as 1, is refused too
    QCOMPARE(voltage->text(), QString("90"));
    test::retype(voltage, "750");
    // PASSO_SOGLIA is kept as a double and follows the voltage as soon as it is typed, before OK.
    QCOMPARE(rig.state.advancedOptions.PASSO_SOGLIA, 85.0); // the step follows the value typed
    // 2000 W at 85 W a step is not a whole step: the rows show the watts of the rounded byte OK stores.
    QCOMPARE(child<QLineEdit>(dialog, "Text7")->text(), QString("2040"));
    QCOMPARE(child<QLineEdit>(dialog, "Text8")->text(), QString("1020"));
    click(dialog, "Label29_0");
    QCOMPARE(voltage->text(), QString("750"));
    // The stored bytes 33 and 21 are 9 above the 24 and 12 steps shown, the same gap as in every
    // row of powerRowsShowWhatOkStores_data.
    QCOMPARE(rig.state.link.LINK_CORRENTE.LINK_ON, QString("33"));
    QCOMPARE(rig.state.link.LINK_CORRENTE.LINK_OFF, QString("21"));
}

void TestAdvancedOptionsDialog::powerRowsShowWhatOkStores_data() {
    QTest::addColumn<QStringList>("voltages"); // typed in turn into the voltage box
    QTest::addColumn<QStringList>("presses");  // threshold buttons clicked after that
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("storedOn");
    QTest::addColumn<QString>("storedOff");
    const QStringList none;
    // 2100 and 1950 W stored at 220 V (25 W a step).
    QTest::newRow("8 V: 1 W a step, the top byte") << QStringList{"8"} << none << "242" << "242" << "251" << "251";
    // 2100 / 12 = 175 steps, stored 184; 1950 / 12 = 162.5, rounded to 163, so it shows 163 × 12 =
    // 1956 and stores 172.
    QTest::newRow("110 V: 12 W a step") << QStringList{"110"} << none << "2100" << "1956" << "184" << "172";
    // 2100 / 26 is about 80.8, rounded to 81, so it shows 2106 and stores 90; 1950 / 26 is exactly
    // 75, so it shows 1950 and stores 84.
    QTest::newRow("230 V: 26 W a step") << QStringList{"230"} << none << "2106" << "1950" << "90" << "84";
    // Going back to 220 V restores the 2100 and 1950 W loaded at the opening, not the capped 242 W
    // that 8 V showed, so the stored bytes return to 93 and 87.
    QTest::newRow("8 V, then 220 V again: the watts are kept")
        << QStringList{"8", "220"} << none << "2100" << "1950" << "93" << "87";
    // The upper minus takes one 1 W step from the 242 shown, and the lower row follows it down to
    // 241, so both store 250.
    QTest::newRow("8 V, then the upper minus: a step from what is shown")
        << QStringList{"8"} << QStringList{"Command1_1"} << "241" << "241" << "250" << "250";
    // The lower plus adds one 26 W step to 1950, giving 1976, which stores one byte more than
    // before (85).
    QTest::newRow("230 V, then the lower plus")
        << QStringList{"230"} << QStringList{"Command1_2"} << "2106" << "1976" << "90" << "85";
}

// After the mains voltage changes, the threshold rows show what OK will store, at the new step.
void TestAdvancedOptionsDialog::powerRowsShowWhatOkStores() {
    QFETCH(QStringList, voltages);
    QFETCH(QStringList, presses);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(QString, storedOn);
    QFETCH(QString, storedOff);
    Rig rig;
    rig.prepare(8, "RELE");
    rig.state.pendingLink.OPZIONE_GIA_SCELTA = "SI";
    rig.state.link.LINK_CORRENTE.LINK_ON = "93";
    rig.state.link.LINK_CORRENTE.LINK_OFF = "87";
    AVANZATE dialog(rig.services(), rig.context);
    dialog.show();
    // The voltage box Text3 and the buttons named in presses act on these two rows; their loaded
    // text is checked before anything is typed.
    auto* upperRow = child<QLineEdit>(dialog, "Text7");
    auto* lowerRow = child<QLineEdit>(dialog, "Text8");
    QCOMPARE(upperRow->text(), QString("2100"));
    QCOMPARE(lowerRow->text(), QString("1950"));
    for (const QString& voltage : voltages) {
        test::retype(child<QLineEdit>(dialog, "Text3"), voltage);
    }
    for (const QString& button : presses) {
        click(dialog, button);
    }
    QCOMPARE(upperRow->text(), upper);
    QCOMPARE(lowerRow->text(), lower);
    click(dialog, "Label29_0");
    // confirmed() must be true after OK, so the stored bytes checked below come from an accepted
    // dialog.
    QVERIFY(dialog.confirmed());
    QCOMPARE(rig.state.link.LINK_CORRENTE.LINK_ON, storedOn);
    QCOMPARE(rig.state.link.LINK_CORRENTE.LINK_OFF, storedOff);
}

// A clicked swatch's connector bar runs past its row's caption: the caption's text stays in front.
void TestAdvancedOptionsDialog::swatchBarLeavesTheRowCaptionsReadable() {
    Rig rig;
    rig.prepare(6, "RGB");
    AVANZATE dialog(rig.services(), rig.context);
    dialog.show();
    // MIN and START in a colour of their own: a black bar would not tell from the panel's black.
    for (const char* red : {"Text9_1", "Text9_6"}) {
        test::retype(child<QLineEdit>(dialog, QString::fromLatin1(red)), QStringLiteral("200"));
    }
    // Each pair joins a swatch with the caption of its row: MAX, MIN and START.
    const std::array<std::pair<const char*, const char*>, 3> rows{
        {{"Picture2", "Label7_0"}, {"Picture3", "Label7_1"}, {"Picture4", "Label7_6"}}};
    for (const auto& [swatch, captionName] : rows) {
        // Clicking the swatch selects its row and shows the connector bar Shape15 across that row.
        click(dialog, swatch);
        auto* bar = child<QWidget>(dialog, "Shape15");
        QVERIFY(bar->isVisible());
        auto* caption = child<QLabel>(dialog, captionName);
        // The caption's text area is its origin in dialog coordinates, the pixel width of its text
        // in its own font, and the label's full height.
        const QRect text(caption->mapTo(&dialog, QPoint(0, 0)),
                         QSize(caption->fontMetrics().horizontalAdvance(caption->text()), caption->height()));
        const QRect barPlace(bar->mapTo(&dialog, QPoint(0, 0)), bar->size());
        const QRect overlap = text & barPlace;
        // The bar must actually cross the caption's text; an empty overlap would make the pixel
        // count below prove nothing.
        QVERIFY2(!overlap.isEmpty(), captionName);
        const QImage picture = dialog.grab().toImage();
        // The bar's colour is sampled one pixel inside its right edge, at its vertical centre.
        const QColor barColour = picture.pixelColor(barPlace.right() - 1, barPlace.center().y());
        int ofTheBar = 0;
        for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
            for (int x = overlap.left(); x <= overlap.right(); ++x) {
                ofTheBar += picture.pixelColor(x, y) == barColour ? 1 : 0;
            }
        }
        // Fewer than half of the overlap's pixels may be in the bar's colour, which holds only if
        // the caption's text is drawn over the bar.
        QVERIFY2(ofTheBar < overlap.width() * overlap.height() / 2, captionName);
    }
    test::saveScreenshot(dialog, QStringLiteral("AVANZATE_swatch_bar"));
}

void TestAdvancedOptionsDialog::lightEffectTabFollowsReadingOrder_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("user");
    // RGB on page 6 has three channel columns and the dimmer on page 7 has one; the test derives
    // the count from the user kind.
    QTest::newRow("RGB") << 6 << "RGB";
    QTest::newRow("dimmer") << 7 << "DIMMER";
}

// Tab goes down the effect rows as they stand on the panel (START before the times, each TEMPO
// before its STEP), across the channels of a row before the next row, and round the whole dialog
// in reading order with nothing that keeps it.
void TestAdvancedOptionsDialog::lightEffectTabFollowsReadingOrder() {
    QFETCH(int, page);
    QFETCH(QString, user);
    Rig rig;
    rig.prepare(page, user);
    AVANZATE dialog(rig.services(), rig.context);
    dialog.show();
    // Tab moves focus only in an active window, so the test waits for activation before setting
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    child<QWidget>(dialog, "Combo1")->setFocus();
    const QList<QWidget*> stops = test::tabStops(dialog);
    // Gives the position of effect field Text9_<field> among the tab stops, or -1 when it is not a
    // stop; checked at once below.
    const auto place = [&](int field) {
        return stops.indexOf(child<QWidget>(dialog, QStringLiteral("Text9_%1").arg(field)));
    };
    const std::array<effect::Field, 7> rowsDown{effect::Max,        effect::Min,       effect::Start,
                                                effect::TempoFirst, effect::StepFirst, effect::TempoSecond,
                                                effect::StepSecond};
    const int channels = user == u"RGB" ? 3 : 1;
    QList<qsizetype> places;
    for (const effect::Field row : rowsDown) {
        for (int channel = 0; channel < channels; ++channel) {
            // Rows are walked in panel order and, within a row, channel by channel, so places
            // lists the expected visiting order.
            places.append(place(effect::index(channel, row)));
        }
    }
    QVERIFY(!places.contains(-1));
    // A sorted list means Tab reaches the fields in that order; on failure the positions are
    // printed.
    QVERIFY2(std::ranges::is_sorted(places), qPrintable(QDebug::toString(places)));
    // tabFaults must report nothing for the whole dialog, covering the claim that no control keeps
    // the focus.
    QCOMPARE(test::tabFaults(dialog), QStringList());
}

// Tab through the colour code and Shift+Tab back pass the same controls, the level slider beside the
// rows included: reaching the code from the keyboard leaves the slider, which goes once a code is typed.
void TestAdvancedOptionsDialog::shiftTabRetracesTabPastTheColourCode() {
    Rig rig;
    rig.prepare(6, "RGB");
    AVANZATE dialog(rig.services(), rig.context);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* code = child<QLineEdit>(dialog, "Text10");
    auto* slider = child<QWidget>(dialog, "Slider1");
    QVERIFY(slider->isVisible());
    // TabFocusReason is used so focus arrives as it would from the keyboard.
    child<QWidget>(dialog, "Text9_24")->setFocus(Qt::TabFocusReason);
    QStringList forward{QApplication::focusWidget()->objectName()};
    // The walk stops at the colour code or after ten entries, so a tab order that never reaches
    // the code ends instead of looping.
    while (QApplication::focusWidget() != code && forward.size() < 10) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(QApplication::focusWidget(), code);
    QVERIFY(forward.contains(QStringLiteral("Slider1")));
    QStringList backward{code->objectName()};
    // Shift+Tab is pressed until the backward list is as long as the forward one; prepending makes
    // them equal only if the path is retraced exactly.
    while (backward.size() < forward.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(backward, forward);
    // Typed, a code goes into MAX, the row chosen as the dialog opened (the START row Tab passed on the
    // way chose nothing), and the level slider stands at the code's brightness, to go on from there.
    code->setFocus(Qt::TabFocusReason);
    // With the MAX row chosen at the opening, "00ff00" puts 255 in Text9_9 and 0 in Text9_0; the
    // same three fields make the hex code in levelSliderSetsTheRowAfterAClickBeside.
    QTest::keyClicks(code, QStringLiteral("00ff00"));
    QCOMPARE(child<QLineEdit>(dialog, "Text9_9")->text(), QStringLiteral("255"));
    QCOMPARE(child<QLineEdit>(dialog, "Text9_0")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>(dialog, "Text9_15")->text(), QStringLiteral("0"));
    QVERIFY(slider->isVisible());
    QCOMPARE(static_cast<QSlider*>(slider)->value(), -100);
}

// One row per preset, 1 to 9, each named after its entry in effectPresetNames().
void TestAdvancedOptionsDialog::everyPresetIsStoredExactly_data() {
    QTest::addColumn<int>("preset");
    for (int n = 1; n <= 9; ++n) {
        QTest::newRow(qPrintable(effectPresetNames().at(n - 1))) << n;
    }
}

void TestAdvancedOptionsDialog::everyPresetIsStoredExactly() {
    QFETCH(int, preset);
    Rig rig;
    rig.prepare(6, "RGB");
    AVANZATE dialog(rig.services(), rig.context);
    dialog.show();
    auto* presets = child<QComboBox>(dialog, "Combo1");
    // Nine presets plus the "Cromoterapia" entry at index 9, which the test picks after the
    // preset.
    QCOMPARE(presets->count(), 10);
    test::chooseEntry(presets, preset - 1);
    // The preset is loaded directly for comparison, so every effect field must match it exactly,
    // for all effect::valueCount fields.
    const QStringList expected = *CARICA_PRESET_EFFETTO(preset);
    for (int i = 0; i < effect::valueCount; ++i) {
        QCOMPARE(child<QLineEdit>(dialog, QStringLiteral("Text9_%1").arg(i))->text(), expected.at(i));
    }
    test::chooseEntry(presets, 9); // "Cromoterapia" changes nothing
    QCOMPARE(child<QLineEdit>(dialog, "Text9_22")->text(), expected.at(22));
    // Check1_1 is ticked before OK on the effect page; afterwards EVENTI_CANALE_VERDE is "EVENTI"
    // and the red channel's event field stays empty.
    click(dialog, "Check1_1");
    click(dialog, "Label29_1");
    QCOMPARE(rig.state.link.LINK_CORRENTE.PARAMETRI_EFFETTO, expected);
    QCOMPARE(rig.state.link.EVENTI_CANALE_ROSSO, QString());
    QCOMPARE(rig.state.link.EVENTI_CANALE_VERDE, QString("EVENTI"));
    // An effect confirmed this way reports that the options button should be hidden.
    QVERIFY(dialog.outcome().hideOptionsButton);
}

void TestAdvancedOptionsDialog::dimmerPageKeepsTheFirstChannel() {
    Rig rig;
    rig.prepare(7, "DIMMER");
    rig.state.link.ESITO_ASSOCIAZIONE = "ESISTE_GIA";
    rig.state.link.LINK_CORRENTE.LINK_MODO = "10100000"; // started from the last switch-on
    QStringList stored = *CARICA_PRESET_EFFETTO(5);
    // The stored MAX field gets a leading '/'; after OK it must no longer start with one.
    stored[effect::Max] = "/50";
    rig.state.link.LINK_CORRENTE.PARAMETRI_EFFETTO = stored;
    AVANZATE dialog(rig.services(), rig.context);
    dialog.show();
    // Check3 is loaded ticked from the stored link.
    QVERIFY(child<QCheckBox>(dialog, "Check3")->isChecked());
    auto* step = child<QLineEdit>(dialog, "Text9_4");
    // The click focuses the step field, so End and the typed keys go to it.
    click(dialog, "Text9_4");
    QTest::keyClick(step, Qt::Key_End);
    QTest::keyClicks(step, "9"); // "1" becomes "19"
    QCOMPARE(step->text(), QString("19"));
    // Emptied while typing, the field stays empty rather than turning into its lowest value: the
    // digit typed next is the value.
    QTest::keyClick(step, Qt::Key_Backspace);
    QTest::keyClick(step, Qt::Key_Backspace);
    QCOMPARE(step->text(), QString());
    QTest::keyClicks(step, "7");
    QCOMPARE(step->text(), QString("7"));
    click(dialog, "Label29_1");
    const QStringList& effect = rig.state.link.LINK_CORRENTE.PARAMETRI_EFFETTO;
    // The step is stored as typed, "7", not raised to a lowest value.
    QCOMPARE(effect.at(effect::StepFirst), QString("7"));
    QVERIFY(!effect.at(effect::Max).startsWith('/'));
    // USA_ULTIMA_ACCENSIONE is set on OK, matching the ticked Check3.
    QVERIFY(rig.state.pendingLink.USA_ULTIMA_ACCENSIONE);
}

// The SI / NO fields are switched from the keyboard: Space as a click does, S and N set them. Any
// other key, a paste included, leaves them as they are and the tip beside them names the keys.
void TestAdvancedOptionsDialog::yesNoFieldsSwitchByKeyboard() {
    Rig rig;
    rig.prepare(6, "RGB");
    AVANZATE dialog(rig.services(), rig.context);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const auto texts = [&](std::initializer_list<int> fields) {
        QStringList shown;
        for (const int field : fields) {
            shown.append(child<QLineEdit>(dialog, QStringLiteral("Text9_%1").arg(field))->text());
        }
        return shown;
    };
    auto* cycle = child<QLineEdit>(dialog, "Text9_7");
    // tabTo reaches the field from the keyboard, as a user would, before any key is sent.
    QVERIFY(test::tabTo(cycle));
    QTest::keyClick(cycle, Qt::Key_Space); // red's CICLO CONTINUO carries the other channels
    // Field 7 is red's CICLO CONTINUO; 16 and 25 are the same field on the other two channels, and
    // all three switch together.
    QCOMPARE(texts({7, 16, 25}), (QStringList{"SI", "SI", "SI"}));

    auto* quickOff = child<QLineEdit>(dialog, "Text9_8");
    QVERIFY(test::tabTo(quickOff));
    QCOMPARE(quickOff->text(), QString("NO"));
    QTest::keyClick(quickOff, Qt::Key_Space);
    QCOMPARE(quickOff->text(), QString("SI"));
    QTest::keyClick(quickOff, Qt::Key_N);
    QCOMPARE(quickOff->text(), QString("NO"));
    QTest::keyClick(quickOff, Qt::Key_S, Qt::ShiftModifier);
    QCOMPARE(quickOff->text(), QString("SI"));
    // The clipboard holds "NO", so if a paste reached the field it would change its "SI".
    QGuiApplication::clipboard()->setText(QStringLiteral("NO"));
    // Each of a digit, Backspace and Ctrl+V must leave "SI", show the Italian YesNoKeys tip and
    // keep focus on the field.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_5, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_Backspace, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_V, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        QTest::keyClick(quickOff, key, modifiers);
        QCOMPARE(quickOff->text(), QString("SI"));
        QCOMPARE(test::refusalTip(&dialog), ownText(OwnText::YesNoKeys, Language::Italian));
        QCOMPARE(QApplication::focusWidget(), quickOff);
    }
    // Return in the field confirms the whole dialog, and all four switched fields are stored as
    // "SI".
    QTest::keyClick(quickOff, Qt::Key_Return);
    QVERIFY(dialog.confirmed());
    const QStringList& effect = rig.state.link.LINK_CORRENTE.PARAMETRI_EFFETTO;
    QCOMPARE((QStringList{effect.at(7), effect.at(8), effect.at(16), effect.at(25)}),
             (QStringList{"SI", "SI", "SI", "SI"}));
}

void TestAdvancedOptionsDialog::automaticConfirmationNeverShows() {
    Rig rig;
    rig.prepare(6, "RGB");
    // With automatic confirmation set, run() must return without the dialog ever being shown.
    rig.state.pendingLink.CONFERMA_AUTOMATICA = true;
    AVANZATE dialog(rig.services(), rig.context);
    ShowSpy spy;
    // The spy is installed before run(), so any Show event during the run is caught.
    dialog.installEventFilter(&spy);
    const AdvancedCommit commit = dialog.run();
    QVERIFY(!spy.shown);
    QVERIFY(commit.hideOptionsButton);
    // The stored effect fields equal defaultEffectFields(false, ""), and reception is no longer
    // suspended afterwards.
    QCOMPARE(rig.state.link.LINK_CORRENTE.PARAMETRI_EFFETTO, defaultEffectFields(false, ""));
    QCOMPARE(rig.state.session.RICEZIONE_SOSPESA, QString("NO"));
    QCOMPARE(rig.state.pendingLink.CANALE_LIBERO, qint16(0));
}

// Page 15 in RELE mode. Because the transmitter and receiver nicks differ, Check5 is accepted
// here, unlike eventOnItsOwnChangeIsRefused.
void TestAdvancedOptionsDialog::shownDialogConfirmsTheMaskAndFlags() {
    Rig rig;
    rig.prepare(15, "RELE");
    rig.state.link.LINK_CORRENTE.LINK_NICK_TRASMITTENTE = "PULSANTE";
    rig.state.link.LINK_CORRENTE.LINK_NICK_RICEVENTE = "LAMPADA";
    AVANZATE dialog(rig.services(), rig.context);
    bool wasShown = false;
    QString suspended;
    // A zero-delay single shot runs once run() is processing events, so it sees the dialog visible
    // and reception suspended, and its OK click is what ends run().
    QTimer::singleShot(0, &dialog, [&] {
        wasShown = dialog.isVisible();
        suspended = rig.state.session.RICEZIONE_SOSPESA;
        click(dialog, "Check4_2");
        click(dialog, "Option2");
        click(dialog, "Check5");
        click(dialog, "Label29_0");
    });
    const AdvancedCommit commit = dialog.run();
    QVERIFY(wasShown);
    QCOMPARE(suspended, QString("SI"));
    // Only the second mask box was ticked, so only the second character of LINK_AND is 1.
    QCOMPARE(rig.state.link.LINK_CORRENTE.LINK_AND, QString("01000000"));
    QVERIFY(!rig.state.pendingLink.CONDIZIONE_USCITE_ATTIVE);
    QVERIFY(rig.state.pendingLink.EVENTO_A_CAMBIO_STATO);
    // A shown dialog with options set gives a note in the outcome and keeps the options button.
    QCOMPARE(commit.optionsNote, QString("Ci sono opzioni selezionate"));
    QVERIFY(!commit.hideOptionsButton);
}

void TestAdvancedOptionsDialog::relayUserNamesTheMaskBoxes() {
    Rig rig;
    rig.prepare(1, "RELE");
    // The user code, module type and output number choose which names the mask boxes take from the
    // project fixture.
    rig.context.CODICE_UTILIZZATORE = "0A1B15";
    rig.context.TIPO_MODULO = "15";
    rig.state.link.LINK_CORRENTE.LINK_NUMERO_USCITA = "2";
    AVANZATE dialog(rig.services(), rig.context);
    dialog.show();
    QCOMPARE(child<QCheckBox>(dialog, "Check4_1")->text(), QString("LAMPADA "));
    QCOMPARE(child<QCheckBox>(dialog, "Check4_2")->text(), QString("TENDA "));
    QCOMPARE(child<QCheckBox>(dialog, "Check4_3")->text(), QString("N.C."));
    // The eighth mask box is disabled for this module.
    QVERIFY(!child<QCheckBox>(dialog, "Check4_8")->isEnabled());
    QVERIFY(shown(dialog, "Check2"));
    // Check2 is shown for a relay user, and ticking it sets LAMPEGGIO to 1.
    click(dialog, "Check2");
    QCOMPARE(rig.state.pendingLink.LAMPEGGIO, 1);
}

void TestAdvancedOptionsDialog::sourceListAndBridgeChannel() {
    Rig rig;
    rig.prepare(5, "RELE");
    // In assistance mode the source list Combo2 offers two entries: the web bridge and the probe.
    rig.context.MODO_ASSISTENZA = true;
    AVANZATE dialog(rig.services(), rig.context);
    dialog.show();
    auto* sources = child<QComboBox>(dialog, "Combo2");
    QCOMPARE(sources->count(), 2);
    QCOMPARE(sources->itemText(0), QString("Tavro Web Bridge  canale 1"));
    QVERIFY(sources->itemText(1).endsWith("SONDA"));

    // Nothing chosen: No keeps the dialog open, nothing written.
    rig.dialogs.queueAnswer(DialogService::Answer::No);
    click(dialog, "Label29_0");
    QCOMPARE(rig.state.advancedOptions.ESITO_AVANZATE, QString("NO"));

    test::chooseEntry(sources, 0);
    QVERIFY(shown(dialog, "Frame9"));
    // Choosing the bridge shows Frame9 with its 20° label and the channel box Text4, which starts
    // at "1".
    QVERIFY(child<QLabel>(dialog, "Label2")->text().contains("20°"));
    QVERIFY(shown(dialog, "Text4"));
    QCOMPARE(child<QLineEdit>(dialog, "Text4")->text(), QString("1"));
    // A nick row with code FFFEFF must exist in the database once the bridge is chosen.
    QVERIFY(rig.database.query("SELECT ID FROM nick WHERE codice = 'FFFEFF'").count() > 0);
    auto* channel = child<QLineEdit>(dialog, "Text4");
    test::retype(channel, "256");
    // As with the voltage, the third digit is refused, leaving "25" in the box.
    QCOMPARE(channel->text(), QString("25")); // channel 256 is refused with the range
    QCOMPARE(test::refusalTip(&dialog), QString("VALORE NON AMMESSO: SCRIVERE UN NUMERO DA 1 A 255"));

    // Choosing the probe hides the bridge frame and sets SORGENTE_ANALOGICA to 17.
    test::chooseEntry(sources, 1);
    QVERIFY(!shown(dialog, "Frame9"));
    QCOMPARE(rig.state.pendingLink.SORGENTE_ANALOGICA, 17.0);
    test::saveScreenshot(dialog, QStringLiteral("AVANZATE_source"));
    click(dialog, "Label29_0");
    QCOMPARE(rig.state.advancedOptions.ESITO_AVANZATE, QString());
    // The channel typed while the bridge was chosen, 25, is still stored in CANALE_LIBERO on OK
    // even though the probe was chosen afterwards.
    QCOMPARE(rig.state.pendingLink.CANALE_LIBERO, qint16(25));
    QCOMPARE(channel->text(), QString("25"));
}

void TestAdvancedOptionsDialog::eventOnItsOwnChangeIsRefused() {
    Rig rig;
    rig.prepare(1, "RELE");
    // Transmitter and receiver have the same nick, the case Check5 must refuse.
    rig.state.link.LINK_CORRENTE.LINK_NICK_TRASMITTENTE = "LAMPADA";
    rig.state.link.LINK_CORRENTE.LINK_NICK_RICEVENTE = "LAMPADA";
    AVANZATE dialog(rig.services(), rig.context);
    dialog.show();
    click(dialog, "Check5");
    // The tick is undone and the dialog service shows the refusal text.
    QVERIFY(!child<QCheckBox>(dialog, "Check5")->isChecked());
    QCOMPARE(rig.dialogs.shownTexts().last(),
             QString("Non è consentito comandare un utilizzatore con un evento generato da lui stesso"));
}

void TestAdvancedOptionsDialog::pickedColoursReachTheLampPaced() {
    Rig rig;
    rig.prepare(6, "RGB");
    rig.openPort();
    // The receiver id is split at '/', which gives the address and channel "1" passed to
    // forcingFrames.
    rig.state.link.LINK_CORRENTE.LINK_ID_RX = "0C2026/1";
    AVANZATE dialog(rig.services(), rig.context);
    dialog.show();
    click(dialog, "Picture2");
    // Nothing is written inside the click: the frames go out only when the fake clock is run.
    QVERIFY(rig.transport.writes().isEmpty()); // paced: nothing leaves inside the click
    rig.clock.runUntilIdle();
    // Clicking the MAX swatch forces white, 255 on each of the three channels.
    QCOMPARE(rig.written(), forcingFrames(6, "0C2026", "1", {255, 255, 255}));

    rig.transport.clearRecords();
    auto* box = child<QWidget>(dialog, "Picture1");
    // Hovering the colour box forces the colour under the pointer and also writes it into the MAX
    // row: red 1, green 255.
    test::hover(box, QPoint(7, 7)); // (105, 105) twips: green
    rig.clock.runUntilIdle();
    QCOMPARE(rig.written(), forcingFrames(6, "0C2026", "1", colourBoxColour(105, 105)));
    QCOMPARE(child<QLineEdit>(dialog, "Text9_0")->text(), QString("1"));
    QCOMPARE(child<QLineEdit>(dialog, "Text9_9")->text(), QString("255"));
    // With a plain user and an open port the forcing note stays empty, unlike
    // groupUserForcesNothing.
    QCOMPARE(child<QLabel>(dialog, "forcingNote")->text(), QString());
    click(dialog, "Text9_11");
    test::saveScreenshot(dialog, QStringLiteral("AVANZATE_effect_pair"));

    // Once the link is closed, hovering writes nothing even after the clock runs.
    rig.link.close();
    rig.transport.clearRecords();
    test::hover(box, QPoint(60, 60));
    rig.clock.runUntilIdle();
    QVERIFY(rig.transport.writes().isEmpty());
}

// The level slider set after a click beside the rows still lights the row chosen last: the click
// takes the selection's frame away, not the row.
void TestAdvancedOptionsDialog::levelSliderSetsTheRowAfterAClickBeside() {
    Rig rig;
    rig.prepare(6, "RGB");
    AVANZATE dialog(rig.services(), rig.context);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    test::retype(child<QLineEdit>(dialog, "Text10"), QStringLiteral("804020"));
    click(dialog, "Picture2");
    auto* panel = child<QWidget>(dialog, "Frame8");
    // A point three quarters across and halfway down the panel, asserted to have no child, so the
    // click lands on the panel itself.
    const QPoint empty(panel->width() * 3 / 4, panel->height() / 2);
    QCOMPARE(panel->childAt(empty), nullptr);
    QTest::mouseClick(panel, Qt::LeftButton, {}, empty);
    auto* slider = child<QSlider>(dialog, "Slider1");
    QVERIFY(slider->isVisible());
    slider->setFocus(Qt::TabFocusReason);
    // One Down key moves the slider, which must change the code and relight the MAX row chosen by
    // Picture2.
    QTest::keyClick(slider, Qt::Key_Down);
    const QString code = child<QLineEdit>(dialog, "Text10")->text();
    QVERIFY(code != QStringLiteral("804020"));
    // The red, green and blue MAX fields (0, 9 and 18) as two-digit zero-padded hex; for example
    // 128, 64 and 32 give "804020", compared in upper case.
    const QString max = QStringLiteral("%1%2%3")
                            .arg(child<QLineEdit>(dialog, "Text9_0")->text().toInt(), 2, 16, QChar(u'0'))
                            .arg(child<QLineEdit>(dialog, "Text9_9")->text().toInt(), 2, 16, QChar(u'0'))
                            .arg(child<QLineEdit>(dialog, "Text9_18")->text().toInt(), 2, 16, QChar(u'0'));
    QCOMPARE(max.toUpper(), code);
}

void TestAdvancedOptionsDialog::groupUserForcesNothing() {
    Rig rig;
    rig.prepare(6, "RGB");
    // A group user gets a note naming the group, and nothing is forced even with the port open.
    rig.context.gruppo = true;
    rig.openPort();
    AVANZATE dialog(rig.services(), rig.context);
    dialog.show();
    QVERIFY(child<QLabel>(dialog, "forcingNote")->text().contains("gruppo"));
    click(dialog, "Picture2");
    test::hover(child<QWidget>(dialog, "Picture1"), QPoint(30, 30));
    // The clock is run so any paced frame would have gone out; the transport must still have no
    // writes.
    rig.clock.runUntilIdle();
    QVERIFY(rig.transport.writes().isEmpty());
}

// QTEST_MAIN builds the application and runs every private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAdvancedOptionsDialog)
#include "tst_advanced_options_dialog.moc"
