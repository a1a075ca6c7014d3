#pragma once

#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/Items.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/TowerRooms.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/RoomData.h"
#include "foundation/tween/TweenGroup.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/TriggerEvent.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "puzzles/rooms/boat/BoatLilyPuzzleController.h"
#include "puzzles/rooms/didi/DidiPuzzleController.h"
#include "puzzles/rooms/duck/DuckPuzzleController.h"
#include "puzzles/rooms/duck/DuckTriggerDoors.h"
#include "puzzles/rooms/helena/HelenaPuzzleController.h"
#include "puzzles/rooms/helena/JumpPlatform.h"
#include "puzzles/rooms/horse/HorsePuzzleController.h"
#include "puzzles/rooms/ice/IcePuzzleController.h"
#include "puzzles/rooms/toucan/BrideTucanController.h"
#include "puzzles/rooms/toucan/LeverToucanPuzzle.h"
#include "puzzles/rooms/toucan/TucanPuzzleController.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/PuzzleRewardController.h"
#include "tower/rooms/SavePuzzleController.h"
#include <functional>
#include <memory>
#include <string>
#include <utility>

// What the rooms crossed by moving in odd ways share; each room is built in its own file.
namespace content::movementrooms {

// ---- What every room here shares ----------------------------------------------------------

struct RoomReward {
    engine::Ref<SavePuzzleController> save;
    engine::Ref<CageItemPuzzles> cage;
    engine::Ref<engine::Object> item;
    engine::Ref<engine::Object> coin;
};

inline engine::Object& AddFixedCamera(engine::Object& parent, const std::string& name, engine::Vector3 at,
                                      float size) {
    engine::Object& camera = parent.CreateChild(name);
    camera.transform.SetPosition(at);
    engine::VirtualCamera& view = camera.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = size;
    view.priority = 20; // over the room's follow camera while on
    camera.SetActive(false);
    return camera;
}

// The whole room (or one hall of it, under `parent`) in view, framed still: these rooms are small
// enough to show at once, and a player plans a slide, a throw or a run from the whole of it. Under
// the rooms' own highlight cameras.
inline engine::Object& AddRoomView(engine::Object& parent, engine::Vector3 at, float size) {
    engine::Object& view = AddFixedCamera(parent, "RoomView", at, size);
    view.GetComponent<engine::VirtualCamera>()->priority = 15;
    view.SetActive(true);
    return view;
}

inline engine::Object& AddRoomView(engine::Scene& scene, engine::Vector3 at, float size) {
    return AddRoomView(scene.CreateObject("RoomViewRig"), at, size);
}

// The room's record, and the plinth with the reward and the coin under the cage hanging over them.
// The reward and the coin start hidden; the room shows one of them.
inline RoomReward AddCagedReward(engine::Scene& scene, engine::Object& room, int roomIndex,
                                 const char* questName, int itemId, engine::Vector3 plinthAt) {
    SavePuzzleController& save = AddRoomRecord(room, roomIndex, questName);
    const RewardCage parts = AddRecordedReward(scene, save, plinthAt, itemId);
    return {engine::Ref<SavePuzzleController>(&save), engine::Ref<CageItemPuzzles>(&parts.cage),
            engine::Ref<engine::Object>(&parts.item), engine::Ref<engine::Object>(&parts.coin)};
}

// A trigger the hero walks (or rides) into; the scene's binding runs then.
inline void AddTrigger(engine::Scene& scene, const std::string& name, engine::Vector3 centre,
                       engine::Vector2 size, std::function<void()> then) {
    engine::Object& zone = scene.CreateObject(name);
    zone.transform.SetPosition(centre);
    engine::BoxCollider2D& area = zone.AddComponent<engine::BoxCollider2D>();
    area.size = size;
    area.isTrigger = true;
    zone.AddComponent<TriggerEvent>().eventToTrigger.AddListener(std::move(then));
}

// Something flat on the floor or the water: drawn over the ground and under all that stands, in the
// given order among the other flat things.
inline engine::SpriteRenderer& AddFloorLook(engine::Object& object, std::string_view art, int order) {
    engine::SpriteRenderer& look = object.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art);
    look.sortingLayerName = "Ground";
    look.sortingOrder = 20 + order;
    return look;
}

// A completed run: the room is solved and its reward shown in the opening cage.
inline void PayRoom(const RoomReward& reward) {
    SavePuzzleController* save = reward.save.Get();
    if (!save || save->CheckPuzzleStatus()) return;
    save->savePuzzleCompleted();
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX("LV_Fanfarria_8");
    const bool taken = save->CheckItemStatus();
    if (engine::Object* shown = taken ? reward.coin.Get() : reward.item.Get()) shown->SetActive(true);
    engine::Log::Info("Room " + std::to_string(save->RoomIndex) + ": reward shown (" +
                      (taken ? "coin" : "item") + ")");
    if (CageItemPuzzles* cage = reward.cage.Get()) cage->UnlockItem();
}

void BuildBoatPuzzleScene(engine::Scene& scene);
void BuildIcePuzzleScene(engine::Scene& scene);
void BuildHelenaPuzzleScene(engine::Scene& scene);
void BuildHorsePuzzleScene(engine::Scene& scene);
void BuildDidiPuzzleScene(engine::Scene& scene);
void BuildToucanPuzzleScene(engine::Scene& scene);
void BuildDuckPuzzleScene(engine::Scene& scene);

} // namespace content::movementrooms
