#pragma once
#include "engine/core/Ref.h"
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct SlotBase {
    bool connected = true;
};
} // namespace detail

// Move-only token of one subscription: resetting or destroying it unsubscribes. It only touches its
// own slot, so it may outlive the event it came from.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::SlotBase> slot) : slot(std::move(slot)) {}
    Subscription(Subscription&& other) noexcept : slot(std::move(other.slot)) { other.slot.reset(); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Release();
            slot = std::move(other.slot);
            other.slot.reset();
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Release(); }

    void Release() {
        if (auto s = slot.lock()) s->connected = false;
        slot.reset();
    }
    bool IsConnected() const {
        auto s = slot.lock();
        return s && s->connected;
    }

private:
    std::weak_ptr<detail::SlotBase> slot;
};

// Multicast event. Handlers run in subscription order on a snapshot taken when the raise starts: a
// handler added or removed during a raise takes effect from the next raise. The same handler added
// twice is called twice.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copying an event would copy its listeners, which nobody wants; moving keeps them.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Subscribes for as long as the returned token lives.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        return Subscription(AddSlot(std::move(handler)));
    }

    // A permanent listener, as a scene wires one: it stays until Clear().
    void AddListener(Handler handler) { AddSlot(std::move(handler)); }

    // Scene wiring: call `method` on `target` while the target lives; a destroyed target is skipped.
    template <class C> void Bind(Ref<C> target, void (C::*method)(Args...)) {
        AddSlot([target, method](Args... args) {
            if (C* t = target.Get()) (t->*method)(args...);
        });
    }

    // Scene wiring with constant arguments: call `method(values...)` on `target`, ignoring the event's own.
    template <class C, class... Params, class... Values>
    void BindConstant(Ref<C> target, void (C::*method)(Params...), Values... values) {
        AddSlot([target, method, values...](Args...) {
            if (C* t = target.Get()) (t->*method)(values...);
        });
    }

    void Invoke(Args... args) const {
        if (slots.empty()) return;
        std::vector<std::shared_ptr<Slot>> snapshot;
        snapshot.reserve(slots.size());
        for (const auto& s : slots)
            if (s->connected) snapshot.push_back(s);
        for (const auto& s : snapshot)
            s->handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    void Clear() {
        for (auto& s : slots)
            s->connected = false;
        slots.clear();
    }

    int ListenerCount() const {
        int count = 0;
        for (const auto& s : slots)
            count += s->connected ? 1 : 0;
        return count;
    }
    bool HasListeners() const { return ListenerCount() > 0; }

private:
    struct Slot : detail::SlotBase {
        explicit Slot(Handler h) : handler(std::move(h)) {}
        Handler handler;
    };

    std::shared_ptr<Slot> AddSlot(Handler handler) {
        Prune();
        auto slot = std::make_shared<Slot>(std::move(handler));
        slots.push_back(slot);
        return slot;
    }

    void Prune() {
        std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
    }

    std::vector<std::shared_ptr<Slot>> slots;
};

} // namespace engine
