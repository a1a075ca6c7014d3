#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzles/rooms/racoon/RacoonRoom.h"

namespace engine {
class Rigidbody2D;
}

// A tilting gear of a ball puzzle: its body follows the slider between its two angles.
class GearsControl final : public engine::Component {
public:
    float minRotation = RacoonRoom::DefaultMinRotation;
    float maxRotation = RacoonRoom::DefaultMaxRotation;
    engine::Ref<engine::Rigidbody2D> rigidBody2d;
    bool rotatesBackwards = false;

protected:
    void OnPhysicsStep() override;
};
