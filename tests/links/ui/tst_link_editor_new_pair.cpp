#include "bus/frame.h"
#include "link_editor_harness.h"

using namespace quendel;
using test::LinkEditorHarness;

namespace {

void clickOn(QWidget* parent, const QString& name) {
    auto* target = parent->findChild<QWidget*>(name);
    QVERIFY2(target && target->isVisible(), qPrintable(name));
    test::click(target);
}

bool ticked(QWidget* parent, const QString& name) {
    auto* box = parent->findChild<QCheckBox*>(name);
    return box && box->isChecked();
}

// Columns of a stored row, by their place in LinkEditorHarness::linkRows().
QString column(const QString& row, int index) {
    return row.section(u'|', index, index);
}
constexpr int colRx = 1;
constexpr int colTx = 4;
constexpr int colOpzione = 7;
constexpr int colTempoOn1 = 8;
constexpr int colTempoOn2 = 9;
constexpr int colModo = 10;
constexpr int colOn = 11;
constexpr int colOff = 12;
constexpr int colTempoOff1 = 14;
constexpr int colTempoOff2 = 15;
constexpr int colAnd = 16;
constexpr int colMinuto = 17;

// The rows of the link from `tx` to `rx`: its main row and the row after it.
QStringList linkOf(const LinkEditorHarness& h, const QString& tx, const QString& rx) {
    const QStringList rows = h.linkRows();
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        if (column(rows.at(i), colTx) == tx && column(rows.at(i), colRx) == rx) {
            return {rows.at(i), rows.at(i + 1)};
        }
    }
    return {};
}

// The effect values of a parameter row in their order: MAX, MIN, TEMPO first and second, STEP first
// and second, START.
QString effectValues(const QString& row) {
    return QStringList{column(row, colOn),        column(row, colOff),       column(row, colTempoOff2),
                       column(row, colTempoOff1), column(row, colTempoOn2),  column(row, colTempoOn1),
                       column(row, colMinuto)}
        .join(u' ');
}

// Puls sala -> Luce sala, first mode, the OPZIONI of the times panel opened, AND output 2 and the
// event on a change of state ticked and confirmed: what a person does to make the relay link give
// events.
void storeRelayLinkWithEvent(LinkEditorHarness& h) {
    int openings = 0;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        ++openings;
        if (openings == 1) {
            clickOn(&dialog, QStringLiteral("Check4_2"));
            clickOn(&dialog, QStringLiteral("Check5"));
        }
        clickOn(&dialog, QStringLiteral("Label29_0"));
    };
    test::chooseEntryByKeys(h.commands(), QStringLiteral("Puls sala"));
    test::chooseEntryByKeys(h.users(), QStringLiteral("Luce sala "), 9);
    h.clickOption(1);
    h.clickControl(QStringLiteral("Label29_0"));
    QTRY_COMPARE(openings, 1);
    h.store();
    h.onAdvancedOptions = {};
}

} // namespace

class TestLinkEditorNewPair : public QObject {
    Q_OBJECT
private slots:
    void optionsConfirmedBeforeStoringAreKept();
    void aNewPairStartsFromTheDefaults();
    void learnModeIdentityOpensTheNewModule();
};

// OPZIONI opened again before COLLEGA shows the choices confirmed, and OK keeps them for the store.
void TestLinkEditorNewPair::optionsConfirmedBeforeStoringAreKept() {
    LinkEditorHarness h;
    int openings = 0;
    bool shownAgain = false;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        ++openings;
        if (openings == 1) {
            clickOn(&dialog, QStringLiteral("Check4_2"));
            clickOn(&dialog, QStringLiteral("Check5"));
        } else {
            shownAgain = ticked(&dialog, QStringLiteral("Check4_2")) && ticked(&dialog, QStringLiteral("Check5")) &&
                         !ticked(&dialog, QStringLiteral("Check4_1"));
        }
        clickOn(&dialog, QStringLiteral("Label29_0"));
    };
    test::chooseEntryByKeys(h.commands(), QStringLiteral("Puls sala"));
    test::chooseEntryByKeys(h.users(), QStringLiteral("Luce sala "), 9);
    h.clickOption(1);
    h.clickControl(QStringLiteral("Label29_0"));
    QTRY_COMPARE(openings, 1);
    h.clickControl(QStringLiteral("Label29_0"));
    QTRY_COMPARE(openings, 2);
    QVERIFY(shownAgain);
    h.store();
    const QStringList link = linkOf(h, QStringLiteral("0A0111/1"), QStringLiteral("0A0111/1"));
    QCOMPARE(link.size(), 2);
    QCOMPARE(column(link.at(0), colAnd), QStringLiteral("01000000"));
    QCOMPARE(column(link.at(0), colModo).mid(3, 2), QStringLiteral("11"));
}

// After a dimmer link with an effect of its own, and a relay link that gives events, the event
// of that relay linked to the dimmer as a direct analog command, which confirms itself without
// OPZIONI, takes the dimmer page's defaults: no event flag, no value of the links before, no empty
// value.
void TestLinkEditorNewPair::aNewPairStartsFromTheDefaults() {
    constexpr int directAnalogCommand = 8;
    LinkEditorHarness h;
    bool effectEdited = false;
    h.onAdvancedOptions = [&](AVANZATE& dialog) {
        auto* step = dialog.findChild<QLineEdit*>(QStringLiteral("Text9_4"));
        QVERIFY(step && step->isVisible());
        QTest::mouseClick(step, Qt::LeftButton);
        QTest::keyClick(step, Qt::Key_End);
        QTest::keyClicks(step, QStringLiteral("9"));
        clickOn(&dialog, QStringLiteral("Label29_1"));
        effectEdited = true;
    };
    test::chooseEntryByKeys(h.commands(), QStringLiteral("Puls sala"));
    test::chooseEntryByKeys(h.users(), QStringLiteral("Dimmer sala"));
    h.clickOption(1);
    QTRY_VERIFY(effectEdited);
    h.store();
    const QStringList first = linkOf(h, QStringLiteral("0A0111/1"), QStringLiteral("100130/1"));
    QCOMPARE(first.size(), 2);
    QCOMPARE(effectValues(first.at(1)), QStringLiteral("255 0 1 1 19 1 0"));

    storeRelayLinkWithEvent(h);
    test::chooseEntryByKeys(h.commands(), QStringLiteral("Evento Luce sala "));
    test::chooseEntryByKeys(h.users(), QStringLiteral("Dimmer sala"));
    QVERIFY(h.option(directAnalogCommand)->isVisible());
    h.clickOption(directAnalogCommand);
    h.store();
    const QStringList rows = linkOf(h, QStringLiteral("0A0111/1"), QStringLiteral("100130/1"));
    QStringList eventLink;
    for (const QString& row : h.linkRows()) {
        if (column(row, colRx) == u"100130/1" && column(row, colTx) != u"0A0111/1" && column(row, colOpzione) != u"+") {
            eventLink.append(row);
        }
    }
    QCOMPARE(eventLink.size(), 1);
    QCOMPARE(column(eventLink.at(0), colModo).mid(3, 2), QStringLiteral("00"));
    const QStringList all = h.linkRows();
    const QString parameters = all.at(all.indexOf(eventLink.at(0)) + 1);
    QCOMPARE(column(parameters, 6), QStringLiteral("SECONDA RIGA"));
    QCOMPARE(effectValues(parameters), QStringLiteral("255 0 1 1 1 1 0"));
    QCOMPARE(column(parameters, colModo).at(7), u'1'); // the dimmer's fast switch-off
    QCOMPARE(rows, first);                            // the dimmer link before is as it was
}

// A module the learn mode entered whose pressed input has no name shows "Codice  CCCCCC/n" under
// the command list; clicking it opens that module.
void TestLinkEditorNewPair::learnModeIdentityOpensTheNewModule() {
    LinkEditorHarness h;
    h.state.bus.PORTA_COM = 1; // on line
    QStringList opened;
    h.navigator.onModuleEditor = [&] {
        opened.append(h.state.module.CODICE_MODULO);
        QTimer::singleShot(10, [&] {
            h.state.moduleEditor.ATTESA_CHIUSURA_EDITOR = QStringLiteral("NO");
            h.window->show();
        });
    };
    h.clickControl(QStringLiteral("Check3"));
    QCOMPARE(h.state.bus.AUTOSELEZIONE, QStringLiteral("SI"));
    h.transport.receive(withChecksum("(80A1003FB]"));     // input 3 of module 0A10, not in the project
    QCOMPARE(h.state.bus.ATTESA_NUOVO_MODULO, QStringLiteral("SI"));
    h.transport.receive(withChecksum("(80A10FF15]"));     // its answer: type 15
    QTRY_COMPARE(opened, QStringList{"0A1015"});
    auto* identity = h.control<QLabel>(QStringLiteral("Label26_0"));
    QTRY_COMPARE(identity->text(), QStringLiteral("Codice  0A1015/3"));
    h.clickControl(QStringLiteral("Label26_0"));
    QTRY_COMPARE(opened, (QStringList{"0A1015", "0A1015"}));
    QCOMPARE(h.state.moduleEditor.PUNTO_DA_EVIDENZIARE, 3);
    QCOMPARE(h.state.moduleEntry.TIPO_MODULO, QStringLiteral("15"));
}

QTEST_MAIN(TestLinkEditorNewPair)
#include "tst_link_editor_new_pair.moc"
