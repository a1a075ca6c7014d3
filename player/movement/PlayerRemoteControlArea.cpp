#include "player/movement/PlayerRemoteControlArea.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/core/GameController.h"
#include "foundation/util/CollisionListener.h"
#include "player/PlayerController.h"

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
    PlayerController* hero = other.GetObject().GetComponent<PlayerController>();
    if (!hero) return;
    player = hero;
    hero->usingRemoteDirection = true;
    if (GameController* hub = GameController::Instance()) hub->DeactivatePauseWindowAndBag();
}

void PlayerRemoteControlArea::Left(engine::Collider2D& other) {
    PlayerController* hero = other.GetObject().GetComponent<PlayerController>();
    if (!hero) return;
    player = hero;
    hero->usingRemoteDirection = false;
    if (GameController* hub = GameController::Instance()) hub->ActivatePauseWindowAndBag();
}

void PlayerRemoteControlArea::OnDestroy() {
    // The hero outlives the area: he must not stay steered from a scene that is gone.
    if (PlayerController* hero = player.Get()) hero->usingRemoteDirection = false;
}
