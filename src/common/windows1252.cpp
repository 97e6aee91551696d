/*
 * Converts text and single bytes one unit at a time: codes below 0x80 and from 0xA0 to 0xFF map to
 * themselves, and only 0x80 to 0x9F go through the table.
 */
#include "common/windows1252.h"

#include <array>

namespace quendel {

namespace {

// The characters of 0x80 to 0x9F; 0 marks the five codes the code page leaves undefined.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char encodeOne(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    // The table index gives the byte: a match at index i is the byte 0x80 + i.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    // Characters above 0xFF that have no table entry become '?', and so do the characters 0x80 to
    // 0x9F themselves, since no table entry holds them.
    return '?';
}

} // namespace

QByteArray toWindows1252(const QString& text) {
    QByteArray bytes;
    // Each UTF-16 unit gives one byte, so a surrogate pair gives two '?'.
    bytes.reserve(text.size());
    for (const QChar c : text) {
        bytes.append(encodeOne(c.unicode()));
    }
    return bytes;
}

QString fromWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto code = static_cast<unsigned char>(b);
        // An undefined code in 0x80 to 0x9F falls to the else branch and keeps its own code, so
        // decoding never rejects a byte.
        if (code >= 0x80 && code <= 0x9F && kHighControls[code - 0x80] != 0) {
            text.append(QChar(kHighControls[code - 0x80]));
        } else {
            text.append(QChar(code));
        }
    }
    return text;
}

} // namespace quendel
