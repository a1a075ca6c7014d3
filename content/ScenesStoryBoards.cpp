#include "content/ScenesStoryBoards.h"
#include "content/ScenesPersistent.h"
#include "content/ScenesTower.h"
#include "content/ScenesTowerHub.h"
#include "content/ScenesUi.h"
#include "content/WorldPieces.h"
#include "content/art/ArtLibrary.h"
#include "content/art/GroundMap.h"
#include "content/art/StoryBoardsArt.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/RoomData.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "puzzles/boards/mini/NumberButton.h"
#include "puzzles/boards/mini/Puzzle2Logic.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/PuzzleRewardController.h"
#include "tower/rooms/SavePuzzleController.h"
#include <memory>
#include <string>

namespace content {

namespace {

constexpr engine::Vector3 Entry{-5.0f, -4.0f, 0.0f};
constexpr engine::Vector3 KeypadAt{0.0f, 0.5f, 0.0f};
constexpr engine::Vector3 TabletAt{-5.0f, -1.5f, 0.0f};
constexpr engine::Vector3 PlinthAt{5.0f, 0.5f, 0.0f};
constexpr float KeySpacing = 1.2f;
constexpr const char* RoomKey = "numberlockpuzzle";

art::GroundMap NumberLockGround() {
    art::GroundMap map;
    map.origin = {-8.0f, -6.0f};
    map.seed = 32;
    map.rows = {
        "+++++++++++++++++", "+^^^^^^^^^^^^^^^+", "#################", "#ooooooooooooooo#",
        "#ooooooooooooooo#", "#ooooooooooooooo#", "#ooooooooooooooo#", "#ooooooooooooooo#",
        "#ooooooooooooooo#", "#ooooooooooooooo#", "#ooooooooooooooo#", "#################",
    };
    return map;
}

void AddLights(engine::Scene& scene) {
    engine::Object& hall = scene.CreateObject("HallLight");
    engine::Light2D& ambient = hall.AddComponent<engine::Light2D>();
    ambient.lightType = engine::Light2DType::Global;
    ambient.color = {0.74f, 0.72f, 0.9f, 1.0f};
    for (float side : {-2.8f, 2.8f}) {
        engine::Object& lamp = scene.CreateObject("KeypadLamp");
        lamp.transform.SetPosition(KeypadAt + engine::Vector3{side, -1.8f, 0.0f});
        AddLook(lamp, "Lamp.On", 0.1f);
        AddWall(scene, "KeypadLampFoot", lamp.transform.Position() + engine::Vector3{0.0f, 0.2f, 0.0f},
                {0.5f, 0.4f});
        engine::Object& glow = lamp.CreateChild("KeypadLampLight");
        glow.transform.SetLocalPosition({0.0f, 2.1f, 0.0f});
        engine::Light2D& light = glow.AddComponent<engine::Light2D>();
        light.color = {1.0f, 0.85f, 0.55f, 1.0f};
        light.pointLightOuterRadius = 4.0f;
    }
}

// Where a key of the keypad sits: 1 2 3 / 4 5 6 / 7 8 9 / 0 in the middle of the bottom row.
engine::Vector3 KeyOffset(int digit) {
    const int slot = digit == 0 ? 10 : digit - 1;
    const float col = static_cast<float>(slot % 3) - 1.0f;
    const float row = static_cast<float>(slot / 3);
    return {col * KeySpacing, 1.8f - row * KeySpacing, 0.0f};
}

// The keypad: a stone slab with ten keys that answer a click or a touch, and the lock behind them.
Puzzle2Logic& AddKeypad(engine::Scene& scene, engine::Object& canvas) {
    engine::Object& pad = scene.CreateObject("NumberLock");
    pad.SetActive(false);
    pad.transform.SetPosition(KeypadAt);
    engine::SpriteRenderer& back = pad.AddComponent<engine::SpriteRenderer>();
    back.sprite = art::Art("StoryBoards.Keypad");
    back.sortingOrder = -2;
    AddWall(scene, "KeypadFoot", KeypadAt + engine::Vector3{0.0f, -2.5f, 0.0f}, {4.0f, 0.4f});
    Puzzle2Logic& lock = pad.AddComponent<Puzzle2Logic>();
    lock.winnerNumber = art::StoryBoardsCode;
    for (int digit = 0; digit < 10; ++digit) {
        engine::Object& key = pad.CreateChild("Key" + std::to_string(digit));
        key.transform.SetLocalPosition(KeyOffset(digit));
        engine::SpriteRenderer& look = key.AddComponent<engine::SpriteRenderer>();
        look.sprite = art::Art("StoryBoards.Key." + std::to_string(digit));
        look.sortingOrder = -1;
        engine::BoxCollider2D& area = key.AddComponent<engine::BoxCollider2D>();
        area.size = {1.0f, 1.0f};
        area.isTrigger = true;
        key.AddComponent<NumberButton>().number = std::to_string(digit);
    }
    engine::ui::Text& entry = AddCentredText(canvas, "LockEntry", "", 40.0f, 0.9f);
    lock.inputText = engine::Ref<engine::ui::Text>(&entry);
    engine::ui::Text& open = AddCentredText(canvas, "LockOpen", "* * * *", 40.0f, 0.8f);
    open.color = {1.0f, 0.86f, 0.45f, 1.0f};
    open.GetObject().SetActive(false);
    lock.winnerText = engine::Ref<engine::Object>(&open.GetObject());
    return lock;
}

void BuildNumberLockPuzzleScene(engine::Scene& scene) {
    // A developer jump straight here finds no hub and no hero yet.
    if (!GameController::Instance()) BuildHub(scene);
    if (!PlayerController::Instance()) BuildHero(scene).transform.SetPosition(Entry);
    AddRoomAndCameras(scene, RoomPath(NumberLockPuzzleScene).c_str(),
                      engine::Color(0.05f, 0.05f, 0.09f, 1.0f));
    art::BuildGround(scene, NumberLockGround());
    AddLights(scene);
    // The whole hall in view and still, so a click lands on the key it points at.
    engine::Object& hallView =
        AddCamera(scene.CreateObject("HallViewRig"), "HallView", {0.5f, 0.2f, 0.0f}, 6.8f);
    hallView.GetComponent<engine::VirtualCamera>()->priority = 15;
    hallView.SetActive(true);

    engine::Object& tablet = scene.CreateObject("CodeTablet");
    tablet.transform.SetPosition(TabletAt);
    AddLook(tablet, "StoryBoards.Tablet");
    AddWall(scene, "CodeTabletFoot", TabletAt + engine::Vector3{0.0f, 0.2f, 0.0f}, {0.6f, 0.4f});

    engine::Object& room = scene.CreateObject("NumberLockPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    SavePuzzleController& save = room.AddComponent<SavePuzzleController>();
    save.RoomIndex = NumberLockPuzzleRoomIndex;
    save.questName = "NumberLockPuzzle";
    PuzzleRewardController& reward = room.AddComponent<PuzzleRewardController>();
    reward.savePuzzleController = engine::Ref<SavePuzzleController>(&save);
    reward.gameData = engine::Resources::Load<GameData>(GameDataPath);
    reward.heroKey = RoomKey;
    reward.rewardPause = 1.5f;
    reward.releasePause = 0.5f;
    reward.highlightCamera = engine::Ref<engine::Object>(&AddCamera(room, "RoomCamera", PlinthAt, 7.0f));
    AddCagedReward(scene, reward, PlinthAt);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    if (ItemSource* item = reward.itemObject->GetComponent<ItemSource>())
        item->ItemCollected.AddListener([saveRef] {
            if (saveRef) saveRef->saveItemColected();
        });

    engine::Object& canvas = AddScreenCanvas(scene, "NumberLockCanvas", 2);
    Puzzle2Logic& lock = AddKeypad(scene, canvas);
    const engine::Ref<PuzzleRewardController> rewardRef(&reward);
    lock.Opened.AddListener([rewardRef] {
        engine::Log::Info("Number lock opened");
        if (rewardRef) rewardRef->PuzzleSolved();
    });
    const engine::Ref<engine::Object> shown = lock.winnerText;
    reward.OnRestoredSolved.AddListener([shown] {
        if (shown) shown->SetActive(true);
    });
    AddWayHomePad(scene, NumberLockPuzzleScene, Entry + engine::Vector3{0.0f, 1.0f, 0.0f});
    lock.GetObject().SetActive(true);
    room.SetActive(true);
}

} // namespace

void RegisterStoryBoardsRoom(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, NumberLockPuzzleScene, BuildNumberLockPuzzleScene);
}

} // namespace content
