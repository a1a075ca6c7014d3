/*
 * Drives timed coroutine sequences. A started routine and the routines nested in it share one
 * RoutineTask, whose current handle follows the innermost one. A wait type stores that handle and
 * its deadline, frame count or condition in the task before it calls ArmWait, so the runtime is
 * handed a complete task. When a nested routine ends normally, control goes straight back to its
 * parent.
 */
#include "engine/core/Routine.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include <exception>

namespace engine {

using detail::RoutineTask;
using detail::WaitKind;

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    RoutineTask* task = p.task;
    // Returning the parent's handle resumes it at once. After a failure the parent is left
    // suspended and the task counts as finished instead, so an exception in a nested routine ends
    // the whole sequence.
    if (p.continuation && task && !task->failed && !task->stopped) {
        task->current = p.continuation;
        return p.continuation;
    }
    if (task && (!p.continuation || task->failed)) task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception in flight so that its type can be sorted out below.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("A routine stopped on an exception: " + what);
    // Only flagged here: the final suspend that follows turns it into finished.
    if (task) task->failed = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    // The no-op handle leaves the parent suspended and the nested routine unstarted.
    if (!task || task->stopped) return std::noop_coroutine();
    handle.promise().task = task;
    handle.promise().continuation = parent;
    task->current = handle;
    return handle;
}

namespace {
RoutineTask& TaskOf(Routine::Handle h) {
    return *h.promise().task;
}
} // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineTask& t = TaskOf(h);
    t.current = h;
    // At time 10, a wait of 2.5 ends at 12.5.
    t.until = Runtime::Current().GetTime().time + seconds;
    Runtime::Current().ArmWait(t, WaitKind::Seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineTask& t = TaskOf(h);
    t.current = h;
    t.until = Runtime::Current().GetTime().unscaledTime + seconds;
    Runtime::Current().ArmWait(t, WaitKind::RealSeconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineTask& t = TaskOf(h);
    t.current = h;
    t.frames = 1;
    Runtime::Current().ArmWait(t, WaitKind::Frames);
}

float NextFrame::await_resume() const noexcept {
    return Runtime::Current().GetTime().deltaTime;
}

void WaitFrames::await_suspend(Routine::Handle h) const {
    RoutineTask& t = TaskOf(h);
    t.current = h;
    t.frames = count;
    Runtime::Current().ArmWait(t, WaitKind::Frames);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineTask& t = TaskOf(h);
    t.current = h;
    Runtime::Current().ArmWait(t, WaitKind::EndOfFrame);
}

void WaitForPhysicsStep::await_suspend(Routine::Handle h) const {
    RoutineTask& t = TaskOf(h);
    t.current = h;
    Runtime::Current().ArmWait(t, WaitKind::PhysicsStep);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    RoutineTask& t = TaskOf(h);
    t.current = h;
    t.condition = condition;
    Runtime::Current().ArmWait(t, WaitKind::Until);
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    RoutineTask& t = TaskOf(h);
    t.current = h;
    t.condition = condition;
    Runtime::Current().ArmWait(t, WaitKind::While);
}

bool RoutineHandle::IsRunning() const {
    auto t = task.lock();
    return t && !t->Ended();
}

void RoutineHandle::Stop() const {
    // RoutineSlot's destructor ends up here, so a stop with an expired task or no current runtime
    // does nothing.
    if (auto t = task.lock())
        if (!t->Ended() && Runtime::HasCurrent()) Runtime::Current().StopTask(*t);
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
    RoutineTask& t = TaskOf(h);
    t.current = h;
    t.awaited = task;
    // Links run both ways and are weak, so neither task keeps the other alive.
    if (auto target = task.lock()) target->waiters.push_back(t.self);
    Runtime::Current().ArmWait(t, WaitKind::Routine);
}

} // namespace engine
