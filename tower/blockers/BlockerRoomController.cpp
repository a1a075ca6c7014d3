/*
 * Turns the floor the hero came from into a blocker-room index and dresses the scene as that room.
 * OnStart() works out the index first, because Settings() looks up the room data by it, and both
 * SetUpRoom() and ChangeRoom() depend on the result. Going up, ChangeRoom() writes the room's next
 * floor into the world, the same index the hub's gate check reads.
 */
#include "tower/blockers/BlockerRoomController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubWorld.h"
#include "player/HeroHold.h"
#include "tower/blockers/BlockerDoorRules.h"
#include "tower/blockers/BlockerRoomData.h"
#include "tower/floors/TowerData.h"
#include "world/gates/Gate.h"
#include <string>

void BlockerRoomController::OnStart() {
    // Whatever brought the hero in still holding him under these keys is over by now.
    for (std::string_view key : {HeartsDoorKey, HeroKey}) {
        HeroHold left(key);
        left.TakeOver();
    }
    if (HubWorld* game = HubWorld::Current()) currentTowerRoomIndex = game->GetRoomSaveIndex();
    // Without tower data the room is 0. With it, floor 4 whose next blocker room is 2 gives 2, and
    // a floor with none gives 0.
    currentBlockerRoomIndex =
        towerData ? BlockerDoorRules::RoomEnteredFrom(*towerData, currentTowerRoomIndex) : 0;
    // The last room trades its usual upper gate for upgateFinal. SetUpRoom() wires both to the
    // same gate data, so the swap does not change where the way up leads.
    if (currentBlockerRoomIndex == lastBlockerRoomIndex) {
        if (Gate* up = upGate.Get()) up->GetObject().SetActive(false);
        if (Gate* final = upgateFinal.Get()) final->GetObject().SetActive(true);
    }
    if (const BlockerRoomDataSettings* settings = Settings()) {
        SetUpRoom(*settings);
        engine::Log::Info("Blocker room " + std::to_string(currentBlockerRoomIndex) + " after floor " +
                          std::to_string(currentTowerRoomIndex));
    }
}

const BlockerRoomDataSettings* BlockerRoomController::Settings() const {
    if (!blockerRoomData) {
        engine::Log::Error("BlockerRoomController " + GetObject().name + " has no blocker-room data",
                           &GetObject());
        return nullptr;
    }
    // An index off the list also comes back as null, so both callers check before use.
    return blockerRoomData->RoomAt(currentBlockerRoomIndex);
}

void BlockerRoomController::SetUpRoom(const BlockerRoomDataSettings& settings) {
    if (Gate* up = upGate.Get()) up->connectedGate = settings.UpGate;
    if (Gate* final = upgateFinal.Get()) final->connectedGate = settings.UpGate;
    if (Gate* back = backGate.Get()) back->connectedGate = settings.BackGate;
    hasMoreDecorations = settings.HasMoreDecorations;
    wallsColor = settings.WallsColor;
    cornersColor = settings.CornersColor;
    floorColor = settings.FloorColor;
    for (const auto& door : DoorRenderers)
        if (engine::SpriteRenderer* look = door.Get()) look->color = settings.DoorColor;
    if (engine::Tilemap* ground = floorTiles.Get()) ground->color = floorColor;
    for (const auto& walls : wallTiles)
        if (engine::Tilemap* map = walls.Get()) map->color = wallsColor;
    if (engine::Tilemap* corners = cornerTiles.Get()) corners->color = cornersColor;
    for (const auto& decoration : decorationsVariations) {
        engine::Object* object = decoration.Get();
        // Empty slots are passed over. Decorations have no colour of their own in the settings and
        // take the floor's.
        if (!object) continue;
        object->SetActive(hasMoreDecorations);
        for (engine::SpriteRenderer* look : object->GetComponentsInChildren<engine::SpriteRenderer>(true))
            look->color = floorColor;
    }
}

void BlockerRoomController::ChangeRoom() {
    const BlockerRoomDataSettings* settings = Settings();
    HubWorld* game = HubWorld::Current();
    // Without the room data or the world, the floor index stays as it was.
    if (!settings || !game) return;
    game->SetRoomSaveIndex(settings->nextRoomIndex);
    engine::Log::Info("Blocker room: up to floor " + std::to_string(settings->nextRoomIndex));
}
