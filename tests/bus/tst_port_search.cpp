/*
 * Tests PortSearch, which probes every catalogued serial port for the programming interface, takes
 * the lowest one that echoes the probe in time, and sets the bus state on or off line. It also
 * tests PortCatalogue, which numbers machine ports and user-added device paths. SearchFixture
 * scripts the fake transport: listed ports are missing or echo the probe after a delay, and an
 * echo arrives only while that same opening of the port is still current. Other tests cover the
 * marker file kept during a search, manual port choice, losing the open port, and the saved list
 * of added devices.
 */
#include "bus/bus_programming_line.h"
#include "bus/port_search.h"
#include "bus/port_search_marker.h"
#include "bus_fixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace quendel;

namespace {

const QString markerTitle = QStringLiteral("           M a r b o l t ");

// A catalogue of fake ports; the ports in `answering` echo the probe after `delayMs`, the ports in
// `missing` do not exist, the others open and stay silent.
struct SearchFixture : test::BusFixture {
    SearchFixture(int portCount, QList<int> answering, QList<int> missing = {}, qint64 delayMs = 5)
        : BusFixture(portCount) {
        // mayOpen refuses exactly the ports listed as missing; every other port opens.
        transport.mayOpen = [missing](const QString& path) {
            return std::none_of(missing.cbegin(), missing.cend(),
                                [&](int number) { return path == port(number); });
        };
        transport.onWrite = [this, answering, delayMs](const QString& path, const QByteArray& bytes) {
            const bool answers = std::any_of(answering.cbegin(), answering.cend(),
                                             [&](int number) { return path == port(number); });
            // Only the middle write of the probe, 0123, triggers the echo; the other two writes
            // get nothing back.
            if (!answers || bytes != "0123") {
                return;
            }
            // The open count taken now lets the delayed callback tell a later reopening of the
            // same path from this one, so an echo meant for an earlier probe never arrives on a
            // new opening.
            const int opening = transport.openCount();
            clock.callAfter(delayMs, &context, [this, path, opening] {
                if (transport.openPath() == path && transport.openCount() == opening) {
                    // The echo holds all three probe writes back to back.
                    transport.receive("ATE0\r0123ATE1\r");
                }
            });
        };
    }

    QObject context;
    PortSearch search{state.bus, state.programmingRun, link, clock, dialogs, folder.folder(), texts};
};

} // namespace

class TestPortSearch : public QObject {
    Q_OBJECT
private slots:
    void lowestAnsweringPortIsTakenAndLeftOpen();
    void everyPortIsProbedWithTheThreeWritesAndItsOwnWindow();
    void lateOrMissingAnswerLeavesTheProgramOffLine();
    void markerExistsOnlyDuringTheSearch();
    void markerOfAnUnfinishedSearchIsReportedFirst();
    void foundPortThatCannotBeOpenedAgainIsNotOnLine();
    void manualChoice();
    void portThatGoesAwayTakesTheProgramOffLine();
    void searchConnectsAgainAfterAProgrammingLineLostItsPort();
    void catalogueKeepsAddedDevicesAfterTheMachinePorts();
    void addedDevicesAreKeptWhileTheirDeviceIsMissing();
};

void TestPortSearch::lowestAnsweringPortIsTakenAndLeftOpen() {
    SearchFixture f(6, {3, 5}, {1});
    // Port 2, set before the search, does not win by being current: it is silent, port 1 is
    // missing, and the answer comes from 3, the lower of 3 and 5.
    f.state.bus.PORTA_COM = 2; // a port in use is given up for the search
    QVERIFY(f.search.CONNETTI());
    QCOMPARE(f.state.bus.PORTA_COM, 3);
    QCOMPARE(f.state.bus.STATO_LINEA, QString("ON_LINE  su comm    3"));
    QVERIFY(f.link.isOpen());
    QCOMPARE(f.link.openDevicePath(), test::BusFixture::port(3));
    QVERIFY(f.dialogs.shown().isEmpty());
}

void TestPortSearch::everyPortIsProbedWithTheThreeWritesAndItsOwnWindow() {
    SearchFixture f(4, {2}, {1});
    // probing fires once per catalogued port, missing ones included, and its last emission carries
    // 4 and 4.
    QSignalSpy probing(&f.search, &PortSearch::probing);
    f.search.CONNETTI();
    QCOMPARE(probing.count(), 4);
    QCOMPARE(probing.last().at(0).toInt(), 4);
    QCOMPARE(probing.last().at(1).toInt(), 4);
    // Port 1 does not exist; 2 to 4 get the probe in three writes and 0.1 s each to answer.
    QStringList probed;
    // ATE0\r is the first write of each probe, so collecting its paths lists the probed ports.
    for (const auto& write : f.transport.writes()) {
        if (write.bytes == "ATE0\r") {
            probed.append(write.devicePath);
        }
    }
    QCOMPARE(probed, (QStringList{test::BusFixture::port(2), test::BusFixture::port(3), test::BusFixture::port(4)}));
    QCOMPARE(f.transport.writtenTo(test::BusFixture::port(3)), QByteArray("ATE0\r0123ATE1\r"));
    // Three ports times three writes gives nine writes. Port 2 answering does not stop the search
    // from probing 3 and 4, and each probe gets its own blocking wait of 100 ms.
    QCOMPARE(f.transport.writes().size(), 9);
    QCOMPARE(f.clock.waits(), (QList<qint64>{100, 100, 100}));
    QCOMPARE(f.state.bus.PORTA_COM, 2);
}

void TestPortSearch::lateOrMissingAnswerLeavesTheProgramOffLine() {
    {
        // The echo after 200 ms misses the 100 ms window, so the answering port counts as silent.
        SearchFixture f(3, {2}, {}, 200);
        QVERIFY(!f.search.CONNETTI());
        QCOMPARE(f.state.bus.PORTA_COM, 0);
        QCOMPARE(f.state.bus.STATO_LINEA, QString("OFF_LINE "));
        QVERIFY(!f.link.isOpen());
        // The user is told that no interface answered.
        QCOMPARE(f.dialogs.shownTexts(), QStringList{"PROGRAMMATORE NON TROVATO "});
        QCOMPARE(f.dialogs.shown().first().title, markerTitle);
    }
    {
        // An empty catalogue ends the same way, with the same message.
        SearchFixture f(0, {});
        QVERIFY(!f.search.CONNETTI());
        QCOMPARE(f.state.bus.STATO_LINEA, QString("OFF_LINE "));
        QCOMPARE(f.dialogs.shownTexts(), QStringList{"PROGRAMMATORE NON TROVATO "});
    }
}

void TestPortSearch::markerExistsOnlyDuringTheSearch() {
    SearchFixture f(2, {2});
    const QString marker = f.folder.filePath("CONFIGURAZIONI.QMB");
    QList<QByteArray> contentsDuringTheSearch;
    // The marker is read at each probing signal, and "missing" is recorded if it cannot be opened.
    connect(&f.search, &PortSearch::probing, this, [&] {
        QFile file(marker);
        contentsDuringTheSearch.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing"));
    });
    QVERIFY(!QFile::exists(marker));
    f.search.CONNETTI();
    // There is one read per port, and both see the marker holding ERRORE1. The marker is gone
    // afterwards, and no leftover configuration line is recorded.
    QCOMPARE(contentsDuringTheSearch, (QList<QByteArray>{"ERRORE1\r\n", "ERRORE1\r\n"}));
    QVERIFY(!QFile::exists(marker));
    QVERIFY(f.state.bus.RIGA_CONFIGURAZIONE.isEmpty());
}

void TestPortSearch::markerOfAnUnfinishedSearchIsReportedFirst() {
    SearchFixture f(1, {1});
    // A marker present before the search stands for a search that never finished.
    QVERIFY(writePortSearchMarker(f.folder.folder()));
    QCOMPARE(readPortSearchMarker(f.folder.folder()), QString("ERRORE1"));
    int messagesBeforeProbing = -1;
    connect(&f.search, &PortSearch::probing, this, [&] { messagesBeforeProbing = f.dialogs.shown().size(); });
    QVERIFY(f.search.CONNETTI());
    // The warning is shown before the first probe, with an Ok button, and the marker's first field
    // ends up in RIGA_CONFIGURAZIONE.
    QCOMPARE(messagesBeforeProbing, 1);
    QCOMPARE(f.dialogs.shown().first().title, markerTitle);
    QVERIFY(f.dialogs.shown().first().text.startsWith("Altre periferiche installate su questo PC non consentono"));
    QCOMPARE(f.dialogs.shown().first().buttons, DialogService::Buttons::Ok);
    QCOMPARE(f.state.bus.RIGA_CONFIGURAZIONE, QString("ERRORE1"));
    QVERIFY(!QFile::exists(f.folder.filePath("CONFIGURAZIONI.QMB")));

    // Another first field is no warning.
    QFile other(f.folder.filePath("CONFIGURAZIONI.QMB"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("\"ERRORE2\",x\r\n");
    other.close();
    // The first field is read without its quotes, and whatever follows the comma is ignored. With
    // ERRORE2 no dialog appears.
    QCOMPARE(readPortSearchMarker(f.folder.folder()), QString("ERRORE2"));
    f.dialogs.clear();
    f.search.CONNETTI();
    QVERIFY(f.dialogs.shown().isEmpty());
}

void TestPortSearch::foundPortThatCannotBeOpenedAgainIsNotOnLine() {
    SearchFixture f(2, {1});
    int opensOfPort1 = 0;
    // Port 1 opens for the probe only, and the second open that would put the line on it fails;
    // port 2 stays silent.
    f.transport.mayOpen = [&](const QString& path) { return path != test::BusFixture::port(1) || ++opensOfPort1 == 1; };
    QVERIFY(!f.search.CONNETTI());
    QCOMPARE(f.state.bus.PORTA_COM, 0);
    QCOMPARE(f.state.bus.STATO_LINEA, QString("OFF_LINE "));
    // The found port is not used, and the line goes off line with a port-assignment error.
    QCOMPARE(f.dialogs.shownTexts(), QStringList{"Controlla il sistema"});
    QCOMPARE(f.dialogs.shown().first().title, QString("Errore di assegnazione porta seriale"));
}

void TestPortSearch::manualChoice() {
    SearchFixture f(4, {}, {3});
    // A manual choice opens the port without probing it, so nothing is written.
    QVERIFY(f.search.chooseManually(4));
    QCOMPARE(f.state.bus.PORTA_COM, 4);
    QCOMPARE(f.state.bus.STATO_LINEA, QString("ON_LINE  su comm    4"));
    QCOMPARE(f.link.openDevicePath(), test::BusFixture::port(4));
    QVERIFY(f.transport.writes().isEmpty());

    // Port 3 is missing and 9 is beyond the four catalogued ports. Each failure leaves the line
    // off and closes the port 4 opened above.
    for (const int unusable : {3, 9}) {
        f.dialogs.clear();
        QVERIFY(!f.search.chooseManually(unusable));
        QCOMPARE(f.state.bus.PORTA_COM, 0);
        QCOMPARE(f.state.bus.STATO_LINEA, QString("OFF_LINE "));
        QVERIFY(!f.link.isOpen());
        QCOMPARE(f.dialogs.shownTexts(), QStringList{"Controlla il sistema"});
    }
}

void TestPortSearch::portThatGoesAwayTakesTheProgramOffLine() {
    SearchFixture f(2, {});
    QVERIFY(f.search.chooseManually(2));
    QSignalSpy lost(&f.link, &BusLink::portLost);
    // pullOut makes the open device disappear, so portLost fires once and the bus state goes off
    // line.
    f.transport.pullOut();
    QCOMPARE(lost.count(), 1);
    QCOMPARE(f.state.bus.PORTA_COM, 0);
    QVERIFY(!f.state.bus.onLine());
    QCOMPARE(f.state.bus.STATO_LINEA, QString("OFF_LINE "));
    QCOMPARE(f.link.openDevicePath(), QString());
    // Idle, the user is told what happened, with the device.
    QCOMPARE(f.dialogs.shown().size(), 1);
    QVERIFY(f.dialogs.shown().first().text.startsWith("PROGRAMMATORE SCOLLEGATO\n"));
    QVERIFY(f.dialogs.shown().first().text.contains(test::BusFixture::port(2)));

    // During a programming run the run tells it in its own words: no second message.
    f.dialogs.clear();
    QVERIFY(f.search.chooseManually(1));
    // During a programming run the loss still takes the line off line, but no dialog is shown from
    // here.
    f.state.programmingRun.PROGRAMMAZIONE_IN_CORSO = ProgrammingRunState::inProgress;
    f.transport.pullOut();
    QCOMPARE(f.state.bus.STATO_LINEA, QString("OFF_LINE "));
    QVERIFY(f.dialogs.shown().isEmpty());
}

void TestPortSearch::searchConnectsAgainAfterAProgrammingLineLostItsPort() {
    SearchFixture f(2, {2});
    // The programming run's line on the same link, which rearms its own answer after each "OK".
    BusProgrammingLine line(f.link);
    QSignalSpy acknowledged(&line, &ProgrammingLine::acknowledged);
    QSignalSpy lost(&line, &ProgrammingLine::lost);
    QVERIFY(f.search.chooseManually(2));
    // The port is lost first so the search has to reconnect the link the programming line still
    // uses.
    f.transport.pullOut();
    QCOMPARE(lost.count(), 1);

    QVERIFY(f.search.CONNETTI());
    QCOMPARE(f.state.bus.PORTA_COM, 2);
    QCOMPARE(f.state.bus.STATO_LINEA, QString("ON_LINE  su comm    2"));
    QCOMPARE(acknowledged.count(), 0); // the probe's echo is not an answer to a programming frame

    // The line takes its own answer back before it writes again.
    QVERIFY(line.write("frame"));
    f.transport.receive("OK");
    QCOMPARE(acknowledged.count(), 1);
}

void TestPortSearch::catalogueKeepsAddedDevicesAfterTheMachinePorts() {
    test::BusFixture f(2);
    // Leading and trailing spaces are trimmed. Duplicates, machine ports, relative paths and empty
    // input are refused.
    QVERIFY(f.catalogue.addDevicePath(" /dev/pts/7 "));
    QVERIFY(!f.catalogue.addDevicePath("/dev/pts/7"));
    QVERIFY(!f.catalogue.addDevicePath(test::BusFixture::port(1)));
    QVERIFY(!f.catalogue.addDevicePath("relative/path"));
    QVERIFY(!f.catalogue.addDevicePath(""));
    QVERIFY(f.catalogue.addDevicePath("/tmp/busim-link"));
    // Added devices are numbered after the two machine ports, in the order they were added.
    QCOMPARE(f.catalogue.devicePath(3), QString("/dev/pts/7"));
    QCOMPARE(f.catalogue.devicePath(4), QString("/tmp/busim-link"));
    QVERIFY(f.catalogue.entries()[2].addedByUser);
    QVERIFY(!f.catalogue.entries()[1].addedByUser);

    // Kept in the program folder for the next run.
    PortCatalogue again(f.folder.folder(), [] { return QList<PortCatalogue::MachinePort>{}; },
                        [](const QString&) { return true; });
    // With no machine ports and every path reported present, the fresh catalogue reads the saved
    // list and numbers the same devices 1 and 2.
    QCOMPARE(again.devicePath(1), QString("/dev/pts/7"));
    QCOMPARE(again.devicePath(2), QString("/tmp/busim-link"));
    // Only added devices can be removed. Removal renumbers the rest, and refresh on the first
    // catalogue picks the change up, moving busim-link from 4 to 3.
    QVERIFY(again.removeDevicePath("/dev/pts/7"));
    QVERIFY(!again.removeDevicePath(test::BusFixture::port(1)));
    QCOMPARE(again.entries().size(), 1);
    QCOMPARE(again.entries()[0].number, 1);
    f.catalogue.refresh();
    QCOMPARE(f.catalogue.devicePath(3), QString("/tmp/busim-link"));
}

void TestPortSearch::addedDevicesAreKeptWhileTheirDeviceIsMissing() {
    test::BusFixture f(1);
    QVERIFY(f.catalogue.addDevicePath("/dev/pts/7"));
    QVERIFY(f.catalogue.addDevicePath("/dev/pts/8"));
    // Paths in goneDevices count as having no device behind them.
    f.goneDevices = QStringList{"/dev/pts/7", "/dev/pts/9"};
    // A path with nothing behind it is not added.
    QVERIFY(!f.catalogue.addDevicePath("/dev/pts/9"));
    const auto savedPaths = [&f] {
        QFile file(f.folder.filePath(PortCatalogue::addedDevicesFileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    // The simulator behind /dev/pts/7 has ended: the listing leaves it out, the saved list keeps it;
    // the machine's own port stays whatever happens.
    f.catalogue.refresh();
    // There are two entries: port 1, and /dev/pts/8, which takes number 2 while /dev/pts/7 is out.
    QCOMPARE(f.catalogue.entries().size(), 2);
    QCOMPARE(f.catalogue.devicePath(1), test::BusFixture::port(1));
    QCOMPARE(f.catalogue.devicePath(2), QString("/dev/pts/8"));
    QCOMPARE(savedPaths(), QByteArray("/dev/pts/7\n/dev/pts/8\n"));

    // A catalogue made afresh (the next run, a reopened connection window) keeps it too, and lists
    // it again, in its place, once the device is back under the same path.
    PortCatalogue nextRun(f.folder.folder(), [] { return QList<PortCatalogue::MachinePort>{}; },
                          [&f](const QString& path) { return !f.goneDevices.contains(path); });
    // Built while /dev/pts/7 is still gone, the fresh catalogue lists only /dev/pts/8.
    QCOMPARE(nextRun.entries().size(), 1);
    f.goneDevices.clear();
    f.catalogue.refresh();
    QCOMPARE(f.catalogue.entries().size(), 3);
    // Once its device is back, /dev/pts/7 returns to its saved place, before /dev/pts/8.
    QCOMPARE(f.catalogue.devicePath(2), QString("/dev/pts/7"));
    QCOMPARE(f.catalogue.devicePath(3), QString("/dev/pts/8"));

    // Adding it again while it is missing or listed changes nothing; removing it is the only way out,
    // whether its device is there or not.
    f.goneDevices = QStringList{"/dev/pts/7"};
    f.catalogue.refresh();
    // Adding the missing path is refused, yet removing it works and rewrites the saved list
    // without it.
    QVERIFY(!f.catalogue.addDevicePath("/dev/pts/7"));
    QVERIFY(f.catalogue.removeDevicePath("/dev/pts/7"));
    QCOMPARE(savedPaths(), QByteArray("/dev/pts/8\n"));
    f.goneDevices.clear();
    f.catalogue.refresh();
    // After its device returns it is no longer listed, leaving port 1 and /dev/pts/8.
    QCOMPARE(f.catalogue.entries().size(), 2);
}

QTEST_MAIN(TestPortSearch)
#include "tst_port_search.moc"
