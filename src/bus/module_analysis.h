#pragma once

#include <QObject>
#include <QString>
#include <array>

namespace quendel {

class BusLink;
class Clock;
class LineMonitorPoints;
struct BusState;
struct LineMonitorState;

// What the analysis panel shows of the analysed module. Indexes count from 1 as the panel's controls
// do; entry 0 of each array is unused. The LED and kind captions are given when an analysis starts.
struct AnalysisPanel {
    static constexpr int ledCount = 24;
    static constexpr int inputCount = 8;
    // Bars are drawn in twips: a full bar stands from 240 to the base line at 3540.
    static constexpr int barBaseTwips = 3540;
    static constexpr int resetBarTopTwips = 240;
    static constexpr int resetBarHeightTwips = 3300;
    // A bar is its value times this many twips high.
    static constexpr int twipsPerUnit = 13;

    // LEDs 1 to 8 are the outputs, 9 to 16 flags 1 to 8, 17 to 24 flags 9 to 16.
    struct Led {
        QString caption;
        // Red once an answer showed it on.
        bool on = false;
        // Yellow border: the output is marked in one of the mark registers.
        bool marked = false;
    };
    // Inputs 1 to 8.
    struct Bar {
        // The value as two hexadecimal digits, "" until the status answer came.
        QString valueText;
        int topTwips = resetBarTopTwips;
        int heightTwips = resetBarHeightTwips;
        // False: the grey of the reset look; true: the bar shows a value.
        bool showsValue = false;
    };

    std::array<Led, ledCount + 1> leds;
    std::array<Bar, inputCount + 1> bars;
    // The kind of each input: "Digitale" until an answer names another.
    std::array<QString, inputCount + 1> kinds;
};

// The module analysis of the line monitor: fifteen queries to one module, one every 100 ms without
// waiting for answers, and the answers, which the monitor hands over frame by frame, painted
// according to the step in progress. At the end the module's point names are loaded for the
// monitor's hover panel.
class ModuleAnalysis final : public QObject {
    Q_OBJECT
public:
    static constexpr int stepIntervalMs = 100;

    ModuleAnalysis(LineMonitorState& monitor, BusState& bus, BusLink& link, Clock& clock,
                   const LineMonitorPoints& points, QObject* parent = nullptr);
    ~ModuleAnalysis() override;

    // Starts (or starts again) the analysis of the module at `address`, the text of the address box.
    // An address that is not four upper-case hexadecimal digits starts nothing: false.
    bool start(const QString& address);

    bool isRunning() const;
    const AnalysisPanel& panel() const { return panel_; }

    // Reads the frame just received (TRAMA_RICEVUTA, and TRAMA_RICEVUTA_GREZZA for status reports)
    // as the answer to the step in progress. Only answers from the analysed module count.
    void MOSTRA_STATO_MODULO();

    // Whether a module type is one of the relay modules, which answer the flag and mark queries.
    static bool isRelayModuleType(const QString& type);

signals:
    void panelChanged();
    // The sequence has ended and NOMI_PUNTI_MONITOR holds the module's names.
    void finished();

private:
    void Timer2_Timer();
    void sendStep(int step);
    void paintRegister(const QString& bits);
    void paintStatus(const QByteArray& raw);

    LineMonitorState& monitor_;
    BusState& bus_;
    BusLink& link_;
    Clock& clock_;
    const LineMonitorPoints& points_;
    AnalysisPanel panel_;
    int timerCall_ = 0;
};

} // namespace quendel
