#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine

// The half-clear shield around the father: always over him, only its alpha fades in and out.
class BossShield final : public engine::Component {
public:
    static constexpr float FullAlpha = 0.5f;
    static constexpr float AboveTarget = 0.3f;

    engine::Ref<engine::Object> target;
    engine::Ref<engine::SpriteRenderer> shieldRenderer;

    // A fade replaces the one running.
    void FadeIn(float duration);
    void FadeOut(float duration);

protected:
    void OnFrame() override;

private:
    engine::Routine Fade(float to, float duration);

    engine::RoutineSlot fade;
};
