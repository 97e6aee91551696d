/*
 * Encodes and decodes the keys of the two point lists. A point or command key is its row ID plus
 * its band times 100000. A message-module key is 16777216 plus its six-digit code read as
 * hexadecimal. User keys lose their band by repeated subtraction, and command keys find theirs by
 * scanning the bands from the highest down.
 */
#include "links/point_list_keys.h"

#include <algorithm>
#include <array>

namespace quendel {

namespace {

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

} // namespace

namespace user_key {

bool isGroupEntry(const QString& text) {
    return text == usaGruppo || text == visualizzaGruppo || text == creaGruppo;
}

qint64 pointKey(qint64 rowId, Band band) {
    // Row 42 in Band::Dimmer (3) gives 300042.
    return rowId + keyBand * static_cast<int>(band);
}

std::optional<qint64> moduleKey(const QString& codice) {
    if (codice.size() != 6 || !std::all_of(codice.begin(), codice.end(), [](QChar c) { return isHexDigit(c); })) {
        return std::nullopt;
    }
    // "00A0FF" gives 16777216 + 41215 = 16818431. A lower-case code gives the same key.
    return firstModuleKey + codice.toLongLong(nullptr, 16);
}

Decoded decode(qint64 key) {
    Decoded decoded;
    if (key >= firstModuleKey) {
        // 16777216 is hexadecimal 1000000, so a module key prints as "1" followed by its six code
        // digits; mid(1, 6) drops that "1" and returns the code in upper case.
        decoded.moduleCode = QString::number(key, 16).toUpper().mid(1, 6);
        return decoded;
    }
    // The comparison is strict: 300042 becomes 42, but 200000 only drops to 100000 and stays
    // there.
    while (key > keyBand) {
        key -= keyBand;
    }
    decoded.rowId = key;
    return decoded;
}

bool inGroupKind(qint64 key, int kind) {
    if (kind == 1) {
        // Kind 1 is open below, so every key under 99999 counts, including 0.
        return key < 99999;
    }
    return key > (kind - 1) * keyBand && key < kind * keyBand;
}

} // namespace user_key

namespace command_key {

qint64 pointKey(qint64 rowId, Band band) {
    return rowId + keyBand * static_cast<int>(band);
}

std::optional<Decoded> decode(qint64 key) {
    if (key == header) {
        return std::nullopt;
    }
    // Scanning downward picks the largest band the key is strictly above. 300042 decodes as Held
    // with row 42; exactly 300000 decodes as Off with row 100000.
    for (int band = static_cast<int>(Band::Analog); band >= 1; --band) {
        if (key > band * keyBand) {
            return Decoded{static_cast<Band>(band), key - band * keyBand};
        }
    }
    return Decoded{Band::Input, key};
}

QString kindWord(Band band) {
    static const std::array<QString, 16> words{
        QString(),           QStringLiteral("ON"),       QStringLiteral("OFF"),      QStringLiteral("TENUTO"),
        QStringLiteral("ALMENO1"), QStringLiteral("TUTTI"), QStringLiteral("PRESENZA"), QStringLiteral("ALMENO1a"),
        QStringLiteral("TUTTIa"), QStringLiteral("ALMENO1b"), QStringLiteral("TUTTIb"), QStringLiteral("ALMENO1c"),
        QStringLiteral("TUTTIc"), QStringLiteral("ON"),      QStringLiteral("TAG"),      QStringLiteral("ANALOGICO")};
    // Indexed by the band's value, so the 16 words must stay in Band's order 0 to 15.
    return words[static_cast<std::size_t>(band)];
}

} // namespace command_key

} // namespace quendel
