/*
 * Toggles a statue between shown and hidden, with one sand sound for either change.
 */
#include "world/scenery/BeachStatueAnimation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HubWorld.h"

void BeachStatueAnimation::OnStart() {
    anim = GetObject().GetComponent<engine::Animator>();
}

void BeachStatueAnimation::PlayAnimation() {
    HubWorld* hub = HubWorld::Current();
    if (AudioManagerController* sounds = hub ? hub->GetAudioPoolController() : nullptr)
        sounds->PlaySFX(SandSound);
    // isActive still holds the state before the change: true triggers Disappear, then flips to
    // false for the next call.
    if (engine::Animator* animator = anim.Get()) animator->SetTrigger(isActive ? "Disappear" : "Appear");
    isActive = !isActive;
}
