#include "store/sql_match.h"

namespace quendel {

QString likePrefixPattern(const QString& prefix) {
    QString pattern;
    pattern.reserve(prefix.size() + 1);
    for (const QChar c : prefix) {
        if (c == u'%' || c == u'_' || c == u'\\') {
            pattern += u'\\';
        }
        pattern += c;
    }
    return pattern + u'%';
}

ModuleMatch identifierOnModule(const QString& column, const QString& code) {
    return {u'(' + column + QStringLiteral(" LIKE ? ESCAPE '\\' AND substr(") + column +
                QStringLiteral(", 1, 6) = ? COLLATE NOCASE)"),
            {likePrefixPattern(code.left(6)), code.left(6)}};
}

} // namespace quendel
