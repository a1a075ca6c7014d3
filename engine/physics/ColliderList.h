#pragma once
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Collider2D;

namespace detail {
void MarkColliderChanged(Collider2D& collider);

// Bits, not values: a list written again with the same NaN in it is no change.
template <class T> bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    if constexpr (std::is_trivially_copyable_v<T>) {
        return a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
    } else {
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameBits(a[i], b[i])) return false;
        return true;
    }
}
} // namespace detail

// A collider's list of points (or of paths) that tells its collider when a write changes it, as
// ColliderField does for single values. Reads see the list; a write replaces it whole.
template <class T> class ColliderList {
public:
    ColliderList(Collider2D& owner, std::vector<T> items) : owner(&owner), items(std::move(items)) {}
    ColliderList(const ColliderList&) = delete;

    ColliderList& operator=(const ColliderList& other) { return *this = other.items; }
    ColliderList& operator=(std::vector<T> v) {
        if (!detail::SameBits(items, v)) {
            items = std::move(v);
            detail::MarkColliderChanged(*owner);
        }
        return *this;
    }

    operator const std::vector<T>&() const { return items; }
    const std::vector<T>& Get() const { return items; }
    size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    const T& operator[](size_t i) const { return items[i]; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    friend bool operator==(const ColliderList& a, const std::vector<T>& b) { return a.items == b; }

private:
    Collider2D* owner;
    std::vector<T> items;
};

} // namespace engine
