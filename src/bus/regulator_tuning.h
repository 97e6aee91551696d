#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace quendel {

class BusLink;
class Clock;
class Navigator;
class ProjectDatabase;
struct ProgramState;

// What the command-value bar shows: its colour, the zone of the lamps' minimum and the text above.
struct RegulatorCommandDisplay {
    bool atFullPower = false;  // the bar is red
    bool minimumShown = false; // the cyan zone of the minimum is shown
    QString warning;

    friend bool operator==(const RegulatorCommandDisplay&, const RegulatorCommandDisplay&) = default;
};

// Live tuning of a constant-light regulator (the module of INDIRIZZO_REGOLATORE): a new desired
// brightness goes to the module at once, the module is polled for its status every 1.5 s after it,
// and what it reports (its sensor's working point, the command value it drives the lamps with) is
// passed on for the window to show. OK stores the brightness in the project; Cancel stores nothing.
//
// While it exists REGOLATORE_APERTO is true and the receiver hands it every complete frame.
class RegulatorTuning final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 setPointDelayMs = 400;
    static constexpr qint64 pollPeriodMs = 1500;
    static constexpr qint64 pollAfterReportMs = 15;

    static inline const QString normalText = QStringLiteral("IMPOSTA LA LUMINOSITA' CHE DEVE MANTENERE");
    static inline const QString fullPowerText =
        QStringLiteral("POTENZA LAMPADE AL MASSIMO \r\nLE LAMPADE NON SONO IN GRADO DI GENERARE\r\n IL FLUSSO "
                       "LUMINOSO IMPOSTATO");
    static inline const QString minimumText = QStringLiteral("POTENZA  MINIMA IMPOSTATA RAGGIUNTA");

    // Reads the regulator's module from the project.
    RegulatorTuning(ProgramState& state, ProjectDatabase& database, BusLink& link, Clock& clock,
                    Navigator& navigator, QObject* parent = nullptr);
    ~RegulatorTuning() override;

    // LUCE_DESIDERATA and LUCE_MINIMA as the project holds them (3 digits), and their values.
    const QString& desiredField() const { return desired_; }
    int desired() const;
    int minimum() const { return minimum_; }
    int initialSlider() const;
    const RegulatorCommandDisplay& commandDisplay() const { return display_; }
    // True while a set point is being sent: OK and Cancel are refused meanwhile (the window keeps
    // them until it has gone).
    bool sending() const { return sending_; }

    // The slider is pressed: polling stops until the next set point.
    void sliderPressed();
    // The slider is released at `position`: the brightness becomes the new desired value and is sent
    // to the module (off line the connection window is offered first; nothing is sent when the line
    // stays off).
    void sliderReleased(int position);

    // OK: the desired brightness goes into the module's parameters in the project (one transaction;
    // DatabaseError when it fails, with the project unchanged and the tuning still going on) and the
    // module is told the tuning is over.
    void accept();
    // Cancel: the project keeps its brightness; a module that was given another one gets the
    // stored one back, and is told the tuning is over.
    void reject();

signals:
    void desiredChanged(int brightness);
    void sensorReported(int sensor);
    void commandReported(int command);
    void commandDisplayChanged(const quendel::RegulatorCommandDisplay& display);

private:
    void GRAFICA_PER_AVANZATE2();
    void showCommand(int command);
    void sendRegister(const char* registerHex, quint8 value, bool withPrefix);
    void sendSetPoint(int brightness);
    void pollLater(qint64 delayMs, bool periodic);
    void poll();
    void stopPolling();
    void close();

    ProgramState& state_;
    ProjectDatabase& database_;
    BusLink& link_;
    Clock& clock_;
    Navigator& navigator_;
    QByteArray address_;
    bool moduleFound_ = false;
    QString desired_;
    QString storedDesired_;
    int minimum_ = 0;
    // The brightness the module was given last, if any.
    std::optional<int> lastSetPoint_;
    bool sending_ = false;
    bool open_ = true;
    RegulatorCommandDisplay display_{false, false, normalText};
    int periodicPoll_ = 0;
    int singlePoll_ = 0;
};

} // namespace quendel
