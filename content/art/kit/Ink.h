#pragma once
#include "engine/core/Color.h"
#include <array>
#include <cstdint>

namespace content::art {

// One pixel's colour as the art is drawn: four bytes, so that drawing is exact and repeatable.
struct Ink {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Ink Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }
    static constexpr Ink Clear() { return {0, 0, 0, 0}; }
    constexpr bool IsClear() const { return a == 0; }
    constexpr bool operator==(const Ink&) const = default;
    constexpr Ink WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    engine::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Part of the way to another ink, in 256ths.
    constexpr Ink Towards(Ink other, int weight) const {
        auto mix = [weight](int x, int y) { return static_cast<std::uint8_t>(x + ((y - x) * weight) / 256); };
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }
};

// A colour from shadow to light, as pixel art shades a surface: the middle entry is the base.
struct Ramp {
    std::array<Ink, 5> steps{}; // deep shadow, shadow, base, light, highlight

    constexpr Ink Deep() const { return steps[0]; }
    constexpr Ink Dark() const { return steps[1]; }
    constexpr Ink Base() const { return steps[2]; }
    constexpr Ink Light() const { return steps[3]; }
    constexpr Ink Shine() const { return steps[4]; }
    constexpr Ink operator[](int i) const {
        return steps[static_cast<std::size_t>(i < 0 ? 0 : (i > 4 ? 4 : i))];
    }

    static constexpr Ramp Of(std::uint32_t deep, std::uint32_t dark, std::uint32_t base, std::uint32_t light,
                             std::uint32_t shine) {
        return {{Ink::Hex(deep), Ink::Hex(dark), Ink::Hex(base), Ink::Hex(light), Ink::Hex(shine)}};
    }
};

// The outline every sprite gets: near black with a touch of purple, softer than pure black.
inline constexpr Ink OutlineInk = Ink::Hex(0x1c1424);

} // namespace content::art
