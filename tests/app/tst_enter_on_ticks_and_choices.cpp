// Every tick box and choice says, when a character is typed on it, that it is used with a click, Space
// or Enter: Enter then does there what Space does, in each window, as the person was told.
#include "bus/programming_fakes.h"
#include "bus/ui/programming_window.h"
#include "common/own_texts.h"
#include "common/program_folder.h"
#include "common/ui/enter_presses_buttons.h"
#include "common/ui/text_box_guard.h"
#include "links/ui/link_editor_harness.h"
#include "modules/ui/module_editor_harness.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/virtual_clock.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <map>

using namespace quendel;

namespace {

// Types a letter on `control`, which has the keyboard: the tip there names Enter. Then presses Enter.
void letterThenEnter(QAbstractButton* control) {
    QVERIFY(control != nullptr);
    QCOMPARE(QApplication::focusWidget(), control);
    QTest::keyClicks(control, QStringLiteral("x"));
    QCOMPARE(test::refusalTip(control->window()), ownText(OwnText::PressedNotTyped, Language::Italian));
    QVERIFY(test::refusalTip(control->window()).contains(QStringLiteral("Invio")));
    QTest::keyClick(control, Qt::Key_Return);
}

// The link editor with "Luce sala " and "Puls sala" chosen: the mode sentence gives the keyboard to
// the first mode offered, and Enter chooses that mode, whose times then show.
void linkEditorMode() {
    test::LinkEditorHarness h;
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window));
    h.pickUser(QStringLiteral("Luce sala "), 9);
    h.pickCommand(QStringLiteral("Puls sala"));
    QVERIFY(!h.control("Frame9")->isVisible());
    h.clickControl(QStringLiteral("Label9"));
    auto* mode = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    letterThenEnter(mode);
    QVERIFY(mode->isChecked());
    QVERIFY(h.control("Frame9")->isVisible());
}

// "Ricaricabile" switches, from SI to NO, and back.
void linkEditorRetrigger() {
    test::LinkEditorHarness h;
    test::openTimes(h);
    auto* retrigger = h.control<QCheckBox>(QStringLiteral("Check1"));
    QCOMPARE(retrigger->text(), QStringLiteral("SI"));
    h.clickControl(QStringLiteral("Label1"));
    letterThenEnter(retrigger);
    QVERIFY(!retrigger->isChecked());
    QCOMPARE(retrigger->text(), QStringLiteral("NO"));
    QTest::keyClick(retrigger, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(retrigger->text(), QStringLiteral("SI"));
}

// The group builder from "CREA GRUPPO": Enter on RELE lists the relay outputs, Enter on one ticks it.
void groupBuilder(bool tickAnOutput) {
    test::LinkEditorHarness h;
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window));
    h.pickUser(QStringLiteral("CREA GRUPPO"));
    QWidget* builder = test::visibleWindow("Form17");
    QVERIFY(builder != nullptr);
    test::backInFront(builder);
    auto* relays = builder->findChild<QRadioButton*>(QStringLiteral("Option1_1"));
    QVERIFY(test::tabTo(relays));
    if (!tickAnOutput) {
        letterThenEnter(relays);
        QVERIFY(relays->isChecked());
        QVERIFY(builder->findChild<QCheckBox*>(QStringLiteral("Check1_1"))->isVisible());
        return;
    }
    QTest::keyClick(relays, Qt::Key_Space);
    auto* output = builder->findChild<QCheckBox*>(QStringLiteral("Check1_1"));
    QVERIFY(test::tabTo(output));
    letterThenEnter(output);
    QVERIFY(output->isChecked());
}

// The relay options of an output of module 0A0A15: Enter ticks "AND con" output 1.
void relayOptionsAndWith() {
    test::EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    h.typeName(h.box("Text1", 3), "FARO");
    h.clickControl("Image8_3");
    QVERIFY(h.control("Frame12")->isVisible());
    auto* andWith = h.control<QCheckBox>("Check4_1");
    QVERIFY(!andWith->isChecked());
    letterThenEnter(andWith);
    QVERIFY(andWith->isChecked());
}

// The programming window: Enter on "DISATTIVA MESSAGGIO BREVE" switches the short message off for
// the run.
void programmingShortMessage() {
    test::TestFolder testFolder;
    const ProgramFolder folder = testFolder.folder();
    test::VirtualClock clock;
    test::FakeInterface line{clock};
    test::FakeSource source;
    test::ScriptedDialogService dialogs;
    ProgramState state;
    InterfaceTexts texts{state.interface};
    state.interface.INDICE_TESTI = QStringLiteral("1");
    texts.setLanguage(Language::Italian);
    state.bus.PORTA_COM = 1;
    ProgrammingRun run{line, source, clock, dialogs, state.programmingRun, texts};
    const ProgrammingWindowServices services{
        state, texts, dialogs, clock, folder, run, [] {}, [&line] { return line.isOpen(); }, [] {}, [] {}};
    Form4 window(services);
    window.show();
    test::backInFront(&window);
    auto* shortMessageOff = window.findChild<QCheckBox*>(QStringLiteral("Check1"));
    QCOMPARE(shortMessageOff->text(), QStringLiteral("DISATTIVA MESSAGGIO BREVE"));
    QVERIFY(test::tabTo(shortMessageOff));
    letterThenEnter(shortMessageOff);
    QVERIFY(shortMessageOff->isChecked());
    QCOMPARE(state.programmingRun.MESSAGGIO_BREVE_ATTIVO, 0);
    clock.runUntilIdle();
}

const std::map<QString, std::function<void()>> places{
    {QStringLiteral("link editor: a mode"), linkEditorMode},
    {QStringLiteral("link editor: Ricaricabile"), linkEditorRetrigger},
    {QStringLiteral("group builder: the kind of point"), [] { groupBuilder(false); }},
    {QStringLiteral("group builder: an output"), [] { groupBuilder(true); }},
    {QStringLiteral("relay options: AND con"), relayOptionsAndWith},
    {QStringLiteral("programming: DISATTIVA MESSAGGIO BREVE"), programmingShortMessage},
};

} // namespace

class TestEnterOnTicksAndChoices : public QObject {
    Q_OBJECT
private slots:
    void enterDoesWhatTheTipSays_data();
    void enterDoesWhatTheTipSays();
};

void TestEnterOnTicksAndChoices::enterDoesWhatTheTipSays_data() {
    QTest::addColumn<QString>("place");
    for (const auto& [place, run] : places) {
        QTest::newRow(qPrintable(place)) << place;
    }
}

void TestEnterOnTicksAndChoices::enterDoesWhatTheTipSays() {
    QFETCH(QString, place);
    const TextBoxGuard guard;
    const EnterPressesButtons enterPresses;
    places.at(place)();
}

QTEST_MAIN(TestEnterOnTicksAndChoices)
#include "tst_enter_on_ticks_and_choices.moc"
