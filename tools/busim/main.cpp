// busim: the bus simulator. It plays the serial programming interface and the modules behind it on a
// pseudo-terminal, so that the configurator can be tried and tested without a bus.
//
//   busim [--module ADDR:TYPE[:REG=VAL,...]]... [--modules FILE] [--regulator ADDR[:MIN]]...
//         [--ack POLICY] [--probe POLICY]
//         [--answer-delay MS] [--silent ADDR]... [--vanish-after BYTES] [--log FILE] [--link PATH]
//         [--traffic FILE [--traffic-repeat] [--traffic-on-cue]] [--stop-on-stdin-eof]
//
// It prints "PORT <device path>" once the line is ready, then serves until it is stopped (SIGINT,
// SIGTERM, or the end of its standard input with --stop-on-stdin-eof). With --traffic-on-cue the
// traffic plays when a line comes on its standard input, rather than at the PC's first byte.
#include "byte_log.h"
#include "line_traffic.h"
#include "module_model.h"
#include "paced_output.h"
#include "programming_interface.h"
#include "pty_port.h"
#include "sim_clock.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

void usage() {
    std::fputs("usage: busim [--module ADDR:TYPE[:REG=VAL,...]]... [--modules FILE] [--regulator ADDR[:MIN]]...\n"
               "             [--ack always|drop-first|drop-both|late:MS|never]\n"
               "             [--probe echo|silent|late:MS] [--answer-delay MS] [--silent ADDR]...\n"
               "             [--vanish-after BYTES] [--log FILE] [--link PATH]\n"
               "             [--traffic FILE [--traffic-repeat] [--traffic-on-cue]] [--stop-on-stdin-eof]\n",
               stderr);
}

// A whole number of 0 or more written in decimal, or -1 for anything else.
long wholeNumber(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return text.empty() || *end != '\0' || value < 0 ? -1 : value;
}

struct Options {
    busim::ModuleModel modules;
    busim::RegulatorModel regulators;
    busim::ProgrammingInterface::Settings settings;
    std::string logPath;
    std::string linkPath;
    bool stopOnStdinEof = false;
    // The device goes away (as when the adapter is pulled out) once this many bytes have come in.
    long vanishAfterBytes = -1;
    // Line traffic played once the PC has sent its first byte, or on a cue; again and again with repeat.
    busim::LineTraffic traffic;
    bool repeatTraffic = false;
    // The traffic waits for a line on standard input: the one who started the simulator knows when the
    // program listens (a program that probes the port closes and opens it again before it listens).
    bool trafficOnCue = false;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        std::string error;
        if (option == "--module") {
            error = options.modules.add(value());
        } else if (option == "--modules") {
            error = options.modules.load(value());
        } else if (option == "--regulator") {
            // A constant-light regulator: a light-sensor module (type 19) that also regulates.
            const std::string description = value();
            error = options.regulators.add(description);
            std::string address = description.substr(0, description.find(':'));
            std::transform(address.begin(), address.end(), address.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            if (error.empty() && !options.modules.find(address)) {
                error = options.modules.add(address + ":19");
            }
        } else if (option == "--ack") {
            const auto policy = busim::AckPolicy::parse(value());
            error = policy ? "" : "unknown --ack policy";
            if (policy) {
                options.settings.ack = *policy;
            }
        } else if (option == "--probe") {
            const auto policy = busim::ProbePolicy::parse(value());
            error = policy ? "" : "unknown --probe policy";
            if (policy) {
                options.settings.probe = *policy;
            }
        } else if (option == "--answer-delay") {
            const long delay = wholeNumber(value());
            error = delay < 0 ? "--answer-delay needs milliseconds" : "";
            options.settings.answerDelayMs = static_cast<int>(delay);
        } else if (option == "--silent") {
            const std::string address = value();
            error = address.size() == 4 ? "" : "--silent needs a 4-character bus address";
            options.settings.silentAddresses.insert(address);
        } else if (option == "--vanish-after") {
            options.vanishAfterBytes = wholeNumber(value());
            error = options.vanishAfterBytes < 0 ? "--vanish-after needs a byte count" : "";
        } else if (option == "--log") {
            options.logPath = value();
        } else if (option == "--link") {
            options.linkPath = value();
        } else if (option == "--traffic") {
            error = options.traffic.load(value());
        } else if (option == "--traffic-repeat") {
            options.repeatTraffic = true;
        } else if (option == "--traffic-on-cue") {
            options.trafficOnCue = true;
        } else if (option == "--stop-on-stdin-eof") {
            options.stopOnStdinEof = true;
        } else {
            error = "unknown option " + option;
        }
        if (!error.empty()) {
            std::fprintf(stderr, "busim: %s\n", error.c_str());
            usage();
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        return 2;
    }
    busim::ByteLog log;
    if (!options.logPath.empty() && !log.open(options.logPath)) {
        std::fprintf(stderr, "busim: cannot write %s\n", options.logPath.c_str());
        return 1;
    }
    busim::PtyPort port;
    if (const std::string error = port.open(); !error.empty()) {
        std::fprintf(stderr, "busim: %s\n", error.c_str());
        return 1;
    }
    if (!options.linkPath.empty()) {
        ::unlink(options.linkPath.c_str());
        if (::symlink(port.devicePath().c_str(), options.linkPath.c_str()) != 0) {
            std::fprintf(stderr, "busim: cannot link %s: %s\n", options.linkPath.c_str(), std::strerror(errno));
            return 1;
        }
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    std::signal(SIGPIPE, SIG_IGN);

    busim::SimClock clock;
    busim::PacedOutput output;
    busim::ProgrammingInterface interface(options.modules, options.regulators, options.settings, output, log);
    std::printf("PORT %s\n", port.devicePath().c_str());
    std::fflush(stdout);

    long receivedBytes = 0;
    bool vanished = false;
    // When the traffic plays next; it waits for the PC to speak first, or for its cue, so that the
    // program is listening when it comes.
    bool trafficDue = false;
    busim::Micros nextTraffic = 0;
    bool watchStdin = options.stopOnStdinEof || options.trafficOnCue;
    while (!stopRequested && !vanished) {
        if (trafficDue && clock.now() >= nextTraffic) {
            const busim::Micros end = options.traffic.play(nextTraffic, output);
            trafficDue = options.repeatTraffic;
            nextTraffic = end + 1'000'000;
        }
        const std::optional<busim::Micros> nextByte = output.pump(clock.now(), port.fd(), log);
        log.flush();
        pollfd watched[2] = {{port.fd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        const nfds_t count = watchStdin ? 2 : 1;
        // Wake for the next byte to send, and at least every 100 ms.
        busim::Micros wait = 100'000;
        if (nextByte) {
            wait = std::clamp<busim::Micros>(*nextByte - clock.now(), 0, wait);
        }
        if (trafficDue) {
            wait = std::clamp<busim::Micros>(nextTraffic - clock.now(), 0, wait);
        }
        const timespec timeout{static_cast<time_t>(wait / 1'000'000), static_cast<long>(wait % 1'000'000) * 1000};
        if (::ppoll(watched, count, &timeout, nullptr) < 0) {
            if (errno == EINTR) {
                continue;
            }
            std::perror("busim: poll");
            break;
        }
        if (watched[0].revents & POLLIN) {
            unsigned char buffer[256];
            const ssize_t got = ::read(port.fd(), buffer, sizeof buffer);
            for (ssize_t i = 0; i < got && !vanished; ++i) {
                const busim::Micros at = clock.now();
                log.received(at, buffer[i]);
                if (receivedBytes == 0 && !options.traffic.isEmpty() && !options.trafficOnCue) {
                    trafficDue = true;
                    nextTraffic = at;
                }
                interface.received(buffer[i], at);
                if (++receivedBytes == options.vanishAfterBytes) {
                    log.event(at, "device gone");
                    vanished = true;
                }
            }
        }
        if (count == 2 && (watched[1].revents & (POLLIN | POLLHUP))) {
            char sink[64];
            const ssize_t got = ::read(STDIN_FILENO, sink, sizeof sink);
            if (got <= 0) {
                if (options.stopOnStdinEof) {
                    break;
                }
                watchStdin = false;
            } else if (options.trafficOnCue && !options.traffic.isEmpty() &&
                       std::find(sink, sink + got, '\n') != sink + got) {
                log.event(clock.now(), "traffic cued");
                trafficDue = true;
                nextTraffic = clock.now();
            }
        }
    }
    log.flush();
    if (!options.linkPath.empty()) {
        ::unlink(options.linkPath.c_str());
    }
    return 0;
}
