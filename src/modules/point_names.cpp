#include "modules/point_names.h"

namespace quendel {

QString storedInputName(const QString& typed) {
    return typed.trimmed();
}

QString storedOutputName(const QString& typed) {
    const QString name = typed.trimmed();
    return name.isEmpty() ? name : name + u' ';
}

QString withoutLeadingBlanks(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u' ') {
        ++first;
    }
    return text.mid(first);
}

QString nameKey(const QString& storedName) {
    // The database folds the case of the letters A to Z only; names hold no other letters.
    QString key = storedName;
    for (QChar& c : key) {
        if (c >= u'A' && c <= u'Z') {
            c = QChar(c.unicode() + (u'a' - u'A'));
        }
    }
    return key;
}

} // namespace quendel
