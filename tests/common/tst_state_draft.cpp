/*
 * Checks how changes to a ProgramState go through a draft: work done in a draft reaches the state
 * only when the draft is committed, either by changingStateOnSuccess returning normally or by
 * StateDraft::commit. The first test shows a throw or a draft destroyed uncommitted leaving the
 * state equal to before. The second shows a commit changing only the groups the draft touched. The
 * third shows a nested draft waiting on its outer one, and the fourth shows that every group is
 * handed over.
 */
#include "common/state/state_draft.h"

#include <QTest>

#include <stdexcept>

using namespace quendel;

class TestStateDraft : public QObject {
    Q_OBJECT
private slots:
    void aDroppedDraftLeavesTheStateAsItWas();
    void aCommittedDraftHandsOverWhatItChangedAlone();
    void aDraftOfADraftReachesTheStateWithTheOuterOne();
    void everyGroupIsHandedOver();
};

void TestStateDraft::aDroppedDraftLeavesTheStateAsItWas() {
    ProgramState state;
    state.link.LINK_CORRENTE.LINK_ID_RX = QStringLiteral("0A0111/1");
    const ProgramState before = state;
    // The lambda changes three fields in two groups and then throws; the exception passes out of
    // changingStateOnSuccess, and none of those changes may reach the state.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, changingStateOnSuccess(state, [](ProgramState& draft) {
                                 draft.link.LINK_CORRENTE.LINK_ID_RX.clear();
                                 draft.link.ESITO_LINK = QStringLiteral("ESISTE_GIA");
                                 draft.module.TABELLA_PUNTI_MODULO.ensureRows(3);
                                 throw std::runtime_error("refused");
                             }));
    QVERIFY(state == before);
    {
        // Destroyed at the closing brace without commit, so its change is dropped.
        StateDraft draft(state);
        draft.state().pendingLink.OPZIONE_SCELTA = QStringLiteral("2");
    }
    QVERIFY(state == before);
}

// What another part of the program changed meanwhile in a group the work left alone stays.
void TestStateDraft::aCommittedDraftHandsOverWhatItChangedAlone() {
    ProgramState state;
    StateDraft draft(state);
    draft.state().link.ID_LINK = 7;
    // Changed on the state itself after the draft was made; the draft left bus alone, so the
    // commit must keep "OK".
    state.bus.RISPOSTA_OK = QStringLiteral("OK");
    draft.commit();
    QCOMPARE(state.link.ID_LINK, qint64(7));
    QCOMPARE(state.bus.RISPOSTA_OK, QStringLiteral("OK"));
    // changingStateOnSuccess returns what the lambda returns: 7 + 1 = 8.
    QCOMPARE(changingStateOnSuccess(state, [](ProgramState& d) { return d.link.ID_LINK + 1; }), qint64(8));
}

void TestStateDraft::aDraftOfADraftReachesTheStateWithTheOuterOne() {
    ProgramState state;
    StateDraft outer(state);
    // The inner draft commits into the outer draft's copy, so the state sees nothing until the
    // outer commit.
    changingStateOnSuccess(outer.state(), [](ProgramState& inner) { inner.module.CODICE_MODULO = QStringLiteral("0A0111"); });
    QCOMPARE(state.module.CODICE_MODULO, QString());
    outer.commit();
    QCOMPARE(state.module.CODICE_MODULO, QStringLiteral("0A0111"));
}

// A change in any group reaches the state: no group is left out of the hand-over.
void TestStateDraft::everyGroupIsHandedOver() {
    ProgramState changed;
    changed.session.USCITA_PERMESSA = QStringLiteral("x");
    changed.project.NOME_PROGETTO = QStringLiteral("x");
    // Negated rather than set, so it differs from the default whatever that is.
    changed.display.SCHERMO_INTERO = !changed.display.SCHERMO_INTERO;
    changed.serviceMode.CONTROLLO_CODICE = QStringLiteral("x");
    changed.moduleEntry.TIPO_MODULO = QStringLiteral("x");
    changed.programmingRun.NUMERO_ERRORI = 3;
    changed.interface.LINGUA = QStringLiteral("x");
    changed.bus.RISPOSTA_OK = QStringLiteral("x");
    changed.module.CODICE_MODULO = QStringLiteral("x");
    changed.moduleEditor.NOME_PRECEDENTE = QStringLiteral("x");
    changed.modules.NICK_TROVATO = QStringLiteral("x");
    changed.link.ESITO_LINK = QStringLiteral("x");
    changed.lineMonitor.MODULO_IN_ANALISI = QStringLiteral("x");
    changed.pendingLink.OPZIONE_SCELTA = QStringLiteral("x");
    changed.advancedOptions.ESITO_AVANZATE = QStringLiteral("x");
    ProgramState state;
    // If the hand-over left out any one group, the state would keep that group's default and the
    // comparison would fail.
    changingStateOnSuccess(state, [&](ProgramState& draft) { draft = changed; });
    QVERIFY(state == changed);
}

QTEST_MAIN(TestStateDraft)
#include "tst_state_draft.moc"
