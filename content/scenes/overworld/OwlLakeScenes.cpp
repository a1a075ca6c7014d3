/*
 * Sets up two separate cutscenes with the same owl. The one at the lake is driven by its
 * controller along two prepared walks, with a house whose damage is hidden at first. The one in
 * the library runs on a timeline whose named signals call the controller's steps, and a gate
 * object holds the reference that lets it be switched on. Both are assembled inactive; the lake's
 * is activated at the end of its function, while the library's is left off for its gate.
 */
#include "content/scenes/overworld/OwlLakeScenes.h"
#include "cinematics/cutscenes/OwlLibratyCutsceneController.h"
#include "cinematics/cutscenes/OwlTutorialCutsceneController.h"
#include "cinematics/images/CinematicImagesData.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/data/Items.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/WorldPieces.h"
#include "content/scenes/boot/HubPictureWindows.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/PlayableDirector.h"
#include "engine/video/TimelineAsset.h"
#include "foundation/core/GameController.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/triggers/ActivateOnStartCondition.h"
#include <memory>
#include <string>

namespace content {

namespace {

constexpr const char* OwlLook = "Owl";
// Looked up in the item data to give the library cutscene its item.
constexpr int FishingRodId = 62;
// By the hub's landing on the lake's east bank.
constexpr engine::Vector3 EarlFrom{11.0f, -2.0f, 0.0f};
constexpr engine::Vector3 EarlHouseAt{11.4f, 2.8f, 0.0f};
// Same column as the house and 1.7 units below its position, so the walk ends in front of it.
constexpr engine::Vector3 EarlAtHisDoor{11.4f, 1.1f, 0.0f};
constexpr engine::Vector3 EarlByZad{9.2f, 0.0f, 0.0f};

// Lets the template argument be deduced, so the wiring below need not spell out each type.
template <class T> engine::Ref<T> RefTo(T& object) {
    return engine::Ref<T>(&object);
}

// Makes a path with a single point. The end marker is a child of the walk, so it lives and goes
// with it, and the walker is bound at once.
WayPoint& AddWalk(engine::Object& parent, const std::string& name, engine::Vector3 to, Movement& walker) {
    engine::Object& walk = parent.CreateChild(name);
    WayPoint& path = walk.AddComponent<WayPoint>();
    engine::Object& end = walk.CreateChild(name + "End");
    end.transform.SetPosition(to);
    path.waypoints.emplace_back(&end);
    path.SetTarget(walker);
    return path;
}

} // namespace

// Needs no hub to build the scene; without one, only the dictionary entry is left out.
void AddOwlTutorial(engine::Scene& lake) {
    if (GameController* hub = GameController::Instance();
        hub && hub->NPCDictionary && !hub->NPCDictionary->Find(OwlTutorialCutsceneController::OwlId))
        hub->NPCDictionary->currentNPCList.push_back({OwlTutorialCutsceneController::OwlId, "Earl"});
    engine::Object& house = AddProp(lake, "EarlLakeHouse", "House.Neighbour", EarlHouseAt, {4.0f, 1.8f});
    engine::Object& damage = house.CreateChild("EarlHouseDamage");
    // Hides all the rubble through one parent, which the controller receives as
    // damagedOwlHouseObjs.
    damage.SetActive(false);
    for (const engine::Vector3 at : {engine::Vector3{-1.2f, -0.6f, 0.0f}, engine::Vector3{0.9f, -0.7f, 0.0f},
                                     engine::Vector3{0.2f, 1.4f, 0.0f}}) {
        engine::Object& rubble = damage.CreateChild("Rubble");
        // Local offsets, so the rubble stays in place on the house if EarlHouseAt changes.
        rubble.transform.SetLocalPosition(at);
        // Raised by 2 from the order AddLook gave it, rather than set outright, so it keeps its
        // relation to that default.
        AddLook(rubble, "Rock.Rubble").sortingOrder += 2;
    }

    engine::Object& cutscene = lake.CreateObject("OwlTutorialCutscene");
    cutscene.SetActive(false);
    engine::Object& owl = cutscene.CreateChild("EarlOnTutorial");
    // Switched off on its own account: activating the cutscene object at the end does not show the
    // owl.
    owl.SetActive(false);
    owl.transform.SetPosition(EarlFrom);
    engine::Rigidbody2D& body = owl.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    const OlderVillagerWalker walker = AddOlderVillagerWalker(owl, body, OwlLook);
    walker.mover.velocity = 1.8f;
    NPCController& npc = owl.AddComponent<NPCController>();
    npc.npcName = "EarlOnTutorial";
    npc.animator = RefTo(walker.animator);
    npc.movement = RefTo(walker.mover);

    OwlTutorialCutsceneController& play = cutscene.AddComponent<OwlTutorialCutsceneController>();
    play.cinematicOwl = RefTo(npc);
    // Both walks are bound to the same mover, so they are meant to be followed one after the
    // other, first to the house and then to Zad.
    play.owlPath = RefTo(AddWalk(cutscene, "OwlToHouse", EarlAtHisDoor, walker.mover));
    play.owlPathToZad = RefTo(AddWalk(cutscene, "OwlToZad", EarlByZad, walker.mover));
    play.damagedOwlHouseObjs = engine::Ref<engine::Object>(&damage);
    play.owlHeadSprite = art::Art(art::PortraitName(OwlLook));
    play.cinematicData = engine::Resources::Load<CinematicImagesData>(HeartsPicturesPath);
    // Comes last, so the controller becomes active with its fields already set.
    cutscene.SetActive(true);
}

// The given position is both the controller's tmpPosition and the origin from which the owl is
// placed, so the two stay together when it changes.
void AddOwlLibraryCutscene(engine::Scene& library, engine::Vector3 at) {
    engine::Object& cutscene = library.CreateObject("OwlLibraryCutscene");
    cutscene.SetActive(false);
    engine::Object& track = cutscene.CreateChild("OwlLibraryTrack");
    engine::Object& owl = track.CreateChild("EarlOnTrack");
    owl.transform.SetPosition(at + engine::Vector3{1.2f, 0.4f, 0.0f});
    AddLook(owl, art::FrameName(OwlLook, "Talk", art::Facing::Down, 0), 0.6f);
    engine::Object& rod = owl.CreateChild("FishingRod");
    // Placed relative to the owl, on its left, which is the side facing the given position.
    rod.transform.SetLocalPosition({-0.55f, 0.1f, 0.0f});
    AddLook(rod, "Item.FishingRod.Basic").sortingOrder = 1;

    OwlLibratyCutsceneController& play = cutscene.AddComponent<OwlLibratyCutsceneController>();
    play.tmpPosition = at;
    play.fishingPool = FindItem(FishingRodId);
    play.tiemeline = engine::Ref<engine::Object>(&track);
    engine::PlayableDirector& director = track.AddComponent<engine::PlayableDirector>();
    auto asset = std::make_shared<engine::TimelineAsset>();
    // The last signal, at 3.8, comes 0.2 before the end of the timeline. Shortening the duration
    // below a signal's time would cut that step off.
    asset->duration = 4.0;
    asset->AddSignal(0.3, "TeleportRealZad");
    asset->AddSignal(1.8, "GiveCana");
    asset->AddSignal(3.8, "TurnCutsceneOff");
    director.playableAsset = asset;
    const engine::Ref<OwlLibratyCutsceneController> ref = RefTo(play);
    // The listener copies the Ref and the method pointer because it outlives this function. The
    // director is captured by reference, which is enough for bind itself, as it is called only
    // here.
    auto bind = [&director, ref](const char* signal, void (OwlLibratyCutsceneController::*step)()) {
        director.Signal(signal).AddListener([ref, step] {
            if (OwlLibratyCutsceneController* live = ref.Get()) (live->*step)();
        });
    };
    // Signals and steps are joined by text alone, so each name must match its AddSignal entry
    // exactly or the step is never called.
    bind("TeleportRealZad", &OwlLibratyCutsceneController::TeleportRealZad);
    bind("GiveCana", &OwlLibratyCutsceneController::GiveCaña);
    bind("TurnCutsceneOff", &OwlLibratyCutsceneController::TurnCutsceneOff);

    // A separate object, because the cutscene is inactive and a component on it could not be
    // relied on to start and switch it on.
    engine::Object& gateObject = library.CreateObject("OwlLibraryCutsceneGate");
    gateObject.SetActive(false);
    ActivateOnStartCondition& gate = gateObject.AddComponent<ActivateOnStartCondition>();
    gate.ObjectToEnable = engine::Ref<engine::Object>(&cutscene);
    gate.CutsceneType = Enums::TypeOfTowerCutscene::Owl;
    // Activated only after its target and cutscene type are set, since its check belongs to its
    // start.
    gateObject.SetActive(true);
}

} // namespace content
