/*
 * Drives ProgrammingRun from start to finish against in-memory fakes and checks what it put on the
 * bus and what it reported. Each test builds a Rig and fills its FakeSource with modules,
 * per-module tables, remotes, cards, texts and links. It then starts the run on port 3 with
 * PROGRAMMA_IMPIANTO and runs the virtual clock until nothing is pending. The checks read the
 * frames the FakeInterface recorded, the Outcome carried by the finished signal, the status and
 * beep signals, the shared ProgrammingRunState and the program and fail reports. Expected frames
 * are built with the frame helpers and compared byte for byte.
 */
#include "bus/frame.h"
#include "bus/programming_fakes.h"
#include "bus/programming_run.h"
#include "common/state/interface_state.h"
#include "common/state/programming_run_state.h"
#include "common/windows1252.h"
#include "support/scripted_dialog_service.h"
#include "support/virtual_clock.h"
#include "texts/interface_texts.h"

#include <QSignalSpy>
#include <QTest>

using namespace quendel;
using namespace quendel::test;

namespace {

// Shorthand for registerWriteFrame so the expected lists stay readable; the module address,
// register and value are passed through unchanged.
QByteArray reg(const char* address, const char* registro, quint8 value) {
    return registerWriteFrame(address, registro, value);
}

// Copies of the system frames, so keep-alives and end frames can be matched or removed by plain
// byte equality.
const QByteArray keepAliveFrame = SystemFrame::keepAlive;
const QByteArray endFrame = SystemFrame::end;

// A run on a virtual clock, a fake interface and a project held in memory.
struct Rig {
    VirtualClock clock;
    FakeInterface line{clock};
    FakeSource source;
    ScriptedDialogService dialogs;
    ProgrammingRunState state;
    InterfaceState interfaceState;
    InterfaceTexts texts{interfaceState};
    // Members are initialised in declaration order, so the run is built only after every object it
    // takes by reference; moving it above them would hand it unconstructed objects.
    ProgrammingRun run{line, source, clock, dialogs, state, texts};
    // Declared after run because the spy connects to it; each entry holds the arguments of one
    // finished emission, the first being the Outcome.
    QSignalSpy finished{&run, &ProgrammingRun::finished};

    // Italian is selected here because the expected status lines and report lines in every test
    // are the Italian ones.
    Rig() {
        interfaceState.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
    }

    // Returns Failed when the start is refused, and also when the run is still going or finished
    // was not emitted exactly once after the clock has run out; otherwise it returns the Outcome
    // the run emitted.
    ProgrammingRun::Outcome runToEnd() {
        if (!run.PROGRAMMA_IMPIANTO(3)) {
            return ProgrammingRun::Outcome::Failed;
        }
        // The run's pauses and answer windows are timed on the virtual clock, so this goes through
        // the whole run without real waiting.
        clock.runUntilIdle();
        if (finished.size() != 1 || run.running()) {
            qWarning("the run did not end");
            return ProgrammingRun::Outcome::Failed;
        }
        // The outer first() is the single emission, and the inner first() is its Outcome argument,
        // unpacked from its QVariant.
        return finished.first().first().value<ProgrammingRun::Outcome>();
    }
};

} // namespace

class TestProgrammingRun : public QObject {
    Q_OBJECT

private slots:
    void framesOfEveryPhaseInOrder();
    void defaultModulesGetOnlyTheirReset();
    void eachBridgeChannelIsPresetOnce();
    void stopAnsweredYesDuringGroupsEndsAfterSecurity();
    void portPulledOutStopsTheRunAndKeepsTheReport();
    void databaseFailureEndsTheRunWithItsReason();
    void secondStartRefusedWhileRunning();
};

void TestProgrammingRun::framesOfEveryPhaseInOrder() {
    Rig rig;
    // Four modules: 01020C gets a full table, 03044A a radio table, 05061A only card lists and
    // 070824 a light table, so each phase has something to send.
    rig.source.modules = {QStringLiteral("01020C"), QStringLiteral("03044A"), QStringLiteral("05061A"),
                          QStringLiteral("070824")};
    ParametriProgrammazioneModulo relay;
    relay.VALORE_INVERSIONI = QStringLiteral("05");
    relay.MASCHERE_RECIPROCI[1] = QStringLiteral("11000000");
    relay.MASCHERE_AND[8] = QStringLiteral("00000001");
    relay.VALORE_GRUPPI_50 = QStringLiteral("003");
    relay.GRUPPI_USCITE[2] = QStringLiteral("017");
    relay.VALORE_SICUREZZE = QStringLiteral("0F");
    relay.TIPOLOGIE_INGRESSI = QStringLiteral("030000000000");
    relay.PARAMETRO_1 = QStringLiteral("010");
    relay.PARAMETRO_9 = QStringLiteral("255");
    relay.PARAMETRI_INGRESSO_2[3] = QStringLiteral("020");
    relay.VALORI_EVENTO_1[9] = QStringLiteral("100");
    relay.VISUALIZZA_MESSAGGI_ATTIVI = QStringLiteral("SI");
    ParametriProgrammazioneModulo radio;
    radio.INGRESSI_RADIO = true; // no reset, input types or parameters
    radio.TIPOLOGIE_INGRESSI = QStringLiteral("010000000000");
    radio.PARAMETRO_1 = QStringLiteral("001");
    radio.NUMERO_TX_RF = QStringLiteral("012");
    radio.VALORI_CIABATTE[2] = QStringLiteral("AB00");
    ParametriProgrammazioneModulo light;
    light.PARAMETRO_2 = QStringLiteral("050");
    light.PARAMETRO_8 = QStringLiteral("077"); // not a register of the light module
    rig.source.tables = {{QStringLiteral("01020C"), relay}, {QStringLiteral("03044A"), radio},
                         {QStringLiteral("070824"), light}};
    // Of the two remotes only the second names a module of the project, 03044A; the expected radio
    // frames carry A2 and B2 and nothing of the first.
    rig.source.remoteTable.telecomandi = {{QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("99994A")},
                                          {QStringLiteral("A2"), QStringLiteral("B2"), QStringLiteral("03044A")}};
    TabellaCard cards;
    // Card points 1 and 3 are filled; the expected card frames show two entries for point 1 and
    // then one for point 3.
    cards[1] = QStringList{QStringLiteral("123456"), QStringLiteral("ABCDEF")};
    cards[3] = QStringList{QStringLiteral("00FF00")};
    rig.source.cardLists = {{QStringLiteral("05061A"), cards}};
    // One display text row and one empty row; the expected list holds a single display text frame.
    rig.source.texts = {{QStringLiteral("1"), QStringLiteral("05CIAO"), QString(), QStringLiteral("09101E")},
                        {}};
    // A 35-character link record, 0102 followed by 31 zeros. The two links that carry it each
    // yield one linkFrame, while the TAVRO_BRIDGE row without a record yields the preset for
    // channel 04.
    const QString record = QStringLiteral("0102") + QString(31, QLatin1Char('0'));
    rig.source.links = {
        {record, QStringLiteral("03"), QStringLiteral("LUCE"), RegolatoreLuce{"SENS", 0x1070819}, QStringLiteral("01020C")},
        {QString(), QStringLiteral("04"), QStringLiteral("TAVRO_BRIDGE"), std::nullopt, QString()},
        {record, QStringLiteral("05"), QStringLiteral("SENS2"), RegolatoreLuce{"SENS", 0x1070819}, QStringLiteral("05061A")}};
    // Both regulator links name the same SENS regulator, and the check below expects the signal
    // once.
    QSignalSpy regulators(&rig.run, &ProgrammingRun::regulatorFound);

    QCOMPARE(rig.runToEnd(), ProgrammingRun::Outcome::Clean);

    QList<QByteArray> expected = {
        keepAliveFrame, keepAliveFrame,
        // reset, keep-alive before each module; the radio module is left out
        keepAliveFrame, reg("0102", "6F", 0x68), keepAliveFrame, keepAliveFrame, reg("0506", "6F", 0x68), keepAliveFrame,
        reg("0708", "6F", 0x68),
        reg("0102", "67", 0x05),
        reg("0102", "E8", 0x03),
        reg("0102", "F7", 0x80),
        reg("0102", "50", 3), reg("0102", "81", 17),
        reg("0102", "68", 0x0F),
        inputKindsFrame("0102", "030000000000"),
        // radio: remote 2 of the project is paired with this receiver, then its count and strips
        reg("0304", "11", 0xA2), reg("0304", "91", 0xB2), reg("0304", "6B", 12),
        reg("0304", "01", 0xAB), reg("0304", "81", 0x00),
        // parameters by type
        reg("0102", "EC", 10), reg("0102", "01", 255), reg("0708", "11", 50),
        reg("0102", "7A", 20),
        reg("0102", "00", 100),
        reg("0102", "01", 1),
        // display text
        "\x16" + frameChecksum(QByteArray("\x16" "10910015CIAO\x17", 14) + '\0') + "10910015CIAO\x17",
        // cards: point 1 has two, point 3 one
        cardFrame("05065601234" "01" "00000000000000000000"), cardFrame("0506EF0ABCD" "01" "00000000000000000000"),
        cardFrame("0506000" "00FF" "03" "00000000000000000000"),
        // links with a record, then the web-bridge preset
        linkFrame(record.toLatin1()), linkFrame(record.toLatin1()), inputEventFrame("FFFE", 0x04, 0x81),
        endFrame, endFrame, endFrame};
    // Keep-alives come after a frame once 5 s have passed: the sequence is compared without them,
    // the reset phase (which sends one before each module) with them.
    QCOMPARE(rig.line.frames().mid(0, 9), expected.mid(0, 9));
    QList<QByteArray> frames = rig.line.frames().mid(9);
    frames.removeAll(keepAliveFrame);
    // Past the reset phase the expected list holds no keep-alives, so dropping its first nine
    // entries lines it up with the stripped recording.
    expected.remove(0, 9);
    // Walks both lists up to the shorter length so the first mismatch is reported with its index;
    // percent-encoding makes control bytes in the frames readable in the message.
    for (qsizetype i = 0; i < std::min(frames.size(), expected.size()); ++i) {
        QVERIFY2(frames[i] == expected[i], qPrintable(QStringLiteral("frame %1: %2 instead of %3")
                                                          .arg(i)
                                                          .arg(QString::fromLatin1(frames[i].toPercentEncoding()),
                                                               QString::fromLatin1(expected[i].toPercentEncoding()))));
    }
    // Checked after the loop, so a missing or extra frame at the end still fails once every shared
    // position has matched.
    QCOMPARE(frames.size(), expected.size());
    QCOMPARE(regulators.size(), 1);
    QCOMPARE(regulators.first().at(0).toString(), QStringLiteral("SENS"));
    // The flag reads IN CORSO while a run is going, as a later test shows, and must be empty again
    // once the run ends.
    QCOMPARE(rig.state.PROGRAMMAZIONE_IN_CORSO, QString());
    // Each link line names the link's receiving module, not the last module of the list.
    QVERIFY(rig.run.report().programReport().contains(QStringLiteral("\r\nModulo n° 01020C Associazioni OK")));
    QVERIFY(rig.run.report().programReport().contains(QStringLiteral("\r\nModulo n° 05061A Associazioni OK")));
    QVERIFY(!rig.run.report().programReport().contains(QStringLiteral("070824 Associazioni")));
    QVERIFY(rig.run.report().programReport().contains(QStringLiteral("\r\nModulo n° 03044A numero tx rf OK")));
    // The parameter line has no space between the address and the text and two spaces before OK;
    // the check requires that exact spacing.
    QVERIFY(rig.run.report().programReport().contains(QStringLiteral("\r\nModulo n° 01020CPersonalizzazione parametri  OK")));
    // Every frame was answered in this run, so the fail report must be empty.
    QCOMPARE(rig.run.report().failReport(), QString());
}

// Channel 77 sets the value of two user points, channel 9 of one: each channel in use is preset once,
// in the order of the links.
void TestProgrammingRun::eachBridgeChannelIsPresetOnce() {
    Rig rig;
    // Builds a TAVRO_BRIDGE link that differs only in its channel; it has no record, regulator or
    // receiving module.
    const auto bridgeRow = [](const char* channel) {
        return FakeSource::Link{QString(), QString::fromLatin1(channel), QStringLiteral("TAVRO_BRIDGE"),
                                std::nullopt, QString()};
    };
    // 4D appears twice with 09 between; the expected presets follow the first appearance of each
    // channel.
    rig.source.links = {bridgeRow("4D"), bridgeRow("09"), bridgeRow("4D")};

    QCOMPARE(rig.runToEnd(), ProgrammingRun::Outcome::Clean);

    QList<QByteArray> presets;
    for (const QByteArray& frame : rig.line.frames()) {
        // A frame holding this substring counts as a preset; comparing the collected list with
        // exactly two frames shows 4D was not sent again and no other frame matched.
        if (frame.contains("8FFFE")) {
            presets.append(frame);
        }
    }
    QCOMPARE(presets,
             (QList<QByteArray>{inputEventFrame("FFFE", 0x4D, 0x81), inputEventFrame("FFFE", 0x09, 0x81)}));
}

void TestProgrammingRun::defaultModulesGetOnlyTheirReset() {
    Rig rig;
    // Traced against the expected list: each module is preceded by a keep-alive, 01020C and FFF023
    // get a reset frame, FFF123 gets none, and no later phase sends anything before the three end
    // frames.
    rig.source.modules = {QStringLiteral("01020C"), QStringLiteral("FFF123"), QStringLiteral("FFF023")};
    // With MESSAGGIO_BREVE_ATTIVO at 0 the reset value is 0xFF, where the first test, which leaves
    // the field alone, expects 0x68.
    rig.state.MESSAGGIO_BREVE_ATTIVO = 0;
    QSignalSpy status(&rig.run, &ProgrammingRun::statusChanged);
    QCOMPARE(rig.runToEnd(), ProgrammingRun::Outcome::Clean);
    const QList<QByteArray> expected = {keepAliveFrame, keepAliveFrame, keepAliveFrame, reg("0102", "6F", 0xFF), keepAliveFrame,
                                        keepAliveFrame, reg("FFF0", "6F", 0xFF), endFrame, endFrame, endFrame};
    QCOMPARE(rig.line.frames(), expected);
    // The first status names the port runToEnd passes, 3; the last one announces the end with a
    // success tone.
    QCOMPARE(status.first().at(0).toString(), QStringLiteral("Programmazione in corso  COM 3"));
    QCOMPARE(status.last().at(0).toString(), QStringLiteral("PROGRAMMAZIONE TERMINATA"));
    QCOMPARE(status.last().at(1).value<ProgrammingRun::Tone>(), ProgrammingRun::Tone::Success);
    // Every module phase selects every module (the radio phases twice); each selection reads its
    // tables.
    QCOMPARE(rig.source.modulesRead, 3 * 13);
}

void TestProgrammingRun::stopAnsweredYesDuringGroupsEndsAfterSecurity() {
    Rig rig;
    rig.source.modules = {QStringLiteral("01020C")};
    // Eleven group frames go unanswered. The reset is error 1 and group frames one to nine bring
    // the count to 10, so the question comes at the tenth group frame with one still to go.
    ParametriProgrammazioneModulo missing;
    for (int k = 1; k <= 11; ++k) {
        missing.GRUPPI_USCITE[k] = QStringLiteral("001");
    }
    // Security and input kinds are set so phases 6 and 7 each have a frame; whether that frame is
    // present shows where the stop took effect.
    missing.VALORE_SICUREZZE = QStringLiteral("01");
    missing.TIPOLOGIE_INGRESSI = QStringLiteral("010000000000");
    rig.source.tables = {{QStringLiteral("01020C"), missing}};
    // The interface answers system frames only: the module is missing from the bus.
    rig.line.policy = [](const QByteArray& wire, int) -> std::optional<qint64> {
        // System frames, which start with 00(, are answered after 5 ms; module frames get no
        // answer at all.
        return wire.startsWith("00(") ? std::nullopt : std::optional<qint64>(5);
    };
    // Exactly one answer is queued, and the check that one dialog was shown confirms the run asked
    // only once.
    rig.dialogs.queueAnswer(DialogService::Answer::Yes);
    QSignalSpy status(&rig.run, &ProgrammingRun::statusChanged);
    QSignalSpy secondStatus(&rig.run, &ProgrammingRun::secondStatusChanged);
    QSignalSpy beeps(&rig.run, &ProgrammingRun::beep);

    QCOMPARE(rig.runToEnd(), ProgrammingRun::Outcome::Stopped);
    QCOMPARE(rig.dialogs.shown().size(), 1); // asked at the first try of the tenth group frame
    const QList<QByteArray> frames = rig.line.frames();
    QVERIFY(frames.contains(reg("0102", "8A", 1)));          // phase 5 runs to its end
    QVERIFY(frames.contains(reg("0102", "68", 1)));          // and phase 6 runs too
    QVERIFY(!frames.contains(inputKindsFrame("0102", "010000000000"))); // phase 7 never comes
    QCOMPARE(frames.mid(frames.size() - 3), (QList<QByteArray>{endFrame, endFrame, endFrame}));
    // The reset, eleven group frames and the security frame each fail once, giving 13; phase 7
    // adds nothing because it never runs.
    QCOMPARE(rig.state.NUMERO_ERRORI, 13);
    // The status says the run was stopped; the silent modules come on the second line.
    QCOMPARE(status.last().at(0).toString(), QStringLiteral("PROGRAMMAZIONE INTERROTTA DALL'OPERATORE"));
    QCOMPARE(status.last().at(1).value<ProgrammingRun::Tone>(), ProgrammingRun::Tone::Failure);
    QCOMPARE(secondStatus.last().at(0).toString(), QStringLiteral("UNO O PIU' MODULI NON HANNO RISPOSTO"));
    // A single beep is expected for the whole run.
    QCOMPARE(beeps.size(), 1);
    QVERIFY(rig.run.report().failReport().startsWith(QStringLiteral("\r\nModulo n° 01020C reset NO\r\n")));
    const QString stopped = QStringLiteral("\r\n\r\n*** PROGRAMMAZIONE INTERROTTA: FERMATA DALL'OPERATORE ***");
    QVERIFY(rig.run.report().programReport().endsWith(stopped));
    QVERIFY(rig.run.report().failReport().endsWith(stopped));
}

void TestProgrammingRun::portPulledOutStopsTheRunAndKeepsTheReport() {
    Rig rig;
    rig.source.modules = {QStringLiteral("01020C"), QStringLiteral("03040C")};
    // The pull-out fires from the virtual clock at 1000 ms.
    rig.clock.callAfter(1000, &rig.line, [&rig] { rig.line.pullOut(); }); // during the 2 s pause
    QVERIFY(rig.run.PROGRAMMA_IMPIANTO(3));
    rig.clock.advance(1000);
    // finished has already been emitted here, without running the clock further, so the run ended
    // no later than the moment of the pull-out.
    QCOMPARE(rig.finished.size(), 1);
    QCOMPARE(rig.finished.first().first().value<ProgrammingRun::Outcome>(), ProgrammingRun::Outcome::PortLost);
    QVERIFY(!rig.run.running());
    QCOMPARE(rig.state.PROGRAMMAZIONE_IN_CORSO, QString());
    // The only dialog shown carries the same reason that closes both reports.
    QCOMPARE(rig.dialogs.shownTexts(), QStringList{QStringLiteral("PROGRAMMATORE SCOLLEGATO: PROGRAMMAZIONE INTERROTTA")});
    const QString interrupted = QStringLiteral("\r\n\r\n*** PROGRAMMAZIONE INTERROTTA: PROGRAMMATORE SCOLLEGATO ***");
    // Both resets were answered before the pull-out, so the program report holds their OK lines
    // and then the interruption line; the fail report holds that line alone.
    QCOMPARE(rig.run.report().programReport(),
             QStringLiteral("\r\nModulo n° 01020C reset OK\r\nModulo n° 03040C reset OK") + interrupted);
    QCOMPARE(rig.run.report().failReport(), interrupted);
    // fileContent is in Windows-1252, so the expected text is converted before the search.
    QVERIFY(rig.run.report().fileContent().contains(toWindows1252(interrupted)));
    rig.clock.runUntilIdle();
    // Six writes: the two opening keep-alives, then a keep-alive and a reset for each of the two
    // modules; running the clock afterwards must add none.
    QCOMPARE(rig.line.writes.size(), 6); // nothing after the port went away
}

// With linkFailure set on the source, the run must end Failed and carry that text into both the
// dialog and the fail report.
void TestProgrammingRun::databaseFailureEndsTheRunWithItsReason() {
    Rig rig;
    rig.source.modules = {QStringLiteral("01020C")};
    rig.source.linkFailure = QStringLiteral("disk I/O error");
    QCOMPARE(rig.runToEnd(), ProgrammingRun::Outcome::Failed);
    QCOMPARE(rig.dialogs.shownTexts(), QStringList{QStringLiteral("PROGRAMMAZIONE INTERROTTA: disk I/O error")});
    QVERIFY(rig.run.report().failReport().endsWith(QStringLiteral("*** PROGRAMMAZIONE INTERROTTA: disk I/O error ***")));
    const QList<QByteArray> frames = rig.line.frames();
    // Even on this failure, the three end frames close the frame sequence.
    QCOMPARE(frames.mid(frames.size() - 3), (QList<QByteArray>{endFrame, endFrame, endFrame}));
    QCOMPARE(rig.state.PROGRAMMAZIONE_IN_CORSO, QString());
}

void TestProgrammingRun::secondStartRefusedWhileRunning() {
    Rig rig;
    rig.source.modules = {QStringLiteral("01020C")};
    QVERIFY(rig.run.PROGRAMMA_IMPIANTO(3));
    // The state flag is set as soon as the start is accepted, before any virtual time passes.
    QCOMPARE(rig.state.PROGRAMMAZIONE_IN_CORSO, QStringLiteral("IN CORSO"));
    QVERIFY(!rig.run.PROGRAMMA_IMPIANTO(3));
    rig.clock.runUntilIdle();
    QVERIFY(!rig.run.running());
    rig.line.open = false;
    // finished holds one emission, so neither refused start emitted it.
    QVERIFY(!rig.run.PROGRAMMA_IMPIANTO(3)); // a closed port starts nothing
    QCOMPARE(rig.finished.size(), 1);
}

// No widgets are used, so no GUI application is created; the moc include is needed because the
// Q_OBJECT class is declared in this source.
QTEST_GUILESS_MAIN(TestProgrammingRun)
#include "tst_programming_run.moc"
