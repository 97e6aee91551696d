#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace quendel {

class BusLink;
class Clock;
struct BusState;
struct ProgrammingRunState;

// The installation scan's sweep: bus addresses 0001 to 00FF asked one per tick with an identify
// request, each preceded by the keep-alive frame and a short pause. The receiver collects the
// answers into foundModuleCodes meanwhile (SCANSIONE_IN_CORSO is "SI"). The sweep ends by itself
// after the last address, with the end frame, or when the user stops it, without.
//
// Every tick and pause keeps its own deadline on the clock, counted from when the tick was due, so
// a late tick does not push the rest of the sweep back and no other wait's deadline moves.
class BusScan final : public QObject {
    Q_OBJECT
public:
    // The first tick comes this long after the start; every further one this long after the
    // previous tick's pause.
    static constexpr qint64 firstTickMs = 100;
    static constexpr qint64 tickMs = 200;
    // The pause after the keep-alive frame, during which no event runs.
    static constexpr qint64 pauseMs = 150;
    static constexpr int lastSweepAddress = 255;

    BusScan(BusState& bus, const ProgrammingRunState& programming, BusLink& link, Clock& clock,
            QObject* parent = nullptr);
    ~BusScan() override;

    enum class Start { Started, RefusedDuringProgramming };
    // Starts a sweep from address 1, forgetting the modules found before. The line must be set
    // (PORTA_COM not 0); a programming run in progress keeps the line, and the scan is refused.
    Start start();
    // The user stops the sweep: it ends at once, without the end frame.
    void stop();
    // SCANSIONE_ATTIVA: from the start to the end of a sweep.
    bool active() const { return active_; }

    // Ends the sweep after `address` instead of 00FF; tests shorten the sweep with it.
    void setLastAddress(int address) { lastAddress_ = address; }
    int lastAddress() const { return lastAddress_; }

    // What the sweep's own ticks and pauses take from the start to the end frame, in milliseconds.
    qint64 ownDurationMs() const;

signals:
    // The counter of the sweep moved to `address` (1 to 255): the progress bar shows it.
    void progress(int address);
    // A module answered for the first time; its code was appended to foundModuleCodes.
    void moduleFound(const QString& code);
    // The sweep is over: `swept` when it ran to its last address (the end frame was written),
    // false when the user stopped it.
    void ended(bool swept);

private:
    void tick();
    void end(bool swept);
    void writeWithNul(const QByteArray& frame);

    BusState& bus_;
    const ProgrammingRunState& programming_;
    BusLink& link_;
    Clock& clock_;
    int lastAddress_ = lastSweepAddress;
    bool active_ = false;
    // When the next tick is due, and its scheduled call (0 while none is scheduled).
    qint64 tickDueMs_ = 0;
    int tickCall_ = 0;
};

// CONFRONTA_MODULI_RILEVATI's comparison: the found module codes that none of the project's module
// list entries begins with, in the order they were found.
QStringList modulesMissingFromProject(const QStringList& found, const QStringList& projectEntries);

// Shown when the scan or a programming run is asked for while the other one drives the line.
inline constexpr char scanRefusedDuringProgrammingText[] =
    "PROGRAMMAZIONE IN CORSO\r\nLA SCANSIONE PUO' PARTIRE AL TERMINE DELLA PROGRAMMAZIONE";
inline constexpr char programmingRefusedDuringScanText[] =
    "SCANSIONE IMPIANTO IN CORSO\r\nSOSPENDI LA SCANSIONE PRIMA DI PROGRAMMARE L'IMPIANTO";

} // namespace quendel
