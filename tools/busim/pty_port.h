#pragma once

#include <string>

namespace busim {

// The simulator's end of the serial line: the controlling side of a pseudo-terminal whose device
// path the PC opens as its serial port. The device side is kept open here too, so that the line
// survives the PC opening and closing its port, and starts in raw mode: no echo, no line editing.
class PtyPort {
public:
    PtyPort() = default;
    PtyPort(const PtyPort&) = delete;
    PtyPort& operator=(const PtyPort&) = delete;
    ~PtyPort();

    // Returns an error text, or "" when the line is ready.
    std::string open();

    int fd() const { return master_; }
    const std::string& devicePath() const { return devicePath_; }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string devicePath_;
};

} // namespace busim
