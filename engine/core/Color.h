/*
 * Plain value types for colours and rectangles, usable in constant expressions apart from the
 * colour blend. Colour arithmetic works on all four components and does not clamp, so sums and
 * products can leave the 0..1 range.
 */
#pragma once
#include "engine/core/Mathf.h"

namespace engine {

// RGBA colour with components in 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a default colour is black and not Clear().
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Exact comparison per component; blended colours may differ in the last bits.
    constexpr bool operator==(const Color&) const = default;
    // Scales alpha as well: White() * 0.5f is half transparent. Chain WithAlpha to keep the
    // opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    static Color Lerp(Color x, Color y, float t) {
        // Clamped, so a t past either end gives that end's colour. White to Clear at 0.5 gives 0.5
        // in every component, darkening as it fades.
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : x(x), y(y), width(w), height(h) {}
    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr bool Contains(float px, float py) const {
        // The low edges are inside and the high edges outside, so a point on the border of two
        // adjoining rectangles belongs to one of them. A zero width or height contains nothing.
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
