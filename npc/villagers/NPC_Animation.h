#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include <cstdint>
#include <vector>

namespace engine {
class Animator;
class Object;
class SpriteRenderer;
} // namespace engine
class NPC_Movement;

// The look of a villager: its graphics turned left or right and its animation facing up or down by
// the walk, the walking, activity and emotion states of its animation, and its body parts faded in
// and out together.
class NPC_Animation final : public engine::Component {
public:
    enum class Emotions : std::int32_t { Happy, Sad, Angry, Scared, Thanks };

    std::vector<engine::Ref<engine::SpriteRenderer>> bodyPartsRenderers;
    engine::Ref<NPC_Movement> movement;
    engine::Ref<engine::Object> graphicsTransform; // turned about y to face left
    engine::Ref<engine::Animator> animator;        // the one on this object when unset
    bool isWalking = false;
    bool isFading = false;

    const std::vector<engine::Ref<engine::SpriteRenderer>>& BodyParts() const { return bodyPartsRenderers; }

    // Each half of the facing changes only beyond 0.1 along its axis: the zero vector changes nothing.
    void ChangeFacingDirection(engine::Vector2 direction);
    void StartWalking();
    void StopWalking();
    void ShowEmotion(Emotions emotion);
    void StartActivity(int index);
    void StopActivity();
    // Ignored while another fade runs.
    void FadeInRenderers(float duration);
    void FadeOutRenderers(float duration);

    static const char* EmotionTrigger(Emotions emotion);

protected:
    void OnFrame() override;
    void OnDeactivate() override;

private:
    engine::Animator* Target() const;
    void StartFade(float duration, bool in);
    engine::Routine Fade(float duration, bool in);
    void SetAlpha(float alpha);
};
