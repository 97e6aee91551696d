#pragma once

#include "common/language.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <array>
#include <stdexcept>

namespace quendel {

// A catalogue file that cannot be read as one.
class CatalogueFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The interface texts of every language as the catalogue file holds them. A language has only the
// entries it lists: an entry it lacks is absent here, an entry it lists as "" is present and empty.
class CatalogueData {
public:
    static constexpr int firstEntry = 1;
    static constexpr int lastEntry = 386;

    // Reads the catalogue file. Its form is
    //   { "entries": { "<number>": { "ITA": "text", "SPA": "text", ... }, ... } }
    // with numbers from 1 to 386 and the language codes of languageCode(); throws CatalogueFormatError
    // on anything else.
    static CatalogueData fromJson(const QByteArray& json);

    // The catalogue built into the program.
    static CatalogueData builtIn();

    // The entries a language has, by number.
    const QMap<int, QString>& entries(Language language) const {
        return texts_[static_cast<std::size_t>(language)];
    }

private:
    std::array<QMap<int, QString>, allLanguages.size()> texts_;
};

} // namespace quendel
