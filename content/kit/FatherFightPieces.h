#pragma once
#include "engine/core/CoreFwd.h"
#include <string>

class MiniFightEnergyBall;
class NPCController;

namespace engine {
class SpriteRenderer;
struct Color;
struct Vector3;
} // namespace engine

// What the rooms of the father's fights (the mini fight, the pre-final fight) build alike.
namespace content {

// The father, his shadow or one of his clones: the coyote's older look, tinted, on a walker with a
// feelings bubble.
struct FatherFigure {
    NPCController& npc;
    engine::SpriteRenderer& look;
};
FatherFigure AddFatherFigure(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                             engine::Color tint);

// The energy ball the shadows fire: a glowing orb, hidden until fired, its trigger circle on a
// kinematic body so it passes walls and reports whom it meets.
MiniFightEnergyBall& AddEnergyBall(engine::Scene& scene);

} // namespace content
