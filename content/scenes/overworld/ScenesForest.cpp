/*
 * Builds the forest clearing and registers it. RegisterForestScene stores the room and the lake
 * gate's data and hands over BuildForestScene, which sets up the room and cameras, lays the ground
 * and then adds the pieces, some of them made here and some in other headers. The pieces made here
 * react through listeners: the sign starts a routine that opens a line in the hub's box, and the
 * save stone goes through its lesson before its first save. Pieces stand at world coordinates that
 * have to fit the map in ForestGround.
 */
#include "content/scenes/overworld/ScenesForest.h"
#include "content/scenes/overworld/StarAndEpilogue.h"
#include "content/art/ArtLibrary.h"
#include "content/art/PropArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/SoundTable.h"
#include "content/kit/CompanionCamp.h"
#include "content/kit/OverworldArrival.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/Rewards.h"
#include "content/names/Templates.h"
#include "content/names/WorldScenes.h"
#include "content/scenes/overworld/EaglePhotoTutorial.h"
#include "content/scenes/overworld/ForestIntro.h"
#include "content/scenes/overworld/PhotoStatue.h"
#include "content/scenes/overworld/ScenesForestFraternity.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/Room.h"
#include "foundation/core/RoomData.h"
#include "items/pickups/ItemSource.h"
#include "player/HeroHold.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "world/blockers/BridgeBlockerController.h"
#include "world/savepoints/SavePoint.h"
#include "world/savepoints/SavePointTutorial.h"
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

constexpr const char* SignHeroKey = "forestsign";
// Shared by the ground's origin and the lake gate with its arch, so the road's column and the gate
// stay in line.
constexpr float HeroStartX = -1.62f;
constexpr float StoneGlowSeconds = 1.2f;

// The clearing around the hero's start, the forest all round it and, west beyond the trees, the
// balloon's landing pad. Cell centres lie on the hero's start column and on whole units north.
art::GroundMap ForestGround() {
    art::GroundMap map;
    // The origin is the centre of the south-west cell. Column 40, counted from zero, falls on
    // HeroStartX, and the 37 rows run from y -43 up to y -7. The other pieces are placed in world
    // units, so a row added at the south or a column at the west would shift the ground under them
    // unless the origin moves too. The pond bridge shows the fit: x -10.12 is 31.5 columns east of
    // the origin and y -28.5 is 14.5 rows north, in the middle of the pond's ~ cells.
    map.origin = {HeroStartX - 40.0f, -43.0f};
    map.seed = 1;
    // Rows read from north to south. The eleventh, the first with open ground, lies at y -17; its
    // '=' in column 40 is the road that meets the lake gate at y -17.6. The block of '=' six wide
    // and two high in the west is the balloon's pad.
    map.rows = {
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTt..p..==..t..=..a..t...==.pTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTT.,,...==.....=.........==..TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTT.,....==..r..=.........==..TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTT......==.....=.........==.tTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTt.....===================..TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTT.......==================..TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTT............==...........,.TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTT.,..........==....==b....,.TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT..t......Tp.,.........========.......TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT.........T........b...========.......TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT.======..T..::~~:.....==...........b.TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT.======..T..:~~~~.....==.............TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTT.........T..~~~~:.....==............tTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTb.......pT.r:::::.....======.........TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTT.........,,.======...,,....TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTT..........,.==........,....TTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTt...a...t...==..b...t...p.tTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
    };
    return map;
}

// The line in the hub's box until a key: the first key completes a line still typing, the next
// closes it. The hub is looked up every frame, as a return to the title destroys it. The hold lets
// the hero go however the line ends: closed by a key, or cut off when the scene goes.
engine::Routine ShowSignLine() {
    // The hold lives in the coroutine's own frame, so its destructor runs on each way out and no
    // exit needs a release call of its own.
    HeroHold hold(SignHeroKey);
    hold.Hold();
    if (GameController* hub = GameController::Instance()) hub->OpenNPCDialog(nullptr, "", ForestSignKey);
    while (true) {
        // The wait comes before the first look at the keys, so the press that opened the line is
        // not read again in the same frame. If there was no hub at the start, nothing was opened
        // and the first pass ends the routine.
        co_await engine::NextFrame{};
        GameController* hub = GameController::Instance();
        if (!hub) co_return;
        if (!engine::Input::AnyKeyDown()) continue;
        // A key during the typing finds IsDialogueAnimating true, fills in the whole text and goes
        // round again; the next key finds it false and leaves the loop. If the typing has ended by
        // itself, one key is enough.
        if (!hub->IsDialogueAnimating) break;
        hub->ForceShowFullDialog();
    }
    if (GameController* hub = GameController::Instance()) hub->CloseNPCDialog();
}

void AddSign(engine::Scene& scene) {
    engine::Object& sign = scene.CreateObject("Sign");
    sign.transform.SetPosition({1.5f, -27.0f, 0.0f});
    AddLook(sign, "Sign", -0.25f);
    InteractionSource& source = AddInteractable(sign, {1.0f, 1.0f});
    // Shared with the listener, which keeps the handle alive after this method returns and
    // remembers the last routine between uses.
    auto line = std::make_shared<engine::RoutineHandle>();
    const engine::Ref<InteractionSource> sourceRef(&source);
    source.InteractionReceived.AddListener([line, sourceRef] {
        // A use while the line is still open is ignored, so two routines do not hold the hero and
        // write to the box at once. The routine runs on the sign's own source and so is cut off
        // together with it.
        if (!sourceRef || line->IsRunning()) return;
        *line = sourceRef->StartRoutine(ShowSignLine());
    });
}

// The stone is dark until the game is kept here: the save lights its rune, which then breathes.
std::shared_ptr<engine::AnimatorController> SaveStoneLights() {
    using Mode = engine::AnimatorConditionMode;
    // Two ways lead to the light. The trigger Activate goes from any state to Lighting and on to
    // Lit; the lasting flag IsActive takes a stone that is already active straight from Unlit to
    // Lit. IsActive turning false puts the light out, so it has to be true by the time the 0.4
    // seconds of Lighting are over, or the stone falls back to Unlit.
    auto lights = std::make_shared<engine::AnimatorController>();
    lights->name = "SavePoint";
    lights->AddParameter("IsActive", engine::AnimatorParameterType::Bool);
    lights->AddParameter("Activate", engine::AnimatorParameterType::Trigger);
    lights->AddState("Unlit", 1.0f, true).sprites = {
        engine::SpriteTrack::Evenly({art::Art("SaveStone.Unlit")})};
    std::vector<std::shared_ptr<engine::Sprite>> glow =
        art::ArtFrames("SaveStone.Lit", art::SaveStoneGlowFrames);
    // Frame 1 is added again so that the loop swings back instead of jumping from the last frame
    // to the first: with three frames in the art it plays 0, 1, 2, 1. Since glow[2] is read below,
    // the art must have at least three frames.
    glow.push_back(glow[1]);
    // Lighting holds the light while the save is written, before the hub marks the stone active.
    lights->AddState("Lighting", 0.4f).sprites = {engine::SpriteTrack::Evenly({glow[2], glow[1]})};
    lights->AddState("Lit", StoneGlowSeconds, true).sprites = {engine::SpriteTrack::Evenly(glow)};
    lights->AddAnyStateTransition("Lighting").conditions.push_back({"Activate", Mode::If, 0.0f});
    // No condition is set: Lighting plays to its end and then moves on by itself.
    lights->AddTransition("Lighting", "Lit").hasExitTime = true;
    lights->AddTransition("Unlit", "Lit").conditions.push_back({"IsActive", Mode::If, 0.0f});
    lights->AddTransition("Lit", "Unlit").conditions.push_back({"IsActive", Mode::IfNot, 0.0f});
    lights->defaultState = "Unlit";
    return lights;
}

void AddSavePoint(engine::Scene& scene) {
    engine::Object& statue = scene.CreateObject("SavePoint");
    statue.transform.SetPosition({4.0f, -24.0f, 0.0f});
    AddLook(statue, "SaveStone.Unlit", -0.3f);
    statue.GetComponent<engine::SpriteRenderer>()->sprite = art::Art("SaveStone.Unlit");
    engine::Animator& animator = statue.AddComponent<engine::Animator>();
    animator.controller = SaveStoneLights();
    engine::Object& particles = statue.CreateChild("ActivationParticles");
    // A short burst of small sparks in the rune's light, rising from the stone.
    particles.transform.SetLocalPosition({0.0f, 1.0f, 0.0f});
    engine::ParticleSystem& effect = particles.AddComponent<engine::ParticleSystem>();
    // A single run: 30 sparks a second for one second make about 30, and as each lives 0.8
    // seconds, the last is gone about 1.8 seconds after the start.
    effect.duration = 1.0f;
    effect.looping = false;
    effect.startLifetime = 0.8f;
    effect.startSpeed = 1.5f;
    effect.startSize = 0.12f;
    effect.startColor = {0.55f, 0.95f, 1.0f, 0.9f};
    effect.rateOverTime = 30.0f;
    engine::Object& camera = statue.CreateChild("SavePointCamera");
    camera.AddComponent<engine::VirtualCamera>().orthographicSize = CloseUpViewSize;
    // The close-up cameras are built switched off, as an active one would compete for the view
    // from the moment the scene opens.
    camera.SetActive(false);

    SavePoint& point = statue.AddComponent<SavePoint>();
    point.index = 0;
    // An offset from the stone, not a place in the world: y -1.2 in the world would lie north of
    // the map, whose top row is at y -7.
    point.spawnPosition = {0.0f, -1.2f, 0.0f};
    point.animator = &animator;
    point.activationParticles = &effect;
    point.cameraObject = &camera;

    // The lesson is a child with an on and off state of its own, which the stone's listener reads
    // to learn whether the lesson is still to come.
    engine::Object& lesson = statue.CreateChild("SavePointTutorial");
    engine::Object& lessonCamera = lesson.CreateChild("TutorialCamera");
    lessonCamera.AddComponent<engine::VirtualCamera>().orthographicSize = CloseUpViewSize;
    lessonCamera.SetActive(false);
    SavePointTutorial& tutorial = lesson.AddComponent<SavePointTutorial>();
    tutorial.cameraObject = &lessonCamera;

    // The first use explains the stone, then saves; later uses save at once.
    const engine::Ref<SavePoint> pointRef(&point);
    const engine::Ref<SavePointTutorial> tutorialRef(&tutorial);
    // The lesson's end is what saves on the first use, as the stone's own listener leaves without
    // calling Activate in that case.
    tutorial.TutorialFinished.AddListener([pointRef] {
        if (pointRef) pointRef->Activate();
    });
    InteractionSource& source = AddInteractable(statue, {1.5f, 1.5f});
    source.InteractionReceived.AddListener([pointRef, tutorialRef] {
        // While the lesson's object is active, a use starts the tutorial and returns. Without the
        // return the stone would be activated before it is explained, and once more when the
        // lesson ends. When the lesson is off, the use falls through to Activate.
        if (tutorialRef && tutorialRef->GetObject().ActiveInHierarchy()) {
            tutorialRef->StartTutorial();
            return;
        }
        if (pointRef) pointRef->Activate();
    });
}

// Along the way from the start to the stone: two purses, a handful of berries and a few apples,
// each found once per game, and a basket to throw things in.
void AddForestPickups(engine::Scene& scene) {
    // The number after the item's id is the amount: 990 and 50 coins make 1040 in the two purses,
    // then come 2 of item 40 and 3 of item 2. The last string differs from call to call, and a new
    // pickup needs one of its own.
    AddWorldPickup(scene, "ForestCoins", ItemSource::CoinsId, 990, {3.98f, -27.2f, 0.0f}, "ForestCoins");
    AddWorldPickup(scene, "ForestCoinsByTheBasket", ItemSource::CoinsId, 50, {3.26f, -26.46f, 0.0f},
                   "ForestBasketCoins");
    AddWorldPickup(scene, "ForestBerries", 40, 2, {4.8f, -28.06f, 0.0f}, "ForestBerries");
    AddWorldPickup(scene, "ForestApples", 2, 3, {4.8f, -26.46f, 0.0f}, "ForestApples");
    AddTrashArea(scene, "ForestBasket", {2.6f, -26.5f, 0.0f});
}

// The beavers' bridge over the pond: broken until their shop's quest has them build it.
void AddPondBridge(engine::Scene& scene) {
    engine::Object& root = scene.CreateObject("PondBridge");
    root.transform.SetPosition({-10.12f, -28.5f, 0.0f});
    // Inactive until the controller has its three parts, so it does not start with empty
    // references.
    root.SetActive(false);
    // Builds either picture on the same layer and order, so the two can stand in for each other.
    // The return type is written out because a lambda with plain deduction would return a copy of
    // the object instead of a reference.
    auto part = [&](const char* name, const char* look) -> engine::Object& {
        engine::Object& piece = root.CreateChild(name);
        engine::SpriteRenderer& picture = piece.AddComponent<engine::SpriteRenderer>();
        picture.sprite = art::Art(look);
        picture.sortingLayerName = "Ground";
        picture.sortingOrder = 20;
        return piece;
    };
    engine::Object& whole = part("Bridge", "FootBridge");
    engine::Object& broken = part("BrokenBridge", "Bridge.Broken");
    broken.transform.SetLocalScale({0.6f, 0.5f, 1.0f});
    // The barrier has no picture and is an object of its own, so the crossing can be opened or
    // shut apart from what is drawn. It starts switched on, as do both pictures; choosing between
    // them is left to the controller.
    engine::Object& barrier = root.CreateChild("BridgeBarrier");
    barrier.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    barrier.AddComponent<engine::BoxCollider2D>().size = {3.0f, 1.0f};
    BridgeBlockerController& bridge = root.AddComponent<BridgeBlockerController>();
    bridge.bridgeGraphicObject = engine::Ref<engine::Object>(&whole);
    bridge.brokenBridgeObject = engine::Ref<engine::Object>(&broken);
    bridge.colliderObject = engine::Ref<engine::Object>(&barrier);
    root.SetActive(true);
}

void BuildForestScene(engine::Scene& scene) {
    // The room with its cameras comes first and the ground next, before the pieces that stand on
    // it.
    AddRoomAndCameras(scene, ForestRoomDataPath, engine::Color(0.06f, 0.16f, 0.1f, 1.0f));
    art::BuildGround(scene, ForestGround());

    AddSign(scene);
    AddSavePoint(scene);
    AddPhotoStatue(scene, {7.5f, -24.8f, 0.0f});
    AddForestVillageGate(scene);
    AddForestStageLinks(scene);
    AddForestGathering(scene);
    AddForestPickups(scene);
    AddForestChests(scene);
    // The road north out of the clearing, to the lake.
    AddGate(scene, "GateToLake", {HeroStartX, -17.6f, 0.0f}, {0.0f, 1.0f}, ForestToLake.gateId,
            ForestToLake.connectedId);
    // The arch stands 1.15 north of the gate in the same column; if the gate moves, the arch has
    // to move with it.
    AddGateArch(scene, "GateToLakeArch", {HeroStartX, -16.45f, 0.0f});
    AddPondBridge(scene);
    AddCompanionCamp(scene);
    AddPlatypusHomeForest(scene);
    AddDaylight(scene);
    AddDayNightMusic(scene);
    AddDistanceOptimizer(scene);
    AddAmbience(scene, "LV_03_AMB_WIND_LOOP");
    AddForestIntro(scene);
    AddForestEpilogue(scene);
    // The data for the crypt's gate is stored by RegisterForestFraternity, not by
    // RegisterForestScene, so both registrations belong to a working forest.
    AddForestCrypt(scene);
    AddEaglePhotoTutorial(scene, {9.6f, -23.6f, 0.0f});
}

} // namespace

void RegisterForestScene(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();
    // The room goes in before the gate, whose data names the room by the same path. The gate's id
    // must be the one BuildForestScene gives to AddGate, so both read it from ForestToLake.
    AddRoomData(store, ForestRoomDataPath, ForestScene);
    AddGateData(store, ForestToLake.gateId, ForestRoomDataPath);
    RegisterOverworldScene(runtime, ForestScene, BuildForestScene);
}

} // namespace content
