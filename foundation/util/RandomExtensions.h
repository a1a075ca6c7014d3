#pragma once
#include <span>
#include <utility>

// In-place shuffle driven by the caller's generator, so a seed gives a repeatable order.
class RandomExtensions final {
public:
    // From the end: for n = length down to 2, swap n-1 with j drawn from [0, n). Fewer than two
    // elements draw nothing. The generator needs Range(int min, int maxExclusive).
    template <class Generator, class T> static void Shuffle(Generator& random, std::span<T> items) {
        for (std::size_t n = items.size(); n >= 2; --n) {
            const int j = random.Range(0, static_cast<int>(n));
            std::swap(items[n - 1], items[static_cast<std::size_t>(j)]);
        }
    }
};
