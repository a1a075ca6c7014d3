#include "content/scenes/overworld/ScenesGeneralStore.h"
#include "cinematics/cutscenes/CraftyBoxCutsceneController.h"
#include "content/art/ArtLibrary.h"
#include "content/art/ChestArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/OverworldArrival.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "content/names/WorldScenes.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "quests/triggers/ActivateOnStartCondition.h"

namespace content {

namespace {

constexpr engine::Vector3 CounterAt{2.0f, 1.4f, 0.0f};
constexpr engine::Vector3 CraftyAt{2.0f, 2.4f, 0.0f};
constexpr engine::Vector3 BoxAt{-3.0f, 2.2f, 0.0f};
constexpr engine::Vector3 ExitAt{0.0f, -4.2f, 0.0f};
constexpr engine::Vector3 HotelDoorAt{-37.7f, -26.0f, 0.0f}; // in the hotel's east wall
constexpr const char* CraftyLook = "Eagle";
constexpr const char* CraftyId = "NPC_CRAFTY_01";

art::GroundMap StoreGround() {
    art::GroundMap map;
    map.origin = {-9.0f, -4.5f};
    map.seed = 6;
    const std::string floor = "#" + std::string(17, '_') + "#";
    map.rows = {std::string(19, '+'), "+" + std::string(17, '^') + "+", std::string(19, '#')};
    for (int row = 0; row < 8; ++row)
        map.rows.push_back(floor);
    map.rows.push_back(std::string(19, '#'));
    return map;
}

engine::Object& AddProp(engine::Scene& scene, const std::string& name, const char* art, engine::Vector3 at,
                        engine::Vector2 solid) {
    engine::Object& thing = scene.CreateObject(name);
    thing.transform.SetPosition(at);
    AddLook(thing, art, 0.0f);
    engine::BoxCollider2D& foot = thing.AddComponent<engine::BoxCollider2D>();
    foot.size = solid;
    foot.offset = {0.0f, solid.y * 0.5f};
    return thing;
}

NPCController& AddCrafty(engine::Scene& scene, const std::string& name) {
    engine::Object& root = scene.CreateObject(name);
    root.SetActive(false);
    root.transform.SetPosition(CraftyAt);
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    const OlderVillagerWalker walker = AddOlderVillagerWalker(root, body, CraftyLook);
    engine::Object& bubbles = root.CreateChild("Bubbles");
    ActiveQuestIndicador& feelings = AddFeelingsBubble(bubbles);
    NPCController& npc = root.AddComponent<NPCController>();
    npc.npcName = CraftyId;
    npc.animator = engine::Ref<engine::Animator>(&walker.animator);
    npc.movement = engine::Ref<Movement>(&walker.mover);
    npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&feelings);
    npc.MoveToPlayerOnInteraction = false;
    root.SetActive(true);
    return npc;
}

// Crafty's box track, switched on by the start-up gate while the hub's flag asks for it: the box in
// its place, and the one the track carries.
void AddBoxCutscene(engine::Scene& scene, NPCController& crafty, engine::Object& boxInGame) {
    engine::Object& gate = scene.CreateObject("CraftyBoxCutsceneGate");
    gate.SetActive(false);
    engine::Object& track = scene.CreateObject("CraftyBoxTrack");
    track.SetActive(false);
    engine::Object& carried = track.CreateChild("CarriedBox");
    carried.transform.SetPosition(BoxAt);
    AddLook(carried, art::RewardChestClosedArt, 0.0f);
    CraftyBoxCutsceneController& box = track.AddComponent<CraftyBoxCutsceneController>();
    box.track = engine::Ref<engine::Object>(&track);
    box.boxInGame = engine::Ref<engine::Object>(&boxInGame);
    box.boxCinematic = engine::Ref<engine::Object>(&carried);
    box.crafty = engine::Ref<NPCController>(&crafty);
    ActivateOnStartCondition& when = gate.AddComponent<ActivateOnStartCondition>();
    when.ObjectToEnable = engine::Ref<engine::Object>(&track);
    when.CutsceneType = Enums::TypeOfTowerCutscene::CraftyCoyote;
    gate.SetActive(true);
}

void BuildGeneralStoreScene(engine::Scene& scene) {
    AddRoomAndCameras(scene, GeneralStoreRoomDataPath, engine::Color(0.06f, 0.05f, 0.04f, 1.0f));
    art::BuildGround(scene, StoreGround());
    engine::Object& view = scene.CreateObject("StoreView");
    view.transform.SetPosition({0.0f, 0.2f, 0.0f});
    engine::VirtualCamera& still = view.AddComponent<engine::VirtualCamera>();
    still.priority = 15;
    still.orthographicSize = 6.0f;
    AddGate(scene, "GateToHotel", ExitAt, {0.0f, -1.0f}, GeneralStoreToHotelGate, HotelToGeneralStoreGate);
    AddProp(scene, "Counter", "Stall", CounterAt, {3.0f, 0.6f});
    AddProp(scene, "StoreShelfWest", "Shelf", {-6.0f, 3.2f, 0.0f}, {1.8f, 0.4f});
    AddProp(scene, "StoreShelfEast", "Shelf", {6.0f, 3.2f, 0.0f}, {1.8f, 0.4f});
    engine::Object& box = AddProp(scene, "Box", art::RewardChestClosedArt, BoxAt, {0.9f, 0.5f});
    NPCController& crafty = AddCrafty(scene, "Crafty");
    AddBoxCutscene(scene, crafty, box);
}

} // namespace

void AddGeneralStoreDoor(engine::Scene& hotel) {
    AddGate(hotel, "GateToGeneralStore", HotelDoorAt, {1.0f, 0.0f}, HotelToGeneralStoreGate,
            GeneralStoreToHotelGate);
    engine::Object& mat = hotel.CreateObject("MatToGeneralStore");
    mat.transform.SetPosition(HotelDoorAt + engine::Vector3{0.9f, 0.0f, 0.0f});
    mat.transform.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    engine::SpriteRenderer& look = mat.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Doormat");
    look.sortingLayerName = "Ground";
    look.sortingOrder = 10;
}

void RegisterGeneralStoreScene(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();
    AddRoomData(store, GeneralStoreRoomDataPath, GeneralStoreScene);
    AddGateData(store, HotelToGeneralStoreGate, "Rooms/005_Village_Hotel");
    AddGateData(store, GeneralStoreToHotelGate, GeneralStoreRoomDataPath);
    RegisterOverworldScene(runtime, GeneralStoreScene, BuildGeneralStoreScene);
}

} // namespace content
