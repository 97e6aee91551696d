#pragma once

#include <QString>

namespace quendel {

// A link stores a level either as a value 0-255 or as "/" followed by a percentage p (characters
// 2-4 read as a number). These turn a stored field into module units, as decimal text.

// `on_` and `off_`: "/p" becomes Int(p x 2.42) + 9 (0 % = 9, 100 % = 251); any other text is kept.
QString livelloInUnitaModulo(const QString& field);

// `minuto`: "/p" becomes Int(p x 2.55), at most 240; any other text is kept.
QString minutoInUnitaModulo(const QString& field);

// `settimana` as the decimal value of its first 8 flags, character 1 weighing 128 and character 8
// weighing 1; only "1" counts.
QString settimanaInDecimale(const QString& flags);

} // namespace quendel
