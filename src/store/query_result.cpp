/*
 * Holds a whole query result together with one map from column name to position, shared by every
 * row. A ResultRow only points into its QueryResult, so it is valid only while that result lives
 * and stays unchanged.
 */
#include "store/query_result.h"

namespace quendel {

namespace {
const QVariant& nullValue() {
    static const QVariant null;
    return null;
}
} // namespace

const QVariant& ResultRow::value(const QString& column) const {
    const auto found = columns_->constFind(column);
    if (found == columns_->constEnd()) {
        // Reading a column the query did not select is a programming error, not a data condition.
        qFatal("column %s is not part of the query", qPrintable(column));
        return nullValue();
    }
    return values_->at(*found);
}

QString ResultRow::text(const QString& column) const {
    const QVariant& v = value(column);
    return v.isNull() ? QString() : v.toString();
}

qint64 ResultRow::integer(const QString& column) const {
    const QVariant& v = value(column);
    return v.isNull() ? 0 : v.toLongLong();
}

QueryResult::QueryResult(QStringList columnNames, QList<QList<QVariant>> rows) : rows_(std::move(rows)) {
    for (int i = 0; i < columnNames.size(); ++i) {
        // With two columns of one name, insert() keeps the later position, so the later column is
        // the one read.
        columns_.insert(columnNames.at(i), i);
    }
}

} // namespace quendel
