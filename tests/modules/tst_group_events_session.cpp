/*
 * Tests GroupEventsSession. A session is built over a module's point table, a module-type code and
 * one name per output. Its editor changes one group at a time, and each group's edits are kept in
 * memory across chooseGroup switches. Nothing is written to the table until confirm. The tests
 * check where ticks, reaction flags and group names land in the PUNTO_RISERVA3 and PUNTO_RISERVA
 * rows, how captions combine a type label with the output names, and how list-layout types, for
 * which editsGroups is false, store their ticks.
 */
#include "common/state/program_state.h"
#include "modules/catalogue_dispatch.h"
#include "modules/group_events_session.h"
#include "modules/module_type_catalogue.h"

#include <QTest>

using namespace quendel;

namespace {

// Characters 4-5 of the code are taken as the module type, so "000125" gives "25", which selects
// the catalogue entry passed to prepareNewModule; findModuleType's result is dereferenced
// unchecked, so the code must name a type the catalogue knows.
ProgramState newModule(const QString& code) {
    ProgramState state;
    state.module.CODICE_MODULO = code;
    state.moduleEntry.TIPO_MODULO = code.mid(4, 2);
    prepareNewModule(state, *findModuleType(code.mid(4, 2)));
    return state;
}

// Places each 1-based (output, name) pair at index output-1, so {3, "Faro"} fills slot 2; slots
// not listed keep their default-constructed value, and an output outside 1..size throws from at().
GroupEventsSession::OutputNames names(const QList<std::pair<int, QString>>& named) {
    GroupEventsSession::OutputNames result;
    for (const auto& [output, name] : named) {
        result.at(static_cast<std::size_t>(output - 1)) = name;
    }
    return result;
}

} // namespace

class TestGroupEventsSession : public QObject {
    Q_OBJECT
private slots:
    void groupIsStoredInItsRows();
    void switchingGroupsKeepsEachOne();
    void captionsFollowTheTypeAndTheNames();
    void listLayoutStoresItsTicks();
};

// As the assertions show, group 2 keeps its output ticks in row 4, its reactions and at-least-one
// flag in row 5 and its name in PUNTO_RISERVA[4].
void TestGroupEventsSession::groupIsStoredInItsRows() {
    ProgramState state = newModule(QStringLiteral("000125"));
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    // The fresh module's row already holds fifty '0' characters, so the later comparison shows
    // exactly what the confirm changed.
    QCOMPARE(table.PUNTO_RISERVA3[4], QString(50, u'0'));
    GroupEventsSession session(table, QStringLiteral("25"), names({{2, "Luce"}, {3, "Faro"}, {5, "Pompa"}}));
    // A new session starts on group 1, not group 0.
    QCOMPARE(session.GRUPPO_EVENTI_CORRENTE(), 1);
    session.chooseGroup(2);
    GroupEventsEditor& editor = session.editor();
    editor.setOutput(3, true);
    // Output 29 is the fifth output of the second block of 24; it is stored one character before
    // its number, at character 28.
    editor.setOutput(24 + 5, true);
    editor.setReaction(2, true);
    editor.setAtLeastOne(false);
    editor.setName(QStringLiteral("Notte"));
    // Only this call writes the edits into the point table.
    session.confirm();

    QString ticks(50, u'0');
    // Outputs 3 and 29 map to characters 2 and 28: character = output - 1.
    ticks[2] = ticks[28] = u'1';
    QCOMPARE(table.PUNTO_RISERVA3[4], ticks);
    // Reaction 2 sets character 1 of the group's second row; with at-least-one cleared the rest of
    // that row stays '0'.
    QCOMPARE(table.PUNTO_RISERVA3[5], QStringLiteral("01") + QString(48, u'0'));
    QCOMPARE(table.PUNTO_RISERVA[4], QStringLiteral("Notte"));
    // Group a, shown and stored untouched by the switch, stays empty.
    QCOMPARE(table.PUNTO_RISERVA3[2], QString(50, u'0'));
}

// Group 1's edits must survive a switch to group 2 and back, and reach the table only at the
// confirm.
void TestGroupEventsSession::switchingGroupsKeepsEachOne() {
    ProgramState state = newModule(QStringLiteral("000111"));
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    GroupEventsSession session(table, QStringLiteral("11"), names({{1, "Uno"}, {4, "Quattro"}}));
    session.editor().setOutput(1, true);
    session.editor().setAtLeastOne(true);
    session.editor().setName(QStringLiteral("K"));
    session.chooseGroup(2);
    // Group 2 was never edited, so it equals a default-constructed Group.
    QCOMPARE(session.editor().group(), group_events::Group{});
    session.chooseGroup(1);
    QVERIFY(session.editor().group().outputs[0]);
    QVERIFY(session.editor().group().atLeastOne);
    // The lone "K" is already read back empty after the switch, before any confirm.
    QCOMPARE(session.editor().group().name, QString());
    // Nothing reaches the point table before the confirm: a dialog left otherwise changes nothing.
    const QString untouched = table.PUNTO_RISERVA3[2];
    QCOMPARE(untouched, QString(50, u'0'));
    session.confirm();
    // Group 1's output 1 lands at character 0 of row 2, and its at-least-one flag lands at
    // character 16 of row 3.
    QCOMPARE(table.PUNTO_RISERVA3[2].at(0), u'1');
    QCOMPARE(table.PUNTO_RISERVA3[3].at(16), u'1');
    // "K" alone would read as a deleted row: it is stored as "".
    QCOMPARE(table.PUNTO_RISERVA[2], QString());
}

void TestGroupEventsSession::captionsFollowTheTypeAndTheNames() {
    ProgramState state = newModule(QStringLiteral("000125"));
    GroupEventsSession session(state.module.TABELLA_PUNTI_MODULO, QStringLiteral("25"),
                               names({{3, "Faro"}, {10, "Notte"}}));
    // Output 27 is 24 + 3: its caption joins the type's label, the number 3 and name 3.
    QCOMPARE(session.outputCaption(27), QStringLiteral("Relè 3 Faro"));
    // Output 34 takes name 10 but a different label from output 27, so the label depends on the
    // number as well as on type "25".
    QCOMPARE(session.outputCaption(34), QStringLiteral("Flag 10 Notte"));
    // Output 3 gets no caption even though name 3 is set.
    QCOMPARE(session.outputCaption(3), QString());
    // Reaction 11 gets the same caption as output 27.
    QCOMPARE(session.reactionCaption(11), QStringLiteral("Relè 3 Faro"));
    // Output 3 is enabled because name 3 is set; output 4 has no name, and output 25 is disabled
    // because name 1 is empty.
    QVERIFY(session.editor().outputEnabled(3) && !session.editor().outputEnabled(4));
    QVERIFY(!session.editor().outputEnabled(24 + 1));
}

// Type "48" does not edit groups; the session instead offers a list of outputs whose ticks live in
// row 1.
void TestGroupEventsSession::listLayoutStoresItsTicks() {
    ProgramState state = newModule(QStringLiteral("000148"));
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    // Character 1 is '1', so list item 2 starts ticked and item 1 does not.
    table.PUNTO_RISERVA3[1] = QStringLiteral("0100000000000000000000000");
    QVERIFY(!GroupEventsSession::editsGroups(QStringLiteral("48")));
    GroupEventsSession session(table, QStringLiteral("48"), names({{1, "Pompa"}, {2, "Luce"}}));
    // A named item is captioned with its type label and name; an unnamed item shows dots.
    QCOMPARE(session.listCaption(1), QStringLiteral("RELE  Pompa"));
    QCOMPARE(session.listCaption(3), QStringLiteral("......."));
    QVERIFY(session.listTicked(2) && !session.listTicked(1));
    // Item 3 has no name, so ticking it is refused and reported false; named items accept both
    // ticking and unticking.
    QVERIFY(!session.setListTicked(3, true));
    QVERIFY(session.setListTicked(1, true));
    QVERIFY(session.setListTicked(2, false));
    session.confirm();
    // The ticks go into characters 1 to 8; the parameters after them keep their place.
    QCOMPARE(table.PUNTO_RISERVA3[1], QStringLiteral("10000000") + QString(18, u'0'));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestGroupEventsSession)
#include "tst_group_events_session.moc"
