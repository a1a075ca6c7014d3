#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// A developer's animation check: each frame the four toggles drive the animator's "pushing",
// "facingUp", "walking" and "talking".
class ZadAnimatorTest final : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    bool togglePushing = false;
    bool toggleFacing = false;
    bool toggleWalking = false;
    bool toggleTalking = false;

protected:
    void OnFrame() override;
};
