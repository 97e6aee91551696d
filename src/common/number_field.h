#pragma once

#include "common/language.h"
#include "common/own_texts.h"

#include <QString>

#include <optional>

namespace quendel {

// What a value box takes: the digits of the field's base only (decimal, or upper-case hexadecimal
// for an address), no more of them than the value is stored with, and a number from 0 (or 1) to
// `maximum`.
// An empty box is a value too (it is stored as 0).
struct NumberField {
    int maximum = 255;
    int digits = 3;
    int base = 10; // 10 or 16
    // A code whose form says more than its range (a badge card) is refused with this text instead.
    std::optional<OwnText> ownRefusal = std::nullopt;
    // In a field where a stored 0 stands for another value (the module's own default, which it shows
    // in place of 0), the value it stands for: 0 cannot be given there, and the range starts at 1.
    // An empty box still leaves that value. -1 where 0 is a value like any other.
    int zeroStandsFor = -1;

    // Whether `text` is a value of the field: digits of its base only, not too many, not above the
    // maximum, and not 0 where 0 stands for another value.
    bool accepts(const QString& text) const;
    // The message that refuses `refused`, or a character that is no digit of the field, in
    // `language`: its own text; else, for a 0 that stands for another value, what it stands for; else
    // the range (the maximum written in the field's base).
    QString refusal(Language language, const QString& refused = QString()) const;

    friend bool operator==(const NumberField&, const NumberField&) = default;
};

// A module's bus address as a box takes it: four upper-case hexadecimal digits.
inline constexpr NumberField busAddressField{0xFFFF, 4, 16};

} // namespace quendel
