#pragma once
#include <cstring>
#include <type_traits>
#include <utility>

namespace engine {

class Collider2D;

namespace detail {
void MarkColliderChanged(Collider2D& collider);
}

// A collider field that tells its collider when a write changes it, so the physics world rebuilds
// the colliders that changed instead of comparing every field of every collider each step. Reads
// see the value itself; a write goes through assignment.
template <class T> class ColliderField {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    ColliderField(Collider2D& owner, const T& value) : owner(&owner), value(value) {}
    ColliderField(const ColliderField&) = delete;

    ColliderField& operator=(const ColliderField& other) { return *this = other.value; }
    ColliderField& operator=(const T& v) {
        // Bits, not values: a field written NaN again is not taken for a change each time.
        if (std::memcmp(&value, &v, sizeof(T)) != 0) {
            value = v;
            detail::MarkColliderChanged(*owner);
        }
        return *this;
    }

    operator const T&() const { return value; }
    const T& Get() const { return value; }

    friend bool operator==(const ColliderField& a, const T& b) { return a.value == b; }

    // Arithmetic reads the value, as it would on a plain field.
    template <class U>
    friend auto operator+(const ColliderField& a, const U& b) -> decltype(std::declval<const T&>() + b) {
        return a.value + b;
    }
    template <class U>
    friend auto operator-(const ColliderField& a, const U& b) -> decltype(std::declval<const T&>() - b) {
        return a.value - b;
    }
    template <class U>
    friend auto operator*(const ColliderField& a, const U& b) -> decltype(std::declval<const T&>() * b) {
        return a.value * b;
    }
    template <class U>
    friend auto operator/(const ColliderField& a, const U& b) -> decltype(std::declval<const T&>() / b) {
        return a.value / b;
    }
    template <class V = T> auto operator-() const -> decltype(-std::declval<const V&>()) { return -value; }
    template <class U> ColliderField& operator+=(const U& b) { return *this = value + b; }
    template <class U> ColliderField& operator-=(const U& b) { return *this = value - b; }
    template <class U> ColliderField& operator*=(const U& b) { return *this = value * b; }

private:
    Collider2D* owner;
    T value;
};

} // namespace engine
