#include "player/StatusEffects.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

engine::Transform& StatusEffects::Target() const {
    return target ? *target : GetTransform();
}

void StatusEffects::ScaleDown() {
    // z goes to 0, not 0.5: the body sprites are flat, so the depth scale is never read.
    Target().SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.0f));
    isScaled = true;
}

void StatusEffects::ResetScale() {
    Target().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    isScaled = false;
}
