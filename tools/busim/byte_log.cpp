/*
 * Writes the wire log through one C stream that open creates; each writer checks that the stream
 * is open first, so a log that was never opened swallows everything. The destructor closes the
 * stream.
 */
#include "byte_log.h"

namespace busim {

ByteLog::~ByteLog() {
    if (file_) {
        std::fclose(file_);
    }
}

bool ByteLog::open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void ByteLog::write(Micros at, const char* direction, unsigned char byte) {
    if (!file_) {
        return;
    }
    if (byte >= 0x20 && byte < 0x7F) {
        // Times are divided by 1000 and printed with three decimals, so 1500 is written as 1.500.
        std::fprintf(file_, "%.3f %s %02X %c\n", static_cast<double>(at) / 1000.0, direction, byte, byte);
    } else {
        std::fprintf(file_, "%.3f %s %02X\n", static_cast<double>(at) / 1000.0, direction, byte);
    }
}

void ByteLog::event(Micros at, const std::string& text) {
    if (file_) {
        std::fprintf(file_, "%.3f EV %s\n", static_cast<double>(at) / 1000.0, text.c_str());
    }
}

void ByteLog::flush() {
    if (file_) {
        std::fflush(file_);
    }
}

} // namespace busim
