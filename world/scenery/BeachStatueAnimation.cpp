#include "world/scenery/BeachStatueAnimation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameController.h"

void BeachStatueAnimation::OnStart() {
    anim = GetObject().GetComponent<engine::Animator>();
}

void BeachStatueAnimation::PlayAnimation() {
    GameController* hub = GameController::Instance();
    if (AudioManagerController* sounds = hub ? hub->AudioPoolController.Get() : nullptr)
        sounds->PlaySFX(SandSound);
    if (engine::Animator* animator = anim.Get()) animator->SetTrigger(isActive ? "Disappear" : "Appear");
    isActive = !isActive;
}
