#include "common/state/program_state.h"
#include "modules/catalogue_dispatch.h"
#include "modules/module_type_catalogue.h"
#include "modules/ui/group_events_dialog.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/text_box_guard.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace quendel;

namespace {

ProgramState newModule(const QString& code) {
    ProgramState state;
    state.module.CODICE_MODULO = code;
    state.moduleEntry.TIPO_MODULO = code.mid(4, 2);
    prepareNewModule(state, *findModuleType(code.mid(4, 2)));
    return state;
}

template <typename T>
T* control(QWidget& dialog, const char* name, int index) {
    T* found = dialog.findChild<T*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    if (found == nullptr) {
        qFatal("no control %s(%d)", name, index);
    }
    return found;
}

} // namespace

class TestGroupEventsDialog : public QObject {
    Q_OBJECT
private slots:
    void relayModuleWritesItsGroups();
    void listLayoutWritesItsTicks();
    void theGroupAndTheConditionChosenStayMarked();
    void theNameCaptionGivesTheNameBoxTheKeyboard();
    void aRelayReactsOnlyOnceTheGroupHasOutputs();
};

void TestGroupEventsDialog::relayModuleWritesItsGroups() {
    ProgramState state = newModule(QStringLiteral("000125"));
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    GroupEventsSession::OutputNames names;
    names[1] = QStringLiteral("Luce");
    names[2] = QStringLiteral("Faro");
    names[4] = QStringLiteral("Pompa");
    // The program keeps control characters out of every box, this dialog's name box among them.
    const TextBoxGuard guard;
    ASSOCIA dialog(table, QStringLiteral("25"), names);
    dialog.show();
    QCOMPARE(control<QCheckBox>(dialog, "Check2", 27)->text(), QStringLiteral("Relè 3 Faro"));
    QVERIFY(!control<QCheckBox>(dialog, "Check2", 1)->isEnabled());

    test::click(control<QRadioButton>(dialog, "Option5", 2));
    test::click(control<QCheckBox>(dialog, "Check2", 3));
    test::click(control<QCheckBox>(dialog, "Check2", 29));
    // Output 3 takes part: relay 3 cannot react.
    QVERIFY(!control<QCheckBox>(dialog, "Check3", 3)->isEnabled());
    test::click(control<QCheckBox>(dialog, "Check3", 2));
    test::click(control<QRadioButton>(dialog, "Option3", 1));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("Text5"));
    QTest::keyClicks(name, QStringLiteral("No"));
    QApplication::clipboard()->setText(QStringLiteral("t") + QChar(22) + QStringLiteral("te\r\n"));
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    test::saveScreenshot(dialog, QStringLiteral("group_events_relays"));
    test::clickControl(&dialog, "Label35");

    QString ticks(50, u'0');
    ticks[2] = ticks[28] = u'1';
    QCOMPARE(table.PUNTO_RISERVA3[4], ticks);
    QCOMPARE(table.PUNTO_RISERVA3[5], QStringLiteral("01") + QString(48, u'0'));
    QCOMPARE(table.PUNTO_RISERVA[4], QStringLiteral("Notte"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Unticking the last output of a group clears its reactions and its name.
    ASSOCIA again(table, QStringLiteral("25"), names);
    again.show();
    test::click(control<QRadioButton>(again, "Option5", 2));
    QVERIFY(control<QCheckBox>(again, "Check2", 3)->isChecked());
    test::click(control<QCheckBox>(again, "Check2", 3));
    test::click(control<QCheckBox>(again, "Check2", 29));
    QVERIFY(!control<QCheckBox>(again, "Check3", 2)->isChecked());
    QCOMPARE(again.findChild<QLineEdit*>(QStringLiteral("Text5"))->text(), QString());
}

void TestGroupEventsDialog::listLayoutWritesItsTicks() {
    ProgramState state = newModule(QStringLiteral("000148"));
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    GroupEventsSession::OutputNames names;
    names[0] = QStringLiteral("Pompa");
    ASSOCIA dialog(table, QStringLiteral("48"), names);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("Frame11")) != nullptr);
    QCOMPARE(control<QCheckBox>(dialog, "Check1", 1)->text(), QStringLiteral("RELE  Pompa"));
    auto* unnamed = control<QCheckBox>(dialog, "Check1", 2);
    QCOMPARE(unnamed->text(), QStringLiteral("......."));
    // An output without a name cannot take part: a click on it ticks nothing and leaves the keyboard
    // on the output ticked before.
    auto* named = control<QCheckBox>(dialog, "Check1", 1);
    test::click(named);
    test::click(unnamed);
    QVERIFY(!unnamed->isChecked());
    QCOMPARE(QApplication::focusWidget(), named);
    test::saveScreenshot(dialog, QStringLiteral("group_events_list"));
    test::clickControl(&dialog, "Label37");
    QCOMPARE(table.PUNTO_RISERVA3[1].left(8), QStringLiteral("10000000"));
}

// The group chosen and its condition are two choices: choosing either leaves the other marked.
void TestGroupEventsDialog::theGroupAndTheConditionChosenStayMarked() {
    ProgramState state = newModule(QStringLiteral("000125"));
    ASSOCIA dialog(state.module.TABELLA_PUNTI_MODULO, QStringLiteral("25"), {});
    dialog.show();
    QVERIFY(control<QRadioButton>(dialog, "Option5", 1)->isChecked());
    test::click(control<QRadioButton>(dialog, "Option5", 2));
    test::click(control<QRadioButton>(dialog, "Option3", 0));
    QVERIFY(control<QRadioButton>(dialog, "Option5", 2)->isChecked());
    QVERIFY(control<QRadioButton>(dialog, "Option3", 0)->isChecked());
    test::click(control<QRadioButton>(dialog, "Option5", 3));
    QVERIFY(!control<QRadioButton>(dialog, "Option5", 2)->isChecked());
    QVERIFY(control<QRadioButton>(dialog, "Option5", 3)->isChecked());
    // A group of its own: its condition shows, AND for a new one.
    QVERIFY(control<QRadioButton>(dialog, "Option3", 1)->isChecked());
}

// The words over the name box name it: a click on them, from a choice, gives the box the keyboard, and
// the name typed next goes into it; a character typed on the choice is told there.
void TestGroupEventsDialog::theNameCaptionGivesTheNameBoxTheKeyboard() {
    ProgramState state = newModule(QStringLiteral("000125"));
    const TextBoxGuard guard;
    ASSOCIA dialog(state.module.TABELLA_PUNTI_MODULO, QStringLiteral("25"), {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("Text5"));
    test::click(name);
    QTest::keyClicks(name, QStringLiteral("NO"));
    auto* condition = control<QRadioButton>(dialog, "Option3", 0);
    test::click(condition);
    QCOMPARE(QApplication::focusWidget(), condition);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("T"));
    QCOMPARE(name->text(), QStringLiteral("NO"));
    QVERIFY(!tipShownAt(*condition).isEmpty());
    QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("Frame7")), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), name);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("TTE"));
    QCOMPARE(name->text(), QStringLiteral("NOTTE"));
}

// A relay's reaction boxes take a tick only once an output of the group is ticked: before that a
// click on them ticks nothing and leaves the keyboard in the name box, where the next letter goes.
void TestGroupEventsDialog::aRelayReactsOnlyOnceTheGroupHasOutputs() {
    ProgramState state = newModule(QStringLiteral("000125"));
    const TextBoxGuard guard;
    GroupEventsSession::OutputNames names;
    names[0] = QStringLiteral("Scala");
    names[1] = QStringLiteral("Ingresso");
    ASSOCIA dialog(state.module.TABELLA_PUNTI_MODULO, QStringLiteral("25"), names);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("Text5"));
    test::click(name);
    QTest::keyClicks(name, QStringLiteral("NOTT"));
    auto* switchOff = control<QCheckBox>(dialog, "Check3", 9);
    test::click(switchOff);
    QVERIFY(!switchOff->isChecked());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("E"));
    QCOMPARE(name->text(), QStringLiteral("NOTTE"));

    test::click(control<QCheckBox>(dialog, "Check2", 2));
    test::click(switchOff);
    QVERIFY(switchOff->isChecked());
    QCOMPARE(QApplication::focusWidget(), switchOff);
}

QTEST_MAIN(TestGroupEventsDialog)
#include "tst_group_events_dialog.moc"
