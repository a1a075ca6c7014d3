/*
 * Registers the room on creation, then points its camera at the hero when the player listener
 * fires.
 */
#include "foundation/core/Room.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/core/GameData.h"
#include "foundation/core/RoomData.h"
#include "foundation/faces/HeroBody.h"

void Room::OnCreate() {
    // Done before the gameData check, so the asset knows its room even when the registration
    // cannot happen.
    if (roomData) roomData->SetRoom(this);
    if (!gameData) {
        engine::Log::Error("Room has no GameData: set gameData in the scene so the room can register",
                           &GetObject());
        return;
    }
    gameData->SetRoom(engine::Ref<Room>(this));
    playerListener = gameData->AddPlayerListener([this] { OnPlayerAssigned(); });
}

void Room::OnPlayerAssigned() {
    if (!usePlayerAsTarget || !roomCamera || !gameData) return;
    // His centre, which the room camera follows.
    HeroBody* hero = HeroBody::Of(gameData->Player());
    if (!hero) return;
    roomCamera->SetFollow(&hero->Center().GetObject());

    // Only the vertical damping is set here; the other axes keep their values.
    roomCamera->damping.y = framingVerticalDamping;
}
