#pragma once

#include "common/language.h"
#include "common/own_texts.h"

#include <QString>

#include <optional>

namespace quendel {

// What a value box takes: the digits of the field's base only (decimal, or upper-case hexadecimal
// for an address), no more of them than the value is stored with, and a number from `minimum` (0 or
// 1) to `maximum`. The range a box tells when it refuses a key and the range its value is kept in
// once stored both come from here.
// An empty box is a value too (it is stored as 0, or settles as its field says).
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
    // The smallest value the field stores: 0, or 1 where the number counts something that is never
    // none (a time in steps, a channel, a voltage). A box checks each key, so a larger minimum would
    // refuse the first digit of a value in range: it is 0 or 1.
    int minimum = 0;
    // Where the digits are kept as typed, leading zeros included (a number that names carry as it was
    // written): zeros typed before the number's other digits are taken, and so is a text of zeros
    // only, as the beginning of a number; whoever then uses the value refuses one below the minimum.
    bool leadingZerosKept = false;

    // Whether `text` is a value of the field: digits of its base only, not too many, not above the
    // maximum, and not below the lowest value (so not 0 where 0 stands for another value) unless it
    // is zeros only where leading zeros are kept.
    bool accepts(const QString& text) const;
    // The message that refuses `refused`, or a character that is no digit of the field, in
    // `language`: its own text; else, for a 0 that stands for another value, what it stands for; else
    // the range, from the lowest value to the maximum, written in the field's base.
    QString refusal(Language language, const QString& refused = QString()) const;
    // The smallest value the box takes: the minimum, and 1 where 0 stands for another value.
    int lowest() const { return zeroStandsFor >= 0 && minimum < 1 ? 1 : minimum; }
    // A number put into the field other than by typing (a stored link, a preset, a slider) or left
    // there, kept in the field's range: above the maximum it becomes the maximum, below the lowest
    // value the lowest; a text without a number (an empty box) stays as it is.
    QString clamp(const QString& text) const;

    friend bool operator==(const NumberField&, const NumberField&) = default;
};

// A module's bus address as a box takes it: four upper-case hexadecimal digits.
inline constexpr NumberField busAddressField{0xFFFF, 4, 16};

} // namespace quendel
