#pragma once

#include "store/project_database.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace quendel {

// Turns the values of a forEachRow() walk into texts, sharing one QString among the rows that hold
// the same value in a column: a walk of thousands of rows whose columns repeat a few values (zeros,
// defaults, the same kind) then makes a handful of texts instead of one per row and column. Each
// column remembers its last few distinct values.
class ColumnTexts {
public:
    explicit ColumnTexts(int columns) : columns_(static_cast<std::size_t>(columns)) {}

    // The text of `column` of the row being visited, as QString::fromUtf8 makes it.
    QString text(const ProjectDatabase::TextRow& row, int column);

private:
    static constexpr int remembered = 4;
    struct Value {
        QByteArray utf8;
        QString text;
    };
    struct Column {
        std::array<Value, remembered> values;
        int used = 0;
        int next = 0; // the entry the next new value replaces once every entry is used
    };
    std::vector<Column> columns_;
};

} // namespace quendel
