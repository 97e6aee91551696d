#pragma once

#include <QString>

#include <stdexcept>

namespace quendel {

// A statement or a transaction of the project database failed; the text says what and why.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& what) : std::runtime_error(what.toStdString()), text_(what) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

} // namespace quendel
