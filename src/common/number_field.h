#pragma once

#include "common/language.h"

#include <QString>

namespace quendel {

// What a value box takes: decimal digits only, no more of them than the value is stored with, and a
// number from 0 to `maximum`. An empty box is a value too (it is stored as 0).
struct NumberField {
    int maximum = 255;
    int digits = 3;

    // Whether `text` is a value of the field: digits only, not too many, not above the maximum.
    bool accepts(const QString& text) const;
    // The message that refuses a value outside the field, naming its range, in `language`.
    QString refusal(Language language) const;

    friend bool operator==(const NumberField&, const NumberField&) = default;
};

} // namespace quendel
