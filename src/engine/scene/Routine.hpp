#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace kv {

using RoutineId = std::uint64_t;

namespace detail {
enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, EndOfFrame, FixedStep };

// The running state of one started routine, shared by the routines it awaits.
struct RoutineTask {
    RoutineId id = 0;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::function<bool()> condition;
    std::int64_t armedFrame = 0;
    std::uint64_t armedPass = 0;
    bool done = false;
    bool stopped = false;
};
}  // namespace detail

// A timed sequence written as a C++20 coroutine. Write routines as member functions: a lambda's
// captures die before its coroutine does.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) return p.continuation;
                if (p.task) p.task->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle handle() const { return h_; }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting another routine runs it at once and resumes here when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        h_.promise().task = parent.promise().task;
        h_.promise().continuation = parent;
        return h_;
    }
    void await_resume() const noexcept {}

private:
    Handle h_;
};

namespace detail {
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
    static void Arm(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double until,
                    std::function<bool()> cond = {});
};
double ScaledNow();
double RealNow();
}  // namespace detail

// Resumes on the next frame.
struct NextFrame : detail::WaitBase {
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const { Arm(h, detail::WaitKind::NextFrame, 0); }
};
// Seconds of scaled time: stands still at time scale 0.
struct WaitForSeconds : detail::WaitBase {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        Arm(h, detail::WaitKind::Seconds, detail::ScaledNow() + seconds);
    }
};
// Seconds of real time: runs on while the game is paused.
struct WaitForSecondsRealtime : detail::WaitBase {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        Arm(h, detail::WaitKind::RealSeconds, detail::RealNow() + seconds);
    }
};
// Resumes on the first frame on which the condition holds (tested once per frame). Always name it
// before awaiting (`const WaitUntil ready(...); co_await ready;`): GCC 12 destroys the temporaries
// of a co_await expression twice, and the condition has a destructor.
struct WaitUntil : detail::WaitBase {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        Arm(h, detail::WaitKind::Until, 0, condition);
    }
};
struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> c) : WaitUntil([c = std::move(c)] { return !c(); }) {}
};
// Resumes after this frame has been drawn.
struct WaitForEndOfFrame : detail::WaitBase {
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        Arm(h, detail::WaitKind::EndOfFrame, 0);
    }
};
// Resumes after the next physics step.
struct WaitForFixedUpdate : detail::WaitBase {
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const { Arm(h, detail::WaitKind::FixedStep, 0); }
};

}  // namespace kv
