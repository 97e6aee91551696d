#pragma once

#include "bus/programming_frames.h"
#include "bus/programming_report.h"
#include "bus/programming_sender.h"
#include "bus/programming_source.h"
#include "bus/run_task.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace quendel {

class Clock;
class DialogService;
class InterfaceTexts;
class ProgrammingLine;
struct ProgrammingRunState;

// The programming of the whole installation: sixteen phases in a fixed order, twelve that visit
// every module of the project and write its settings one register at a time, then the display
// texts, the badge cards, the links and the web-bridge presets, and at the end the end frames.
// The run is one routine that suspends at every answer wait and pause (see ProgrammingSender), so
// it never blocks the program; the window follows it through the signals.
class ProgrammingRun : public QObject {
    Q_OBJECT

public:
    enum class Tone { Normal, Success, Failure };
    enum class Outcome { Clean, WithErrors, Stopped, PortLost, Failed };

    ProgrammingRun(ProgrammingLine& line, ProgrammingSource& source, Clock& clock, DialogService& dialogs,
                   ProgrammingRunState& state, const InterfaceTexts& texts, QObject* parent = nullptr);
    ~ProgrammingRun() override;

    // Starts a run on the port numbered `portNumber` (shown in the status line). Refused (false)
    // while a run goes on or when the line is closed.
    bool PROGRAMMA_IMPIANTO(int portNumber);
    bool running() const;

    const ProgrammingReport& report() const { return report_; }
    // The constant-light regulators met by the link phases (ELENCO_REGOLATORI); they stay listed
    // after the run until the window empties the list.
    const ElencoRegolatori& regulators() const { return regulators_; }
    void clearRegulators() { regulators_.clear(); }
    // Picks the regulator of `key` (as regulatorFound gave it): INDIRIZZO_REGOLATORE becomes its
    // module code.
    void chooseRegulator(qint64 key);
    const ProgrammingTally& tally() const { return sender_.tally(); }

signals:
    // The status line (`Label22`) and the second status line (`Label2`).
    void statusChanged(const QString& text, quendel::ProgrammingRun::Tone tone);
    void secondStatusChanged(const QString& text);
    // The name of the module phase beside the module bar (`Label1(1)`).
    void phaseLabelChanged(const QString& text);
    void moduleProgress(int value, int maximum);
    void linkProgress(int value, int maximum);
    void reportLineAdded(const QString& programLine, const QString& failLine);
    void errorCountChanged(int count);
    // A constant-light regulator met as the command point of a link; `key` is the number whose
    // hexadecimal form is "1" followed by the regulator's module code.
    void regulatorFound(const QString& name, qint64 key);
    void runningChanged(bool running);
    void beep();
    void finished(quendel::ProgrammingRun::Outcome outcome);

private:
    RunTask script();
    RunTask programInstallation();
    RunTask modulePhase(ModulePhase phase, QString phaseText, QString label);
    RunTask resetPhase();
    RunTask inputTypesPhase();
    RunTask radioPhases();
    RunTask textPhase();
    RunTask cardPhase();
    RunTask linkPhase();
    void presetPhase();
    RunTask endSequence();
    RunTask selectModule(int index);
    // The first `done` modules have had their frames of the phase: the module bar shows them. The
    // bar thus counts modules whose frames were answered (or given up on after their resend), never
    // one still waiting for its answer.
    void moduleDone(int done);
    // Makes `code` the module under programming: its address, type and report code.
    void enterModule(const QString& code);
    RunTask sendRegisters(QList<RegisterWrite> writes);
    bool stopRequested() const;
    void setPhase(const QString& phaseText, const QString& label = {});
    void noteRegulator(const RecordLinkProgrammazione& link);
    // Closes the report of a run that ends early with the reason.
    void noteInterruption(const QString& reason);
    void checkFinished();
    void finish(Outcome outcome, const QString& message);

    ProgrammingLine& line_;
    ProgrammingSource& source_;
    Clock& clock_;
    DialogService& dialogs_;
    ProgrammingRunState& state_;
    const InterfaceTexts& texts_;
    ProgrammingReport report_;
    ProgrammingSender sender_;

    RunTask task_;
    QStringList modules_;
    ParametriProgrammazioneModulo tables_;
    ElencoRegolatori regulators_;
    QString codiceModulo_;
    int linkRows_ = 0;
    bool stopped_ = false;
};

} // namespace quendel

Q_DECLARE_METATYPE(quendel::ProgrammingRun::Tone)
Q_DECLARE_METATYPE(quendel::ProgrammingRun::Outcome)
