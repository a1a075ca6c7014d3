/*
 * Waits for the shared registry to announce the player, then makes the hero's mover the walker's
 * target. It does not start the walk itself.
 */
#include "player/movement/PlayerFollowWaypoint.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubWorld.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"

void PlayerFollowWaypoint::OnStart() {
    // A registry set beforehand wins over the hub's.
    if (!gameData)
        if (HubWorld* hub = HubWorld::Current()) gameData = hub->SharedGameData();
    if (!gameData) {
        engine::Log::Warning("PlayerFollowWaypoint on " + GetObject().name +
                                 " has no registry; the walker will not move the hero.",
                             &GetObject());
        return;
    }
    playerListener = gameData->AddPlayerListener([this] { PlayerAssigned(); });
}

void PlayerFollowWaypoint::PlayerAssigned() {
    HeroBody* hero = HeroBody::Of(gameData ? gameData->Player() : nullptr);
    WayPoint* walker = wayPoint.Get();
    // Without a hero body or a walker, the walker's present target stays as it is.
    if (!hero || !walker) return;
    if (Movement* mover = hero->Movement()) walker->target = mover;
}
