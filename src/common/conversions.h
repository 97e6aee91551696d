#pragma once

#include <QString>

// Conversions between decimal texts, 8-character bit strings, hexadecimal bytes and base-36 digits.
// Every one accepts any text and falls back to 0 or to the empty text; none reports to the user.
namespace quendel {

// Bit string, most significant character first, to its decimal text; "00" for zero.
QString CONVERTI_BIN_DEC(const QString& bits);
// Decimal text to a bit string, most significant first. Negative values give "00000000", values
// above 255 give "11111110"; values beyond the 16-bit range are held at its ends.
QString CONVERTI_DEC_BIN(const QString& decimal);
// Bit string, most significant first, to a hexadecimal byte.
QString CONVERTI_BIN_HEX(const QString& bits);
// Bit string, least significant first, to a hexadecimal byte.
QString CONVERTI_BIN_HEX_INVERSO(const QString& bits);
// Decimal text to a hexadecimal byte; "00" for values outside 0 to 255.
QString CONVERTI_DEC_HEX(const QString& decimal);
// Hexadecimal base plus an offset of 0 to 255 (any other offset counts 0), as hexadecimal text.
QString SOMMA_DEC_A_HEX(qint16 offset, const QString& baseHex);
// Whole decimal 0 to 34 to one digit "0".."9", "A".."Y"; other values count 0; fractions give "".
QString CONVERTI_DEC_BASE36(const QString& decimal);
// A 3-digit parameter text without its leading zeros ("007" -> "7", "000" -> "0").
QString TOGLI_ZERI_INIZIALI(const QString& parameter);

} // namespace quendel
