#include "bus/module_analysis.h"

#include "bus/bus_link.h"
#include "bus/frame.h"
#include "bus/line_monitor_points.h"
#include "common/clock.h"
#include "common/conversions.h"
#include "common/state/bus_state.h"
#include "common/state/line_monitor_state.h"

namespace quendel {

namespace {

constexpr int firstStep = -1;
constexpr int lastSendingStep = 14;

// The queries of the sequence, one a step. Steps 2, 3 and 5 to 10 go only to relay modules.
struct Query {
    char command;
    const char* parameters; // after the address, up to "]"
    bool relayOnly;
};
constexpr std::array<Query, lastSendingStep + 1> queries{{
    {BusCommand::identify, "0000", false},
    {BusCommand::readRegister, "6500", false}, // outputs
    {BusCommand::readRegister, "A100", true},  // flags 1 to 8
    {BusCommand::readRegister, "A200", true},  // flags 9 to 16
    {BusCommand::statusPoll, "00", false},     // input values
    {BusCommand::readRegister, "8600", true},  // mark registers, steps 5 to 10
    {BusCommand::readRegister, "8700", true},
    {BusCommand::readRegister, "8E00", true},
    {BusCommand::readRegister, "8F00", true},
    {BusCommand::readRegister, "9600", true},
    {BusCommand::readRegister, "9700", true},
    {BusCommand::readRegister, "6100", false}, // input kinds, steps 11 to 14
    {BusCommand::readRegister, "6200", false},
    {BusCommand::readRegister, "6300", false},
    {BusCommand::readRegister, "6400", false},
}};

constexpr int outputsStep = 1;
constexpr int firstFlagsStep = 2;
constexpr int secondFlagsStep = 3;
constexpr int statusStep = 4;
constexpr int firstMarkStep = 5;
constexpr int lastMarkStep = 10;
constexpr int firstKindStep = 11;

// The input kind each of the steps 11 to 14 names.
const std::array<QString, 4> kindWords{QStringLiteral("Variatore"), QStringLiteral("Analocico"),
                                       QStringLiteral("Impulsi"), QStringLiteral("Tenuto")};

// Status pairs end early at this character.
constexpr char statusEnd = '>';

// The panel as a start leaves it: grey LEDs with their captions, full grey bars, digital inputs.
AnalysisPanel resetLook() {
    AnalysisPanel panel;
    for (int i = 1; i <= AnalysisPanel::ledCount; ++i) {
        panel.leds[i].caption = i <= AnalysisPanel::inputCount
                                    ? QStringLiteral("Rele  %1").arg(i)
                                    : QStringLiteral("Flag  %1").arg(i - AnalysisPanel::inputCount);
    }
    for (int i = 1; i <= AnalysisPanel::inputCount; ++i) {
        panel.kinds[i] = QStringLiteral("Digitale");
    }
    return panel;
}

} // namespace

ModuleAnalysis::ModuleAnalysis(LineMonitorState& monitor, BusState& bus, BusLink& link, Clock& clock,
                               const LineMonitorPoints& points, QObject* parent)
    : QObject(parent), monitor_(monitor), bus_(bus), link_(link), clock_(clock), points_(points) {}

ModuleAnalysis::~ModuleAnalysis() {
    if (timerCall_ != 0) {
        clock_.cancel(timerCall_);
        monitor_.ANALISI_ATTIVA = false;
    }
}

bool ModuleAnalysis::isRelayModuleType(const QString& type) {
    return type == u"11" || type == u"12" || type == u"15" || type == u"25";
}

bool ModuleAnalysis::isRunning() const {
    return monitor_.ANALISI_ATTIVA;
}

bool ModuleAnalysis::start(const QString& address) {
    if (!LineMonitorPoints::isBusAddress(address)) {
        return false;
    }
    monitor_.MODULO_IN_ANALISI = address;
    monitor_.PASSO_ANALISI = firstStep;
    monitor_.ULTIMO_PASSO_ANALISI = lastSendingStep;
    monitor_.ANALISI_ATTIVA = true;
    monitor_.TIPO_MODULO_IN_ANALISI.clear();
    monitor_.BIT_ACCUMULATI_ANALISI.fill(false);
    panel_ = resetLook();
    emit panelChanged();
    if (timerCall_ != 0) {
        clock_.cancel(timerCall_);
    }
    timerCall_ = clock_.callAfter(stepIntervalMs, this, [this] { Timer2_Timer(); });
    return true;
}

void ModuleAnalysis::Timer2_Timer() {
    timerCall_ = 0;
    if (monitor_.PASSO_ANALISI > monitor_.ULTIMO_PASSO_ANALISI) {
        monitor_.ANALISI_ATTIVA = false;
        CERCA_NOMI(monitor_, points_);
        emit finished();
        return;
    }
    // The next tick is due 100 ms after this one, however long sending takes.
    timerCall_ = clock_.callAfter(stepIntervalMs, this, [this] { Timer2_Timer(); });
    ++monitor_.PASSO_ANALISI;
    sendStep(monitor_.PASSO_ANALISI);
}

void ModuleAnalysis::sendStep(int step) {
    if (step < 0 || step > lastSendingStep) {
        return;
    }
    const Query& query = queries[static_cast<std::size_t>(step)];
    if (query.relayOnly && !isRelayModuleType(monitor_.TIPO_MODULO_IN_ANALISI)) {
        return;
    }
    bus_.TRAMA_DA_INVIARE =
        QByteArray("(") + query.command + monitor_.MODULO_IN_ANALISI.toLatin1() + query.parameters + ']';
    link_.CALCOLA_CHECKSUM_FRAME();
    // Nothing waits for the answer, and a port that went away only loses the query.
    link_.write(bus_.TRAMA_DA_INVIARE);
}

void ModuleAnalysis::MOSTRA_STATO_MODULO() {
    const QByteArray& frame = bus_.TRAMA_RICEVUTA;
    const QByteArray address = monitor_.MODULO_IN_ANALISI.toLatin1();
    const QByteArray answerTo = frame.mid(4, 6);
    if (answerTo == address + identifyAnswerMarker) {
        const QByteArray type = frame.mid(10, 2);
        if (type.size() == 2) {
            monitor_.TIPO_MODULO_IN_ANALISI = QString::fromLatin1(type);
        }
        return;
    }
    if (answerTo == address + readAnswerMarker) {
        const QByteArray value = frame.mid(10, 2);
        if (value.size() == 2 && isUpperHex(value)) {
            paintRegister(CONVERTI_DEC_BIN(QString::number(value.toInt(nullptr, 16))));
        }
        return;
    }
    const QByteArray& raw = bus_.TRAMA_RICEVUTA_GREZZA;
    if (raw.size() > 3 && raw[3] == BusFrameKind::statusReport && monitor_.PASSO_ANALISI == statusStep &&
        raw.mid(4, 4) == address) {
        paintStatus(raw);
    }
}

void ModuleAnalysis::paintRegister(const QString& bits) {
    const int step = monitor_.PASSO_ANALISI;
    // Character i of the bit string (1 = most significant) is bit 8 - i: bit 0 belongs to output,
    // flag or input 1 of its group.
    for (int i = 1; i <= 8; ++i) {
        if (bits.at(i - 1) != u'1') {
            continue;
        }
        const int number = 9 - i;
        if (step == outputsStep) {
            panel_.leds[number].on = true;
        } else if (step == firstFlagsStep) {
            panel_.leds[8 + number].on = true;
        } else if (step == secondFlagsStep) {
            panel_.leds[16 + number].on = true;
        } else if (step >= firstMarkStep && step <= lastMarkStep) {
            monitor_.BIT_ACCUMULATI_ANALISI[i] = true;
        } else if (step >= firstKindStep && step <= lastSendingStep) {
            panel_.kinds[number] = kindWords[static_cast<std::size_t>(step - firstKindStep)];
        }
    }
    if (step == lastMarkStep) {
        for (int j = 1; j <= 8; ++j) {
            if (monitor_.BIT_ACCUMULATI_ANALISI[j]) {
                panel_.leds[9 - j].marked = true;
            }
        }
    }
    emit panelChanged();
}

void ModuleAnalysis::paintStatus(const QByteArray& raw) {
    // Eight 2-character values from position 9; the closing bracket is not part of them, so a
    // report that ends early leaves its missing values empty.
    const QByteArray values = raw.endsWith(']') ? raw.chopped(1) : raw;
    for (int i = 1; i <= AnalysisPanel::inputCount; ++i) {
        const QByteArray pair = values.mid(8 + 2 * (i - 1), 2);
        if (pair.startsWith(statusEnd)) {
            break;
        }
        const bool readable = !pair.isEmpty() && isUpperHex(pair);
        const int height = readable ? pair.toInt(nullptr, 16) * AnalysisPanel::twipsPerUnit : 0;
        AnalysisPanel::Bar& bar = panel_.bars[i];
        bar.valueText = readable ? QString::fromLatin1(pair) : QString();
        bar.topTwips = AnalysisPanel::barBaseTwips - height;
        bar.heightTwips = height;
        bar.showsValue = true;
    }
    emit panelChanged();
}

} // namespace quendel
