#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <functional>

// One registry slot of GameData: a live reference and its "assigned" event. Works with a type that
// is only forward-declared, so the registry needs no header of what it holds.
template <class T> class GameDataSlot {
public:
    explicit GameDataSlot(engine::Event<>& assigned) : assigned(assigned) {}

    T* Get() const { return value.Get(); }

    void Set(engine::Ref<T> next) {
        value = next;
        assigned.Invoke();
    }

    // Calls back at once, inside this call, when something is already registered.
    [[nodiscard]] engine::Subscription AddListener(std::function<void()> listener) {
        if (!listener) return {};
        engine::Subscription token = assigned.Subscribe(listener);
        if (value) listener();
        return token;
    }

    void Reset() {
        assigned.Clear();
        value.Reset();
    }

private:
    engine::Event<>& assigned;
    engine::Ref<T> value;
};
