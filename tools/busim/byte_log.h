#pragma once

#include "sim_clock.h"

#include <cstdio>
#include <string>

namespace busim {

// The log of the wire, one line per byte: time in milliseconds since the start, "RX" for a byte
// received from the PC or "TX" for one sent to it, the byte in hexadecimal and, when printable, the
// character. Lines "EV" tell what the interface made of the bytes. Without a file nothing is written.
class ByteLog {
public:
    ByteLog() = default;
    ByteLog(const ByteLog&) = delete;
    ByteLog& operator=(const ByteLog&) = delete;
    ~ByteLog();

    bool open(const std::string& path);
    void received(Micros at, unsigned char byte) { write(at, "RX", byte); }
    void sent(Micros at, unsigned char byte) { write(at, "TX", byte); }
    void event(Micros at, const std::string& text);
    void flush();

private:
    void write(Micros at, const char* direction, unsigned char byte);

    std::FILE* file_ = nullptr;
};

} // namespace busim
