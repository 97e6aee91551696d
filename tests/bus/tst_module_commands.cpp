/*
 * Tests ModuleCommands, which builds command frames for a module address and writes them on the
 * bus link only while the program is on line. CommandFixture puts two fake ports in the catalogue.
 * goOnLine records the port in the bus state and opens the link, the two steps that let a command
 * go out. The tests compare the exact bytes written, the checksum and expected-answer fields left
 * in the bus state, and the dialogs shown when off line.
 */
#include "bus/frame.h"
#include "bus/module_commands.h"
#include "bus_fixture.h"

#include <QTest>

using namespace quendel;

namespace {

struct CommandFixture : test::BusFixture {
    CommandFixture() : BusFixture(2) {}

    // A failing QVERIFY here returns from this helper only; the calling test goes on, and the
    // failure is still reported.
    void goOnLine(int port) {
        state.bus.PORTA_COM = port;
        link.setPortNumber(port);
        QVERIFY(link.open());
    }

    // It is declared after the base, so the bus state, link, dialogs and texts it is given already
    // exist when it is built.
    ModuleCommands commands{state.bus, link, dialogs, texts};
};

const QString offLineText = QStringLiteral("Per eseguire test sull' impianto occorre essere ''ON-LINE''");

} // namespace

class TestModuleCommands : public QObject {
    Q_OBJECT
private slots:
    void invertedOutputsAreWrittenBareAndArmTheAnswer_data();
    void invertedOutputsAreWrittenBareAndArmTheAnswer();
    void inputEventIsWrittenBareWithoutArming_data();
    void inputEventIsWrittenBareWithoutArming();
    void offLineNothingIsWrittenNorOpened();
    void closedPortOfTheLineIsOpenedAgain();
};

void TestModuleCommands::invertedOutputsAreWrittenBareAndArmTheAnswer_data() {
    QTest::addColumn<int>("mask");
    QTest::addColumn<QByteArray>("frame");
    // The mask goes out as two upper-case hex digits, so 5 gives 05 and 255 gives FF. The address
    // contributes its first four characters, 0102.
    QTest::newRow("outputs 1 and 3") << 5 << withChecksum("(3010267" "05]");
    QTest::newRow("none") << 0 << withChecksum("(301026700]");
    QTest::newRow("all") << 255 << withChecksum("(3010267FF]");
}

void TestModuleCommands::invertedOutputsAreWrittenBareAndArmTheAnswer() {
    QFETCH(int, mask);
    QFETCH(QByteArray, frame);
    CommandFixture f;
    f.goOnLine(2);
    f.state.bus.RISPOSTA_OK = "OK";
    f.commands.INVIA_COMANDO_VALORE("01023C", mask, "");
    QCOMPARE(f.transport.writes().size(), 1);
    // The frame is written bare, as the checksummed frame itself with no wrapping around it, to
    // port 2.
    QCOMPARE(f.transport.writes().first().bytes, frame);
    QCOMPARE(f.transport.writes().first().devicePath, test::BusFixture::port(2));
    QCOMPARE(f.state.bus.TRAMA_DA_INVIARE, frame);
    // The recorded checksum is the two characters after '(' in the frame that went out.
    QCOMPARE(f.state.bus.SOMMA_CONTROLLO, QString::fromLatin1(frame.mid(1, 2)));
    // Sending arms the answer: RISPOSTA_OK drops from OK to NO, and RISPOSTA_ATTESA holds the
    // answer to wait for.
    QCOMPARE(f.state.bus.RISPOSTA_OK, QString("NO"));
    QCOMPARE(f.state.bus.RISPOSTA_ATTESA, QString("7975"));
    QVERIFY(f.dialogs.shown().isEmpty());
}

void TestModuleCommands::inputEventIsWrittenBareWithoutArming_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("frame");
    // The input number goes out as two hex digits, 3 as 03 and 12 as 0C. The value is written the
    // same way, 251 as FB and 9 as 09.
    QTest::newRow("pressed") << "3" << 251 << withChecksum("(8010203FB]");
    QTest::newRow("released") << "3" << 9 << withChecksum("(801020309]");
    QTest::newRow("input 12") << "12" << 251 << withChecksum("(801020CFB]");
}

void TestModuleCommands::inputEventIsWrittenBareWithoutArming() {
    QFETCH(QString, input);
    QFETCH(int, value);
    QFETCH(QByteArray, frame);
    CommandFixture f;
    f.goOnLine(1);
    f.state.bus.RISPOSTA_OK = "OK";
    f.commands.INVIA_COMANDO_DOPPIO("01023C", input, value);
    QCOMPARE(f.transport.writtenTo(test::BusFixture::port(1)), frame);
    // Unlike the output command, this one arms no answer, so RISPOSTA_OK keeps OK.
    QCOMPARE(f.state.bus.RISPOSTA_OK, QString("OK"));
}

void TestModuleCommands::offLineNothingIsWrittenNorOpened() {
    CommandFixture f;
    f.link.setPortNumber(1); // the port object still holds a number from an earlier connection
    // PORTA_COM was never set in this test, so the port number held by the link does not count as
    // being on line.
    f.commands.INVIA_COMANDO_VALORE("01023C", 5, "");
    QCOMPARE(f.dialogs.shownTexts(), QStringList{offLineText});
    QCOMPARE(f.dialogs.shown().first().title, QString("           M a r b o l t "));

    f.dialogs.clear();
    // noMessage keeps the off-line check but shows no dialog.
    f.commands.INVIA_COMANDO_VALORE("01023C", 5, ModuleCommands::noMessage);
    QVERIFY(f.dialogs.shown().isEmpty());

    f.commands.INVIA_COMANDO_DOPPIO("01023C", "3", 251);
    QCOMPARE(f.dialogs.shownTexts(), QStringList{offLineText});

    // Off line, no port is opened, not even the one the link still names.
    QVERIFY(f.transport.openAttempts().isEmpty());
    QVERIFY(f.transport.writes().isEmpty());
    QVERIFY(!f.link.isOpen());
}

void TestModuleCommands::closedPortOfTheLineIsOpenedAgain() {
    CommandFixture f;
    f.goOnLine(2);
    f.link.close();
    // The closed port of the line is opened again before writing, so the write lands on port 2.
    f.commands.INVIA_COMANDO_DOPPIO("01023C", "1", 9);
    QCOMPARE(f.transport.writes().size(), 1);
    QCOMPARE(f.transport.writes().first().devicePath, test::BusFixture::port(2));

    // When it cannot be opened the command ends without a message.
    f.link.close();
    f.transport.clearRecords();
    f.transport.mayOpen = [](const QString&) { return false; };
    f.commands.INVIA_COMANDO_VALORE("01023C", 1, "");
    QVERIFY(f.transport.writes().isEmpty());
    QVERIFY(f.dialogs.shown().isEmpty());
}

QTEST_MAIN(TestModuleCommands)
#include "tst_module_commands.moc"
