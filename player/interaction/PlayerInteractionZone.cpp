#include "player/interaction/PlayerInteractionZone.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/util/CollisionListener.h"

void PlayerInteractionZone::OnActivate() {
    CollisionListener* listener = collisionListener.Get();
    if (!listener) {
        engine::Log::Warning("PlayerInteractionZone on " + GetObject().name +
                                 " has no collision listener; give it the area it watches.",
                             &GetObject());
        return;
    }
    listener->SetAsTrigger(true);
    triggerEnter = listener->TriggerEnter.Subscribe([this](engine::Collider2D& other) { Entered(other); });
    triggerExit = listener->TriggerExit.Subscribe([this](engine::Collider2D& other) { Left(other); });
}

void PlayerInteractionZone::OnDeactivate() {
    triggerEnter.Release();
    triggerExit.Release();
}

void PlayerInteractionZone::Entered(engine::Collider2D& other) {
    if (!HeroBody::On(other.GetObject())) return;
    if (onlyOnce && interactionReceived) return;
    interactionReceived = true;
    OnInteractionReceived.Invoke();
}

void PlayerInteractionZone::Left(engine::Collider2D& other) {
    if (HeroBody::On(other.GetObject())) OnInteractionFinished.Invoke();
}
