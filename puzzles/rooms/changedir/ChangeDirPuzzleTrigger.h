#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/core/Enums.h"
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine
class ObjToChangePathPuzzle;

// A direction tile: a token arriving in one of the listed directions is set on the tile and sent on
// in the paired direction towards the paired point. A turned tile uses its second mapping.
class ChangeDirPuzzleTrigger final : public engine::Component {
public:
    std::vector<Enums::Direction> input;
    std::vector<Enums::Direction> output;
    std::vector<engine::Ref<engine::Object>> target;
    engine::Ref<ObjToChangePathPuzzle> objToChange;
    float rotation2 = 90.0f; // degrees about the depth axis while turned
    std::vector<Enums::Direction> newInput;
    std::vector<Enums::Direction> newOutput;
    std::vector<engine::Ref<engine::Object>> newTarget;
    engine::Ref<engine::SpriteRenderer> renderer;

    // Turns the tile over 0.25 s to its other angle; a turn under way goes on beside the new one.
    void Rotate();

    bool IsRotated() const { return isRotated; }
    float Rotation1() const { return rotation1; }

protected:
    void OnCreate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine Turn(float start, float end);

    float rotation1 = 0.0f;
    bool isRotated = false;
    engine::RoutineHandle rotationRoutine;
};
