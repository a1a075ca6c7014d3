#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {
struct Liveness {};
} // namespace detail

// Base of everything a Ref<T> may point at. Its token dies with it, which turns every Ref to it into none.
class Trackable {
public:
    Trackable() : liveness(std::make_shared<detail::Liveness>()) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    const std::shared_ptr<detail::Liveness>& LivenessToken() const { return liveness; }

private:
    std::shared_ptr<detail::Liveness> liveness;
};

// Weak handle to an object or component that a scene may destroy: it reads as none once the target
// is gone, so holders never touch freed memory.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target) {
        if (target) life = static_cast<const Trackable*>(target)->LivenessToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr(other.Get()) {
        if (ptr) life = static_cast<const Trackable*>(ptr)->LivenessToken();
    }

    T* Get() const { return (ptr && !life.expired()) ? ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    void Reset() {
        ptr = nullptr;
        life.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* ptr = nullptr;
    std::weak_ptr<detail::Liveness> life;
};

// Checked downcast of a handle: none when the target is gone or of another type.
template <class T, class U> Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

} // namespace engine
