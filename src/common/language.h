#pragma once

#include <QString>
#include <array>
#include <optional>

namespace quendel {

// The languages of the interface texts, in the order of the start window's flags.
enum class Language { Italian, Spanish, French, German };

inline constexpr std::array<Language, 4> allLanguages{Language::Italian, Language::Spanish, Language::French,
                                                      Language::German};

// The code that names a language in the program's state and in the catalogue file: "ITA", "SPA",
// "FRA" or "TED".
QString languageCode(Language language);
// The language a code names; none for any other text.
std::optional<Language> languageOfCode(const QString& code);

struct InterfaceState;
// The language chosen last (LINGUA); Italian before any is chosen.
Language chosenLanguage(const InterfaceState& interface);

} // namespace quendel
