/*
 * Parses the interface-text catalogue from JSON into one map per language, keyed by entry number.
 * fromJson checks the shape level by level: the document, the entries object, each numbered entry
 * and each language text. It throws CatalogueFormatError at the first thing out of form, so a
 * catalogue is read whole or not at all. builtIn reads the file from the Qt resource and passes
 * its bytes to fromJson.
 */
#include "texts/catalogue_data.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <optional>

namespace quendel {
namespace {

const QString builtInPath = QStringLiteral(":/texts/testi_interfaccia.json");

int entryNumber(const QString& key) {
    bool isNumber = false;
    const int number = key.toInt(&isNumber);
    // Comparing with QString::number rejects keys that toInt accepts but that are not written
    // plainly, such as "007", so each entry number has one spelling.
    if (!isNumber || number < CatalogueData::firstEntry || number > CatalogueData::lastEntry ||
        QString::number(number) != key) {
        throw CatalogueFormatError("catalogue entry number out of range: " + key.toStdString());
    }
    return number;
}

} // namespace

CatalogueData CatalogueData::fromJson(const QByteArray& json) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        throw CatalogueFormatError("catalogue is not valid JSON: " + parseError.errorString().toStdString() +
                                   " at offset " + std::to_string(parseError.offset));
    }
    // A root that is not an object reads as an empty object here, so it fails with the no-entries
    // message.
    const QJsonValue entries = document.object().value(QLatin1String("entries"));
    if (!entries.isObject()) {
        throw CatalogueFormatError("catalogue has no \"entries\" object");
    }
    CatalogueData data;
    const QJsonObject entryObjects = entries.toObject();
    for (auto entry = entryObjects.begin(); entry != entryObjects.end(); ++entry) {
        const int number = entryNumber(entry.key());
        if (!entry.value().isObject()) {
            throw CatalogueFormatError("catalogue entry " + std::to_string(number) + " is not an object");
        }
        const QJsonObject texts = entry.value().toObject();
        for (auto text = texts.begin(); text != texts.end(); ++text) {
            // An unknown language code and a non-string value both stop the read, and the message
            // names the key.
            const std::optional<Language> language = languageOfCode(text.key());
            if (!language || !text.value().isString()) {
                throw CatalogueFormatError("catalogue entry " + std::to_string(number) +
                                           " has a bad text for \"" + text.key().toStdString() + "\"");
            }
            // An empty string is stored as present; a language an entry does not name gets nothing
            // for that number.
            data.texts_[static_cast<std::size_t>(*language)].insert(number, text.value().toString());
        }
    }
    return data;
}

CatalogueData CatalogueData::builtIn() {
    QFile file(builtInPath);
    // A missing resource is raised as the same exception type as a malformed file.
    if (!file.open(QIODevice::ReadOnly)) {
        throw CatalogueFormatError("the built-in catalogue is missing");
    }
    return fromJson(file.readAll());
}

} // namespace quendel
