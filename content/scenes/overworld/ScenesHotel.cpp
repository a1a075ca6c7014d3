/*
 * Registers the hotel's room, builds its hall and supplies the door that the village places on its
 * own side. The hall holds two parrots from one helper: the one at the desk is switched on at
 * once, while the other is the lesson's puppet and stays off. The lesson sits on a holder that is
 * also off, and two routes lead to it: Crafty's cutscene controller and a condition checked on
 * start. Both point at the same holder, so it must be complete before either is wired. The doorway
 * to the store comes from the store's own code.
 */
#include "content/scenes/overworld/ScenesHotel.h"
#include "cinematics/cutscenes/CraftyCutsceneController.h"
#include "cinematics/tutorials/HotelTutorial.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/OverworldArrival.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "content/names/WorldScenes.h"
#include "content/scenes/overworld/ScenesGeneralStore.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/triggers/ActivateOnStartCondition.h"

namespace content {

namespace {

// The hall is laid out round the places Crafty's cinematic and the parrot's puppet use.
constexpr engine::Vector3 Centre{-45.0f, -24.2f, 0.0f};
// The parrot stands here and her puppet's exit walk ends here, so the puppet finishes where the
// original has her place. The table itself is put 1.0 higher, at y -21.4.
constexpr engine::Vector3 DeskAt{-42.0f, -22.4f, 0.0f};
constexpr engine::Vector3 ExitAt{-45.0f, -28.6f, 0.0f};
constexpr engine::Vector3 VillageDoorAt{3.2f, -7.0f, 0.0f}; // beside the road to the forest
constexpr const char* ParrotLook = "Parrot";
constexpr float ParrotSpeed = 1.6f;

// The foot's lower edge lies at the given position: the desk, 0.5 deep at y -21.4, blocks from
// there up to -20.9.
void AddFurniture(engine::Scene& scene, const std::string& name, const char* art, engine::Vector3 at,
                  engine::Vector2 solid) {
    engine::Object& thing = scene.CreateObject(name);
    thing.transform.SetPosition(at);
    AddLook(thing, art, 0.0f);
    engine::BoxCollider2D& foot = thing.AddComponent<engine::BoxCollider2D>();
    foot.size = solid;
    foot.offset = {0.0f, solid.y * 0.5f};
}

// Only a picture on the ground layer, without a collider, so the hero walks over it.
void AddRug(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& rug = scene.CreateObject("HotelRug");
    rug.transform.SetPosition(at);
    engine::SpriteRenderer& look = rug.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Rug");
    look.sortingLayerName = "Ground";
    look.sortingOrder = 10;
}

// The x of -54 lies 9 to the left of Centre's -45, just as the store's -9 lies 9 to the left of 0.
// Furniture, doors and cameras have their own coordinates and do not follow if the hall is moved.
art::GroundMap HotelGround() {
    return WalledHall({-54.0f, -29.5f}, 17, 8, 5, '_');
}

// Returns the parrot switched off, and the caller decides when she appears. Unlike Crafty she gets
// no quest list, talk component or talk zone here.
NPCController& AddParrot(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    engine::Object& root = scene.CreateObject(name);
    root.SetActive(false);
    root.transform.SetPosition(at);
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    const OlderVillagerWalker walker = AddOlderVillagerWalker(root, body, ParrotLook);
    // The mover is a reference to the component on the parrot, so this changes the real one,
    // although the struct itself is a const local.
    walker.mover.velocity = ParrotSpeed;
    engine::Object& bubbles = root.CreateChild("Bubbles");
    ActiveQuestIndicador& feelings = AddFeelingsBubble(bubbles);
    NPCController& npc = root.AddComponent<NPCController>();
    // Both parrots carry the same speaker id, the one BuildHotelScene enters in the dictionary, so
    // they share one displayed name.
    npc.npcName = HotelTutorial::SpeakerId;
    npc.animator = engine::Ref<engine::Animator>(&walker.animator);
    npc.movement = engine::Ref<Movement>(&walker.mover);
    npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&feelings);
    npc.MoveToPlayerOnInteraction = false;
    return npc;
}

// The parrot's lesson, off until Crafty's cinematic switches it on with the hub's flag raised.
engine::Object& AddHotelTutorial(engine::Scene& scene, NPCController& parrot) {
    engine::Object& holder = scene.CreateObject("HotelTutorial");
    holder.SetActive(false);
    HotelTutorial& tutorial = holder.AddComponent<HotelTutorial>();
    tutorial.parrotOriginal = engine::Ref<NPCController>(&parrot);
    // The place is read from the tutorial component, which therefore has to exist before the
    // puppet does. The conversation camera below uses the same value and follows any change to it.
    NPCController& puppet = AddParrot(scene, "ParrotTutorial", tutorial.puppetPlace);
    tutorial.parrotCinematic = engine::Ref<NPCController>(&puppet);
    if (ActiveQuestIndicador* bubble = puppet.EmotionsBubble.Get())
        tutorial.parrotEmotionsBubble = engine::Ref<engine::Object>(&bubble->GetObject());
    engine::Object& paths = scene.CreateObject("HotelTutorialPaths");
    WayPoint& parrotOut = AddWayPoints(paths.CreateChild("ParrotOut"), "ParrotOut", {DeskAt});
    // The path moves the puppet, not the parrot at the desk.
    parrotOut.target = engine::Ref<Movement>(puppet.movement.Get());
    WayPoint& zadOut =
        AddWayPoints(paths.CreateChild("ZadOut"), "ZadOut", {Centre + engine::Vector3{-2.5f, -1.6f, 0.0f}});
    const engine::Ref<HotelTutorial> tutorialRef(&tutorial);
    // Zad's walk ends at (-47.5, -25.8), and that arrival is what tells the tutorial to go on. The
    // Ref turns the call into nothing if the tutorial is gone by then.
    zadOut.WayPointFinished.AddListener([tutorialRef] {
        if (tutorialRef) tutorialRef->ZadArrives();
    });
    tutorial.parrotExitPath = engine::Ref<WayPoint>(&parrotOut);
    tutorial.zadExitPath = engine::Ref<WayPoint>(&zadOut);
    engine::Object& cameras = scene.CreateObject("HotelTutorialCameras");
    engine::Object& side =
        AddCamera(cameras, "LeftSideCamera", Centre + engine::Vector3{-1.5f, 0.0f, 0.0f}, 5.5f);
    engine::Object& close = AddCamera(cameras, "ConversationCamera", tutorial.puppetPlace, 3.2f);
    tutorial.leftSideCamera = engine::Ref<engine::Object>(&side);
    tutorial.highlightConversationCam = engine::Ref<engine::Object>(&close);
    // The end gives the view back to the hall.
    const engine::Ref<engine::Object> sideRef(&side);
    // Listens on the camera object itself, so the closing event needs no more of the tutorial than
    // this.
    tutorial.eventWhenTutorialEnds.AddListener([sideRef] {
        if (sideRef) sideRef->SetActive(false);
    });
    tutorial.parrotHead = art::Art(art::PortraitName(ParrotLook));
    tutorial.parrotDialogue1 = art::Art("Bed");
    tutorial.parrotDialogue2 = art::Art("Emotion.Happy");
    // Still switched off, as the two routes in BuildHotelScene expect.
    return holder;
}

void BuildHotelScene(engine::Scene& scene) {
    AddRoomAndCameras(scene, HotelRoomDataPath, engine::Color(0.07f, 0.05f, 0.05f, 1.0f));
    art::BuildGround(scene, HotelGround());
    // The hall is smaller than the view: one still camera over all of it.
    engine::Object& view = scene.CreateObject("HotelView");
    view.transform.SetPosition({-45.0f, -24.6f, 0.0f});
    engine::VirtualCamera& still = view.AddComponent<engine::VirtualCamera>();
    still.priority = 15;
    still.orthographicSize = 6.0f;
    AddGate(scene, "GateToVillage", ExitAt, {0.0f, -1.0f}, HotelToVillageGate, VillageToHotelGate);
    AddFurniture(scene, "HotelDesk", "Table", DeskAt + engine::Vector3{0.0f, 1.0f, 0.0f}, {1.8f, 0.5f});
    AddFurniture(scene, "HotelShelf", "Shelf", {-49.0f, -20.9f, 0.0f}, {1.8f, 0.4f});
    // Beds get a picture but no collider, unlike the pieces made by AddFurniture.
    for (const auto& [name, x] : {std::pair{"BedWest", -51.0f}, std::pair{"BedEast", -38.5f}}) {
        engine::Object& bed = scene.CreateObject(name);
        bed.transform.SetPosition({x, -21.8f, 0.0f});
        AddLook(bed, "Bed", 1.1f);
    }
    AddRug(scene, Centre);
    AddGeneralStoreDoor(scene);

    NPCController& parrot = AddParrot(scene, "Parrot", DeskAt);
    parrot.GetObject().SetActive(true);
    engine::Object& tutorial = AddHotelTutorial(scene, parrot);
    engine::Object& holder = scene.CreateObject("CraftyHotelCinematic");
    holder.SetActive(false);
    // In the store the same field of this controller holds a camera track; here it holds the
    // lesson, so the one controller type serves both ends of the cinematic.
    holder.AddComponent<CraftyCutsceneController>().hotelCinematic = engine::Ref<engine::Object>(&tutorial);
    holder.SetActive(true);
    // Arrived by Crafty's cinematic from the store, the flag already raised: the lesson starts at once.
    engine::Object& gate = scene.CreateObject("HotelTutorialGate");
    gate.SetActive(false);
    ActivateOnStartCondition& when = gate.AddComponent<ActivateOnStartCondition>();
    when.ObjectToEnable = engine::Ref<engine::Object>(&tutorial);
    when.CutsceneType = Enums::TypeOfTowerCutscene::HotelTutorial;
    gate.SetActive(true);
    // Matches the npcName that AddParrot gives; an entry that already exists is left alone.
    AddSpeaker(HotelTutorial::SpeakerId, "Parrot");
}

} // namespace

// Uses village coordinates. The arch goes 2.4 below the gate, at (3.2, -9.4), and moves along with
// it because it is derived from the same constant.
void AddHotelDoor(engine::Scene& village) {
    AddGate(village, "GateToHotel", VillageDoorAt, {0.0f, -1.0f}, VillageToHotelGate, HotelToVillageGate);
    AddGateArch(village, "GateToHotelArch", VillageDoorAt + engine::Vector3{0.0f, -2.4f, 0.0f});
}

void RegisterHotelScene(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();
    AddRoomData(store, HotelRoomDataPath, HotelScene);
    // Each gate is filed under the room it stands in. The hotel's third gate, to the store, is
    // filed by RegisterGeneralStoreScene, so both registrations have to run for the hall's doors
    // to be complete.
    AddGateData(store, VillageToHotelGate, VillageRoomDataPath);
    AddGateData(store, HotelToVillageGate, HotelRoomDataPath);
    RegisterOverworldScene(runtime, HotelScene, BuildHotelScene);
}

} // namespace content
