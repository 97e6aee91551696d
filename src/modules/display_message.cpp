/*
 * Converts display messages between the editor's fields and the record held across `riserva2` and
 * `riserva3`, and prepares a text for coloured drawing. encode, split, join, decode and
 * isStorableRecord handle the record. segments and colourCodeAt scan the text for the
 * two-character colour codes of textCodes, and printableText filters what is typed.
 * PREPARA_OUT_232 fills the point table with a new module's 99 rows.
 */
#include "modules/display_message.h"

#include "common/state/program_state.h"
#include "common/text_number.h"
#include "common/windows1252.h"
#include "store/point_mode.h"

#include <algorithm>

namespace quendel {

namespace display_message {

namespace {

constexpr int minimumStoredText = 5;
constexpr int minimumShownText = 3;
constexpr int splitAt = 32;

// A colour given as the editor's blue-green-red value, as 0xRRGGBB.
constexpr quint32 fromBgr(quint32 bgr) {
    // Swaps the outer bytes: 0x0080FF becomes 0xFF8000.
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

std::optional<quint32> colourCode(QStringView twoCharacters) {
    for (const TextCode& code : textCodes()) {
        // Only entries with a colour match, so "^s" counts as plain text. At the end of the text
        // the view holds one character and matches nothing.
        if (code.colour && code.code == twoCharacters) {
            return code.colour;
        }
    }
    return std::nullopt;
}

} // namespace

const std::array<DisplayMode, 4>& displayModes() {
    static const std::array<DisplayMode, 4> modes{{
        {u'B', QStringLiteral("MODO DIRETTO")},
        {u'K', QStringLiteral("MODO SALITA")},
        {u'L', QStringLiteral("MODO DISCESA")},
        {u'V', QStringLiteral("MODO LAMPEGGIO")},
    }};
    return modes;
}

std::optional<int> modePosition(QChar letter) {
    const auto& modes = displayModes();
    const auto found =
        std::find_if(modes.begin(), modes.end(), [&](const DisplayMode& mode) { return mode.letter == letter; });
    // 'L' gives 2.
    return found == modes.end() ? std::nullopt : std::optional<int>(static_cast<int>(found - modes.begin()));
}

const std::array<TextCode, 8>& textCodes() {
    static const std::array<TextCode, 8> codes{{
        {QStringLiteral("\\b"), QStringLiteral("ROSSO"), fromBgr(0x0000FF)},
        {QStringLiteral("\\a"), QStringLiteral("ROSSO TENUE"), fromBgr(0x0000B0)},
        {QStringLiteral("\\h"), QStringLiteral("VERDE"), fromBgr(0x00FF00)},
        {QStringLiteral("\\g"), QStringLiteral("VERDE TENUE"), fromBgr(0x00B000)},
        {QStringLiteral("\\d"), QStringLiteral("GIALLO"), fromBgr(0x00FFFF)},
        {QStringLiteral("\\f"), QStringLiteral("ARANCIO"), fromBgr(0x0080FF)},
        {QStringLiteral("\\e"), QStringLiteral("ARANCIO TENUE"), fromBgr(0x80C0FF)},
        {QStringLiteral("^s"), QStringLiteral("SUONO"), std::nullopt},
    }};
    return codes;
}

QString encode(const QString& persistence, QChar mode, const QString& text) {
    if (text.size() < minimumStoredText) {
        return {};
    }
    // A persistence that numericValue reads as 35 is stored as "20". With 5, mode 'B' and text
    // "Hello" the record is "05BHello", and 2 + 1 + 61 keeps it within 64 characters.
    const qint64 seconds = std::clamp<qint64>(static_cast<qint64>(numericValue(persistence)), 0, maximumPersistence);
    return QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0')) + mode + text.left(textLength);
}

StoredRecord split(const QString& record) {
    // A 40-character record gives `riserva2` the first 32 characters and `riserva3` the other 8;
    // characters past 64 are dropped.
    return {record.left(splitAt), record.mid(splitAt, recordLength - splitAt)};
}

QString join(const QString& riserva2, const QString& riserva3) {
    return riserva2 + riserva3;
}

Message decode(const QString& record) {
    if (record.isEmpty()) {
        return {};
    }
    // A record of one to three characters gives an empty text, and one of one or two characters
    // also gives a null mode.
    return {record.left(2), record.size() > 2 ? record.at(2) : QChar(), record.mid(3)};
}

QString recordToShow(const QString& stored, bool repeatText, const QString& shownText) {
    return stored.isEmpty() && repeatText ? QStringLiteral("02B") + shownText : stored;
}

QString automaticPersistence(qsizetype length) {
    if (length <= 12) {
        return QStringLiteral("02");
    }
    if (length <= 20) {
        return QStringLiteral("04");
    }
    if (length <= 30) {
        return QStringLiteral("05");
    }
    if (length <= 40) {
        return QStringLiteral("07");
    }
    if (length <= 50) {
        return QStringLiteral("11");
    }
    return QStringLiteral("15");
}

QString shownText(const QString& text) {
    return text.size() < minimumShownText ? text + QStringLiteral("\\b") : text;
}

QList<Segment> segments(const QString& text) {
    const QString shown = shownText(text);
    QList<Segment> result;
    quint32 colour = startColour;
    // Plain characters join the previous stretch when it is plain text of the same colour; codes
    // always stay separate stretches.
    const auto append = [&](const QString& piece, quint32 pieceColour, bool isCode) {
        if (!isCode && !result.isEmpty() && !result.last().isCode && result.last().colour == pieceColour) {
            result.last().text += piece;
        } else {
            result.append({piece, pieceColour, isCode});
        }
    };
    // "ab\hc" gives "ab" red, "\h" white and "c" green.
    for (qsizetype i = 0; i < shown.size();) {
        const std::optional<quint32> code = colourCode(QStringView(shown).mid(i, 2));
        if (code) {
            append(shown.mid(i, 2), codeColour, true);
            colour = *code;
            i += 2;
        } else {
            append(shown.mid(i, 1), colour, false);
            ++i;
        }
    }
    return result;
}

std::optional<int> colourCodeAt(const QString& text, qsizetype caret) {
    std::optional<int> found;
    const qsizetype end = std::min(caret, text.size());
    // A code counts only when both its characters lie before the caret, and both are then skipped:
    // in "\hab", caret 2 gives 2 (VERDE) and caret 1 gives none.
    for (qsizetype i = 0; i + 1 < end;) {
        const QStringView piece = QStringView(text).mid(i, 2);
        if (colourCode(piece)) {
            const auto& codes = textCodes();
            const auto code = std::find_if(codes.begin(), codes.end(), [&](const TextCode& c) { return c.code == piece; });
            found = static_cast<int>(code - codes.begin());
            i += 2;
        } else {
            ++i;
        }
    }
    return found;
}

bool replacesTrailingCode(const QString& text) {
    // "abc\b" and "abc\x" give true, "abc^s" false.
    return text.size() > 1 && text.at(text.size() - 2) == u'\\';
}

QString printableText(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar character : text) {
        // Each character is converted on its own; ")" is not among the dropped brackets.
        const auto byte = static_cast<uchar>(toWindows1252(QString(character)).at(0));
        // A character the code page lacks (its five unassigned places included) comes back as "?".
        const bool lacking = byte == '?' && character != u'?';
        const bool control = byte < 0x20 || byte == 0x7F;
        const bool frameBracket = character == u'(' || character == u'[' || character == u']';
        if (!lacking && !control && !frameBracket) {
            kept.append(character);
        }
    }
    return kept;
}

bool isStorableRecord(const QString& record) {
    if (record.isEmpty()) {
        return true;
    }
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // Records of one or two characters are refused; beyond the length and the two leading ASCII
    // digits, the whole record must come through printableText unchanged.
    return record.size() >= 3 && record.size() <= recordLength && isDigit(record.at(0)) && isDigit(record.at(1)) &&
           printableText(record) == record;
}

std::optional<QString> storedName(const QString& typedName, const QString& text) {
    if (text.size() < minimumShownText) {
        return std::nullopt;
    }
    return typedName.trimmed();
}

} // namespace display_message

void PREPARA_OUT_232(ProgramState& state) {
    constexpr int rows = 99;
    PointTable& table = state.module.TABELLA_PUNTI_MODULO;
    // Rows are made available first so rows 1 to 99 can be written by index; each row's fields
    // below are rewritten, so none of their values from a module read before remain.
    table.ensureRows(rows);
    for (int row = 1; row <= rows; ++row) {
        table.PUNTO_ID[row].clear();
        table.PUNTO_CODICE[row] = state.module.CODICE_MODULO;
        table.PUNTO_CAMPO[row] = QString::number(row);
        table.PUNTO_NUMERO_FILO[row] = QString::number(row);
        table.PUNTO_NICK[row].clear();
        table.PUNTO_NOTE[row].clear();
        table.PUNTO_MODO[row] = point_mode::newOutput();
        table.PUNTO_TIPOLOGIA[row] = QStringLiteral("OUT_SERIALE");
        table.PUNTO_CONNESSO[row] = QStringLiteral("0");
        table.PUNTO_RISERVA[row].clear();
        table.PUNTO_RISERVA2[row].clear();
        table.PUNTO_RISERVA3[row].clear();
        table.PUNTO_RISERVA4[row].clear();
        table.PUNTO_DATI_AGGIUNTIVI[row].clear();
    }
    // The numeric nick is the next progressive: ULTIMO_PROGRESSIVO 12 gives "13".
    table.MODULO_NICK_NUMERICO = QString::number(state.modules.ULTIMO_PROGRESSIVO + 1);
    table.NUMERO_RIGHE_MODULO = rows;
}

} // namespace quendel
