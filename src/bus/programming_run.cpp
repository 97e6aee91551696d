/*
 * Runs one whole programming of the installation as a coroutine task. PROGRAMMA_IMPIANTO starts
 * script(), which calls programInstallation and then endSequence. Each phase co_awaits
 * ProgrammingSender for every frame and pause, and the sender's resumed signal lets checkFinished
 * release the task once the script has reached its end. The run shares its progress with windows
 * through ProgrammingRunState: current module index, code and type, phase text, the stop request
 * and the error count. The phases are reset, the modulePhases table in order, texts, cards, links
 * and presets. finish reports each way a run can end: port lost, failure, stop by the operator,
 * errors, or clean.
 */
#include "bus/programming_run.h"

#include "bus/frame.h"
#include "bus/programming_line.h"
#include "common/clock.h"
#include "common/dialog_service.h"
#include "common/state/programming_run_state.h"
#include "texts/interface_texts.h"

#include <QSet>

namespace quendel {

namespace {

// Catalogue texts of the run.
constexpr int runningText = 93;
constexpr int finishedText = 97;

const QString someModulesSilent = QStringLiteral("UNO O PIU' MODULI NON HANNO RISPOSTO");
const QString portLostMessage =
    QStringLiteral("PROGRAMMATORE SCOLLEGATO: PROGRAMMAZIONE INTERROTTA");
const QString failedMessage = QStringLiteral("PROGRAMMAZIONE INTERROTTA: ");
// Why a run ended early, as its report says it.
const QString portLostReason = QStringLiteral("PROGRAMMATORE SCOLLEGATO");
const QString stoppedReason = QStringLiteral("FERMATA DALL'OPERATORE");
// The status of a run the operator stopped.
const QString stoppedStatus = QStringLiteral("PROGRAMMAZIONE INTERROTTA DALL'OPERATORE");
// A module whose TIPOLOGIE_INGRESSI equals this text gets no input-kinds frame. radioType and
// badgeReaderType are compared with TIPO_IN_PROGRAMMAZIONE, which is characters five and six of
// the module code.
const QString noInputTypes = QStringLiteral("FF0000000000");
const QString webBridgeChannel = QStringLiteral("TAVRO_BRIDGE");
const QString radioType = QStringLiteral("4A");
const QString badgeReaderType = QStringLiteral("1A");

// At most this many cards are sent for each point of a badge reader; any further codes are
// ignored.
constexpr int cardsPerPoint = 50;

// The module phases after the reset: phase text, the name shown beside the module bar ("" keeps
// the one shown), the pause after it and whether the run may stop after it.
struct PhaseStep {
    ModulePhase phase;
    const char* text;
    const char* label;
    int pauseAfterMs;
    bool stopCheck;
};

// The phases run in table order. A pause of 0 means none. Gruppi, Radio and MessaggiAttivi do not
// look at the stop request, and the text, card, link and preset phases that follow MessaggiAttivi
// do not look at it either.
constexpr PhaseStep modulePhases[] = {
    {ModulePhase::Invertiti, " invertiti ", "INVERSIONI RELE", 200, true},
    {ModulePhase::Reciproci, " reciproci ", "RECIPROCI", 200, true},
    {ModulePhase::And, " and ", "AND", 200, true},
    {ModulePhase::Gruppi, " gruppo di uscite ", "GRUPPI", 0, false},
    {ModulePhase::Sicurezze, " sicurezze ", "CONFIGURAZIONE", 500, true},
    {ModulePhase::TipologieIngressi, " tipologie ingressi ", "", 200, true},
    {ModulePhase::Radio, "", "", 0, false},
    {ModulePhase::Parametri, "Personalizzazione parametri  ", "", 500, true},
    {ModulePhase::ParametriIngressi, " parametri singoli ingressi ", "", 200, true},
    {ModulePhase::ValoriEventi, " valori analogigi per eventi ", "VALORE EVENTI", 200, true},
    {ModulePhase::MessaggiAttivi, " visualizza n° messaggi attivi ", "", 200, false},
};

} // namespace

ProgrammingRun::ProgrammingRun(ProgrammingLine& line, ProgrammingSource& source, Clock& clock,
                               DialogService& dialogs, ProgrammingRunState& state, const InterfaceTexts& texts,
                               QObject* parent)
    : QObject(parent),
      line_(line),
      source_(source),
      clock_(clock),
      dialogs_(dialogs),
      state_(state),
      texts_(texts),
      sender_(line, clock, dialogs, state, report_) {
    // Registering the types lets Tone and Outcome travel through queued signal connections.
    qRegisterMetaType<Tone>();
    qRegisterMetaType<Outcome>();
    connect(&sender_, &ProgrammingSender::resumed, this, &ProgrammingRun::checkFinished);
    connect(&sender_, &ProgrammingSender::reportLineAdded, this, &ProgrammingRun::reportLineAdded);
    connect(&sender_, &ProgrammingSender::errorCountChanged, this, &ProgrammingRun::errorCountChanged);
}

// When a run is destroyed while its task still exists, the in-progress mark is cleared, so the
// shared state stops saying that a run is going on.
ProgrammingRun::~ProgrammingRun() {
    if (running()) {
        state_.PROGRAMMAZIONE_IN_CORSO.clear();
    }
}

// task_ is valid from the start until checkFinished resets it, which happens once the script is
// done.
bool ProgrammingRun::running() const {
    return task_.valid();
}

// A second start and a start on a closed line are both refused with false. The checkFinished call
// right after start() releases the task at once if the script already ran to its end without
// suspending.
bool ProgrammingRun::PROGRAMMA_IMPIANTO(int portNumber) {
    if (running() || !line_.isOpen()) {
        return false;
    }
    sender_.beginRun();
    state_.PROGRAMMAZIONE_IN_CORSO = ProgrammingRunState::inProgress;
    stopped_ = false;
    emit runningChanged(true);
    emit moduleProgress(0, 100);
    emit linkProgress(0, 100);
    emit errorCountChanged(0);
    emit statusChanged(texts_.text(runningText) + QStringLiteral("  COM ") + QString::number(portNumber), Tone::Normal);
    emit secondStatusChanged({});

    task_ = script();
    task_.start();
    checkFinished();
    return true;
}

void ProgrammingRun::checkFinished() {
    if (task_.valid() && task_.done()) {
        task_.reset();
    }
}

// An empty message means the run ended normally. In that case there is no failure status, beep or
// dialog; only the running flag changes and finished(outcome) is emitted.
void ProgrammingRun::finish(Outcome outcome, const QString& message) {
    state_.PROGRAMMAZIONE_IN_CORSO.clear();
    emit runningChanged(false);
    if (!message.isEmpty()) {
        emit statusChanged(message, Tone::Failure);
        emit secondStatusChanged({});
        emit beep();
        dialogs_.message(message, QStringLiteral("ATTENZIONE"), DialogService::Buttons::Ok,
                         DialogService::Icon::Critical);
    }
    emit finished(outcome);
}

// co_await is not allowed inside a catch handler, so each handler only records what happened.
// Everything that must await, such as the end-of-programming frame after a failure, runs after the
// try.
RunTask ProgrammingRun::script() {
    QString failure;
    bool portLost = false;
    try {
        co_await programInstallation();
        co_await endSequence();
    } catch (const PortLost&) {
        portLost = true;
    } catch (const std::exception& error) {
        failure = failedMessage + QString::fromUtf8(error.what());
    }
    if (portLost) {
        noteInterruption(portLostReason);
        finish(Outcome::PortLost, portLostMessage);
        co_return;
    }
    if (!failure.isEmpty()) {
        // The prefix is cut off so that the report carries only the reason, not the status
        // wording.
        noteInterruption(failure.mid(failedMessage.size()));
        // The modules still get the end of programming when the line is there.
        try {
            // A port lost while sending the end of programming is ignored, and the run still ends
            // as Failed with the first message.
            co_await sender_.INVIA_FINE_PROGRAMMAZIONE();
        } catch (const PortLost&) {
        }
        finish(Outcome::Failed, failure);
        co_return;
    }
    // A stop does not skip endSequence, because programInstallation only returns early. The
    // stopped status is emitted after endSequence's own statuses, so it replaces them.
    if (stopped_) {
        noteInterruption(stoppedReason);
        // The status says first that the run was stopped; silent modules, if any, come second.
        const QString silent = state_.NUMERO_ERRORI > 0 ? someModulesSilent : QString();
        emit statusChanged(stoppedStatus, Tone::Failure);
        emit secondStatusChanged(silent);
    }
    // For example, a run that was not stopped and has NUMERO_ERRORI = 2 ends as WithErrors. A
    // stopped run is always Stopped, whatever its errors.
    const Outcome outcome = stopped_ ? Outcome::Stopped
                            : state_.NUMERO_ERRORI > 0 ? Outcome::WithErrors
                                                       : Outcome::Clean;
    finish(outcome, {});
}

void ProgrammingRun::noteInterruption(const QString& reason) {
    const ProgrammingReport::AddedLines added = report_.addInterruption(reason);
    emit reportLineAdded(added.programLine, added.failLine);
}

// Only the exact text "SI" counts as a request to stop.
bool ProgrammingRun::stopRequested() const {
    return state_.SOSPENDI_PROGRAMMAZIONE == QLatin1String("SI");
}

// An empty label leaves the name already shown beside the module bar.
void ProgrammingRun::setPhase(const QString& phaseText, const QString& label) {
    state_.FASE_PROGRAMMAZIONE = phaseText;
    if (!label.isEmpty()) {
        emit phaseLabelChanged(label);
    }
}

// Two keep-alives open the run, and the time of the last one is then given to the sender. The
// module list is read once here and used by every later phase. After the reset comes a 2 s pause,
// then the first stop check.
RunTask ProgrammingRun::programInstallation() {
    co_await sender_.INVIA_MANTIENI();
    co_await sender_.INVIA_MANTIENI();
    sender_.setLastKeepAlive(clock_.nowMs());
    modules_ = source_.moduleCodes();
    moduleDone(0);

    co_await resetPhase();
    co_await sender_.pause(2000);
    if (stopRequested()) {
        stopped_ = true;
        co_return;
    }
    // TipologieIngressi gets its phase text here because inputTypesPhase does not set one.
    // radioPhases sets its own texts.
    for (const PhaseStep& step : modulePhases) {
        switch (step.phase) {
        case ModulePhase::TipologieIngressi:
            setPhase(QString::fromUtf8(step.text));
            co_await inputTypesPhase();
            break;
        case ModulePhase::Radio:
            co_await radioPhases();
            break;
        default:
            co_await modulePhase(step.phase, QString::fromUtf8(step.text), QString::fromUtf8(step.label));
            break;
        }
        if (step.pauseAfterMs > 0) {
            co_await sender_.pause(step.pauseAfterMs);
        }
        if (step.stopCheck && stopRequested()) {
            stopped_ = true;
            co_return;
        }
    }
    co_await textPhase();
    co_await cardPhase();
    co_await linkPhase();
    presetPhase();
}

// Every module selection is paced by the sender first. The index counts from 1, and value() gives
// "" both for an empty entry and for an index past the end.
RunTask ProgrammingRun::selectModule(int index) {
    co_await sender_.paceSelection();
    if (index == 1) {
        // Each module phase fills the bar from empty.
        moduleDone(0);
    }
    state_.INDICE_IN_PROGRAMMAZIONE = index;
    const QString code = modules_.value(index - 1);
    // In a gap, tables_ is not read again, so the phase sees the previous module's tables together
    // with the address "0000".
    if (code.isEmpty()) {
        // A gap in the list: the address is "0000", the rest stays that of the module before.
        state_.CODICE_IN_PROGRAMMAZIONE = QStringLiteral("0000");
        co_return;
    }
    enterModule(code);
    tables_ = source_.readModule(codiceModulo_);
}

void ProgrammingRun::moduleDone(int done) {
    emit moduleProgress(done, static_cast<int>(modules_.size()));
}

// The first four characters of the code are the address, the next two the type. The six-character
// codiceModulo_ names the module in the report and is matched against remote pairings.
void ProgrammingRun::enterModule(const QString& code) {
    state_.CODICE_IN_PROGRAMMAZIONE = code.left(4);
    state_.TIPO_IN_PROGRAMMAZIONE = code.mid(4, 2);
    codiceModulo_ = code.left(6);
    sender_.setReportedModule(codiceModulo_);
}

// Writes go one by one in list order, each followed by its own pause when it has one.
RunTask ProgrammingRun::sendRegisters(QList<RegisterWrite> writes) {
    for (const RegisterWrite& write : writes) {
        co_await sender_.INVIA_STRINGA(registerFrame(state_.CODICE_IN_PROGRAMMAZIONE, write), 0);
        if (write.pauseAfterMs > 0) {
            co_await sender_.pause(write.pauseAfterMs);
        }
    }
}

// Only the reset phase sends a keep-alive before each module.
RunTask ProgrammingRun::resetPhase() {
    setPhase(QStringLiteral(" reset "), QStringLiteral("RESET"));
    const int count = static_cast<int>(modules_.size());
    for (int i = 1; i <= count; ++i) {
        co_await sender_.INVIA_MANTIENI();
        co_await selectModule(i);
        if (!skipsReset(tables_, state_.CODICE_IN_PROGRAMMAZIONE)) {
            // The short-message box may change during the run: each module takes it as it is now.
            QList<RegisterWrite> reset{resetRegister(state_.MESSAGGIO_BREVE_ATTIVO == 1)};
            co_await sendRegisters(std::move(reset));
        }
        moduleDone(i);
    }
}

// Only Parametri leaves out radio-input modules. A module whose fields all hold nothing-to-set
// values gets an empty list and is sent nothing.
RunTask ProgrammingRun::modulePhase(ModulePhase phase, QString phaseText, QString label) {
    setPhase(phaseText, label);
    const bool skipsMarked = phase == ModulePhase::Parametri;
    const int count = static_cast<int>(modules_.size());
    for (int i = 1; i <= count; ++i) {
        co_await selectModule(i);
        if (!skipsMarked || !tables_.INGRESSI_RADIO) {
            co_await sendRegisters(phaseRegisters(phase, tables_, state_.TIPO_IN_PROGRAMMAZIONE));
        }
        moduleDone(i);
    }
}

// Radio-input modules, and modules whose input kinds equal noInputTypes, are passed over, but the
// bar still counts them.
RunTask ProgrammingRun::inputTypesPhase() {
    const int count = static_cast<int>(modules_.size());
    for (int i = 1; i <= count; ++i) {
        co_await selectModule(i);
        if (!tables_.INGRESSI_RADIO && tables_.TIPOLOGIE_INGRESSI != noInputTypes) {
            co_await sender_.INVIA_STRINGA(
                inputKindsFrame(state_.CODICE_IN_PROGRAMMAZIONE.toLatin1(), tables_.TIPOLOGIE_INGRESSI.toLatin1()),
                1500);
        }
        moduleDone(i);
    }
}

// There are two passes over all modules, each selecting every module again: first remote learning
// with the transmitter count, then power strips. Only type "4A" gets writes. The phase text
// switches to " numero tx rf " just for the count write, then switches back.
RunTask ProgrammingRun::radioPhases() {
    const int count = static_cast<int>(modules_.size());
    setPhase(QStringLiteral(" autoapprendimento "));
    for (int i = 1; i <= count; ++i) {
        co_await selectModule(i);
        if (state_.TIPO_IN_PROGRAMMAZIONE == radioType) {
            co_await sendRegisters(remoteLearningRegisters(codiceModulo_, source_.remotes()));
            // Every radio module gets its own count of transmitters.
            const QList<RegisterWrite> transmitters = transmitterCountRegisters(tables_);
            if (!transmitters.isEmpty()) {
                setPhase(QStringLiteral(" numero tx rf "));
                co_await sendRegisters(transmitters);
                setPhase(QStringLiteral(" autoapprendimento "));
            }
        }
        moduleDone(i);
    }
    co_await sender_.pause(200);

    setPhase(QStringLiteral(" ciabatte "));
    for (int i = 1; i <= count; ++i) {
        co_await selectModule(i);
        if (state_.TIPO_IN_PROGRAMMAZIONE == radioType) {
            co_await sendRegisters(powerStripRegisters(tables_));
        }
        moduleDone(i);
    }
    co_await sender_.pause(200);
}

// Texts with an empty code are skipped. Each half that displayTextRecords returns goes out through
// sendTextRecord.
RunTask ProgrammingRun::textPhase() {
    setPhase(QStringLiteral(" Testi "));
    for (const TestoSeriale& text : source_.displayTexts()) {
        if (text.TESTI_CODICE.isEmpty()) {
            continue;
        }
        for (const QByteArray& record : displayTextRecords(text)) {
            co_await sender_.sendTextRecord(record);
        }
    }
}

// Modules are entered directly, without selectModule, so there is no pacing and no reading of
// tables. The inner loop ends at the first empty code, at cardsPerPoint codes, or at the end of
// the list, whichever comes first.
RunTask ProgrammingRun::cardPhase() {
    setPhase(QStringLiteral(" CARD "));
    const int count = static_cast<int>(modules_.size());
    for (int i = 1; i <= count; ++i) {
        state_.INDICE_IN_PROGRAMMAZIONE = i;
        enterModule(modules_.at(i - 1));
        if (state_.TIPO_IN_PROGRAMMAZIONE != badgeReaderType) {
            continue;
        }
        const TabellaCard cards = source_.cards(codiceModulo_);
        for (int point = 1; point <= 8; ++point) {
            const QStringList& codes = cards[point];
            for (int b = 0; b < cardsPerPoint && b < codes.size() && !codes[b].isEmpty(); ++b) {
                const QString record = cardRecord(state_.CODICE_IN_PROGRAMMAZIONE, codes[b], point);
                co_await sender_.INVIA_STRINGA(cardFrame(record.toLatin1()), 100);
            }
        }
    }
}

// loadLinks gives the row count, and rows are then read from 1. With no rows, the link bar keeps
// the 0 of 100 that the run started with, and presetPhase sends nothing.
RunTask ProgrammingRun::linkPhase() {
    setPhase(QStringLiteral(" Associazioni "));
    linkRows_ = source_.loadLinks();
    if (linkRows_ == 0) {
        co_return;
    }
    emit linkProgress(0, linkRows_);
    for (int row = 1; row <= linkRows_; ++row) {
        state_.INDICE_IN_PROGRAMMAZIONE = row;
        const RecordLinkProgrammazione link = source_.linkRow(row, regulators_);
        noteRegulator(link);
        // A link is stored by its receiving module: that module answers for it in the report.
        codiceModulo_ = link.CODICE_MODULO;
        sender_.setReportedModule(codiceModulo_);
        if (!link.RECORD_PROGRAMMAZIONE.isEmpty()) {
            co_await sender_.INVIA_STRINGA(linkFrame(link.RECORD_PROGRAMMAZIONE.toLatin1()), 100);
        }
        // The bar counts the rows whose sending is over: a run cut short stops it at the last one.
        emit linkProgress(row, linkRows_);
    }
}

// Rows are read again from 1 to the linkRows_ that linkPhase set, so this phase depends on
// linkPhase having run first. Only rows whose transmitter is the web-bridge channel are
// considered.
void ProgrammingRun::presetPhase() {
    setPhase(QStringLiteral(" preset temperatura "));
    // One preset per bridge channel in use: a channel that sets the value of several user points
    // is preset once, at its first link.
    QSet<QString> presetChannels;
    for (int row = 1; row <= linkRows_; ++row) {
        state_.INDICE_IN_PROGRAMMAZIONE = row;
        const RecordLinkProgrammazione link = source_.linkRow(row, regulators_);
        noteRegulator(link);
        if (source_.linkTransmitter(row) == webBridgeChannel) {
            if (!presetChannels.contains(link.NUMERO_INGRESSO_HEX)) {
                presetChannels.insert(link.NUMERO_INGRESSO_HEX);
                sender_.INVIA_ORDINE(presetFrame(link.NUMERO_INGRESSO_HEX));
            }
        }
    }
}

// The in-progress mark is cleared before the final statuses. When there are errors, the success
// status is followed at once by the failure status, which replaces it.
RunTask ProgrammingRun::endSequence() {
    co_await sender_.pause(30);
    co_await sender_.INVIA_FINE_PROGRAMMAZIONE();
    state_.PROGRAMMAZIONE_IN_CORSO.clear();
    emit runningChanged(false);
    emit statusChanged(texts_.text(finishedText), Tone::Success);
    if (state_.NUMERO_ERRORI > 0) {
        emit statusChanged(someModulesSilent, Tone::Failure);
        emit secondStatusChanged({});
        emit beep();
    }
}

void ProgrammingRun::chooseRegulator(qint64 key) {
    state_.INDIRIZZO_REGOLATORE = QString::number(key, 16).toUpper().mid(1, 6);
}

// regulatorFound is emitted only when linkRow reported a new regulator, carrying that regulator's
// nick and key.
void ProgrammingRun::noteRegulator(const RecordLinkProgrammazione& link) {
    if (link.nuovoRegolatore) {
        emit regulatorFound(link.nuovoRegolatore->nick, link.nuovoRegolatore->chiave);
    }
}

} // namespace quendel
