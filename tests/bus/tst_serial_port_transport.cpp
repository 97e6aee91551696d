#include "bus/serial_port_transport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

using namespace quendel;

namespace {

// Both ends of a pseudo-terminal: the transport opens the device, the test writes at the other end
// as the programming interface would.
struct PseudoTerminal {
    PseudoTerminal() {
        if (openpty(&master, &slave, nullptr, nullptr, nullptr) == 0) {
            devicePath = QString::fromLocal8Bit(ttyname(slave));
        }
    }
    ~PseudoTerminal() {
        if (master >= 0) {
            ::close(master);
            ::close(slave);
        }
    }
    bool send(const QByteArray& bytes) const {
        return ::write(master, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    }

    int master = -1;
    int slave = -1;
    QString devicePath;
};

} // namespace

class TestSerialPortTransport : public QObject {
    Q_OBJECT
private slots:
    void charactersArrivingWhileTheHandlerWaitsAreHandledMeanwhile();
};

// The handler of the first character lets events run until the second has been handled, as the
// learn mode does while the module editor is open: the second must not wait for the first to end.
void TestSerialPortTransport::charactersArrivingWhileTheHandlerWaitsAreHandledMeanwhile() {
    PseudoTerminal terminal;
    QVERIFY(!terminal.devicePath.isEmpty());
    SerialPortTransport transport;
    QVERIFY(transport.open(terminal.devicePath));

    QStringList handled;
    transport.setReceiveHandler([&](quint8 byte) {
        handled << QStringLiteral("begin ") + QChar(byte);
        if (byte == 'A') {
            QTimer::singleShot(100, [&] { terminal.send("B"); });
            QElapsedTimer waited;
            waited.start();
            while (!handled.contains(QStringLiteral("begin B")) && waited.elapsed() < 3000) {
                QEventLoop loop;
                QTimer::singleShot(20, &loop, &QEventLoop::quit);
                loop.exec();
            }
        }
        handled << QStringLiteral("end ") + QChar(byte);
    });
    QVERIFY(terminal.send("A"));
    QTRY_COMPARE(handled, (QStringList{"begin A", "begin B", "end B", "end A"}));
}

QTEST_MAIN(TestSerialPortTransport)
#include "tst_serial_port_transport.moc"
