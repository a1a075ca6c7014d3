#include "content/scenes/tower/ScenesLeverRoom.h"
#include "content/art/ArtLibrary.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/TowerWays.h"
#include "content/kit/WorldPieces.h"
#include "content/kit/SharedPieces.h"
#include "content/names/DataPaths.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/Audios.h"
#include "foundation/core/GameController.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "tower/rooms/CutsceneSaveController.h"
#include "tower/rooms/EventIfItemPuzzleCollected.h"
#include "tower/rooms/PuzzleRewardController.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

#include <vector>

namespace content {

namespace {

constexpr engine::Vector3 Entry{0.0f, -4.0f, 0.0f};
constexpr engine::Vector3 PlinthAt{0.0f, 0.2f, 0.0f};
constexpr engine::Vector3 LeverAt{-3.6f, -3.9f, 0.0f};
constexpr const char* RoomKey = "leverpuzzle";
constexpr int LeverIntroRecordId = 1401; // the room's intro record, clear of every floor

// One stone hall, walls all round.
art::GroundMap LeverRoomGround() {
    return WalledHall({-8.0f, -6.0f}, 15, 8, 14);
}

// The lever by the door: pulling it solves the room.
void AddLever(engine::Scene& scene, PuzzleRewardController& reward) {
    engine::Object& lever = scene.CreateObject("Lever");
    lever.transform.SetPosition(LeverAt);
    engine::SpriteRenderer& look = AddLook(lever, "Lever.Up");
    AddWall(scene, "LeverSocket", LeverAt + engine::Vector3{0.0f, 0.2f, 0.0f}, {0.8f, 0.4f});
    InteractionSource& source = AddInteractable(lever, {1.2f, 1.2f});
    const engine::Ref<engine::SpriteRenderer> lookRef(&look);
    const engine::Ref<InteractionSource> sourceRef(&source);
    const engine::Ref<PuzzleRewardController> rewardRef(&reward);
    // Pulled, it stays down and answers no more.
    auto pulled = [lookRef, sourceRef] {
        if (lookRef) lookRef->sprite = art::Art("Lever.Pulled");
        if (sourceRef) sourceRef->SetEnabled(false);
    };
    source.InteractionReceived.AddListener([pulled, rewardRef] {
        pulled();
        if (AudioManagerController* sound = AudioManagerController::Instance())
            sound->PlaySFX(Audios::LV_00_TOWER_LEVER_DOWN);
        if (rewardRef) rewardRef->PuzzleSolved();
    });
    reward.OnRestoredSolved.AddListener(pulled);
}

std::vector<engine::Ref<engine::Light2D>> AddRoomLights(engine::Scene& scene) {
    AddHallLight(scene, {0.72f, 0.7f, 0.9f, 1.0f}); // the tower's cool stone light
    std::vector<engine::Ref<engine::Light2D>> plinthLights;
    for (float side : {-2.6f, 2.6f}) {
        engine::Object& lamp =
            AddHallLamp(scene, PlinthAt + engine::Vector3{side, 0.2f, 0.0f}, "PlinthLamp", 4.0f);
        plinthLights.emplace_back(lamp.GetComponentInChildren<engine::Light2D>());
    }
    return plinthLights;
}

// What the room remembers of earlier visits: on the first, a light over the lever leads the eye to it
// (the room's intro, not shown again); once the crown was taken, the lamps over its plinth burn low.
void AddRoomMemory(engine::Scene& scene, engine::Object& room, SavePuzzleController& save,
                   const std::vector<engine::Ref<engine::Light2D>>& plinthLights) {
    engine::Object& hint = scene.CreateObject("LeverHint");
    hint.transform.SetPosition(LeverAt + engine::Vector3{0.0f, 1.0f, 0.0f});
    engine::Light2D& glow = hint.AddComponent<engine::Light2D>();
    glow.color = {1.0f, 0.85f, 0.5f, 1.0f};
    glow.pointLightOuterRadius = 2.2f;
    CutsceneSaveController& intro = room.AddComponent<CutsceneSaveController>();
    intro.RoomIndex = LeverIntroRecordId;
    intro.elementsToDeactivate = {engine::Ref<engine::Object>(&hint)};
    EventIfItemPuzzleCollected& taken = room.AddComponent<EventIfItemPuzzleCollected>();
    taken.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    taken.eventWhenItemIsCollected.AddListener([plinthLights] {
        for (const auto& light : plinthLights)
            if (light) light->pointLightOuterRadius *= 0.5f;
    });
}

void BuildLeverPuzzleScene(engine::Scene& scene) {
    // A developer jump straight here finds no hub and no hero yet.
    if (!GameController::Instance()) {
        BuildHub(scene);
        NoteTowerJump();
    }
    if (!PlayerController::Instance()) BuildHero(scene).transform.SetPosition(Entry);
    AddRoomFraming(scene,
                   AddRoomAndCameras(scene, LeverPuzzleRoomDataPath, engine::Color(0.05f, 0.05f, 0.09f, 1.0f)));
    AddRoomNameBanner(scene, LeverPuzzleScene);
    art::BuildGround(scene, LeverRoomGround());
    const std::vector<engine::Ref<engine::Light2D>> plinthLights = AddRoomLights(scene);
    // The whole hall in view, still, under the room's own cameras.
    engine::Object& hallView =
        AddCamera(scene.CreateObject("HallViewRig"), "HallView", {0.5f, 0.2f, 0.0f}, 6.8f);
    hallView.GetComponent<engine::VirtualCamera>()->priority = 15;
    hallView.SetActive(true);

    engine::Object& room = scene.CreateObject("LeverPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    SavePuzzleController& save = AddRoomRecord(room, LeverPuzzleRoomIndex, "LeverPuzzle");
    PuzzleRewardController& reward = AddRewardPayer(room, save, RoomKey, PlinthAt);

    AddPaidReward(scene, reward, save, PlinthAt);
    AddLever(scene, reward);
    AddRoomMemory(scene, room, save, plinthLights);
    AddWayHomePad(scene, LeverPuzzleScene, Entry + engine::Vector3{0.0f, 1.0f, 0.0f});
    room.SetActive(true);
}

} // namespace

void RegisterLeverRoom(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, LeverPuzzleScene, BuildLeverPuzzleScene);
}

} // namespace content
