#pragma once

#include <QByteArray>
#include <QObject>

namespace quendel {

// The serial link as the programming run sees it: bytes out, and each "OK" of the programming
// interface as it is recognised in the received characters.
class ProgrammingLine : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isOpen() const = 0;
    // Writes the bytes at once; false when the port failed.
    virtual bool write(const QByteArray& bytes) = 0;

signals:
    // One "OK" (the characters "O" and "K" one after the other) came from the interface.
    void acknowledged();
    // The port went away (the adapter was pulled out) or failed.
    void lost();
};

} // namespace quendel
