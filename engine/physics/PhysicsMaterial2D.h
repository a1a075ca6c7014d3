#pragma once

namespace engine {

// How a collider's surface meets others: the two sides' frictions mix as the square root of their
// product, and the bouncier side's bounciness wins.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f; // 0 keeps nothing of the approach speed, 1 all of it

    bool operator==(const PhysicsMaterial2D&) const = default;
};

} // namespace engine
