#pragma once

#include <QString>

#include <functional>

namespace quendel {

// The current-language text of an interface catalogue entry, by its number. The readers that
// compose lines for the windows take it from their caller, so that they follow the language chosen
// at the moment they run.
using CatalogueText = std::function<QString(int entry)>;

} // namespace quendel
