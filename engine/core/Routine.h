#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class Runtime;

namespace detail {
struct RoutineTask;
}

// A timed sequence: a C++20 coroutine owned by the component that starts it. It waits with
// co_await on the wait types below, or on another Routine (which then runs as part of this one and
// hands back control in the frame it ends).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }

    // Awaiting a routine runs it at once as a nested step of the awaiting one.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }
    Handle handle;
    friend class Component;
    friend class Runtime;
};

// Scaled game seconds; stands still while the time scale is 0. Zero or less waits one frame.
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Unscaled (real) seconds; goes on at time scale 0.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine pass and yields that frame's scaled delta time.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    float await_resume() const noexcept;
};

struct WaitFrames {
    int count = 1;
    bool await_ready() const noexcept { return count <= 0; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes after this frame's frame calls, routines and late frame calls (or the next frame's, when
// awaited from an end-of-frame step).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes after the next physics step's simulation and contact calls.
struct WaitForPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Polled once per frame from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Non-owning reference to a started routine. Awaiting it waits until it ends (finished or stopped)
// and resumes in that same moment.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop() const;
    void Reset() { task.reset(); }

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.task.owner_before(b.task) && !b.task.owner_before(a.task);
    }

private:
    std::weak_ptr<detail::RoutineTask> task;
};

// One slot for one sequence: assigning a new routine stops the one in flight, and so does
// destroying the slot.
class RoutineSlot {
public:
    RoutineSlot() = default;
    RoutineSlot(const RoutineSlot&) = delete;
    RoutineSlot& operator=(const RoutineSlot&) = delete;
    ~RoutineSlot() { handle.Stop(); }

    RoutineSlot& operator=(RoutineHandle next) {
        if (!(next == handle)) handle.Stop();
        handle = std::move(next);
        return *this;
    }
    void Stop() {
        handle.Stop();
        handle.Reset();
    }
    bool IsRunning() const { return handle.IsRunning(); }
    explicit operator bool() const { return IsRunning(); }
    const RoutineHandle& Handle() const { return handle; }

private:
    RoutineHandle handle;
};

namespace detail {

enum class WaitKind { None, Frames, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Until, While, Routine };

struct RoutineTask {
    Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::None;
    long long armedFrame = 0;
    long long armedPhysicsStep = 0;
    bool armedAtEndOfFrame = false;
    int frames = 0;
    double until = 0.0;
    std::function<bool()> condition;
    std::weak_ptr<RoutineTask> self;
    std::weak_ptr<RoutineTask> awaited;
    std::vector<std::weak_ptr<RoutineTask>> waiters;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool failed = false;

    bool Ended() const { return finished || stopped; }
};

} // namespace detail
} // namespace engine
