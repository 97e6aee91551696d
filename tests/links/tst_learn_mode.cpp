#include "bus/bus_link.h"
#include "bus/frame.h"
#include "bus/port_catalogue.h"
#include "common/state/program_state.h"
#include "links/learn_mode.h"
#include "store/project_database.h"
#include "support/fake_transport.h"
#include "support/fixtures.h"
#include "support/test_folder.h"

#include <QSignalSpy>
#include <QTest>

using namespace quendel;

namespace {

// The learn mode on the link editor project, on line over a fake port, its hooks recorded.
struct LearnHarness {
    LearnHarness()
        : catalogue(folder.folder(), [] { return QList<PortCatalogue::MachinePort>{{port, QStringLiteral("fake")}}; }) {
        const QString path = folder.filePath(QStringLiteral("Prova.MRB"));
        test::buildProjectFromFixture(path, QStringLiteral("link_editor.sql"));
        database.open(path);
        state.bus.PORTA_COM = 1;
        link.setPortNumber(1);
        link.open();
        LearnModeHooks hooks;
        hooks.mayChangeCommandPoint = [this] {
            calls << QStringLiteral("ask");
            return dropPendingLink;
        };
        hooks.untick = [this] {
            calls << QStringLiteral("untick");
            state.bus.AUTOSELEZIONE = QStringLiteral("N0");
        };
        hooks.showCommandPoint = [this](const QString& identity, const QString& caption) {
            calls << QStringLiteral("show ") + caption + QStringLiteral(" = ") + identity;
        };
        hooks.openKnownModule = [this] { calls << QStringLiteral("known"); };
        hooks.openNewModule = [this] {
            calls << QStringLiteral("new ") + state.module.CODICE_MODULO + u'/' +
                         QString::number(state.moduleEditor.PUNTO_DA_EVIDENZIARE);
        };
        hooks.reloadCommands = [this] { calls << QStringLiteral("reload"); };
        hooks.chooseCommand = [this](const QString& name) {
            calls << QStringLiteral("choose ") + name;
            return true;
        };
        learn = std::make_unique<LearnMode>(state, database, link, std::move(hooks));
    }

    void receive(const QByteArray& frame) {
        state.bus.TRAMA_RICEVUTA = frame;
        if (state.bus.ATTESA_NUOVO_MODULO == u"SI") {
            learn->GESTISCI_RISPOSTA_MODULO();
        } else {
            learn->GESTISCI_TASTO_PREMUTO();
        }
    }
    QByteArrayList written() const {
        QByteArrayList out;
        for (const test::FakeTransport::Write& write : transport.writes()) {
            out.append(write.bytes);
        }
        return out;
    }

    inline static const QString port = QStringLiteral("/dev/ttyFAKE1");
    test::TestFolder folder;
    ProgramState state;
    ProjectDatabase database;
    PortCatalogue catalogue;
    test::FakeTransport transport;
    BusLink link{state.bus, state.session, transport, catalogue};
    std::unique_ptr<LearnMode> learn;
    QStringList calls;
    // The answer to the pending-link question.
    bool dropPendingLink = true;
};

} // namespace

class TestLearnMode : public QObject {
    Q_OBJECT
private slots:
    void pressedInputs_data();
    void pressedInputs();
    void unknownModuleIsIdentifiedAndOpened();
    void pendingIdentifyExpires();
    void onlyAFrameArrivingAfterTheTickIsTaken();
    void aKeptPendingLinkKeepsItsCommandPoint();
};

void TestLearnMode::pressedInputs_data() {
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("named input of a known module")
        << withChecksum("(80A0102FB]") << QStringList{"untick", "ask", "show 0A0111/2 = 0A0111/2", "choose Interruttore"};
    QTest::newRow("input above 8") << withChecksum("(80A0109FB]") << QStringList{"untick"};
    QTest::newRow("wrong checksum") << QByteArray("(0080A0102FB]") << QStringList{};
    QTest::newRow("address not hexadecimal") << withChecksum("(80A0G02FB]") << QStringList{};
    QTest::newRow("input not hexadecimal") << withChecksum("(80A01x2FB]") << QStringList{};
    QTest::newRow("short frame") << withChecksum("(80A01]") << QStringList{};
}

void TestLearnMode::pressedInputs() {
    QFETCH(QByteArray, frame);
    QFETCH(QStringList, calls);
    LearnHarness h;
    h.receive(frame);
    QCOMPARE(h.calls, calls);
    QVERIFY(h.written().isEmpty());
}

void TestLearnMode::unknownModuleIsIdentifiedAndOpened() {
    LearnHarness h;
    h.receive(withChecksum("(80A1003FB]"));
    QCOMPARE(h.state.bus.ATTESA_NUOVO_MODULO, QStringLiteral("SI"));
    const QByteArrayList written = h.written();
    QCOMPARE(written.size(), 2);
    QCOMPARE(written.at(0), QByteArray("(1E600000055]", 13) + '\0');
    QCOMPARE(written.at(1), QByteArray("00") + withChecksum("[A0A100000]") + QByteArray("\0_", 2));

    // Another module's frame leaves the wait on; the answer of the queried module opens the editor.
    h.receive(withChecksum("(80B10FF15]"));
    QCOMPARE(h.state.bus.ATTESA_NUOVO_MODULO, QStringLiteral("SI"));
    h.calls.clear();
    h.receive(withChecksum("(80A10FF15]"));
    QCOMPARE(h.state.bus.ATTESA_NUOVO_MODULO, QStringLiteral("NO"));
    QCOMPARE(h.calls, (QStringList{"ask", "new 0A1015/3", "show Codice  0A1015/3 = 0A1015/3"}));
}

void TestLearnMode::pendingIdentifyExpires() {
    LearnHarness h;
    h.learn->setIdentifyTimeoutMs(20);
    h.receive(withChecksum("(80A1003FB]"));
    QTRY_COMPARE(h.state.bus.ATTESA_NUOVO_MODULO, QStringLiteral("NO"));
    // A late answer opens nothing: it is a press frame now, of an input above 8.
    h.calls.clear();
    h.receive(withChecksum("(80A10FF15]"));
    QVERIFY(!h.calls.contains(QStringLiteral("new 0A1015/3")));

    // The editor closing ends the wait too.
    h.receive(withChecksum("(80A1003FB]"));
    QCOMPARE(h.state.bus.ATTESA_NUOVO_MODULO, QStringLiteral("SI"));
    h.learn.reset();
    QCOMPARE(h.state.bus.ATTESA_NUOVO_MODULO, QStringLiteral("NO"));
}

void TestLearnMode::onlyAFrameArrivingAfterTheTickIsTaken() {
    LearnHarness h;
    // A release came in while the learn mode was off (the module editor was open) and still waits
    // in the port when the box is ticked: it is handled as it came, not taken for the button.
    h.transport.arrive(withChecksum("(80A010209]"));
    h.learn->arm();
    QCOMPARE(h.state.bus.AUTOSELEZIONE, QStringLiteral("SI"));
    QVERIFY(h.calls.isEmpty());

    // The press after the tick is taken, and it alone: a module not in the project is asked for.
    h.transport.arrive(withChecksum("(80A1003FB]") + withChecksum("(80A0102FB]"));
    h.transport.deliverPending();
    const QStringList learned{"untick", "ask", "untick"};
    QCOMPARE(h.calls, learned);
    QCOMPARE(h.state.bus.AUTOSELEZIONE, QStringLiteral("N0"));
    QCOMPARE(h.state.bus.ATTESA_NUOVO_MODULO, QStringLiteral("SI"));
    QCOMPARE(h.written().size(), 2);
    QCOMPARE(h.written().at(1), QByteArray("00") + withChecksum("[A0A100000]") + QByteArray("\0_", 2));

    // Unticking ends the wait for the answer: a later answer opens nothing.
    h.learn->disarm();
    h.transport.receive(withChecksum("(80A10FF15]"));
    QCOMPARE(h.calls, learned);
    QCOMPARE(h.state.bus.ATTESA_NUOVO_MODULO, QStringLiteral("NO"));
}

// Answered No, the pending-link question leaves the command point as it is: a pressed button is not
// shown nor chosen, and the answer of a new module opens no module editor.
void TestLearnMode::aKeptPendingLinkKeepsItsCommandPoint() {
    LearnHarness h;
    h.dropPendingLink = false;
    h.receive(withChecksum("(80A0102FB]"));
    QCOMPARE(h.calls, (QStringList{"untick", "ask"}));
    QVERIFY(h.written().isEmpty());

    // The link became pending while the new module was asked for.
    h.dropPendingLink = true;
    h.receive(withChecksum("(80A1003FB]"));
    QCOMPARE(h.state.bus.ATTESA_NUOVO_MODULO, QStringLiteral("SI"));
    h.dropPendingLink = false;
    h.calls.clear();
    h.receive(withChecksum("(80A10FF15]"));
    QCOMPARE(h.calls, QStringList{"ask"});
    QCOMPARE(h.state.bus.ATTESA_NUOVO_MODULO, QStringLiteral("NO"));
    QCOMPARE(h.state.moduleEditor.ATTESA_CHIUSURA_EDITOR, QString());
}

QTEST_MAIN(TestLearnMode)
#include "tst_learn_mode.moc"
