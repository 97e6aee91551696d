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

namespace {

// `column` begins with the first `length` characters of `text`: the LIKE finds the rows through the
// column's index, the comparison holds the match to exactly that many characters.
ModuleMatch prefixMatch(const QString& column, const QString& text, int length) {
    const QString prefix = text.left(length);
    return {u'(' + column + QStringLiteral(" LIKE ? ESCAPE '\\' AND substr(") + column +
                QStringLiteral(", 1, %1) = ? COLLATE NOCASE)").arg(length),
            {likePrefixPattern(prefix), prefix}};
}

} // namespace

ModuleMatch identifierOnModule(const QString& column, const QString& code) {
    return prefixMatch(column, code, 6);
}

ModuleMatch codeOnAddress(const QString& address) {
    return prefixMatch(QStringLiteral("codice"), address, 4);
}

} // namespace quendel
