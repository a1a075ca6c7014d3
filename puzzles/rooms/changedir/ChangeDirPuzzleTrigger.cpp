/*
 * Turns a direction tile between its two angles and steers the token that enters it. Rotate flips
 * isRotated, and that flag picks the mapping and target list used by OnTriggerEnter2D.
 */
#include "puzzles/rooms/changedir/ChangeDirPuzzleTrigger.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/rooms/changedir/ChangeDirRules.h"
#include "puzzles/rooms/changedir/ObjToChangePathPuzzle.h"

void ChangeDirPuzzleTrigger::OnCreate() {
    rotation1 = GetTransform().EulerAngles().z;
}

void ChangeDirPuzzleTrigger::Rotate() {
    const float start = GetTransform().EulerAngles().z;
    const float end = isRotated ? rotation1 : rotation2;
    rotationRoutine = StartRoutine(Turn(start, end));
    // The flag flips as the turn begins, so a token arriving mid-turn already gets the new
    // mapping.
    isRotated = !isRotated;
}

engine::Routine ChangeDirPuzzleTrigger::Turn(float start, float end) {
    float elapsed = 0.0f;
    for (;;) {
        // Time is added before the angle is set and the end is tested after, so the last pass
        // lands exactly on the end angle, TurnAngle clamping any overshoot.
        elapsed += GetRuntime().GetTime().deltaTime;
        engine::Vector3 angles = GetTransform().EulerAngles();
        angles.z = ChangeDirRules::TurnAngle(start, end, elapsed);
        GetTransform().SetEulerAngles(angles);
        if (elapsed >= ChangeDirRules::TurnSeconds) break;
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    if (engine::SpriteRenderer* look = renderer.Get())
        look->color =
            isRotated ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
}

void ChangeDirPuzzleTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag(ObjToChangePathPuzzle::TokenTag)) return;
    ObjToChangePathPuzzle* token = objToChange.Get();
    if (!token) return;
    const ChangeDirRules::Mapping mapping =
        isRotated ? ChangeDirRules::Mapping{newInput, newOutput} : ChangeDirRules::Mapping{input, output};
    const std::vector<engine::Ref<engine::Object>>& targets = isRotated ? newTarget : target;
    const std::optional<ChangeDirRules::Steer> steer = ChangeDirRules::Find(mapping, token->currentDir);
    if (!steer) return;
    // Centring the token on the tile makes its next leg start from the tile's own position,
    // wherever it touched the edge.
    token->GetTransform().SetPosition(GetTransform().Position());
    token->currentDir = steer->direction;
    // With a target list too short or an empty entry, the token takes the new direction but keeps
    // its old target.
    if (steer->index < targets.size() && targets[steer->index]) token->target = targets[steer->index];
    engine::Log::Info(ChangeDirRules::Name(steer->direction));
}
