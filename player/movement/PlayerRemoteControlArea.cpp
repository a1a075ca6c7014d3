/*
 * Switches the hero to remote direction when he enters a trigger and back when he leaves, hiding
 * and restoring the pause window and the bag along with it. OnStart subscribes both handlers to
 * the area's listener; player remembers the hero's object so that OnDestroy can switch him back
 * without a collider to ask.
 */
#include "player/movement/PlayerRemoteControlArea.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/util/CollisionListener.h"

void PlayerRemoteControlArea::OnStart() {
    CollisionListener* listener = area.Get();
    if (!listener) {
        engine::Log::Warning("PlayerRemoteControlArea on " + GetObject().name +
                                 " has no area; give it the collision listener it watches.",
                             &GetObject());
        return;
    }
    listener->SetAsTrigger(true);
    triggerEnter = listener->TriggerEnter.Subscribe([this](engine::Collider2D& other) { Entered(other); });
    triggerExit = listener->TriggerExit.Subscribe([this](engine::Collider2D& other) { Left(other); });
}

void PlayerRemoteControlArea::Entered(engine::Collider2D& other) {
    // Other objects may cross the trigger too; one without a HeroControl is ignored.
    HeroControl* hero = HeroControl::On(other.GetObject());
    if (!hero) return;
    player = &other.GetObject();
    hero->SetUsingRemoteDirection(true);
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
}

void PlayerRemoteControlArea::Left(engine::Collider2D& other) {
    HeroControl* hero = HeroControl::On(other.GetObject());
    if (!hero) return;
    player = &other.GetObject();
    hero->SetUsingRemoteDirection(false);
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
}

// player stays set after the hero leaves, so this may run for a hero already switched back, which
// just passes false again.
void PlayerRemoteControlArea::OnDestroy() {
    // The hero outlives the area: he must not stay steered from a scene that is gone.
    if (HeroControl* hero = player ? HeroControl::On(*player) : nullptr) hero->SetUsingRemoteDirection(false);
}
