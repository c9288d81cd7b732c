// Routines: C++20 coroutines owned by a component and started under a name.
//
//   Routine Door::OpenCRT() {
//       for (float t = 0; t < 1; t += Time::Delta()) { ...; co_await NextFrame(); }
//   }
//   StartRoutine("OpenCRT", OpenCRT());
//
// Parameters are taken by value: a routine outlives the call that made it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineWait {
    enum class Kind { Frame, Seconds, RealSeconds, PhysicsStep, EndOfFrame, Until };
    Kind kind = Kind::Frame;
    float seconds = 0.0f;
    std::function<bool()> until;  // for Until: resume once this is true
};

class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineWait wait;
        std::exception_ptr failure;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    Handle Release() { return std::exchange(_handle, nullptr); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// Identifies one running routine, to stop it alone.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame, also at time scale 0.
inline detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::Frame}}; }
// Resumes once `seconds` of game (scaled) time have passed; 0 still waits a frame.
inline detail::WaitAwaiter Seconds(float seconds) { return {{RoutineWait::Kind::Seconds, seconds}}; }
// The same in real (unscaled) time.
inline detail::WaitAwaiter RealSeconds(float seconds) { return {{RoutineWait::Kind::RealSeconds, seconds}}; }
// Resumes after the next physics step.
inline detail::WaitAwaiter NextPhysicsStep() { return {{RoutineWait::Kind::PhysicsStep}}; }
// Resumes at the end of this frame, after late ticks.
inline detail::WaitAwaiter EndOfFrame() { return {{RoutineWait::Kind::EndOfFrame}}; }
// Resumes in the first frame in which `condition` holds (checked once a frame).
inline detail::WaitAwaiter Until(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0.0f, std::move(condition)}};
}

}  // namespace engine
