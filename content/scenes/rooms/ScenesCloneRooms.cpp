#include "content/scenes/rooms/ScenesCloneRooms.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/Items.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/TowerRooms.h"
#include "content/scenes/tower/ScenesTowerBlocks.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/RoomData.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/CompletedQuestsData.h"
#include "items/pickups/ItemSource.h"
#include "npc/older/NPCController.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "puzzles/rooms/catlaser/LaserRoomController.h"
#include "puzzles/rooms/crow/ColorColiderController.h"
#include "puzzles/rooms/crow/CrowPuzzleController.h"
#include "puzzles/rooms/crow/CrowTorchController.h"
#include "puzzles/rooms/owl/DarkPuzzleController.h"
#include "puzzles/rooms/owl/LeverController.h"
#include "puzzles/rooms/owl/MaskController.h"
#include "puzzles/rooms/owl/ZadFaries.h"
#include "puzzles/rooms/pig/PigTrapped.h"
#include "tower/blocks/CatEyesController.h"
#include "tower/blocks/Chalice.h"
#include "tower/blocks/FocusCatEyesEvent.h"
#include "tower/blocks/LaserController.h"
#include "tower/blocks/MirrorBehavior.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace content {

namespace {

// ---- What the four rooms share ----------------------------------------------------------------

constexpr engine::Vector3 Entry{0.0f, -5.0f, 0.0f};
constexpr int BeamLayer = 9; // the mirrors and the eyes: nothing else stops a beam

void PrepareRoom(engine::Scene& scene, const char* sceneName, engine::Color background) {
    PrepareTowerRoom(scene, sceneName, Entry, background);
    // The whole hall in view at once: the puzzle is seen as one.
    engine::Object& hallCamera = scene.CreateObject("HallCamera");
    hallCamera.transform.SetPosition({0.0f, -0.3f, 0.0f});
    engine::VirtualCamera& view = hallCamera.AddComponent<engine::VirtualCamera>();
    view.orthographicSize = 7.4f;
    view.priority = 15; // over the follow rig, under the rooms' highlight cameras
}

// One stone hall, 19 by 12 cells of floor from (-9, -6) to (9, 5). `walls` puts the crow room's two
// inner walls in, each with a doorway two cells high.
art::GroundMap Hall(std::uint32_t seed, bool walls) {
    art::GroundMap map = WalledHall({-10.0f, -7.0f}, 19, 12, seed);
    for (int row = 3; row < 15; ++row) {
        const float y = -7.0f + static_cast<float>(15 - row);
        if (walls && y != 0.0f && y != -1.0f) map.rows[row][5] = map.rows[row][15] = '#';
    }
    return map;
}

engine::Object& AddPiece(engine::Object& parent, const std::string& name, const char* look,
                         engine::Vector3 at, int order) {
    engine::Object& piece = parent.CreateChild(name);
    piece.transform.SetPosition(at);
    AddLook(piece, look).sortingOrder = order;
    return piece;
}

engine::Object& AddStatue(engine::Scene& scene, const char* look, engine::Vector3 at) {
    engine::Object& statue = scene.CreateObject("Statue");
    statue.transform.SetPosition(at);
    AddLook(statue, look);
    AddWall(scene, "StatueFoot", at + engine::Vector3{0.0f, 0.3f, 0.0f}, {1.8f, 0.6f});
    return statue;
}

// The plinth, the reward and the coin under the cage. `collected` runs when the reward is taken.
RewardCage AddReward(engine::Scene& scene, engine::Vector3 plinthAt, int itemId,
                     std::function<void()> collected, bool itemShown) {
    const RewardCage parts = AddRewardCage(scene, plinthAt, itemId);
    parts.source.ItemCollected.AddListener(std::move(collected));
    parts.item.SetActive(itemShown);
    parts.coin.SetActive(false);
    return parts;
}

engine::Ref<engine::Object> Camera(engine::Object& room, const std::string& name, engine::Vector3 at,
                                   float size) {
    return engine::Ref<engine::Object>(&AddCamera(room, name, at, size));
}

// ---- The owl's dark room ----------------------------------------------------------------------

void AddLever(engine::Scene& scene, DarkPuzzleController& dark, engine::Vector3 at) {
    engine::Object& object = scene.CreateObject("Lever");
    object.transform.SetPosition(at);
    engine::SpriteRenderer& look = AddLook(object, "Lever.Up");
    AddWall(scene, "LeverSocket", at + engine::Vector3{0.0f, 0.2f, 0.0f}, {0.8f, 0.4f});
    LeverController& lever = object.AddComponent<LeverController>();
    dark.levelLevers.emplace_back(&lever);
    InteractionSource& source = AddInteractable(object, {1.2f, 1.2f});
    const engine::Ref<engine::SpriteRenderer> lookRef(&look);
    const engine::Ref<InteractionSource> sourceRef(&source);
    const engine::Ref<LeverController> leverRef(&lever);
    const engine::Ref<DarkPuzzleController> darkRef(&dark);
    source.InteractionReceived.AddListener([lookRef, sourceRef, leverRef, darkRef] {
        if (lookRef) lookRef->sprite = art::Art("Lever.Pulled");
        if (sourceRef) sourceRef->SetEnabled(false);
        if (AudioManagerController* sound = AudioManagerController::Instance())
            sound->PlaySFX("LV_00_TOWER_LEVER_DOWN");
        if (leverRef) leverRef->ActivateLever();
        if (darkRef) darkRef->checkAllLevers();
    });
}

// A lantern where the fireflies gather: near it Zad's light grows.
void AddFireflyLight(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& lantern = scene.CreateObject("FireflyLantern");
    lantern.transform.SetPosition(at);
    AddLook(lantern, "Owl.Lantern");
    AddWall(scene, "FireflyLanternFoot", at + engine::Vector3{0.0f, 0.15f, 0.0f}, {0.4f, 0.3f});
    engine::Object& glow = lantern.CreateChild("FireflyGlow");
    glow.transform.SetLocalPosition({0.0f, 1.4f, 0.0f});
    engine::Light2D& light = glow.AddComponent<engine::Light2D>();
    light.color = {0.75f, 1.0f, 0.55f, 1.0f};
    light.pointLightOuterRadius = 1.6f;
    engine::Object& zone = scene.CreateObject("FireflyLight");
    zone.tag = "RefLigth";
    zone.transform.SetPosition(at);
    engine::BoxCollider2D& area = zone.AddComponent<engine::BoxCollider2D>();
    area.size = {3.6f, 3.6f};
    area.isTrigger = true;
}

void BuildDarkPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, DarkPuzzleScene, engine::Color(0.01f, 0.01f, 0.03f, 1.0f));
    art::BuildGround(scene, Hall(26, false));
    AddHallLight(scene, {0.16f, 0.15f, 0.26f, 1.0f}); // nearly dark: Zad's own light shows the way

    engine::Object& room = scene.CreateObject("DarkPuzzleRoom");
    room.SetActive(false); // the scene's references go in before the room starts
    room.tag = DarkPuzzleController::Tag;
    DarkPuzzleController& dark = room.AddComponent<DarkPuzzleController>();
    dark.RoomIndex = DarkPuzzleRoomIndex;
    dark.growTimer = 0.8f;
    dark.shinkTimer = 2.5f;
    dark.RadioLight = 5.0f;
    dark.TimeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    dark.gameData = engine::Resources::Load<GameData>(GameDataPath);
    const engine::Ref<DarkPuzzleController> darkRef(&dark);
    const RewardCage parts = AddReward(
        scene, {0.0f, 2.0f, 0.0f}, DarkPuzzleRewardItemId,
        [darkRef] {
            if (darkRef) darkRef->saveItemColected();
        },
        false);
    dark.cagePuzzle = engine::Ref<CageItemPuzzles>(&parts.cage);
    dark.KeyItem = engine::Ref<engine::Object>(&parts.item);
    dark.Coin = engine::Ref<engine::Object>(&parts.coin);
    AddStatue(scene, "Blocks.Statue", {-2.6f, 3.6f, 0.0f});

    // Zad's light and his three fairies, carried with him once the room has started.
    engine::Object& lightHolder = scene.CreateObject("ZadLight");
    engine::Light2D& zadLight = lightHolder.AddComponent<engine::Light2D>();
    zadLight.color = {1.0f, 0.95f, 0.75f, 1.0f};
    MaskController& mask = lightHolder.AddComponent<MaskController>();
    mask.LigthPlayer = engine::Ref<engine::Light2D>(&zadLight);
    mask.gameData = dark.gameData;
    engine::Object& fairyHolder = scene.CreateObject("ZadFairies");
    MaskController& fairyMask = fairyHolder.AddComponent<MaskController>();
    fairyMask.isItfairies = true;
    fairyMask.gameData = dark.gameData;
    ZadFaries& fairies = fairyHolder.AddComponent<ZadFaries>();
    const engine::Vector3 around[3] = {{-0.7f, 0.9f, 0.0f}, {0.7f, 1.1f, 0.0f}, {0.0f, 1.6f, 0.0f}};
    for (int i = 0; i < 3; ++i) {
        engine::Object& fairy = fairyHolder.CreateChild("Fairy" + std::to_string(i));
        fairy.transform.SetLocalPosition(around[i]);
        engine::SpriteRenderer& look = fairy.AddComponent<engine::SpriteRenderer>();
        look.sprite = art::Art("Fx.Fairy");
        look.sortingLayerName = "Foreground";
        engine::Light2D& glow = fairy.AddComponent<engine::Light2D>();
        glow.color = {0.7f, 0.95f, 1.0f, 1.0f};
        glow.pointLightOuterRadius = 1.2f;
        fairies.Fairies.emplace_back(&fairy);
    }
    dark.mask = engine::Ref<MaskController>(&mask);
    dark.Fairies = engine::Ref<MaskController>(&fairyMask);
    dark.zadFairies = engine::Ref<ZadFaries>(&fairies);

    for (engine::Vector3 at : {engine::Vector3{-5.5f, 0.5f, 0.0f}, engine::Vector3{5.5f, 0.5f, 0.0f},
                               engine::Vector3{-5.5f, -4.5f, 0.0f}, engine::Vector3{5.5f, -4.5f, 0.0f},
                               engine::Vector3{0.0f, -2.0f, 0.0f}})
        AddFireflyLight(scene, at);
    for (engine::Vector3 at : {engine::Vector3{-8.0f, 4.0f, 0.0f}, engine::Vector3{8.0f, 4.0f, 0.0f},
                               engine::Vector3{8.0f, -5.0f, 0.0f}})
        AddLever(scene, dark, at);
    room.SetActive(true);
}

// ---- The pig's room ---------------------------------------------------------------------------

constexpr engine::Vector3 PenAt{-3.6f, 3.2f, 0.0f};

std::shared_ptr<engine::AnimatorController> PigAnimator() {
    return SharedVillagerAnimator("Pig");
}

WayPoint& AddPath(engine::Object& room, const std::string& name, Movement& walker,
                  std::initializer_list<engine::Vector3> points) {
    engine::Object& holder = room.CreateChild(name);
    WayPoint& path = holder.AddComponent<WayPoint>();
    int index = 0;
    for (engine::Vector3 at : points) {
        engine::Object& point = holder.CreateChild(name + "Point" + std::to_string(index++));
        point.transform.SetPosition(at);
        path.waypoints.emplace_back(&point);
    }
    path.target = engine::Ref<Movement>(&walker);
    return path;
}

void BuildPigPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, PigPuzzleScene, engine::Color(0.05f, 0.04f, 0.06f, 1.0f));
    art::BuildGround(scene, Hall(27, false));
    AddHallLight(scene, {0.55f, 0.5f, 0.62f, 1.0f});
    AddHallLamp(scene, {-8.6f, 4.6f, 0.0f});
    AddHallLamp(scene, {8.6f, 4.6f, 0.0f});

    engine::Object& room = scene.CreateObject("PigPuzzleRoom");
    room.SetActive(false);
    SavePuzzleController& save = AddRoomRecord(room, PigPuzzleRoomIndex, "PigPuzzle");
    PigTrapped& pig = room.AddComponent<PigTrapped>();
    pig.saveController = engine::Ref<SavePuzzleController>(&save);
    pig.gameData = engine::Resources::Load<GameData>(GameDataPath);
    pig.completedQuestsData = engine::Resources::Load<CompletedQuestsData>(CompletedQuestsDataPath);
    const engine::Ref<SavePuzzleController> saveRef(&save);
    const RewardCage parts = AddReward(
        scene, {0.0f, 1.6f, 0.0f}, PigPuzzleRewardItemId,
        [saveRef] {
            if (saveRef) saveRef->saveItemColected();
        },
        false);
    pig.cagePuzzle = engine::Ref<CageItemPuzzles>(&parts.cage);
    pig.KeyItem = engine::Ref<engine::Object>(&parts.item);
    pig.Coin = engine::Ref<engine::Object>(&parts.coin);

    // The four bowls: the first burns already, the player lights (or puts out) each of the others.
    const engine::Vector3 bowlsAt[4] = {
        {-6.0f, -2.5f, 0.0f}, {-6.0f, 1.5f, 0.0f}, {6.0f, 1.5f, 0.0f}, {6.0f, -2.5f, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        Chalice& bowl = AddFireBowl(scene, "FireBowl" + std::to_string(i), bowlsAt[i], false,
                                    [](Chalice& used) { used.Toggle(); });
        if (i == 0) bowl.initialState = Enums::OnOffStates::On;
        bowl.GetObject().SetActive(true);
        pig.chalices.emplace_back(&bowl);
    }
    Chalice& big = AddFireBowl(scene, "MainBowl", {2.8f, 3.0f, 0.0f}, true, {});
    big.GetObject().SetActive(true);
    pig.mainChalice = engine::Ref<Chalice>(&big);

    // The pig in its pen, hidden until it is let out.
    engine::Object& pen = scene.CreateObject("PigPen");
    pen.transform.SetPosition(PenAt);
    AddLook(pen, "Pig.Pen");
    AddWall(scene, "PigPenFoot", PenAt + engine::Vector3{0.0f, 0.3f, 0.0f}, {2.0f, 0.6f});
    engine::Object& pigObject = scene.CreateObject("PigTrapped");
    pigObject.transform.SetPosition(PenAt + engine::Vector3{0.0f, -1.0f, 0.0f});
    AddLook(pigObject, art::FrameName("Pig", "Idle", art::Facing::Down, 0));
    pigObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    Movement& walker = pigObject.AddComponent<Movement>();
    walker.velocity = 2.5f;
    pigObject.AddComponent<engine::Animator>().controller = PigAnimator();
    NPCController& npc = pigObject.AddComponent<NPCController>();
    npc.thanksTrigger = "Thanks"; // the villagers' state machine names it so
    pig.npcTrapped = engine::Ref<NPCController>(&npc);
    engine::Object& thanks = pigObject.CreateChild("ThanksBubble");
    thanks.transform.SetLocalPosition({0.6f, 2.0f, 0.0f});
    AddLook(thanks, "Speech.Thanks").sortingLayerName = "Foreground";
    engine::Object& combination = pigObject.CreateChild("CombinationBubble");
    combination.transform.SetLocalPosition({0.6f, 2.0f, 0.0f});
    AddLook(combination, "Speech.Runes").sortingLayerName = "Foreground";
    pig.thanksDialogue = engine::Ref<engine::Object>(&thanks);
    pig.combinationDialogue = engine::Ref<engine::Object>(&combination);
    pig.talkWayPoint = engine::Ref<WayPoint>(&AddPath(room, "PigToZad", walker, {{-2.0f, -1.5f, 0.0f}}));
    pig.wayPointExit =
        engine::Ref<WayPoint>(&AddPath(room, "PigOut", walker, {{-2.0f, -5.0f, 0.0f}, {0.0f, -6.5f, 0.0f}}));
    const engine::Ref<engine::Object> penRef(&pen);
    pig.PigReleased.AddListener([penRef] {
        if (penRef) penRef->SetActive(false);
    });

    pig.cameraShaking = Camera(room, "PenShakingCamera", PenAt, 6.0f);
    pig.cameraFire = Camera(room, "MainBowlCamera", {2.8f, 3.5f, 0.0f}, 5.0f);
    pig.pigFocusCamera = Camera(room, "PigCamera", PenAt, 5.0f);
    pig.dialogueFocusCamera = Camera(room, "PigTalkCamera", {-2.0f, -0.5f, 0.0f}, 4.5f);
    // Once the cage is open the pig is let out.
    const engine::Ref<engine::Object> roomRef(&room);
    parts.cage.OnCageEnd.AddListener([roomRef] {
        if (roomRef) roomRef->SendMessage(PigTrapped::ReleasePigMessage);
    });
    room.SetActive(true);
}

// ---- The crow's room --------------------------------------------------------------------------

constexpr engine::Vector3 CrowFloorAt{0.0f, -1.0f, 0.0f};

engine::Object& Group(engine::Scene& scene, const std::string& name, bool shown) {
    engine::Object& group = scene.CreateObject(name);
    group.SetActive(shown);
    return group;
}

// A barrier post standing in a doorway, solid while its group is shown.
void AddPost(engine::Scene& scene, engine::Object& group, const char* look, engine::Vector3 at) {
    engine::Object& post = group.CreateChild("Post");
    post.transform.SetPosition(at);
    AddLook(post, look);
    engine::Object& solid = post.CreateChild("PostSolid");
    solid.transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    solid.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    solid.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
    (void)scene;
}

void AddDoorway(engine::Scene& scene, engine::Object& group, const char* look, float x) {
    AddPost(scene, group, look, {x, -1.0f, 0.0f});
    AddPost(scene, group, look, {x, 0.0f, 0.0f});
}

void AddColourPlate(engine::Object& holder, CrowPuzzleController& crow,
                    ColorColiderController::TypeOfColider colour, engine::Vector3 at) {
    engine::Object& plate =
        AddFloorPiece(holder, "ColourPlate",
                      colour == ColorColiderController::TypeOfColider::Red ? "Crow.Plate.Red"
                                                                           : "Crow.Plate.Green",
                      at, 6)
            .GetObject();
    engine::BoxCollider2D& area = plate.AddComponent<engine::BoxCollider2D>();
    area.size = {0.9f, 0.6f};
    area.isTrigger = true;
    ColorColiderController& trigger = plate.AddComponent<ColorColiderController>();
    trigger.ColorCol = colour;
    trigger.controller = engine::Ref<CrowPuzzleController>(&crow);
}

void BuildCrowPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, CrowPuzzleScene, engine::Color(0.04f, 0.03f, 0.05f, 1.0f));
    art::BuildGround(scene, Hall(28, true));
    AddHallLight(scene, {0.62f, 0.58f, 0.7f, 1.0f});
    AddHallLamp(scene, {-3.6f, 4.6f, 0.0f});
    AddHallLamp(scene, {3.6f, 4.6f, 0.0f});

    engine::Object& room = scene.CreateObject("CrowPuzzleRoom");
    room.SetActive(false);
    CrowPuzzleController& crow = room.AddComponent<CrowPuzzleController>();
    crow.RoomIndex = CrowPuzzleRoomIndex;
    const engine::Ref<CrowPuzzleController> crowRef(&crow);
    const RewardCage parts = AddReward(
        scene, {0.0f, 2.4f, 0.0f}, CrowPuzzleRewardItemId,
        [crowRef] {
            if (crowRef) crowRef->saveItemColected();
        },
        true);
    crow.cagePuzzle = engine::Ref<CageItemPuzzles>(&parts.cage);
    crow.KeyItem = engine::Ref<engine::Object>(&parts.item);
    crow.coin = engine::Ref<engine::Object>(&parts.coin);
    crow.cameraItem = Camera(room, "ItemCamera", {0.0f, 2.8f, 0.0f}, 4.5f);
    AddStatue(scene, "Crow.Statue", {-2.4f, 4.0f, 0.0f});

    // The floor in its three looks, each with its painted eyes.
    auto floor = [&](const char* name, const char* look, bool shown) -> engine::Object& {
        engine::Object& group = Group(scene, name, shown);
        AddFloorPiece(group, std::string(name) + "Patch", look, CrowFloorAt, 5);
        return group;
    };
    auto eyes = [&](const char* name, const char* look, bool shown) -> engine::Object& {
        engine::Object& group = Group(scene, name, shown);
        AddFloorPiece(group, std::string(name) + "Left", look,
                      CrowFloorAt + engine::Vector3{-2.0f, 0.5f, 0.0f}, 6);
        AddFloorPiece(group, std::string(name) + "Right", look,
                      CrowFloorAt + engine::Vector3{2.0f, 0.5f, 0.0f}, 6);
        return group;
    };
    crow.RedTiles = engine::Ref<engine::Object>(&floor("RedTiles", "Crow.Floor.Red", true));
    crow.GreenTiles = engine::Ref<engine::Object>(&floor("GreenTiles", "Crow.Floor.Green", false));
    crow.completeTiles = engine::Ref<engine::Object>(&floor("CompleteTiles", "Crow.Floor.Done", false));
    crow.RedClosedEyes = engine::Ref<engine::Object>(&eyes("RedClosedEyes", "Crow.Eyes.Red.Closed", true));
    crow.RedOpenEyes = engine::Ref<engine::Object>(&eyes("RedOpenEyes", "Crow.Eyes.Red.Open", false));
    crow.GreenClosedEyes =
        engine::Ref<engine::Object>(&eyes("GreenClosedEyes", "Crow.Eyes.Green.Closed", false));
    crow.GreenOpenEyes = engine::Ref<engine::Object>(&eyes("GreenOpenEyes", "Crow.Eyes.Green.Open", false));

    // The doorways: stone at first, then red on the west and green on the east by the floor's colour.
    engine::Object& initial = Group(scene, "InitialColiders", true);
    AddDoorway(scene, initial, "Crow.Barrier.Stone", -5.0f);
    AddDoorway(scene, initial, "Crow.Barrier.Stone", 5.0f);
    engine::Object& red = Group(scene, "RedColiders", false);
    AddDoorway(scene, red, "Crow.Barrier.Red", -5.0f);
    engine::Object& green = Group(scene, "GreenColiders", false);
    AddDoorway(scene, green, "Crow.Barrier.Green", 5.0f);
    crow.InitialColiders = engine::Ref<engine::Object>(&initial);
    crow.RedColiders = engine::Ref<engine::Object>(&red);
    crow.GreenColiders = engine::Ref<engine::Object>(&green);

    // The floor's corner pieces, one set per look.
    auto corners = [&](const char* name, const char* look, bool shown) -> engine::Object& {
        engine::Object& group = Group(scene, name, shown);
        for (float x : {-4.3f, 4.3f})
            for (float y : {-3.3f, 1.6f}) {
                engine::Object& piece = AddPiece(group, "Corner", look, {x, y, 0.0f}, 0);
                piece.transform.SetLocalScale({0.6f, 0.6f, 1.0f});
            }
        return group;
    };
    crow.cornerNormal = engine::Ref<engine::Object>(&corners("CornerNormal", "Crow.Barrier.Stone", true));
    crow.cornerRed = engine::Ref<engine::Object>(&corners("CornerRed", "Crow.Barrier.Red", false));
    crow.cornerGreen = engine::Ref<engine::Object>(&corners("CornerGreen", "Crow.Barrier.Green", false));

    engine::Object& plates = Group(scene, "ColourTriggers", true);
    AddColourPlate(plates, crow, ColorColiderController::TypeOfColider::Red, {-2.5f, -5.0f, 0.0f});
    AddColourPlate(plates, crow, ColorColiderController::TypeOfColider::Green, {2.5f, -5.0f, 0.0f});
    crow.collorChangeController = engine::Ref<engine::Object>(&plates);

    // The three torches: one in each side chamber and one by the statue.
    const engine::Vector3 torchesAt[3] = {{-7.5f, 2.0f, 0.0f}, {7.5f, 2.0f, 0.0f}, {3.2f, 3.6f, 0.0f}};
    for (int i = 0; i < 3; ++i) {
        CrowTorchController* torchPtr = nullptr;
        auto holder = std::make_shared<engine::Ref<CrowTorchController>>();
        Chalice& bowl =
            AddFireBowl(scene, "Torch" + std::to_string(i), torchesAt[i], false, [holder](Chalice&) {
                if (CrowTorchController* torch = holder->Get()) torch->turnLigthOn();
            });
        CrowTorchController& torch = bowl.GetObject().AddComponent<CrowTorchController>();
        torchPtr = &torch;
        *holder = engine::Ref<CrowTorchController>(torchPtr);
        torch.torch = engine::Ref<Chalice>(&bowl);
        torch.controller = crowRef;
        torch.interqactionScource = bowl.interactableModule;
        crow.roomTorches.emplace_back(&torch);
        bowl.GetObject().SetActive(true);
    }
    // The reward's view plays as the cage starts down.
    const engine::Ref<engine::Object> roomRef(&room);
    parts.cage.OnCageStart.AddListener([roomRef] {
        if (roomRef) roomRef->SendMessage(CrowPuzzleController::ReleaseItemMessage);
    });
    // Lucy's room of the dark double lies beyond the west chamber's north wall.
    AddNorthDoorway(scene, "DoorToLucyRoom", {-7.0f, 5.6f, 0.0f}, CrowToLucyGate, LucyToCrowGate);
    room.SetActive(true);
}

// ---- The cat statue's laser room ----------------------------------------------------------------

constexpr float EyeY = 2.4f;

CatEyesController& AddEye(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& eyeObject = scene.CreateObject(name);
    eyeObject.transform.SetPosition(at);
    AddLook(eyeObject, "Blocks.Eye");
    eyeObject.layer = BeamLayer;
    eyeObject.tag = LaserController::StopTag; // the beam ends on it, so it stays open
    CatEyesController& eye = AddCatEye(eyeObject);
    eyeObject.AddComponent<FocusCatEyesEvent>().timeToFocus = 1.0f;
    return eye;
}

void AddEmitter(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& emitter = scene.CreateObject(name);
    emitter.transform.SetPosition(at);
    AddLook(emitter, "Blocks.Emitter");
    AddWall(scene, name + "Foot", at + engine::Vector3{0.0f, 0.15f, 0.0f}, {0.7f, 0.3f});
    engine::Object& beam = emitter.CreateChild("Beam");
    beam.transform.SetLocalPosition({0.0f, 0.45f, 0.0f});
    AddLaserBeam(beam, {0.14f, {1.0f, 0.25f, 0.2f, 0.9f}, {1.0f, 0.55f, 0.3f, 0.9f}, 6, 3, 20.0f, BeamLayer});
}

// A mirror on a pivot: each use turns it a quarter round, between sending the beam on to its eye
// and off into the wall.
void AddTurningMirror(engine::Scene& scene, const std::string& name, engine::Vector3 at, float angle) {
    engine::Object& mirror = scene.CreateObject(name);
    mirror.layer = BeamLayer;
    mirror.transform.SetPosition(at);
    mirror.transform.SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    engine::SpriteRenderer& look = mirror.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Blocks.Mirror");
    look.sortingOrder = 4;
    mirror.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    mirror.AddComponent<engine::BoxCollider2D>().size = {1.4f, 0.3f};
    mirror.AddComponent<MirrorBehavior>().mirrorTop = engine::Ref<engine::SpriteRenderer>(&look);
    AddWall(scene, name + "Pivot", at, {0.6f, 0.4f});
    engine::Object& spot = scene.CreateObject(name + "TurnSpot");
    spot.transform.SetPosition(at + engine::Vector3{0.0f, -0.8f, 0.0f});
    InteractionSource& source = AddInteractable(spot, {1.6f, 1.6f});
    const engine::Ref<engine::Object> mirrorRef(&mirror);
    auto turned = std::make_shared<bool>(false);
    source.InteractionReceived.AddListener([mirrorRef, angle, turned] {
        if (!mirrorRef) return;
        *turned = !*turned;
        mirrorRef->transform.SetRotation(
            engine::Quaternion::Euler(0.0f, 0.0f, *turned ? angle + 90.0f : angle));
        if (AudioManagerController* sound = AudioManagerController::Instance())
            sound->PlaySFX("LV_00_TOWER_LEVER_DOWN");
    });
}

void BuildCatLaserPuzzleScene(engine::Scene& scene) {
    PrepareRoom(scene, CatLaserPuzzleScene, engine::Color(0.04f, 0.03f, 0.06f, 1.0f));
    art::BuildGround(scene, Hall(29, false));
    AddHallLight(scene, {0.55f, 0.52f, 0.68f, 1.0f});
    AddHallLamp(scene, {-4.0f, 4.6f, 0.0f});
    AddHallLamp(scene, {4.0f, 4.6f, 0.0f});

    engine::Object& room = scene.CreateObject("CatLaserRoom");
    room.SetActive(false);
    LaserRoomController& cat = room.AddComponent<LaserRoomController>();
    cat.RoomIndex = CatLaserPuzzleRoomIndex;
    cat.gameData = engine::Resources::Load<GameData>(GameDataPath);
    const engine::Ref<LaserRoomController> catRef(&cat);
    const RewardCage parts = AddReward(
        scene, {0.0f, -2.2f, 0.0f}, CatLaserPuzzleRewardItemId,
        [catRef] {
            if (catRef) catRef->saveItemColected();
        },
        false);
    cat.cagePuzzle = engine::Ref<CageItemPuzzles>(&parts.cage);
    cat.KeyItem = engine::Ref<engine::Object>(&parts.item);
    cat.Coin = engine::Ref<engine::Object>(&parts.coin);
    cat.cameraTutorial = Camera(room, "StatueCamera", {0.0f, 3.0f, 0.0f}, 5.0f);

    AddStatue(scene, "Cat.Statue", {0.0f, 4.1f, 0.0f});
    cat.LeftEye = engine::Ref<CatEyesController>(&AddEye(scene, "LeftEye", {-1.8f, EyeY, 0.0f}));
    cat.RigthEye = engine::Ref<CatEyesController>(&AddEye(scene, "RightEye", {1.8f, EyeY, 0.0f}));
    AddEmitter(scene, "WestCrystal", {-7.5f, -4.5f, 0.0f});
    AddEmitter(scene, "EastCrystal", {7.5f, -4.5f, 0.0f});
    // Turned once, each mirror sends its beam across to the eye on its side.
    AddTurningMirror(scene, "WestMirror", {-7.5f, EyeY, 0.0f}, -45.0f);
    AddTurningMirror(scene, "EastMirror", {7.5f, EyeY, 0.0f}, 45.0f);

    engine::Object& sign = scene.CreateObject("HelpSign");
    sign.transform.SetPosition({-3.0f, -4.6f, 0.0f});
    AddLook(sign, "Sign");
    AddWall(scene, "HelpSignFoot", sign.transform.Position() + engine::Vector3{0.0f, 0.2f, 0.0f},
            {0.6f, 0.4f});
    AddInteractable(sign, {1.4f, 1.4f}).InteractionReceived.AddListener([catRef] {
        if (catRef) catRef->OpenWindowSigns();
    });
    // Merlin's room of the dark double lies beyond the north wall, west of the statue.
    AddNorthDoorway(scene, "DoorToMerlinRoom", {-6.0f, 5.6f, 0.0f}, CatLaserToMerlinGate,
                    MerlinToCatLaserGate);
    room.SetActive(true);
}

} // namespace

void RegisterCloneRooms(engine::Runtime& runtime) {
    RegisterTowerRoom(runtime, DarkPuzzleScene, BuildDarkPuzzleScene);
    RegisterTowerRoom(runtime, PigPuzzleScene, BuildPigPuzzleScene);
    RegisterTowerRoom(runtime, CrowPuzzleScene, BuildCrowPuzzleScene);
    RegisterTowerRoom(runtime, CatLaserPuzzleScene, BuildCatLaserPuzzleScene);
}

} // namespace content
