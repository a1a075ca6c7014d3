#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

// The boards' screen cursor: whatever moves it, it never leaves the main camera's view.
class CursorLogic final : public engine::Component {
public:
    engine::Ref<engine::Object> actualColl;
    engine::Vector2 viewPos;
    engine::Vector2 clampedWorldPos;
    float speed = 0.0f;

protected:
    void OnPhysicsStep() override;
};
