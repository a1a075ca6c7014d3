/*
 * Records x and y on creation; Restart moves the object back to them with z set to 0.
 */
#include "puzzles/rooms/shared/RestartPosition.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

void RestartPosition::OnCreate() {
    const engine::Vector3 at = GetTransform().Position();
    initialPosition = {at.x, at.y};
}

void RestartPosition::Restart() {
    const engine::Vector3 home{initialPosition.x, initialPosition.y, 0.0f};
    // A child at zero local offset, so although made before the move it ends up at home too.
    if (!particles.empty())
        if (engine::Object* puff = GetRuntime().InstantiateAsChild(particles, GetTransform()))
            puff->transform.SetLocalPosition({});
    GetTransform().SetPosition(home);
}
