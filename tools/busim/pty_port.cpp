/*
 * Opens a pseudo-terminal pair in raw mode at 19200 baud, records the device-side path, and makes
 * the controlling side non-blocking. The destructor closes whichever descriptors ended up opened.
 */
#include "pty_port.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace busim {

PtyPort::~PtyPort() {
    if (slave_ >= 0) {
        ::close(slave_);
    }
    if (master_ >= 0) {
        ::close(master_);
    }
}

std::string PtyPort::open() {
    char name[256] = {};
    termios settings{};
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, B19200);
    ::cfsetospeed(&settings, B19200);
    if (::openpty(&master_, &slave_, name, &settings, nullptr) != 0) {
        return std::string("openpty: ") + std::strerror(errno);
    }
    devicePath_ = name;
    const int flags = ::fcntl(master_, F_GETFL);
    // Non-blocking so a read on the controlling side returns at once when the PC has sent nothing.
    if (flags < 0 || ::fcntl(master_, F_SETFL, flags | O_NONBLOCK) != 0) {
        return std::string("fcntl: ") + std::strerror(errno);
    }
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    return {};
}

} // namespace busim
