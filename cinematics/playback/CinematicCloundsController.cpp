/*
 * Drifts clouds along their own right direction at a frame-independent speed and sends them back
 * to the start once past the end.
 */
#include "cinematics/playback/CinematicCloundsController.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CinematicCloundsController::OnFrame() {
    const engine::Object* start = InitialPos.Get();
    const engine::Object* end = EndPos.Get();
    for (const engine::Ref<engine::Object>& cloud : ObjectsToMove) {
        engine::Object* object = cloud.Get();
        if (!object) continue;
        engine::Transform& at = object->transform;
        at.Translate(at.Right() * (speed * engine::Time::DeltaTime()));
        // Only x is compared; without both markers the clouds simply drift on.
        if (end && start && at.Position().x >= end->transform.Position().x)
            at.SetPosition(start->transform.Position());
    }
}
