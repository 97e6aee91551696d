/*
 * Drives LineMonitor through LineMonitorFixture, which supplies the bus transport, the project
 * database, a voice stub and the history, and checks what each received frame turns into. It
 * covers the decoded fields and project names of the shown message, the spoken text chosen by the
 * five panel toggles, the history lines, and the frames that must show nothing. Further cases
 * cover the sender and input filters, the running and suspended states, and a busy or missing
 * voice. Frames passed to the fixture's receive are written without a checksum, while the
 * byte-level cases push exact bytes straight into the transport.
 */
#include "bus/line_monitor.h"
#include "line_monitor_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace quendel;
using test::LineMonitorFixture;

namespace {

// A link record for the module at 0A12: input 05, output 4, then the rest of the 35 characters.
const QByteArray linkRecord = QByteArray("(1"
                                         "0A12"
                                         "05"
                                         "4") +
                              QByteArray(28, '0') + ']';

// The frame with a checksum one above its own.
QByteArray wrongChecksum(QByteArrayView frameWithoutChecksum) {
    // Build the correct frame first, then read its two checksum digits back as hex.
    QByteArray frame = withChecksum(frameWithoutChecksum);
    const quint8 right = static_cast<quint8>(frame.mid(1, 2).toUInt(nullptr, 16));
    // Adding one in quint8 wraps FF to 00, so the result always differs from the right checksum
    // while staying two hex digits long.
    frame.replace(1, 2, hexPair(static_cast<quint8>(right + 1)));
    return frame;
}

// Panel numbers 1 to 5 are cast to MonitorPanel, and a panel's toggle is set down when its digit
// appears in downPanels. So "15" sets panels 1 and 5 down and leaves 2, 3 and 4 up. The rows below
// use 1 for sender, 2 for description, 3 for input, 4 for name and 5 for value.
void setToggles(LineMonitor& monitor, const QString& downPanels) {
    for (int panel = 1; panel <= 5; ++panel) {
        monitor.setSpeechToggle(static_cast<MonitorPanel>(panel),
                                downPanels.contains(QString::number(panel)));
    }
}

} // namespace

class TestLineMonitor : public QObject {
    Q_OBJECT
private slots:
    void decodesFramesWithTheProjectsNames_data();
    void decodesFramesWithTheProjectsNames();
    void spokenTextFollowsTheToggles_data();
    void spokenTextFollowsTheToggles();
    void framesThatAreNoMessageShowNothing_data();
    void framesThatAreNoMessageShowNothing();
    void filtersDropFramesButNotTheAnalysis();
    void stoppedMonitorStillShowsLinkRecords();
    void historyKeepsTheLastTwentyEvents();
    void suspendedMonitorTakesNoFrames();
    void textArrivingWhileTheVoiceSpeaksIsDropped();
    void missingVoiceIsToldOnceAndTheMonitorWorks();
};

// Each row is one received frame plus the fields the shown message must carry: the four-digit
// sender, the input and value as decimal numbers, the module description and point name looked up
// in the fixture's project, and the first history line.
void TestLineMonitor::decodesFramesWithTheProjectsNames_data() {
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("history");

    // FB is 251 in decimal; the history line repeats the type, sender, input code and value in
    // hex, separated by two spaces.
    QTest::newRow("push-button pressed") << QByteArray("(80A1203FB]") << "0A12"
                                         << "3"
                                         << "251"
                                         << "Cucina. "
                                         << "PULSANTE Luce tavolo. "
                                         << "8  0A12  03  FB";
    // Input code 0B is shown as 11 and named after the same point as input 3, now marked TENUTO;
    // the filter case below relies on 11 being held input 3.
    QTest::newRow("held input on a held point") << QByteArray("(80A120B01]") << "0A12"
                                                << "11"
                                                << "1"
                                                << "Cucina. "
                                                << "TENUTO Luce tavolo. "
                                                << "8  0A12  0B  01";
    // Code 14 is 20 and names the point of output 4 as a relay event rather than as an input.
    QTest::newRow("relay event names the output") << QByteArray("(80A1214FB]") << "0A12"
                                                  << "20"
                                                  << "251"
                                                  << "Cucina. "
                                                  << "EVENTO Lampadario . "
                                                  << "8  0A12  14  FB";
    // Codes 08 and 10 match no named point in the project, so only the separator is left in the
    // name.
    QTest::newRow("input 8 is still a plain input") << QByteArray("(80A1208FB]") << "0A12"
                                                    << "8"
                                                    << "251"
                                                    << "Cucina. "
                                                    << ". "
                                                    << "8  0A12  08  FB";
    QTest::newRow("code 10 is held input 8") << QByteArray("(80A1210FB]") << "0A12"
                                             << "16"
                                             << "251"
                                             << "Cucina. "
                                             << ". "
                                             << "8  0A12  10  FB";
    QTest::newRow("switch released") << QByteArray("(80A120209]") << "0A12"
                                     << "2"
                                     << "9"
                                     << "Cucina. "
                                     << "INTERUTTORE Scala. "
                                     << "8  0A12  02  09";
    QTest::newRow("point of another kind") << QByteArray("(80A1201FB]") << "0A12"
                                           << "1"
                                           << "251"
                                           << "Cucina. "
                                           << "Campanello. "
                                           << "8  0A12  01  FB";
    // For sensor points the shown value is not the plain decimal of the received byte: 75 shows as
    // 17, 40 as 7.5 and 2D as -4. The spoken value stays the received decimal, as a later row
    // checks.
    QTest::newRow("ambient sensor") << QByteArray("(80A120475]") << "0A12"
                                    << "4"
                                    << "17"
                                    << "Cucina. "
                                    << "Sensore di temperatura ambientale Soggiorno. "
                                    << "8  0A12  04  75";
    QTest::newRow("industrial sensor") << QByteArray("(80A120540]") << "0A12"
                                       << "5"
                                       << "7.5"
                                       << "Cucina. "
                                       << "Sensore di temperatura Industriale Forno. "
                                       << "8  0A12  05  40";
    // The deleted row for input 6 comes after the live one and must not replace it.
    QTest::newRow("extended sensor below zero") << QByteArray("(80A12062D]") << "0A12"
                                                << "6"
                                                << "-4"
                                                << "Cucina. "
                                                << "Sensore di temperatura esteso Esterno. "
                                                << "8  0A12  06  2D";
    // These rows fix how the lookup falls back. A module added again is found by its live rows.
    // The description is empty for a module without a note, for a module whose rows are all
    // deleted and for an unknown address. The name is empty when no live row exists.
    QTest::newRow("module added again where one was deleted") << QByteArray("(80B0B01FB]") << "0B0B"
                                                              << "1"
                                                              << "251"
                                                              << "Sala. "
                                                              << "PULSANTE Ingresso sala. "
                                                              << "8  0B0B  01  FB";
    QTest::newRow("module without a note") << QByteArray("(80C0C01FB]") << "0C0C"
                                           << "1"
                                           << "251"
                                           << ""
                                           << "PULSANTE Pulsante. "
                                           << "8  0C0C  01  FB";
    QTest::newRow("module with only deleted rows") << QByteArray("(80D0D01FB]") << "0D0D"
                                                   << "1"
                                                   << "251"
                                                   << ""
                                                   << ""
                                                   << "8  0D0D  01  FB";
    QTest::newRow("address not in the project") << QByteArray("(80E0E01FB]") << "0E0E"
                                                << "1"
                                                << "251"
                                                << ""
                                                << ""
                                                << "8  0E0E  01  FB";
    // A link record decodes as sender 0A12, input 05 and output 4 and is named as USCITA, but it
    // leaves the history empty.
    QTest::newRow("link record") << linkRecord << "0A12"
                                 << "5"
                                 << "4"
                                 << "Cucina. "
                                 << "USCITA, 4. "
                                 << "";
    QTest::newRow("link record for a module added again") << QByteArray("(1"
                                                                        "0B0B"
                                                                        "01"
                                                                        "9") +
                                                                 QByteArray(28, '0') + ']'
                                                          << "0B0B"
                                                          << "1"
                                                          << "9"
                                                          << "Sala. "
                                                          << "USCITA, 9. "
                                                          << "";
}

void TestLineMonitor::decodesFramesWithTheProjectsNames() {
    QFETCH(QByteArray, frame);
    LineMonitorFixture f;
    // The spy counts messageShown emissions; exactly one is expected for each decodable frame.
    QSignalSpy shown(f.monitor.get(), &LineMonitor::messageShown);
    f.receive(frame);

    QCOMPARE(shown.count(), 1);
    const LineMessage& message = *f.monitor->lastMessage();
    QCOMPARE(message.frame, withChecksum(frame));
    QTEST(message.MITTENTE_LINEA, "sender");
    QTEST(message.INGRESSO_LINEA, "input");
    QTEST(message.VALORE_LINEA, "value");
    QTEST(message.PARTE_DESCRIZIONE, "description");
    QTEST(message.PARTE_NOME, "name");
    QTEST(f.historyLine(0), "history");
    // One frame writes one history line, so the second line stays empty.
    QCOMPARE(f.historyLine(1), QString());
}

// Each row sets some toggles down and lists what the voice stub must have been given; an empty
// list means nothing was spoken at all.
void TestLineMonitor::spokenTextFollowsTheToggles_data() {
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("toggles"); // panels whose toggle is down, by number
    QTest::addColumn<QStringList>("spoken");

    QTest::newRow("every panel")
        << QByteArray("(80A1203FB]") << "12345"
        << QStringList{"MITTENTE, 0 A 1 2, Cucina. INGRESSO, 3, PULSANTE Luce tavolo. , PREMUTO"};
    // The sender is spoken with its digits spaced out, and the value PREMUTO follows the panels'
    // text.
    QTest::newRow("sender and value")
        << QByteArray("(80A1203FB]") << "15" << QStringList{"MITTENTE, 0 A 1 2. , PREMUTO"};
    // When the input panel is up its number is left blank, but its label still appears next to the
    // name.
    QTest::newRow("description and name")
        << QByteArray("(80A1203FB]") << "24"
        << QStringList{"MITTENTE, , Cucina. INGRESSO, , PULSANTE Luce tavolo. "};
    QTest::newRow("input only") << QByteArray("(80A1203FB]") << "3" << QStringList{"INGRESSO, 3. "};
    QTest::newRow("relay event input") << QByteArray("(80A1214FB]") << "34"
                                       << QStringList{"INGRESSO, EVENTO di relé, 4, EVENTO Lampadario . "};
    // The voice says 117, the decimal of 75, though the display shows 17 for the same frame.
    QTest::newRow("sensor value is the received one")
        << QByteArray("(80A120475]") << "5" << QStringList{"VALORE, 117"};
    QTest::newRow("all toggles up") << QByteArray("(80A1203FB]") << "" << QStringList{};
    // A release (value 09) says nothing unless the value toggle is down, even when other panels
    // are down. With it down the whole text is spoken, ending in RILASCIATO.
    QTest::newRow("release without the value toggle") << QByteArray("(80A120209]") << "34" << QStringList{};
    QTest::newRow("release with the value toggle")
        << QByteArray("(80A120209]") << "345" << QStringList{"INGRESSO, 2, INTERUTTORE Scala. , RILASCIATO"};
    // A relay event with value 09 is still spoken without the value toggle, unlike a plain
    // release.
    QTest::newRow("relay event with value 9 is announced")
        << QByteArray("(80A121409]") << "3" << QStringList{"INGRESSO, EVENTO di relé, 4. "};
    // A link record is spoken with a PROGRAMMAZIONE header and with the address unspaced under
    // DESTINATARIO.
    QTest::newRow("link record")
        << linkRecord << "12345"
        << QStringList{"PROGRAMMAZIONE. DESTINATARIO, 0A12, , Cucina. INGRESSO, 5, , USCITA, 4. "};
    // A link record to output 9 behaves like a release: nothing is spoken without the value
    // toggle.
    QTest::newRow("link record to output 9 without the value toggle") << QByteArray("(1"
                                                                                    "0A12"
                                                                                    "05"
                                                                                    "9") +
                                                                             QByteArray(28, '0') + ']'
                                                                      << "1234" << QStringList{};
}

void TestLineMonitor::spokenTextFollowsTheToggles() {
    QFETCH(QByteArray, frame);
    QFETCH(QString, toggles);
    LineMonitorFixture f;
    setToggles(*f.monitor, toggles);
    QSignalSpy shown(f.monitor.get(), &LineMonitor::messageShown);
    f.receive(frame);
    QCOMPARE(shown.count(), 1);
    QTEST(f.voice.spoken(), "spoken");
}

// Every row here must produce no message, no history line and no speech. The rows cover other
// frame types, short or malformed events, lower-case fields sent with a literal 00 checksum, a
// lone bracket, and frames whose checksum is one off.
void TestLineMonitor::framesThatAreNoMessageShowNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("status report") << withChecksum("(C0A1201020304]");
    QTest::newRow("register write") << withChecksum("(30A126505]");
    QTest::newRow("event cut short") << withChecksum("(80A12]");
    QTest::newRow("blank in the value") << withChecksum("(80A1203 B]");
    QTest::newRow("lower-case letters dropped from the fields") << QByteArray("(008"
                                                                              "0a12"
                                                                              "03fb]");
    QTest::newRow("closing bracket alone") << QByteArray("]");
    // Noise on the line: a press of input 3 and a link record whose checksums do not match them.
    QTest::newRow("event with a wrong checksum") << wrongChecksum("(80A1203FB]");
    QTest::newRow("link record with a wrong checksum") << wrongChecksum(linkRecord);
}

void TestLineMonitor::framesThatAreNoMessageShowNothing() {
    QFETCH(QByteArray, bytes);
    LineMonitorFixture f;
    // The sender toggle is set down, so any frame that got through would leave spoken text to see.
    f.monitor->setSpeechToggle(MonitorPanel::Mittente, true);
    QSignalSpy shown(f.monitor.get(), &LineMonitor::messageShown);
    // The bytes go straight into the transport, so the rows' own checksums are the ones the
    // monitor checks.
    f.bus.transport.receive(bytes);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(f.historyLine(0), QString());
    QVERIFY(f.voice.spoken().isEmpty());
}

void TestLineMonitor::filtersDropFramesButNotTheAnalysis() {
    LineMonitorFixture f;
    f.monitor->setSpeechToggle(MonitorPanel::Mittente, true);
    QSignalSpy shown(f.monitor.get(), &LineMonitor::messageShown);

    // With the sender filter set to 0A12 and an analysis running on 0B0B, the 0B0B frames are
    // hidden. Its identify frame with input FF still records module type 15 for the analysis.
    f.monitor->setSenderFilter(true, QStringLiteral("0A12"));
    QVERIFY(f.monitor->analysis().start(QStringLiteral("0B0B")));
    f.receive("(80B0B01FB]");
    f.receive("(80B0BFF15]"); // the analysed module identifies itself
    QCOMPARE(shown.count(), 0);
    QCOMPARE(f.historyLine(0), QString());
    QVERIFY(f.voice.spoken().isEmpty());
    QCOMPARE(f.bus.state.lineMonitor.TIPO_MODULO_IN_ANALISI, QString("15"));
    f.receive("(80A1203FB]");
    QCOMPARE(shown.count(), 1);

    // The input filter compares the input code: 3 passes plain input 3, not held input 3 (code 11).
    f.monitor->setSenderFilter(false, QStringLiteral("0A12"));
    f.monitor->setInputFilter(true, QStringLiteral("3"));
    // 0B is held input 3 and is dropped. The 0B0B press of input 03 passes because the sender
    // filter is now off.
    f.receive("(80A120BFB]");
    f.receive("(80B0B03FB]");
    QCOMPARE(shown.count(), 2);
    QCOMPARE(f.monitor->lastMessage()->MITTENTE_LINEA, QString("0B0B"));

    // An emptied input box lets nothing through until a number is typed again.
    f.monitor->setInputFilter(true, QString());
    f.receive("(80A1200FB]");
    QCOMPARE(shown.count(), 2);
    // With the filter off the same frame is shown, and each of the three shown frames was also
    // spoken through the sender toggle.
    f.monitor->setInputFilter(false, QString());
    f.receive("(80A1200FB]");
    QCOMPARE(shown.count(), 3);
    QCOMPARE(f.voice.spoken().size(), 3);
}

// A stopped monitor shows no events but still shows link records, which never write history.
// Setting it running again brings events back.
void TestLineMonitor::stoppedMonitorStillShowsLinkRecords() {
    LineMonitorFixture f;
    f.monitor->setRunning(false);
    QSignalSpy shown(f.monitor.get(), &LineMonitor::messageShown);
    f.receive("(80A1203FB]");
    QCOMPARE(shown.count(), 0);
    f.receive(linkRecord);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(f.historyLine(0), QString());
    f.monitor->setRunning(true);
    f.receive("(80A1203FB]");
    QCOMPARE(shown.count(), 2);
}

void TestLineMonitor::historyKeepsTheLastTwentyEvents() {
    LineMonitorFixture f;
    for (int i = 1; i <= 21; ++i) {
        f.receive(QByteArray("(80A1203") + hexPair(static_cast<quint8>(i)) + ']');
        f.receive(linkRecord);
    }
    QCOMPARE(f.historyLine(0), QString("8  0A12  03  15"));
    QCOMPARE(f.historyLine(19), QString("8  0A12  03  02"));
    // resetHistory blanks every one of the lineCount lines.
    f.monitor->resetHistory();
    for (int i = 0; i < LineMonitorHistory::lineCount; ++i) {
        QCOMPARE(f.historyLine(i), QString());
    }
}

void TestLineMonitor::suspendedMonitorTakesNoFrames() {
    LineMonitorFixture f;
    QSignalSpy shown(f.monitor.get(), &LineMonitor::messageShown);
    // switchOff writes SI into the shared MONITOR_SOSPESO state. While it reads SI even the
    // analysis identify frame is ignored, so no module type is recorded.
    f.monitor->switchOff();
    QCOMPARE(f.bus.state.bus.MONITOR_SOSPESO, QString("SI"));
    QVERIFY(f.monitor->analysis().start(QStringLiteral("0A12")));
    f.receive("(80A12FF11]");
    QCOMPARE(shown.count(), 0);
    QCOMPARE(f.bus.state.lineMonitor.TIPO_MODULO_IN_ANALISI, QString());

    // Writing NO straight into the shared state resumes the monitor without another call on it.
    f.bus.state.bus.MONITOR_SOSPESO = QStringLiteral("NO");
    f.receive("(80A1203FB]");
    QCOMPARE(shown.count(), 1);
    // Destroying the monitor and then receiving again checks that the receiver no longer reaches
    // the freed object.
    f.monitor.reset();
    f.receive("(80A1203FB]"); // the receiver has forgotten the monitor
}

void TestLineMonitor::textArrivingWhileTheVoiceSpeaksIsDropped() {
    LineMonitorFixture f;
    f.monitor->setSpeechToggle(MonitorPanel::Ingresso, true);
    // A busy voice drops the text instead of queuing it, while the history is still written.
    f.voice.busy = true;
    f.receive("(80A1203FB]");
    QVERIFY(f.voice.spoken().isEmpty());
    QCOMPARE(f.historyLine(0), QString("8  0A12  03  FB"));
    f.voice.busy = false;
    f.receive("(80A1202FB]");
    // Only the new text is spoken; the text dropped earlier is not replayed.
    QCOMPARE(f.voice.spoken(), QStringList{"INGRESSO, 2. "});
}

void TestLineMonitor::missingVoiceIsToldOnceAndTheMonitorWorks() {
    // The fixture is built without a voice. speechUnavailable must fire on the first toggle set
    // down and never again, however often the toggles change.
    LineMonitorFixture f(LineMonitorFixture::Voice::Missing);
    QSignalSpy told(f.monitor.get(), &LineMonitor::speechUnavailable);
    QSignalSpy shown(f.monitor.get(), &LineMonitor::messageShown);
    f.monitor->setSpeechToggle(MonitorPanel::Nome, true);
    f.monitor->setSpeechToggle(MonitorPanel::Valore, true);
    f.monitor->setSpeechToggle(MonitorPanel::Nome, false);
    f.monitor->setSpeechToggle(MonitorPanel::Nome, true);
    QCOMPARE(told.count(), 1);
    f.receive("(80A1203FB]");
    // Without a voice, the shown message and the history still work normally.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(f.historyLine(0), QString("8  0A12  03  FB"));

    // The word is said once a run, not once a window.
    f.monitor = std::make_unique<LineMonitor>(
        LineMonitor::Services{f.bus.state, f.bus.link, f.database, f.bus.texts, f.bus.clock, nullptr});
    QSignalSpy toldAgain(f.monitor.get(), &LineMonitor::speechUnavailable);
    f.monitor->setSpeechToggle(MonitorPanel::Nome, true);
    QCOMPARE(toldAgain.count(), 0);
}

QTEST_GUILESS_MAIN(TestLineMonitor)
#include "tst_line_monitor.moc"
