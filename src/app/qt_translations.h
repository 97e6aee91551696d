#pragma once

#include "common/language.h"

#include <QTranslator>

#include <memory>

namespace quendel {

// Qt's own texts (the standard buttons of message boxes, the file dialog's captions) in the language
// of the interface, from the translations installed with Qt. Italian, Spanish, French and German each
// replace the one used before; where a translation is not installed Qt's English stays.
class QtTranslations {
public:
    QtTranslations() = default;
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    void use(Language language);

private:
    std::unique_ptr<QTranslator> translator_;
};

} // namespace quendel
