#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace quendel {

// A long job written as one sequential routine that suspends at every step it has to wait for (an
// answer, a pause) and is resumed by whoever completes that step: a timer or the receive handler.
// A RunTask starts suspended. Awaiting a RunTask from another one runs it to its end and then goes
// on with the caller; an exception thrown inside travels up to the awaiting routine. Destroying a
// suspended task destroys the whole chain of routines it is waiting in.
class RunTask {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        RunTask get_return_object() { return RunTask(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                if (auto next = self.promise().continuation) {
                    return next;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    RunTask() = default;
    RunTask(RunTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    RunTask& operator=(RunTask&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    RunTask(const RunTask&) = delete;
    RunTask& operator=(const RunTask&) = delete;
    ~RunTask() { reset(); }

    // Top-level use: start, then ask whether it is over and how it ended.
    void start() {
        if (handle_ && !handle_.done()) {
            handle_.resume();
        }
    }
    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    std::exception_ptr error() const { return handle_ ? handle_.promise().error : nullptr; }
    void reset() {
        if (handle_) {
            std::exchange(handle_, {}).destroy();
        }
    }

    // Use from another routine: co_await child();
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        handle_.promise().continuation = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().error) {
            std::rethrow_exception(handle_.promise().error);
        }
    }

private:
    explicit RunTask(Handle handle) : handle_(handle) {}
    Handle handle_;
};

} // namespace quendel
