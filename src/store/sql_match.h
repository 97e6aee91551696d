#pragma once

#include <QString>
#include <QVariantList>

namespace quendel {

// A LIKE pattern that matches texts beginning with `prefix`, wildcards in it taken literally
// (used with ESCAPE '\'). Compares without regard to case, as the project's names and codes do.
QString likePrefixPattern(const QString& prefix);

// A condition, with its parameters, that holds when characters 1-6 of `column` (a point identifier)
// equal `code`. It can use the column's index.
struct ModuleMatch {
    QString condition;
    QVariantList parameters;
};
ModuleMatch identifierOnModule(const QString& column, const QString& code);

// A condition, with its parameters, that holds when the first 4 characters of `codice` (the bus
// address of the row's module) equal `address`. It can use the column's index.
ModuleMatch codeOnAddress(const QString& address);

} // namespace quendel
