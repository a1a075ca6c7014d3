/*
 * Moves the object in a straight line towards its target at constant speed, and separately raises
 * the event on touching a tagged collider.
 */
#include "puzzles/rooms/changedir/ObjToChangePathPuzzle.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"

void ObjToChangePathPuzzle::OnFrame() {
    engine::Object* goal = target.Get();
    if (!goal) return;
    const engine::Vector3 from = GetTransform().Position();
    const engine::Vector3 to = goal->transform.Position();
    const engine::Vector3 gap = to - from;
    const float distance = gap.Magnitude();
    const float step = speed * GetRuntime().GetTime().deltaTime;
    // Snapping within one step avoids overshoot: speed 2 over 0.1 s gives 0.2, so a gap of 0.15
    // lands exactly.
    if (distance <= step || distance <= 0.0f) {
        GetTransform().SetPosition(to);
        return;
    }
    GetTransform().SetPosition(from + gap * (step / distance));
}

void ObjToChangePathPuzzle::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetObject().CompareTag(TokenTag)) eventWhenReachEnd.Invoke();
}
