/*
 * Maps each Language to a three-letter code and back; the reverse lookup scans allLanguages and
 * compares each code.
 */
#include "texts/language.h"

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
    // Reached only for a value outside the listed cases.
    return {};
}

std::optional<Language> languageOfCode(const QString& code) {
    for (Language language : allLanguages) {
        if (languageCode(language) == code) {
            return language;
        }
    }
    return std::nullopt;
}

} // namespace quendel
