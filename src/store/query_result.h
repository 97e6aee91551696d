#pragma once

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

namespace quendel {

// One row of a query result. Columns are read by name; NULL reads as "" (or 0).
class ResultRow {
public:
    ResultRow(const QHash<QString, int>* columns, const QList<QVariant>* values)
        : columns_(columns), values_(values) {}

    QString text(const QString& column) const;
    qint64 integer(const QString& column) const;
    // Whether the stored value is NULL (text() reads it as "").
    bool isNull(const QString& column) const { return value(column).isNull(); }
    bool has(const QString& column) const { return columns_->contains(column); }

private:
    const QVariant& value(const QString& column) const;

    const QHash<QString, int>* columns_;
    const QList<QVariant>* values_;
};

// The rows of a query, read completely into memory when the query ran: the count is exact and the
// rows can be walked forwards, backwards or by position.
class QueryResult {
public:
    QueryResult() = default;
    QueryResult(QStringList columnNames, QList<QList<QVariant>> rows);

    qsizetype count() const { return rows_.size(); }
    bool isEmpty() const { return rows_.isEmpty(); }
    ResultRow row(qsizetype index) const { return ResultRow(&columns_, &rows_.at(index)); }
    ResultRow first() const { return row(0); }
    ResultRow last() const { return row(rows_.size() - 1); }

    class Iterator {
    public:
        Iterator(const QueryResult* result, qsizetype index) : result_(result), index_(index) {}
        ResultRow operator*() const { return result_->row(index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index_ != other.index_; }

    private:
        const QueryResult* result_;
        qsizetype index_;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, rows_.size()); }

private:
    QHash<QString, int> columns_;
    QList<QList<QVariant>> rows_;
};

} // namespace quendel
