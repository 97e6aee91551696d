#pragma once

#include <sys/resource.h>

#include <csignal>

namespace quendel::test {

// While it lives, no file of this process may grow beyond `bytes`: writes past it fail as on a full
// disk (and raise no signal).
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

} // namespace quendel::test
