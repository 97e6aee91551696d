/*
 * Turns received event and link-record frames into the messages the line monitor shows and speaks.
 * decode picks a builder from the command character. Each builder reads its hexadecimal fields,
 * fills the sender, input and value texts, then looks up the module's points to add a description
 * and the matching point's name. spokenText later joins only the pieces whose panel toggles are
 * down, and isAnnounced decides whether the text is spoken at all.
 */
#include "bus/line_monitor_message.h"

#include "bus/frame.h"
#include "bus/line_monitor_points.h"
#include "common/text_number.h"
#include "texts/interface_texts.h"

#include <algorithm>

namespace quendel {

namespace {

// Catalogue texts that name the temperature sensors.
constexpr int ambientSensorText = 155;
constexpr int industrialSensorText = 156;
constexpr int extendedSensorText = 157;

// Input codes up to 8 are plain inputs, up to 16 held inputs, beyond that relay events.
constexpr int lastBaseInput = 8;
constexpr int lastHeldInput = 16;
// A relay event names the output of its number: output n is point n + 8.
constexpr int firstOutputPoint = 8;

// The characters at 1-based positions `from` to `from + count - 1`, when the frame has them and they
// are upper-case hexadecimal.
std::optional<int> hexField(QByteArrayView frame, qsizetype from, qsizetype count) {
    // Positions are 1-based, so the last one wanted is from + count - 1: the input code at 9 and
    // 10 needs at least ten characters. Lower-case digits fail isUpperHex and give nothing.
    if (frame.size() < from + count - 1) {
        return std::nullopt;
    }
    const QByteArrayView digits = frame.sliced(from - 1, count);
    if (!isUpperHex(digits)) {
        return std::nullopt;
    }
    return QByteArray(digits.data(), digits.size()).toInt(nullptr, 16);
}

QString spacedAddress(const QString& address) {
    QString spaced;
    // Puts one blank between characters, so "00A1" becomes "0 0 A 1".
    for (const QChar c : address) {
        if (!spaced.isEmpty()) {
            spaced += u' ';
        }
        spaced += c;
    }
    return spaced;
}

} // namespace

bool SpeechToggles::anyDown() const {
    return std::any_of(down_.begin(), down_.end(), [](bool down) { return down; });
}

bool LineMessage::isEvent() const {
    return COMANDO_TRAMA == BusFrameKind::moduleEvent;
}

QString frameSender(QByteArrayView frame) {
    // sliced(4, 4) takes indexes 4 to 7, which are the 1-based positions 5 to 8.
    return frame.size() < 8 ? QString() : QString::fromLatin1(frame.sliced(4, 4));
}

std::optional<int> frameInputCode(QByteArrayView frame) {
    return hexField(frame, 9, 2);
}

QString historyLine(QByteArrayView frame) {
    // Missing positions of a short frame read as empty.
    const QByteArray text = frame.toByteArray();
    // mid takes 0-based indexes and cuts short past the end, so a short frame yields empty or
    // partial fields instead of failing.
    const auto field = [&text](qsizetype from, qsizetype count) {
        return QString::fromLatin1(text.mid(from, count));
    };
    // The fields stay as the frame's hexadecimal digits and the leading "8" is fixed text. Sender
    // "0012", input "05" and value "FB" give "8  0012  05  FB".
    return QStringLiteral("8  ") + field(4, 4) + QStringLiteral("  ") + field(8, 2) + QStringLiteral("  ") +
           field(10, 2);
}

std::optional<LineMessage> LineMessageDecoder::decode(QByteArrayView frame) const {
    if (frame.size() < 4) {
        return std::nullopt;
    }
    switch (frame[3]) {
    case BusFrameKind::moduleEvent:
        return PREPARA_MESSAGGIO_EVENTO(frame);
    case BusFrameKind::linkRecord:
        return PREPARA_MESSAGGIO_PROGRAMMAZIONE(frame);
    default:
        return std::nullopt;
    }
}

std::optional<LineMessage> LineMessageDecoder::PREPARA_MESSAGGIO_EVENTO(QByteArrayView frame) const {
    const std::optional<int> input = hexField(frame, 9, 2);
    const std::optional<int> value = hexField(frame, 11, 2);
    // A non-hexadecimal field drops the whole frame, so a garbled event is neither shown nor kept.
    if (!input || !value) {
        return std::nullopt;
    }
    LineMessage message;
    message.frame = frame.toByteArray();
    message.COMANDO_TRAMA = BusFrameKind::moduleEvent;
    message.MITTENTE_LINEA = frameSender(frame);
    message.PARTE_MITTENTE = spacedAddress(message.MITTENTE_LINEA);
    message.INGRESSO_LINEA = QString::number(*input);
    message.VALORE_LINEA = QString::number(*value);
    message.barValue = *value;

    // Codes 0 to 8 are BASE and keep their code as the number. Codes 9 to 16 are TENUTO, counted
    // from 1. Higher codes are EVENTO, counted from 1, so code 19 is EVENTO 3.
    if (*input <= lastBaseInput) {
        message.CLASSE_INGRESSO = QStringLiteral("BASE");
        message.NUMERO_INGRESSO_LINEA = *input;
    } else if (*input <= lastHeldInput) {
        message.CLASSE_INGRESSO = QStringLiteral("TENUTO");
        message.NUMERO_INGRESSO_LINEA = *input - lastBaseInput;
    } else {
        message.CLASSE_INGRESSO = QStringLiteral("EVENTO");
        message.NUMERO_INGRESSO_LINEA = *input - lastHeldInput;
    }

    message.ETICHETTA_MITTENTE = QStringLiteral("MITTENTE, ");
    message.ETICHETTA_INGRESSO = QStringLiteral("INGRESSO, ");
    message.PARTE_INGRESSO = message.INGRESSO_LINEA;
    // PARTE_VALORE is built from the raw value before the point lookup, so a sensor's conversion
    // below changes only VALORE_LINEA.
    if (*value == inputReleased) {
        message.PARTE_VALORE = QStringLiteral(", RILASCIATO");
    } else if (*value == inputPressed) {
        message.PARTE_VALORE = QStringLiteral(", PREMUTO");
    } else {
        message.PARTE_VALORE = QStringLiteral("VALORE, ") + message.VALORE_LINEA;
    }

    const QList<MonitorPoint> points = points_.pointsAt(message.MITTENTE_LINEA);
    if (points.isEmpty()) {
        // A module with no points in the project keeps the bare message, with no description or
        // name.
        return message;
    }
    if (const QString& note = points.first().note; !note.isEmpty()) {
        message.PARTE_DESCRIZIONE = note + QStringLiteral(". ");
    }
    // Stays ". " when the module has points but none matches the wanted number.
    message.PARTE_NOME = QStringLiteral(". ");
    const bool relayEvent = message.CLASSE_INGRESSO == u"EVENTO";
    // Relay events are looked up among the output points: EVENTO 3 looks for the point whose campo
    // is 11.
    const int wanted = message.NUMERO_INGRESSO_LINEA + (relayEvent ? firstOutputPoint : 0);
    // A later matching row overwrites an earlier one.
    for (const MonitorPoint& point : points) {
        if (numericValue(point.campo) != wanted) {
            continue;
        }
        const QString name = point.nick + QStringLiteral(". ");
        // Skipping the mode handling leaves TIPO_PUNTO_LINEA empty for relay events.
        if (relayEvent) {
            message.PARTE_NOME = QStringLiteral("EVENTO ") + name;
            message.PARTE_INGRESSO =
                QStringLiteral("EVENTO di relé, ") + QString::number(message.NUMERO_INGRESSO_LINEA);
            continue;
        }
        message.TIPO_PUNTO_LINEA = point.modo.left(1);
        // Restores the raw value for each matching row, so a conversion made for an earlier row
        // does not carry over.
        message.VALORE_LINEA = QString::number(*value);
        const QChar kind = point.modo.isEmpty() ? QChar() : point.modo.front();
        // A T point on a BASE input is named as a push button; only a held input makes it TENUTO.
        if (kind == u'P' || (kind == u'T' && message.CLASSE_INGRESSO == u"BASE")) {
            message.PARTE_NOME = QStringLiteral("PULSANTE ") + name;
        } else if (kind == u'T') {
            message.PARTE_NOME = QStringLiteral("TENUTO ") + name;
        } else if (kind == u'I') {
            message.PARTE_NOME = QStringLiteral("INTERUTTORE ") + name;
        } else if (kind == u'J') {
            message.PARTE_NOME = texts_.text(ambientSensorText) + name;
            // The raw value less 49, in quarter steps: 149 gives 25. W uses half steps (149 gives
            // 50) and X whole steps (149 gives 100).
            message.VALORE_LINEA = numberText((*value - 49) * 0.25);
        } else if (kind == u'W') {
            message.PARTE_NOME = texts_.text(industrialSensorText) + name;
            message.VALORE_LINEA = numberText((*value - 49) * 0.5);
        } else if (kind == u'X') {
            message.PARTE_NOME = texts_.text(extendedSensorText) + name;
            message.VALORE_LINEA = numberText(*value - 49);
        } else {
            message.PARTE_NOME = name;
        }
    }
    return message;
}

std::optional<LineMessage> LineMessageDecoder::PREPARA_MESSAGGIO_PROGRAMMAZIONE(QByteArrayView frame) const {
    const std::optional<int> input = hexField(frame, 9, 2);
    // The output is a single hexadecimal digit at position 11, so 0 to 15.
    const std::optional<int> output = hexField(frame, 11, 1);
    if (!input || !output) {
        return std::nullopt;
    }
    LineMessage message;
    message.frame = frame.toByteArray();
    message.COMANDO_TRAMA = BusFrameKind::linkRecord;
    message.PARTE_PROGRAMMAZIONE = QStringLiteral("PROGRAMMAZIONE. ");
    message.MITTENTE_LINEA = frameSender(frame);
    message.INGRESSO_LINEA = QString::number(*input);
    message.VALORE_LINEA = QString::number(*output);
    message.PARTE_MITTENTE = QStringLiteral("DESTINATARIO, ") + message.MITTENTE_LINEA + QStringLiteral(", ");
    message.PARTE_INGRESSO = QStringLiteral("INGRESSO, ") + message.INGRESSO_LINEA + QStringLiteral(", ");

    const QList<MonitorPoint> points = points_.pointsAt(message.MITTENTE_LINEA);
    if (!points.isEmpty()) {
        // Unlike the event builder, this one uses the note even when it is empty, which makes the
        // description ". ".
        message.PARTE_DESCRIZIONE = points.first().note + QStringLiteral(". ");
        message.PARTE_NOME = QStringLiteral("USCITA, ") + message.VALORE_LINEA + QStringLiteral(". ");
    }
    return message;
}

QString spokenText(const LineMessage& message, const SpeechToggles& toggles) {
    const bool sender = toggles.isDown(MonitorPanel::Mittente);
    const bool description = toggles.isDown(MonitorPanel::Descrizione);
    const bool input = toggles.isDown(MonitorPanel::Ingresso);
    const bool name = toggles.isDown(MonitorPanel::Nome);
    QString text;
    // Sender and description share one block. Its label is written when either toggle is down. The
    // separator is ", " when the description follows and ". " otherwise. With only Mittente down,
    // an event from "0012" gives "MITTENTE, 0 0 1 2. ".
    if (sender || description) {
        text += message.PARTE_PROGRAMMAZIONE + message.ETICHETTA_MITTENTE;
        if (sender) {
            text += message.PARTE_MITTENTE;
        }
        text += description ? QStringLiteral(", ") : QStringLiteral(". ");
        if (description) {
            text += message.PARTE_DESCRIZIONE;
        }
    }
    // The input and name block follows the same pattern. Link records leave ETICHETTA_INGRESSO
    // empty, so their block starts directly with PARTE_INGRESSO.
    if (input || name) {
        text += message.ETICHETTA_INGRESSO;
        if (input) {
            text += message.PARTE_INGRESSO;
        }
        text += name ? QStringLiteral(", ") : QStringLiteral(". ");
        if (name) {
            text += message.PARTE_NOME;
        }
    }
    if (toggles.isDown(MonitorPanel::Valore)) {
        text += message.PARTE_VALORE;
    }
    return text;
}

bool isAnnounced(const LineMessage& message, const SpeechToggles& toggles) {
    const bool release = numericValue(message.VALORE_LINEA) == inputReleased;
    // Relay events are always announced, and so is any message while the value panel is down.
    // Otherwise a message whose value reads 9 stays silent.
    return message.CLASSE_INGRESSO == u"EVENTO" || toggles.isDown(MonitorPanel::Valore) || !release;
}

} // namespace quendel
