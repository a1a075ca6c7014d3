/*
 * Builds the tower's entrance hall, registers it, and adds the doorway that leads to it from the
 * hub. The hall starts with its door closed, torches unlit and an eye hidden from plain sight, all
 * handed to TutorialTowerIntro, which runs the lesson. Two sequences are hung on triggers: the
 * greeting light across the hall, and the guide's track before the door. Progress is kept in the
 * save: the door's trigger asks for the eye's record and for a house still locked before it calls
 * the track's controller. Objects are filled in while inactive and switched on afterwards.
 */
#include "content/scenes/tower/ScenesTower0.h"
#include "cinematics/cutscenes/CheckCoronyaCutscene.h"
#include "cinematics/cutscenes/CoronyaCutscenController.h"
#include "cinematics/records/CinematicsSaveController.h"
#include "cinematics/tutorials/TutorialTowerIntro.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/GuideArt.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/data/Items.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/PlayableDirector.h"
#include "engine/video/TimelineAsset.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/CollisionListener.h"
#include "items/catalogue/ItemData.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "player/HeroHold.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "player/tools/MagnifyingGlass.h"
#include "tower/blocks/Door.h"
#include "tower/floors/TowerQuestRecords.h"
#include "tower/rooms/SavePuzzleController.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/gates/GateData.h"
#include <memory>

namespace content {

namespace {

// Where the glass video sets the hero down when the hall starts again: the hall is laid out round it.
constexpr engine::Vector3 Entry{-43.0f, 47.0f, 0.0f};
// Shares x -43 with Entry, the light and the stairs, so the way from the pad to the door is one
// straight line north.
constexpr engine::Vector3 DoorAt{-43.0f, 54.6f, 0.0f};
constexpr engine::Vector3 EyeAt{-47.5f, 53.8f,
                                0.0f}; // on the floor: the wall's own collider would hide it from the glass
constexpr engine::Vector3 LightAt{-43.0f, 51.5f, 0.0f};
// Both the guide's starting place and the end of her way out.
constexpr engine::Vector3 GuideFrom{-37.5f, 54.0f, 0.0f};
constexpr engine::Vector3 GuideSpot{-41.2f, 52.4f, 0.0f};
// In the hub's coordinates, not the hall's: it is used by AddTower0Doorway, which builds into the
// hub scene.
constexpr engine::Vector3 HubDoorwayAt{-41.3f, 58.7f, 0.0f};
// The hall's own record (the eye found): the first floor's record, 14, is the lever room's.
constexpr int EntranceRecordIndex = 80;
// Passed to FindItem for the glass cutscene's item.
constexpr int GlassItemId = 5;
constexpr float GuideFlightSpeed = 1.6f;
// The guide's track at the open door: its own played record, Zad parked before the door and let go in
// the hall.
constexpr int DoorTrackRecordIndex = 20;
// South of the track's trigger, whose middle is at y 54.0. The place where Zad is let go, y 51.6,
// is farther off still.
constexpr engine::Vector3 DoorTrackZadAt{-43.0f, 53.2f, 0.0f};
constexpr engine::Vector3 DoorTrackZadEnd{-43.0f, 51.6f, 0.0f};
constexpr std::string_view DoorTrackHoldKey = "coronyadoortrack";
constexpr engine::Vector3 DoorTrackGuideAt{-41.4f, 53.6f, 0.0f};

// Fifteen columns from x -50, so column 7 falls at x -43, the door's own x.
art::GroundMap EntranceGround() {
    art::GroundMap map;
    map.origin = {-50.0f, 45.0f};
    map.seed = 14;
    const std::string floor = "#" + std::string(13, 'o') + "#";
    // Cells 6 to 8 are opened in the wall, three wide like the door's 3.0. The stone door closes
    // this gap, as the ground leaves floor there.
    std::string north(15, '#');
    north[6] = north[7] = north[8] = 'o'; // the door's opening
    map.rows = {std::string(15, '+'), "+" + std::string(13, '^') + "+", north};
    for (int row = 0; row < 9; ++row)
        map.rows.push_back(floor);
    map.rows.push_back(std::string(15, '#'));
    return map;
}

// The pad lies on Entry itself, where a hero built with the hall is placed too. The hall's gate
// goes first, the hub's second, and AddTower0Doorway gives them in reverse.
void AddWayBackToHub(engine::Scene& scene) {
    AddGatePad(scene, "WayBackToHub", Entry, Tower0ToHubGate, HubToTower0Gate);
}

// An unlit torch beside the door; its flame, hidden, is what the eye lights.
engine::Object& AddTorch(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    // Returns the flame, not the torch: the intro's list of torches thus holds flames, and
    // lighting one means switching that object on.
    engine::Object& torch = scene.CreateObject(name);
    torch.transform.SetPosition(at);
    AddLook(torch, "Torch.Off", 0.0f);
    engine::Object& flame = torch.CreateChild("Flame");
    AddLook(flame, "Torch.On.0", -0.02f);
    flame.SetActive(false);
    return flame;
}

// The eye in the wall: only the glass shows it, until it is found.
engine::SpriteRenderer& AddEye(engine::Scene& scene) {
    engine::Object& eye = scene.CreateObject("HiddenEye");
    eye.transform.SetPosition(EyeAt);
    // Off while the tag, mask and collider are set, so the eye does not come into play half made.
    eye.SetActive(false);
    eye.tag = MagnifyingGlass::HiddenTag;
    engine::SpriteRenderer& look = eye.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Blocks.Eye");
    look.sortingLayerName = "Default";
    // Draws the sprite inside a sprite mask and nowhere else, which ties its visibility to the
    // glass.
    look.maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    look.color.a = 0.0f; // masks are not drawn: clear until found
    engine::BoxCollider2D& seen = eye.AddComponent<engine::BoxCollider2D>();
    seen.size = {1.4f, 1.4f};
    // A trigger can be detected by overlap but does not block, so the eye is no obstacle on the
    // floor.
    seen.isTrigger = true;
    eye.SetActive(true);
    // The caller needs the renderer, as the intro reveals the eye through its look and not by its
    // active flag.
    return look;
}

// Builds the guide and leaves her inactive at GuideFrom. Nothing in this function switches her on,
// so a caller that wants her seen has to do it.
NPCController& AddGuide(engine::Scene& scene) {
    engine::Object& root = scene.CreateObject("CoronyaTutorial");
    root.SetActive(false);
    root.transform.SetPosition(GuideFrom);
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so physics does not pull her off the path her mover follows.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    const OlderVillagerWalker walker = AddOlderVillagerWalker(root, body, art::GuideName);
    walker.mover.velocity = GuideFlightSpeed;
    engine::Object& bubbles = root.CreateChild("Bubbles");
    ActiveQuestIndicador& feelings = AddFeelingsBubble(bubbles);
    NPCController& npc = root.AddComponent<NPCController>();
    // Must be the same id AddGuideSpeaker puts in the dictionary, or her name would not be found
    // for it.
    npc.npcName = TutorialTowerIntro::SpeakerId;
    npc.animator = engine::Ref<engine::Animator>(&walker.animator);
    npc.movement = engine::Ref<Movement>(&walker.mover);
    npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&feelings);
    // She keeps to her waypoints instead of coming to Zad when he speaks to her.
    npc.MoveToPlayerOnInteraction = false;
    return npc;
}

// Fills in one TutorialTowerIntro with what the lesson touches. The record must exist already, and
// the room serves as parent for the shot cameras.
void AddEntranceIntro(engine::Scene& scene, engine::Object& room, SavePuzzleController& record) {
    engine::Object& holder = scene.CreateObject("TutorialTowerIntro");
    holder.SetActive(false);
    TutorialTowerIntro& intro = holder.AddComponent<TutorialTowerIntro>();
    intro.puzzleController = engine::Ref<SavePuzzleController>(&record);
    Door& door = AddStoneDoor(scene, "EntranceDoor", DoorAt, {3.0f, 0.8f});
    intro.door = engine::Ref<Door>(&door);
    // The torches stand at 2.2 on either side of the door's x of -43.
    for (const auto& [name, x] : {std::pair{"TorchWest", -45.2f}, std::pair{"TorchEast", -40.8f}})
        intro.torches.emplace_back(&AddTorch(scene, name, {x, 54.9f, 0.0f}));
    intro.camHighlightDoor = engine::Ref<engine::Object>(&AddCamera(room, "DoorCamera", DoorAt, 4.0f));
    intro.camHighlightEye = engine::Ref<engine::Object>(&AddCamera(room, "EyeCamera", EyeAt, 3.5f));
    intro.eyeRenderer = engine::Ref<engine::SpriteRenderer>(&AddEye(scene));
    const engine::Ref<TutorialTowerIntro> introRef(&intro);
    // Puts the hall straight into its solved state when the eye was found before: eye shown,
    // flames lit, door open at once, with no sequence played. A new thing that the lesson changes
    // must be restored here as well.
    intro.eventEyeDiscoveredOnStart.AddListener([introRef] {
        TutorialTowerIntro* shown = introRef.Get();
        // The listener holds a Ref, so an intro that is gone by now ends the call quietly; the
        // flames and the door below are tested in the same way.
        if (!shown) return;
        shown->RevealEye();
        for (const engine::Ref<engine::Object>& flame : shown->torches)
            if (engine::Object* lit = flame.Get()) lit->SetActive(true);
        if (Door* open = shown->door.Get()) open->OpenImmediately();
    });

    NPCController& guide = AddGuide(scene);
    intro.coronya = engine::Ref<NPCController>(&guide);
    // The paths hang under an object of their own, not under the guide, since points that were her
    // children would move along with her.
    engine::Object& paths = scene.CreateObject("CoronyaPaths");
    WayPoint& in = AddWayPoints(paths.CreateChild("CoronyaIn"), "CoronyaIn", {GuideSpot});
    // Both paths drive the same mover, one to GuideSpot and one back to where she came from.
    in.target = engine::Ref<Movement>(guide.movement.Get());
    WayPoint& out = AddWayPoints(paths.CreateChild("CoronyaOut"), "CoronyaOut", {GuideFrom});
    out.target = engine::Ref<Movement>(guide.movement.Get());
    const engine::Ref<engine::Object> guideRef(&guide.GetObject());
    out.WayPointFinished.AddListener([guideRef] {
        // She is hidden once the way out is finished, so she does not stay hovering by the wall.
        if (guideRef) guideRef->SetActive(false);
    });
    intro.pathCoronya = engine::Ref<WayPoint>(&in);
    intro.pathCoronyaReversed = engine::Ref<WayPoint>(&out);
    // A child of the guide, so the bubble moves with her, 1.6 above her position, and cannot be
    // seen while she is inactive.
    engine::Object& waiting = guide.GetObject().CreateChild("WaitingBubble");
    waiting.transform.SetLocalPosition({0.0f, 1.6f, 0.0f});
    AddLook(waiting, "Emotion.Happy", -1.0f);
    waiting.SetActive(false);
    intro.dialogCoronya = engine::Ref<engine::Object>(&waiting);
    intro.coronyaHeadSprite = art::Art(art::PortraitName(art::GuideName));

    // The light that greets Zad before he has the glass, under the hall's middle.
    engine::Object& light = scene.CreateObject("GreetingLight");
    light.transform.SetPosition(LightAt);
    AddLook(light, "Lamp.On", 0.0f);
    light.SetActive(false);
    intro.light = engine::Ref<engine::Object>(&light);
    intro.vCamHighlightLight = engine::Ref<engine::Object>(&AddCamera(room, "LightCamera", LightAt, 4.5f));
    for (const auto& [name, at] : {std::pair{"WallPictureWest", engine::Vector3{-46.0f, 55.4f, 0.0f}},
                                   std::pair{"WallPictureEast", engine::Vector3{-40.0f, 55.4f, 0.0f}}}) {
        engine::Object& picture = scene.CreateObject(name);
        picture.transform.SetPosition(at);
        engine::SpriteRenderer& look = AddLook(picture, "Hub.NumberPlate", 0.5f);
        // Starts fully clear; the renderers are given to the intro as the list it fades.
        look.color.a = 0.0f;
        intro.renderersToFade.emplace_back(&look);
    }
    engine::Object& trigger = scene.CreateObject("LightSequenceTrigger");
    // Two units north of Entry and between it and the door, so Zad walks into it on his way up and
    // not as he arrives.
    trigger.transform.SetPosition({-43.0f, 49.0f, 0.0f});
    CollisionListener& area = AddArea(trigger, "Area", {}, {12.0f, 0.8f});
    area.SetAsTrigger(true); // across the whole hall: it must not stop Zad
    area.TriggerEnter.AddListener([introRef](engine::Collider2D& other) {
        PlayerController* hero = PlayerController::Instance();
        // Compares the object the collider sits on with the hero's own, so other bodies that cross
        // the strip start nothing.
        if (introRef && hero && &other.GetObject() == &hero->GetObject()) introRef->StartLightSequence();
    });
    intro.triggerSequenceLight = engine::Ref<engine::Object>(&trigger);

    // Across the way to the pad while the guide teaches: Zad stays to find the eye.
    engine::Object& blocker = scene.CreateObject("ExitBlocker");
    // Between the pad at y 47 and the light's trigger at y 49, so Zad is on the hall's side of it
    // when the sequence starts. It is 3 wide, from x -44.5 to -41.5.
    blocker.transform.SetPosition({-43.0f, 47.9f, 0.0f});
    blocker.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    blocker.AddComponent<engine::BoxCollider2D>().size = {3.0f, 0.3f};
    // Off at first, or it would bar the way in from the pad.
    blocker.SetActive(false);
    intro.exitBlocker = engine::Ref<engine::Object>(&blocker);
    // Last, so the intro goes active with its door, guide, paths, light and blocker assigned.
    holder.SetActive(true);
}

// The guide's name in the dialogue box, for a hall entered before her first words anywhere else.
void AddGuideSpeaker() {
    // Adds the name if the id is not there yet, so entering the hall again makes no duplicate;
    // with no hub or dictionary it does nothing.
    if (GameController* hub = GameController::Instance())
        if (hub->NPCDictionary && !hub->NPCDictionary->Find(TutorialTowerIntro::SpeakerId))
            hub->NPCDictionary->currentNPCList.push_back({TutorialTowerIntro::SpeakerId, art::GuideName});
}

// The save record and the cutscene share one inactive holder, so the index and the item are in
// place when it is switched on.
void AddGlassCutscene(engine::Scene& scene) {
    engine::Object& holder = scene.CreateObject("GlassCutscene");
    holder.SetActive(false);
    CinematicsSaveController& record = holder.AddComponent<CinematicsSaveController>();
    record.index = 0; // the record the tower intro and the map read
    CheckCoronyaCutscene& cutscene = holder.AddComponent<CheckCoronyaCutscene>();
    cutscene.saveController = engine::Ref<CinematicsSaveController>(&record);
    cutscene.lupa = FindItem(GlassItemId);
    holder.SetActive(true);
}

// The guide's track, the first time Zad steps into the open door while his house is still shut: the
// tower's way up shown, the key of his house, and the house unlocked.
void AddGuideDoorTrack(engine::Scene& scene) {
    // The track is left inactive by this function. It is also the object given to the controller
    // as its timeline, so the steps and the guide's picture appear and vanish together.
    engine::Object& track = scene.CreateObject("CoronyaDoorTrack");
    track.SetActive(false);
    // A still side-facing picture made for the track, separate from the walking guide of AddGuide.
    engine::Object& guide = track.CreateChild("CoronyaAtTheDoor");
    guide.transform.SetPosition(DoorTrackGuideAt);
    AddLook(guide, art::FrameName(art::GuideName, "Idle", art::Facing::Side, 0));
    CinematicsSaveController& record = track.AddComponent<CinematicsSaveController>();
    record.index = DoorTrackRecordIndex;
    CoronyaCutscenController& steps = track.AddComponent<CoronyaCutscenController>();
    // The first teleport uses this place and the one near the end uses finalPosition, so Zad
    // stands still before the door while the track plays.
    steps.tmpPosition = DoorTrackZadAt;
    steps.finalPosition = DoorTrackZadEnd;
    steps.tiemeline = engine::Ref<engine::Object>(&track);
    steps.saveController = engine::Ref<CinematicsSaveController>(&record);
    steps.headSpriteDialogs = art::Art(art::PortraitName(art::GuideName));
    steps.keyZadHouseItem = FindItem(HouseKeyItemId);

    engine::PlayableDirector& director = track.AddComponent<engine::PlayableDirector>();
    steps.director = engine::Ref<engine::PlayableDirector>(&director);
    auto asset = std::make_shared<engine::TimelineAsset>();
    // Half a second longer than the last signal at 16.5, so that TurnCutsceneOff is reached before
    // the track ends by itself.
    asset->duration = 17.0;
    asset->AddSignal(0.1, "TeleportRealZad");
    asset->AddSignal(0.5, "Line01");
    asset->AddSignal(1.0, "StartTowerEntranceCinematic"); // ten seconds and its fades
    // Thirteen seconds after the cinematic's signal, which leaves room for its ten seconds and the
    // fades. If the cinematic grows, this signal and those after it must move too.
    asset->AddSignal(14.0, "Line02");
    // The key is presented before the house is unlocked, and both fall between the second line and
    // the third.
    asset->AddSignal(14.5, "PresentKeyHouseItem");
    asset->AddSignal(14.7, "UnlockZadHouse");
    asset->AddSignal(15.5, "Line03");
    asset->AddSignal(16.0, "TeleportToFinalPosition");
    asset->AddSignal(16.5, "TurnCutsceneOff");
    director.playableAsset = asset;
    const engine::Ref<CoronyaCutscenController> ref(&steps);
    // Joins a signal's name to a controller method. The director is captured by reference just for
    // the wiring done in this function; the listener itself keeps copies of the Ref and the method
    // pointer, so it outlives the helper. A name must match its AddSignal text exactly.
    auto bind = [&director, ref](const char* signal, void (CoronyaCutscenController::*step)()) {
        director.Signal(signal).AddListener([ref, step] {
            if (CoronyaCutscenController* live = ref.Get()) (live->*step)();
        });
    };
    bind("TeleportRealZad", &CoronyaCutscenController::TeleportRealZad);
    bind("StartTowerEntranceCinematic", &CoronyaCutscenController::StartTowerEntranceCinematic);
    bind("PresentKeyHouseItem", &CoronyaCutscenController::PresentKeyHouseItem);
    bind("UnlockZadHouse", &CoronyaCutscenController::UnlockZadHouse);
    bind("TeleportToFinalPosition", &CoronyaCutscenController::TeleportToFinalPosition);
    bind("TurnCutsceneOff", &CoronyaCutscenController::TurnCutsceneOff);
    for (const char* line : {"Line01", "Line02", "Line03"}) {
        // Skips the four letters of "Line": "Line02" leaves "02", and the dialog key becomes
        // "Coronya_TowerDoor_02".
        const std::string said = std::string("Coronya_TowerDoor_") + (line + 4);
        director.Signal(line).AddListener([ref, said] {
            if (CoronyaCutscenController* live = ref.Get()) live->ShowDialog(said);
        });
    }

    // Before the door: the track waits for the eye found, which opens it.
    engine::Object& trigger = scene.CreateObject("CoronyaDoorTrigger");
    // An object apart from the track: as the track is inactive, a trigger under it could not
    // detect Zad. Its middle is at (-43, 54.0), just south of the door.
    trigger.transform.SetPosition(DoorAt + engine::Vector3{0.0f, -0.6f, 0.0f});
    CollisionListener& area = AddArea(trigger, "Area", {}, {2.4f, 0.8f});
    area.SetAsTrigger(true);
    // Zad stays for the track: held from the trigger until the track stops (its end, or the hall left).
    auto hold = std::make_shared<HeroHold>(DoorTrackHoldKey);
    // The hold is shared by two listeners, taken in the trigger and given back here, so it must be
    // one object and not a copy in each.
    director.stopped.AddListener([hold](engine::PlayableDirector& stopped) {
        // A stop with no hold taken is passed over, and so is a second stop after the release.
        if (!hold->IsHeld()) return;
        hold->Release();
        engine::Log::Info("Guide: the door track is over, Zad is free", &stopped.GetObject());
    });
    area.TriggerEnter.AddListener([ref, hold](engine::Collider2D& other) {
        PlayerController* hero = PlayerController::Instance();
        CoronyaCutscenController* live = ref.Get();
        if (!live || !hero || &other.GetObject() != &hero->GetObject()) return;
        // Until the eye's record is set the trigger does nothing, however often Zad crosses it; he
        // can come back and start the track later.
        if (!TowerQuestRecords::IsItemTaken(SaveData::current().Dungeonquest, EntranceRecordIndex)) return;
        // The unlocked house is the second bar: once the save has it, passing the door no longer
        // holds Zad or calls the controller.
        if (SaveData::current().zadHouseUnlocked != 0) return;
        hold->Hold();
        live->CheckIfCanActivateOwlLeavingScene();
    });
}

// Builds the hall so that it also works when entered directly, with no hub or hero yet.
void BuildTower0Scene(engine::Scene& scene) {
    if (!GameController::Instance()) BuildHub(scene);
    // The hub comes before the hero. A hero who already exists is not moved here; Entry is for one
    // built on the spot.
    if (!PlayerController::Instance()) BuildHero(scene).transform.SetPosition(Entry);
    AddRoomAndCameras(scene, Tower0RoomDataPath, engine::Color(0.04f, 0.04f, 0.08f, 1.0f));
    art::BuildGround(scene, EntranceGround());
    // The whole hall in view, still, as in the hub it opens from.
    engine::Object& hallView = scene.CreateObject("HallView");
    hallView.transform.SetPosition({-43.0f, 51.4f, 0.0f});
    engine::VirtualCamera& still = hallView.AddComponent<engine::VirtualCamera>();
    still.orthographicSize = 7.0f;
    still.priority = 15;
    AddHallLight(scene, {0.6f, 0.58f, 0.8f, 1.0f});
    // Lamps five units to each side of the middle, x -43.
    for (float side : {-48.0f, -38.0f})
        AddHallLamp(scene, {side, 54.8f, 0.0f}, "HallLamp", 4.0f);
    engine::Object& stairs = scene.CreateObject("StairsBeyondTheDoor");
    stairs.transform.SetPosition({-43.0f, 55.6f, 0.0f});
    // Lowered by two from whatever AddLook gave it, so the stairs stay behind things drawn at that
    // order, as seen through the open door.
    AddLook(stairs, "Hub.Stairs.Up", 0.2f).sortingOrder -= 2;
    AddWayBackToHub(scene);

    engine::Object& room = scene.CreateObject("EntranceRoom");
    room.SetActive(false);
    // Made before the intro, which takes a reference to it. The record carries index 80, the same
    // that the guide's door trigger looks up.
    SavePuzzleController& record = AddRoomRecord(room, EntranceRecordIndex, "TowerEntrance");
    record.skipAssignIndexOnStart = true; // the intro keeps the floor in play at the entrance's
    AddEntranceIntro(scene, room, record);
    // The room goes on after the intro is complete; the intro's own holder is already active by
    // then.
    room.SetActive(true);
    AddGlassCutscene(scene);
    AddGuideDoorTrack(scene);
    AddGuideSpeaker();
}

} // namespace

// The hub's end of the passage, for the hub's builder to call: its own gate first, the hall's
// second.
void AddTower0Doorway(engine::Scene& hub) {
    AddNorthDoorway(hub, "DoorToTower0", HubDoorwayAt, HubToTower0Gate, Tower0ToHubGate);
}

void RegisterTower0Scene(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();
    // Ties the room's data path to the scene name. The hall's gate uses the same path, so the two
    // must agree.
    AddRoomData(store, Tower0RoomDataPath, Tower0Scene);
    AddGateData(store, Tower0ToHubGate, Tower0RoomDataPath);
    // This gate stands in the hub, so its data names the hub's room although it leads to the hall.
    AddGateData(store, HubToTower0Gate, RoomPath("000_Tower_Hub").c_str());
    // Hands over the builder as a function; the hall is not built by registering it.
    runtime.Scenes().RegisterScene(Tower0Scene, BuildTower0Scene);
}

} // namespace content
