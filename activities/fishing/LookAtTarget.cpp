/*
 * Each frame points the object's up direction along the vector to its target, and leaves the
 * rotation alone without one.
 */
#include "activities/fishing/LookAtTarget.h"
#include "engine/core/Transform.h"

void LookAtTarget::OnFrame() {
    if (!target) return;
    GetTransform().SetUp(target->Position() - GetTransform().Position());
}
