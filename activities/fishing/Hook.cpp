/*
 * Switches the hook's pictures, shadow and splash as FishingRod moves it through a cast.
 * FirstContact shows the hook in the water and stops it turning toward its target, and Pulled
 * plays the big splash and lets it turn again. Between them HideShadow and Hide clear the looks
 * when something bites.
 */
#include "activities/fishing/Hook.h"
#include "activities/fishing/LookAtTarget.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

void Hook::OnStart() {
    if (engine::ParticleSystem* splash = bigSplash.Get()) splash->GetObject().SetActive(false);
    if (engine::ParticleSystem* shadow = hookShadow.Get()) shadow->GetObject().SetActive(false);
}

// Exactly one of the two pictures is on afterwards, given that both exist.
void Hook::Submerge(bool submerged) {
    if (engine::Object* inside = hookInside.Get()) inside->SetActive(submerged);
    if (engine::Object* outside = hookOutside.Get()) outside->SetActive(!submerged);
}

void Hook::FirstContact() {
    FirstContantReceived.Invoke();
    if (engine::Object* inside = hookInside.Get()) inside->SetActive(true);
    if (engine::ParticleSystem* shadow = hookShadow.Get()) {
        shadow->GetObject().SetActive(true);
        shadow->Play();
    }
    // Must be off for the upright rotation below to last; LookAtTarget would overwrite it on its
    // next frame.
    if (LookAtTarget* look = lookAtComponent.Get()) look->SetEnabled(false);
    GetTransform().SetRotation(engine::Quaternion::Identity());
}

void Hook::Pulled() {
    if (engine::ParticleSystem* splash = bigSplash.Get()) {
        // Taken off the hook so the splash stays where the hook left the water.
        if (hookBase) {
            splash->GetTransform().SetParent(hookBase, false);
            splash->GetTransform().SetLocalPosition({});
        }
        splash->GetObject().SetActive(true);
        splash->Play();
    }
    if (LookAtTarget* look = lookAtComponent.Get()) look->SetEnabled(true);
}

void Hook::HideShadow() {
    if (engine::ParticleSystem* shadow = hookShadow.Get()) {
        shadow->Stop();
        shadow->GetObject().SetActive(false);
    }
}

// Turns both pictures off, which Submerge cannot do; a later Submerge call brings one back.
void Hook::Hide() {
    if (engine::Object* inside = hookInside.Get()) inside->SetActive(false);
    if (engine::Object* outside = hookOutside.Get()) outside->SetActive(false);
}

void Hook::Dragging() {
    HideShadow();
    Hide();
}
