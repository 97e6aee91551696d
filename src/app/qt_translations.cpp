/*
 * Loads Qt's qtbase translation for the interface language from Qt's installed translations folder
 * and installs it for the whole application. At most one such translator is held, and it is
 * removed again on destruction.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace quendel {

namespace {

// Maps the program's four languages onto Qt's; a value outside these cases falls back to Italian.
QLocale::Language qtLanguage(Language language) {
    switch (language) {
    case Language::Italian:
        return QLocale::Italian;
    case Language::Spanish:
        return QLocale::Spanish;
    case Language::French:
        return QLocale::French;
    case Language::German:
        return QLocale::German;
    }
    return QLocale::Italian;
}

} // namespace

QtTranslations::~QtTranslations() {
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
}

// The new file is loaded before the old translator goes, but the old one is removed even when the
// load fails, so a missing translation leaves Qt's English rather than the previous language.
void QtTranslations::use(Language language) {
    auto translator = std::make_unique<QTranslator>();
    const bool loaded = translator->load(QLocale(qtLanguage(language)), QStringLiteral("qtbase"), QStringLiteral("_"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    // A translator is kept only if it both loaded and installed; otherwise it is destroyed when
    // the call ends.
    if (loaded && QCoreApplication::installTranslator(translator.get())) {
        translator_ = std::move(translator);
    }
}

} // namespace quendel
