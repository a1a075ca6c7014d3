/*
 * Turns a villager's walk and moods into animator parameters, graphics rotation and body alpha.
 * Each frame the facing follows the movement part's direction, and a stored walking flag turns its
 * speed into single start and stop calls. Starting to walk ends an activity, so the two animator
 * states do not compete. Fades run one at a time as a routine over the listed body parts.
 */
#include "npc/villagers/NPC_Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "npc/villagers/NPC_Movement.h"

// Looked up anew on each call; without an animator it logs a warning and the callers skip their
// change.
engine::Animator* NPC_Animation::Target() const {
    if (engine::Animator* set = animator.Get()) return set;
    engine::Animator* own = GetComponent<engine::Animator>();
    if (!own) engine::Log::Warning("NPC_Animation has no animator; add one or set animator.", &GetObject());
    return own;
}

const char* NPC_Animation::EmotionTrigger(Emotions emotion) {
    switch (emotion) {
    case Emotions::Happy:
        return "Happy";
    case Emotions::Sad:
        return "Sad";
    case Emotions::Angry:
        return "Angry";
    case Emotions::Scared:
        return "Scared";
    case Emotions::Thanks:
        break;
    }
    return "Thanks";
}

void NPC_Animation::ChangeFacingDirection(engine::Vector2 direction) {
    if (engine::Object* graphics = graphicsTransform.Get()) {
        // (0.05, 0.8) leaves the side as it was and sets IsFacingUp; (-1, 0) mirrors the graphics
        // and leaves that flag alone.
        if (direction.x > 0.1f)
            graphics->transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        else if (direction.x < -0.1f)
            graphics->transform.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    }
    if (direction.y > 0.1f || direction.y < -0.1f)
        if (engine::Animator* target = Target()) target->SetBool("IsFacingUp", direction.y > 0.1f);
}

void NPC_Animation::StartWalking() {
    engine::Animator* target = Target();
    if (!target) return;
    target->SetBool("OnSpecialActivity", false);
    target->SetBool("IsWalking", true);
}

void NPC_Animation::StopWalking() {
    if (engine::Animator* target = Target()) target->SetBool("IsWalking", false);
}

void NPC_Animation::ShowEmotion(Emotions emotion) {
    if (engine::Animator* target = Target()) target->SetTrigger(EmotionTrigger(emotion));
}

void NPC_Animation::StartActivity(int index) {
    engine::Animator* target = Target();
    if (!target) return;
    target->SetBool("OnSpecialActivity", true);
    target->SetInteger("ActivityIndex", index);
}

void NPC_Animation::StopActivity() {
    if (engine::Animator* target = Target()) target->SetBool("OnSpecialActivity", false);
}

void NPC_Animation::OnFrame() {
    const NPC_Movement* walk = movement.Get();
    if (!walk) return;
    // Runs every frame, so a facing set by other code lasts only as long as the walk's direction
    // stays within 0.1 on that axis.
    ChangeFacingDirection(walk->Direction);
    // The animation is told only of changes.
    if (walk->Velocity.Magnitude() > 0.1f) {
        if (!isWalking) {
            isWalking = true;
            StartWalking();
        }
    } else if (isWalking) {
        isWalking = false;
        StopWalking();
    }
}

void NPC_Animation::OnDeactivate() {
    // A fade cut short by the deactivation must not block every later one.
    isFading = false;
}

void NPC_Animation::FadeInRenderers(float duration) {
    StartFade(duration, true);
}

void NPC_Animation::FadeOutRenderers(float duration) {
    StartFade(duration, false);
}

void NPC_Animation::StartFade(float duration, bool in) {
    // A refused fade is dropped, not queued: a fade-out asked for during a fade-in leaves the
    // parts visible.
    if (isFading) return;
    StartRoutine(Fade(duration, in));
}

void NPC_Animation::SetAlpha(float alpha) {
    for (const engine::Ref<engine::SpriteRenderer>& part : bodyPartsRenderers)
        if (engine::SpriteRenderer* renderer = part.Get()) renderer->color.a = alpha;
}

engine::Routine NPC_Animation::Fade(float duration, bool in) {
    isFading = true;
    // The first frame shows where the fade starts, so even the shortest fade lasts a frame.
    float elapsed = 0.0f;
    // A duration of zero skips the loop and its division, and the end value is set at once.
    while (elapsed < duration) {
        const float t = engine::Mathf::Clamp01(elapsed / duration);
        SetAlpha(in ? t : 1.0f - t);
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // The last t in the loop stays below 1, so the end value is written out here.
    SetAlpha(in ? 1.0f : 0.0f);
    isFading = false;
}
