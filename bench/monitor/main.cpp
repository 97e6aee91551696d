// Plays a long recorded stream of line traffic through the receive handler and the line monitor, on
// the 500-module sample project: events of every class from the project's modules and from unknown
// ones, link records and noise, with every speech toggle down. Prints the frames the monitor handles
// per second and how many times that is the most a saturated line can carry (19200 baud, 10 bits a
// character, 13-character event frames). A round in which the monitor shows nothing stops the
// benchmark: it would time frames thrown away. The quick run plays a tenth of the stream.

#include "bus/bus_link.h"
#include "bus/frame.h"
#include "bus/line_monitor.h"
#include "bus/port_catalogue.h"
#include "bus/transport.h"
#include "common/program_folder.h"
#include "common/speech.h"
#include "common/state/program_state.h"
#include "common/system_clock.h"
#include "bench_run.h"
#include "large_project.h"
#include "median_time.h"
#include "store/project_database.h"
#include "texts/interface_texts.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

using namespace quendel;

namespace {

constexpr int moduleCount = 500;
constexpr int fullFrameCount = 40000;
constexpr int quickFrameCount = 4000;
constexpr int fullRounds = 5;
constexpr double lineFramesPerSecond = 19200.0 / 10.0 / shortFrameLength;

// The recorded stream, handed to the receive handler as one chunk.
class ReplayTransport final : public Transport {
public:
    bool open(const QString&) override { return true; }
    void close() override {}
    bool isOpen() const override { return true; }
    bool write(QByteArrayView) override { return true; }
    void deliverPending() override {}
    void replay(QByteArrayView bytes) { deliver(bytes); }
};

// A voice that is never busy and says nothing, so that every message builds its spoken text.
class QuietVoice final : public SpeechVoice {
public:
    bool isSpeaking() const override { return false; }
    void speak(const QString&) override { ++spoken; }
    qint64 spoken = 0;
};

QByteArray address(int module) {
    return QByteArray::number(module, 16).rightJustified(4, '0').toUpper();
}

// Mostly events of the project's modules, the way a busy installation sends them: presses and
// releases of plain and held inputs, relay events and sensor values; a few from modules that are
// not in the project, link records, and noise between frames.
QByteArray recordedStream(int frames) {
    QRandomGenerator random(20260101);
    QByteArray stream;
    for (int i = 0; i < frames; ++i) {
        const int pick = random.bounded(100);
        const int module =
            pick < 95 ? random.bounded(1, moduleCount + 1) : random.bounded(moduleCount + 1, 0xFFFE);
        if (pick % 20 == 7) {
            const QByteArray record = address(module) + hexPair(static_cast<quint8>(random.bounded(1, 9))) +
                                      QByteArray::number(random.bounded(1, 9)) + QByteArray(28, '0');
            stream += wrapFrame(withChecksum("(1" + record + ']'), WireWrapping::NulOnly);
        } else {
            const quint8 input = static_cast<quint8>(random.bounded(1, 25));
            const quint8 value = pick % 3 == 0   ? inputReleased
                                 : pick % 3 == 1 ? inputPressed
                                                 : static_cast<quint8>(random.bounded(256));
            stream += inputEventFrame(address(module), input, value);
        }
        if (pick == 42) {
            stream += "ok\xFE(]";
        }
    }
    return stream;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchRun run(app.arguments());
    return runBenchmark([&] {
        QTextStream out(stdout);
        const int rounds = run.rounds(fullRounds);
        const int frameCount = run.size(fullFrameCount, quickFrameCount);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Impianto.MRB"));
        ProjectDatabase database;
        const qint64 rows = createLargeProject(path, database, LargeProjectSize{moduleCount, 0});

        ProgramState state;
        state.interface.INDICE_TESTI = QStringLiteral("1");
        InterfaceTexts texts(state.interface);
        texts.setLanguage(Language::Italian);
        state.bus.MONITOR_SOSPESO = QStringLiteral("NO");

        SystemClock clock;
        ReplayTransport transport;
        PortCatalogue catalogue(ProgramFolder(dir.path()),
                                [] { return QList<PortCatalogue::MachinePort>{}; });
        BusLink link(state.bus, state.session, transport, catalogue);
        QuietVoice voice;
        LineMonitor monitor({state, link, database, texts, clock, &voice});
        for (int panel = 1; panel <= 5; ++panel) {
            monitor.setSpeechToggle(static_cast<MonitorPanel>(panel), true);
        }
        qint64 shown = 0;
        QObject::connect(&monitor, &LineMonitor::messageShown, [&shown] { ++shown; });

        const QByteArray stream = recordedStream(frameCount);
        const double ms = medianMs(rounds, [&](int) {
            const qint64 shownBefore = shown;
            const qint64 spokenBefore = voice.spoken;
            transport.replay(stream);
            requireDone(shown > shownBefore && voice.spoken > spokenBefore,
                        QStringLiteral("the monitor showed or said nothing of the stream"));
        });
        const double framesPerSecond = frameCount * 1000.0 / ms;

        out << "project rows                " << rows << " (" << moduleCount << " modules)\n";
        out << "frames in the stream        " << frameCount << " (" << stream.size() << " bytes)\n";
        out << "messages shown              " << shown / rounds << " a round, " << voice.spoken / rounds
            << " spoken\n";
        out << "median time of a round      " << QString::number(ms, 'f', 1) << " ms\n";
        out << "frames per second           " << QString::number(framesPerSecond, 'f', 0) << '\n';
        out << "line's maximum, frames/s    " << QString::number(lineFramesPerSecond, 'f', 1) << '\n';
        out << "times the line's maximum  " << QString::number(framesPerSecond / lineFramesPerSecond, 'f', 0)
            << '\n';
    });
}
