#pragma once

#include <QString>

namespace quendel {

// How point names are kept: an input's name without leading and trailing blanks, an output's or a
// flag's name the same followed by one blank (none when it is empty).
QString storedInputName(const QString& typed);
QString storedOutputName(const QString& typed);

// A name box never starts with a blank: the text with its leading blanks removed.
QString withoutLeadingBlanks(const QString& text);

// The key under which two stored names are the same name: the project compares names without regard
// to the case of their letters, and so do the editor's own checks.
QString nameKey(const QString& storedName);

} // namespace quendel
