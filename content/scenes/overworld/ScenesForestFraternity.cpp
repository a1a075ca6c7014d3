/*
 * Joins the forest's crypt to the hall beneath it and prepares the cutscene at its door.
 * RegisterForestFraternity stores the hall's room and both gates and registers the hall as a
 * scene, while AddForestCrypt is called by BuildForestScene and adds the crypt to the forest.
 * There, using the door starts BearMapacheCutscene, which has been handed the walkers, their
 * paths, the camera and the objects to switch; the ends of the paths come back through listeners.
 * Positions hang on two anchors, CryptAt in the forest and HallArrival in the hall.
 */
#include "content/scenes/overworld/ScenesForestFraternity.h"
#include "cinematics/cutscenes/BearMapacheCutscene.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/OverworldArrival.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/WorldPieces.h"
#include "content/names/WorldScenes.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "foundation/tween/TweenUtilities.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/older/NPCController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "world/gates/Gate.h"
#include <string>

namespace content {

namespace {

constexpr const char* BearLook = "Bear";
// The two gates name each other: the own id at one end is the connected id at the other. The
// crypt's gate passes them in this order and the hall's gate in reverse.
constexpr const char* ForestToFraternityGate = "Forest_Fraternity";
constexpr const char* FraternityToForestGate = "Fraternity_Forest";
// In the clearing's north-west corner, off the road to the lake.
constexpr engine::Vector3 CryptAt{-11.6f, -19.0f, 0.0f};
// The hall under the crypt, round the spot the cutscene sets Zad down.
constexpr engine::Vector3 HallArrival{BearMapacheCutscene::ArrivalX, BearMapacheCutscene::ArrivalY, 0.0f};

// Lets the compiler work out T, so the wiring below need not spell out the type of each reference.
template <class T> engine::Ref<T> RefTo(T& object) {
    return engine::Ref<T>(&object);
}

// Adds the entry just when the hub and its dictionary exist and the id is not there yet, so
// building the forest again does not add it twice. Without a hub it quietly does nothing. The
// portrait is the bear's, whatever id is passed.
void AddName(const char* id, const char* name) {
    if (GameController* hub = GameController::Instance();
        hub && hub->NPCDictionary && !hub->NPCDictionary->Find(id))
        hub->NPCDictionary->currentNPCList.push_back({id, name, art::Art(art::PortraitName(BearLook))});
}

// An older villager that walks on the cutscene's paths; the raccoon keeps his own picture.
NPCController& AddWalker(engine::Object& parent, const char* name, const char* look, engine::Vector3 at,
                         const char* picture = nullptr) {
    engine::Object& root = parent.CreateChild(name);
    // Still inactive on return, and AddForestCrypt does not switch the walkers on either, so they
    // stay out of sight when the crypt's root is activated.
    root.SetActive(false);
    root.transform.SetPosition(at);
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so the walker goes where its mover takes it and is not pushed about by forces.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    const OlderVillagerWalker walker = AddOlderVillagerWalker(root, body, look);
    walker.mover.velocity = 1.6f;
    if (picture) {
        // The animator is stopped first, as it would go on putting its own frames over the fixed
        // picture. The raccoon uses this: it is built with the Cat look and then shows
        // Racoon.Idle.
        walker.animator.SetEnabled(false);
        AddLook(walker.graphics, picture);
    }
    NPCController& npc = root.AddComponent<NPCController>();
    npc.npcName = name;
    npc.animator = RefTo(walker.animator);
    npc.movement = RefTo(walker.mover);
    return npc;
}

// The hall: candle-lit stone, the fraternity's altar and its two members, the stairs up south.
art::GroundMap HallGround() {
    art::GroundMap map;
    // Puts the arrival point in the middle column, 7 of 0 to 14, and in the third row from the
    // south, which is open floor. The ten rows then run from 2 below the arrival to 7 above it.
    map.origin = {HallArrival.x - 7.0f, HallArrival.y - 2.0f};
    map.seed = 4;
    map.rows = {
        "+++++++++++++++", "+^^^^^^^^^^^^^+", "###############", "#-------------#", "#-------------#",
        "#-------------#", "#-------------#", "#-------------#", "#-------------#", "###############",
    };
    return map;
}

void BuildFraternityScene(engine::Scene& scene) {
    AddRoomAndCameras(scene, RoomPath(BearMapacheCutscene::FraternityScene).c_str(),
                      engine::Color(0.03f, 0.03f, 0.05f, 1.0f));
    art::BuildGround(scene, HallGround());
    engine::Object& view = scene.CreateObject("HallView");
    // The hall's middle is 2.5 above the arrival, so a view fixed at 2.4 is all but centred on it.
    view.transform.SetPosition(HallArrival + engine::Vector3{0.0f, 2.4f, 0.0f});
    engine::VirtualCamera& still = view.AddComponent<engine::VirtualCamera>();
    still.priority = 15;
    still.orthographicSize = 6.0f;
    AddGate(scene, "GateToForest", HallArrival + engine::Vector3{0.0f, -1.6f, 0.0f}, {0.0f, -1.0f},
            FraternityToForestGate, ForestToFraternityGate);
    AddProp(scene, "FraternityAltar", "Altar.Lit", HallArrival + engine::Vector3{0.0f, 4.6f, 0.0f},
            {1.6f, 0.6f});
    // The side is -1 for west and 1 for east, so one pass sets a torch 3 units and a statue 5.2
    // units from the middle line, within the walls at 7.
    for (const float side : {-1.0f, 1.0f}) {
        AddProp(scene, side < 0 ? "TorchWest" : "TorchEast", "Torch.On.0",
                HallArrival + engine::Vector3{side * 3.0f, 4.8f, 0.0f});
        AddProp(scene, side < 0 ? "StatueWest" : "StatueEast", "Bear.Statue",
                HallArrival + engine::Vector3{side * 5.2f, 3.6f, 0.0f}, {1.2f, 0.5f});
    }
    // In the hall the bear and the raccoon are plain props, 1.3 to either side of the altar's
    // line; the ones that walk belong to the crypt.
    AddProp(scene, "FraternityBear", art::FrameName(BearLook, "Idle", art::Facing::Down, 0),
            HallArrival + engine::Vector3{-1.3f, 3.2f, 0.0f}, {0.8f, 0.4f});
    AddProp(scene, "FraternityRaccoon", "Racoon.Idle", HallArrival + engine::Vector3{1.3f, 3.2f, 0.0f},
            {0.6f, 0.3f});
}

} // namespace

void RegisterForestFraternity(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();
    const std::string hall = RoomPath(BearMapacheCutscene::FraternityScene);
    AddRoomData(store, hall, BearMapacheCutscene::FraternityScene);
    // A gate is stored with the room it stands in, not the one it leads to: the crypt's gate with
    // the forest, the stairs' gate with the hall.
    AddGateData(store, ForestToFraternityGate, ForestRoomDataPath);
    AddGateData(store, FraternityToForestGate, hall.c_str());
    RegisterOverworldScene(runtime, BearMapacheCutscene::FraternityScene, BuildFraternityScene);
}

void AddForestCrypt(engine::Scene& forest) {
    AddName(BearMapacheCutscene::BearId, "Bruno");
    engine::Object& root = forest.CreateObject("ForestCrypt");
    // The root stays inactive until the last line, so the cutscene does not start before its
    // references and listeners are set. It is moved to CryptAt before it gets children, which are
    // then placed in world coordinates.
    root.SetActive(false);
    root.transform.SetPosition(CryptAt);

    // Shut and pulsing until found; open, with its way down, after.
    engine::Object& shut = root.CreateChild("CryptShut");
    AddLook(shut, "StoneDoor.Shut");
    TweenUtilities& pulse = shut.AddComponent<TweenUtilities>();
    TweenSettings swell;
    swell.tweenType = TweenType::Scale;
    swell.initialValue = {1.0f, 1.0f, 1.0f};
    swell.endValue = {1.06f, 1.06f, 1.0f};
    swell.tweenDuration = 0.8f;
    // Runs without end, and Yoyo plays each second pass backwards: 0.8 seconds up to 1.06 and 0.8
    // back make a pulse of 1.6 seconds.
    swell.loops = -1;
    swell.loopType = engine::LoopType::Yoyo;
    pulse.tweens.push_back(std::move(swell));
    engine::Object& open = root.CreateChild("CryptOpen");
    AddLook(open, "StoneDoor.Open");
    open.SetActive(false);
    engine::Object& way = root.CreateChild("CryptWay");
    way.SetActive(false);
    Gate& gate = AddGate(forest, "GateToFraternity", CryptAt + engine::Vector3{0.0f, -0.2f, 0.0f},
                         {0.0f, 1.0f}, ForestToFraternityGate, FraternityToForestGate);
    // Under the inactive way the gate cannot be used until the crypt is open. The true keeps its
    // place in the world; read as a local offset from the way, which already stands at CryptAt, it
    // would land at about x -23.2, y -38.2.
    gate.GetObject().transform.SetParent(&way.transform, true);
    AddWall(forest, "CryptWalls", CryptAt + engine::Vector3{0.0f, 0.8f, 0.0f}, {2.4f, 0.8f});

    engine::Object& cameraRig = root.CreateChild("CryptCamera");
    cameraRig.transform.SetPosition(CryptAt + engine::Vector3{0.0f, 0.5f, 0.0f});
    engine::VirtualCamera& camera = cameraRig.AddComponent<engine::VirtualCamera>();
    camera.priority = 20;
    camera.orthographicSize = CloseUpViewSize;
    cameraRig.SetActive(false);

    NPCController& bear =
        AddWalker(root, "BearOnCutscene", BearLook, CryptAt + engine::Vector3{0.2f, -1.9f, 0.0f});
    NPCController& raccoon = AddWalker(root, "RaccoonOnCutscene", "Cat",
                                       CryptAt + engine::Vector3{1.5f, -0.5f, 0.0f}, "Racoon.Idle");
    engine::Object& spot = root.CreateChild("CryptInteraction");
    spot.transform.SetPosition(CryptAt + engine::Vector3{0.0f, -0.6f, 0.0f});
    InteractionSource& source = AddInteractable(spot, {1.8f, 1.0f});

    BearMapacheCutscene& play = root.AddComponent<BearMapacheCutscene>();
    play.cameraCutscene = RefTo(cameraRig);
    play.tweenCrypt = RefTo(pulse);
    play.interactionSource = RefTo(spot);
    play.npcBearCinematic = RefTo(bear);
    play.npcMapacheCinematic = RefTo(raccoon);
    // One goal for all three walks, 0.5 north of the gate, so the walkers pass through the
    // doorway.
    const engine::Vector3 inside = CryptAt + engine::Vector3{0.0f, 0.3f, 0.0f};
    WayPoint& bearWalk = AddWalkTo(root, "BearIntoCrypt", inside);
    // The bear and the raccoon are known here and get their paths at once. Zad is not made in this
    // method, so his path is handed over without a target.
    bearWalk.SetTarget(*bear.movement);
    WayPoint& raccoonWalk = AddWalkTo(root, "RaccoonIntoCrypt", inside);
    raccoonWalk.SetTarget(*raccoon.movement);
    WayPoint& zadWalk = AddWalkTo(root, "ZadIntoCrypt", inside);
    play.pathBear = RefTo(bearWalk);
    play.pathMapache = RefTo(raccoonWalk);
    play.pathZad = RefTo(zadWalk);
    // Bear and raccoon go out of sight at the crypt's mouth.
    const engine::Ref<NPCController> bearRef = RefTo(bear);
    const engine::Ref<NPCController> raccoonRef = RefTo(raccoon);
    bearWalk.WayPointFinished.AddListener([bearRef] {
        if (bearRef) bearRef->GetObject().SetActive(false);
    });
    raccoonWalk.WayPointFinished.AddListener([raccoonRef] {
        if (raccoonRef) raccoonRef->GetObject().SetActive(false);
    });
    // Zad's arrival goes back to the cutscene itself, unlike the other two walks, whose ends just
    // hide the walker.
    zadWalk.WayPointFinished.Bind(RefTo(play), &BearMapacheCutscene::ZadArrived);
    source.InteractionReceived.Bind(RefTo(play), &BearMapacheCutscene::StartCutscene);
    play.bearHeadSprite = art::Art(art::PortraitName(BearLook));
    play.dialogue_01 = art::Art("Speech.Thanks");
    play.dialogue_02 = art::Art("Speech.Runes");
    play.dialogue_03 = art::Art("Bubble.Check");
    // The shut door goes off, and the open door and the way with its gate come on. The three
    // belong together: leaving one out would show both doors or open a door with no way down.
    play.objsToDisable = {RefTo(shut)};
    play.objsToEnable = {RefTo(open), RefTo(way)};
    root.SetActive(true);
}

} // namespace content
