/*
 * Decides, one character code at a time, whether a text box keeps a key: each FILTRA_ function
 * tests the code against a fixed set and sets it to 0 to cancel it, applyKeyFilter picks the test
 * for a KeyFilter, and filterInsertedText sends pasted or dropped text through the same tests one
 * character at a time.
 */
#include "common/key_filters.h"

namespace quendel {
namespace {

constexpr int backspace = 8;
constexpr int ctrlC = 3;
constexpr int ctrlV = 22;
constexpr int blank = 32;

const QString& digits() {
    static const QString set = QStringLiteral("0123456789");
    return set;
}

// The degree sign comes first on purpose: moduleNameCharacters drops it by position, so nothing
// may be moved in front of it.
const QString& nameCharacters() {
    static const QString set =
        QStringLiteral("\u00B00123456789ABCDEFGHILMNOPQRSTUVWZXYKJabcdefghilmnopqrstuvwzxykj.,-_/");
    return set;
}

const QString& moduleNameCharacters() {
    static const QString set = nameCharacters().mid(1);
    return set;
}

const QString& hexDigits() {
    static const QString set = QStringLiteral("0123456789ABCDEF");
    return set;
}

// Codes outside 1 to 0xFFFF fit no single QChar and are refused before the cast, so a code of 0
// stays a cancelled key.
bool inSet(const QString& set, int code) {
    return code > 0 && code <= 0xFFFF && set.contains(QChar(static_cast<char16_t>(code)));
}

} // namespace

void FILTRA_CIFRE(int& keyCode) {
    if (keyCode != backspace && !inSet(digits(), keyCode)) {
        keyCode = 0;
    }
}

void FILTRA_CARATTERI_NOME(int& keyCode) {
    const bool control = keyCode == backspace || keyCode == blank || keyCode == ctrlC || keyCode == ctrlV;
    if (!control && !inSet(nameCharacters(), keyCode)) {
        keyCode = 0;
    }
}

void FILTRA_NOME_MODULO(int& keyCode) {
    if (keyCode != backspace && keyCode != blank && !inSet(moduleNameCharacters(), keyCode)) {
        keyCode = 0;
    }
}

void FILTRA_ESADECIMALE(int& keyCode) {
    // Lower-case a..f are raised first ('c', 99, minus 32 gives 67, 'C'), so only the upper-case
    // set needs checking; 'g' is not raised and is cancelled.
    if (keyCode >= 'a' && keyCode <= 'f') {
        keyCode -= 32;
    }
    if (keyCode != backspace && !inSet(hexDigits(), keyCode)) {
        keyCode = 0;
    }
}

int applyKeyFilter(KeyFilter kind, int keyCode) {
    switch (kind) {
    case KeyFilter::Digits:
        FILTRA_CIFRE(keyCode);
        break;
    case KeyFilter::NameCharacters:
        FILTRA_CARATTERI_NOME(keyCode);
        break;
    case KeyFilter::ModuleName:
        FILTRA_NOME_MODULO(keyCode);
        break;
    case KeyFilter::Hexadecimal:
        FILTRA_ESADECIMALE(keyCode);
        break;
    case KeyFilter::Text:
        if (keyCode <= 0 || keyCode > 0xFFFF || isControlCharacter(QChar(static_cast<char16_t>(keyCode)))) {
            keyCode = 0;
        }
        break;
    }
    return keyCode;
}

bool isControlCharacter(QChar c) {
    return c.category() == QChar::Other_Control;
}

QString filterInsertedText(KeyFilter kind, const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        // Control characters (among them Backspace, Ctrl+C and Ctrl+V of the name set) are keys, not text.
        if (isControlCharacter(c)) {
            continue;
        }
        // Each character goes through as a typed key: a 0 result drops it, and a changed code (an
        // upper-case hexadecimal letter) is kept in place of the original.
        const int filtered = applyKeyFilter(kind, c.unicode());
        if (filtered != 0) {
            kept.append(QChar(static_cast<char16_t>(filtered)));
        }
    }
    return kept;
}

} // namespace quendel
