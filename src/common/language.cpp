/*
 * Maps each interface language to its three-letter code and back, and reads the chosen language
 * from the interface state by that code.
 */
#include "common/language.h"

#include "common/state/interface_state.h"

namespace quendel {

QString languageCode(Language language) {
    switch (language) {
    case Language::Italian:
        return QStringLiteral("ITA");
    case Language::Spanish:
        return QStringLiteral("SPA");
    case Language::French:
        return QStringLiteral("FRA");
    case Language::German:
        return QStringLiteral("TED");
    }
    return {};
}

std::optional<Language> languageOfCode(const QString& code) {
    // A linear search over the four languages; the comparison is case-sensitive, so a lower-case,
    // empty or unknown code finds none.
    for (Language language : allLanguages) {
        if (languageCode(language) == code) {
            return language;
        }
    }
    return std::nullopt;
}

Language chosenLanguage(const InterfaceState& interface) {
    return languageOfCode(interface.LINGUA).value_or(Language::Italian);
}

} // namespace quendel
