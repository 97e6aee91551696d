#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

namespace quendel {

class InterfaceTexts;
class LineMonitorPoints;

// The five panels of the line monitor, numbered as their speech toggles Check1(1) to Check1(5).
enum class MonitorPanel { Mittente = 1, Descrizione = 2, Ingresso = 3, Nome = 4, Valore = 5 };

// Which panels are spoken: a toggle that is down speaks its panel. All up at start.
class SpeechToggles {
public:
    bool isDown(MonitorPanel panel) const { return down_[index(panel)]; }
    void setDown(MonitorPanel panel, bool down) { down_[index(panel)] = down; }
    bool anyDown() const;

private:
    static std::size_t index(MonitorPanel panel) { return static_cast<std::size_t>(panel) - 1; }
    std::array<bool, 5> down_{};
};

// MESSAGGIO_LINEA: one event or link record seen on the line, as the monitor shows and speaks it.
struct LineMessage {
    // The whole frame as received (shown as "COMANDO IN LINEA").
    QByteArray frame;
    // Position 4: "8" for a module's event, "1" for a link record.
    char COMANDO_TRAMA = 0;

    // Sender (receiving module for a link record), input code and value as decimal texts. For a
    // temperature-sensor point the value is the temperature.
    QString MITTENTE_LINEA;
    QString INGRESSO_LINEA;
    QString VALORE_LINEA;
    // Events only: the input number within its class, and the class "BASE", "TENUTO" or "EVENTO".
    int NUMERO_INGRESSO_LINEA = 0;
    QString CLASSE_INGRESSO;
    // Events only: the first character of the matched point's mode.
    QString TIPO_PUNTO_LINEA;

    // The spoken pieces.
    QString PARTE_PROGRAMMAZIONE;
    QString ETICHETTA_MITTENTE;
    QString PARTE_MITTENTE;
    QString PARTE_DESCRIZIONE;
    QString ETICHETTA_INGRESSO;
    QString PARTE_INGRESSO;
    QString PARTE_NOME;
    QString PARTE_VALORE;

    // The received value for the value bar (0 to 255); -1 for a link record, which leaves it alone.
    int barValue = -1;

    bool isEvent() const;
};

// Decodes the frames the line monitor shows, describing their module from the project.
class LineMessageDecoder {
public:
    LineMessageDecoder(const LineMonitorPoints& points, const InterfaceTexts& texts)
        : points_(points), texts_(texts) {}

    // The message of an event frame (command "8") or a link-record frame (command "1"); nothing for
    // frames of other commands and for frames whose fields are not hexadecimal.
    std::optional<LineMessage> decode(QByteArrayView frame) const;

    std::optional<LineMessage> PREPARA_MESSAGGIO_EVENTO(QByteArrayView frame) const;
    std::optional<LineMessage> PREPARA_MESSAGGIO_PROGRAMMAZIONE(QByteArrayView frame) const;

private:
    const LineMonitorPoints& points_;
    const InterfaceTexts& texts_;
};

// TESTO_DA_PARLARE: the pieces of the panels whose toggles are down, in panel order.
QString spokenText(const LineMessage& message, const SpeechToggles& toggles);

// Whether a decoded message is handed to the voice: a release (value 9) of an input that is not a
// relay event is announced only while the value is spoken.
bool isAnnounced(const LineMessage& message, const SpeechToggles& toggles);

// Positions 5-8 of a frame: the sender's bus address ("" for a frame too short to carry one).
QString frameSender(QByteArrayView frame);

// Positions 9-10 of a frame read as hexadecimal: the input code; nothing when they are not
// hexadecimal.
std::optional<int> frameInputCode(QByteArrayView frame);

// RIGA_STORICO: "8", the sender, the input code and the value of an event frame, two blanks apart.
QString historyLine(QByteArrayView frame);

} // namespace quendel
