#pragma once

#include "bus/programming_report.h"
#include "bus/run_task.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <coroutine>
#include <stdexcept>

namespace quendel {

class Clock;
class DialogService;
class ProgrammingLine;
struct ProgrammingRunState;

// Thrown inside a programming run when the port is gone; the run stops at once.
class PortLost : public std::runtime_error {
public:
    PortLost() : std::runtime_error("serial port lost") {}
};

// Where the time of a run went: the pauses and waits the protocol asks for, and the bytes written.
struct ProgrammingTally {
    qint64 pauseMs = 0;
    qint64 bytesSent = 0;
    qint64 answersAwaited = 0;
};

// The send layer of the programming run: sends one frame and waits for the interface's "OK",
// resends it once, writes the report lines, counts the frames left unanswered, asks once whether to
// stop after ten of them, keeps the link alive, and paces the run. Every wait is a suspension of
// the run's routine, resumed by the clock or by the receive side; nothing here blocks.
//
// One "OK" acknowledges one written frame. The interface answers every frame it accepts, awaited
// or not (keep-alive, end and preset frames too), so each write leaves an answer owed until its
// answer window is over; an "OK" settles the oldest answer owed, and only an answer owed to the
// frame now awaited makes that frame answered. Before a frame is armed the line is let fall quiet:
// answers still owed to earlier writes are waited out (until they come or their window is over),
// so that a late answer to a keep-alive or to an earlier frame is never taken for the answer of a
// module that is not there.
class ProgrammingSender : public QObject {
    Q_OBJECT

public:
    static constexpr int baudRate = 19200;
    static constexpr int errorsBeforeQuestion = 10;
    static constexpr qint64 keepAliveEveryMs = 5000;

    ProgrammingSender(ProgrammingLine& line, Clock& clock, DialogService& dialogs, ProgrammingRunState& state,
                      ProgrammingReport& report, QObject* parent = nullptr);

    // Called once when a run starts: error count, stop request and report emptied.
    void beginRun();
    // The module code the report lines carry (`CODICE_MODULO`).
    void setReportedModule(const QString& code) { reportedModule_ = code; }
    const QString& reportedModule() const { return reportedModule_; }
    void setLastKeepAlive(qint64 ms) { ULTIMO_MANTIENI_ = ms; }

    // Sends a frame (with its checksum, without wrapping) with answer wait, one resend and the
    // keep-alive check. `extraMs` lengthens the answer window of 100 ms.
    RunTask INVIA_STRINGA(QByteArray frame, int extraMs);
    // Sends a frame without waiting and without report line.
    void INVIA_ORDINE(const QByteArray& frame);
    // The keep-alive frame, then 20 ms.
    RunTask INVIA_MANTIENI();
    // The end frame three times, 20 ms apart.
    RunTask INVIA_FINE_PROGRAMMAZIONE();
    // A display-text record written bare, then half a second.
    RunTask sendTextRecord(QByteArray record);
    // The pacing of module selections: at least 10 ms apart.
    RunTask paceSelection();
    // A pause of the protocol.
    RunTask pause(qint64 ms);

    const ProgrammingTally& tally() const { return tally_; }

    // The wire text of a frame finished for the send layer.
    static QByteArray finishFrame(const QByteArray& frame);
    static const QByteArray keepAliveWire;
    static const QByteArray endWire;

signals:
    // A line was added to the program report (and, when `failLine` is not empty, to the fail report).
    void reportLineAdded(const QString& programLine, const QString& failLine);
    void errorCountChanged(int count);
    // The routine of the run was resumed; the run checks whether it has ended.
    void resumed();

private:
    struct OwedAnswer {
        qint64 writtenMs;
        qint64 expiresMs;
        quint64 frame; // 0 for a frame nobody waits for
    };

    // Suspends the routine until `deadlineMs` or until an "OK" wakes it; throws PortLost when the
    // port is gone.
    struct Wait {
        ProgrammingSender& sender;
        qint64 deadlineMs;
        bool await_ready() const;
        void await_suspend(std::coroutine_handle<> routine);
        void await_resume() const;
    };
    Wait until(qint64 deadlineMs) { return Wait{*this, deadlineMs}; }

    RunTask quietLine();
    RunTask ATTENDI_RISPOSTA(int tentativo, int attesa);
    void writeOwed(const QByteArray& bytes, quint64 frame, qint64 windowMs);
    void writeBytes(const QByteArray& bytes);
    qint64 lineTimeMs(qsizetype bytes) const;
    void dropExpired();
    void onAcknowledged();
    void onLost();
    void wake();
    void resumeRoutine();

    ProgrammingLine& line_;
    Clock& clock_;
    DialogService& dialogs_;
    ProgrammingRunState& state_;
    ProgrammingReport& report_;

    QString reportedModule_;
    qint64 ULTIMO_MANTIENI_ = 0;
    qint64 PROSSIMA_SELEZIONE_ = 0;
    bool RIPETI_INVIO_ = false;

    QList<OwedAnswer> owed_;
    quint64 lastFrame_ = 0;
    quint64 awaitedFrame_ = 0;
    bool answered_ = false;
    bool lost_ = false;

    std::coroutine_handle<> waiting_;
    int timerId_ = 0;
    ProgrammingTally tally_;
};

} // namespace quendel
