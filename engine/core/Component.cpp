/*
 * Links a component to its object and runtime, and keeps its routines and named handlers. The
 * accessors and StartRoutine need an attached object, while SetEnabled and StopAllRoutines also
 * work without one.
 */
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return object->transform;
}

Runtime& Component::GetRuntime() const {
    return object->GetRuntime();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    // Stored before the runtime is told, so the callback already sees the new state.
    enabled = value;
    if (object) object->GetRuntime().OnComponentEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetRuntime().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (object) GetRuntime().StopRoutines(*this);
}

int Component::RunningRoutineCount() const {
    int count = 0;
    for (const auto& w : routines)
        if (auto t = w.lock()) count += t->Ended() ? 0 : 1;
    return count;
}

void Component::RegisterHandler(std::string name, std::function<void()> handler) {
    handlers.emplace_back(std::move(name), std::move(handler));
}

bool Component::HandleMessage(std::string_view name) {
    bool handled = false;
    // Indexed with the size read anew each turn, because a handler that registers another can
    // reallocate the list.
    for (size_t i = 0; i < handlers.size(); ++i)
        if (handlers[i].first == name) {
            auto fn = handlers[i].second; // the handler may register more
            fn();
            handled = true;
        }
    return handled;
}

} // namespace engine
