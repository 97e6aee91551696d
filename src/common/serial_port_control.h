#pragma once

namespace quendel {

// The serial port of the programming interface as the windows that only switch it see it: whether
// it is open, and closing it.
class SerialPortControl {
public:
    virtual ~SerialPortControl() = default;

    virtual bool isOpen() const = 0;
    virtual void close() = 0;
};

} // namespace quendel
