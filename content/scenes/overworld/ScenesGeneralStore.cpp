/*
 * Registers the general store's room and both gates of its doorway, hands over the builder for its
 * scene, and lends the hotel two helpers: the door to the store and the speaker entry. The builder
 * lays the ground first, then Crafty and the box, and only then the cutscene that points at both
 * of them. Two show pieces hang on objects that start switched off: the box track waits on a
 * start-up condition, the hotel cinematic on its controller. Crafty's quest list lives in the
 * resource store and not in the scene, so a rebuilt scene looks it up there before making one.
 */
#include "content/scenes/overworld/ScenesGeneralStore.h"
#include "cinematics/cutscenes/CraftyBoxCutsceneController.h"
#include "cinematics/cutscenes/CraftyCutsceneController.h"
#include "content/art/ArtLibrary.h"
#include "content/art/ChestArt.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/kit/OverworldArrival.h"
#include "content/kit/RoomKit.h"
#include "content/kit/ScenesTower.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "content/names/WorldScenes.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/PlayableDirector.h"
#include "engine/video/TimelineAsset.h"
#include "foundation/core/GameController.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "npc/talk/NPCTalk.h"
#include "player/HeroHold.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "quests/older/NpcQuestController.h"
#include "quests/older/QuestSaveData.h"
#include "quests/triggers/ActivateOnStartCondition.h"
#include <memory>
#include <string>

namespace content {

namespace {

// The counter's footprint is 0.6 deep and starts at its own y, so it fills 1.4 to 2.0 and Crafty,
// at 2.4, stands just behind it. His talk areas are offsets from his own place, so moving the
// counter alone leaves them where they are.
constexpr engine::Vector3 CounterAt{2.0f, 1.4f, 0.0f};
constexpr engine::Vector3 CraftyAt{2.0f, 2.4f, 0.0f};
// Shared by the box in the room and the one the cutscene carries, so that one can stand in for the
// other without a jump.
constexpr engine::Vector3 BoxAt{-3.0f, 2.2f, 0.0f};
constexpr engine::Vector3 ExitAt{0.0f, -4.2f, 0.0f};
constexpr engine::Vector3 HotelDoorAt{-37.7f, -26.0f, 0.0f}; // in the hotel's east wall
constexpr const char* CraftyLook = "Eagle";
// Ties together the NPC's own name, the speaker of his dialogue lines and the entry made by
// AddSpeaker; all three have to use the same id.
constexpr const char* CraftyId = "NPC_CRAFTY_01";
constexpr const char* CraftyQuestsPath = "Quests/Older/Crafty";
constexpr const char* CraftyHotelQuestId = "CRAFTY_Q1_HOTEL";
constexpr std::string_view HotelTrackHoldKey = "craftyhoteltrack";

// Crafty's one request: he asks nothing of the bag, and its reward is the hub's hotel tutorial.
std::shared_ptr<NpcQuestController> MakeCraftyQuests() {
    auto hotel = std::make_shared<QuestSaveData>();
    hotel->name = CraftyHotelQuestId;
    hotel->IdKey = CraftyHotelQuestId;
    hotel->quest.type = Enums::TypeOfQuest::HotelTutorial;
    const std::shared_ptr<engine::Sprite> face = art::Art(art::PortraitName(CraftyLook));
    hotel->quest.dialogueZad = {{art::Art("Emotion.Happy")}};
    hotel->quest.dialogueNpc = {
        {art::Art("Talk.Sun"), face, CraftyId, "Crafty_HotelTutorial_01", Enums::NPCAnimations::Thoughtful},
        {art::Art("Emotion.Happy"), face, CraftyId, "Crafty_HotelTutorial_02", Enums::NPCAnimations::Happy},
    };
    auto list = std::make_shared<NpcQuestController>();
    list->name = "CraftyQuests";
    list->_quest = {hotel};
    return list;
}

// Looks the list up under its path and makes it only on a miss, so callers share one list and
// whatever state its quests have gathered.
std::shared_ptr<NpcQuestController> CraftyQuests() {
    engine::ResourceStore& store = engine::Resources::Store();
    if (std::shared_ptr<NpcQuestController> known = store.Load<NpcQuestController>(CraftyQuestsPath))
        return known;
    std::shared_ptr<NpcQuestController> made = MakeCraftyQuests();
    // Without this the next build of the scene would miss again and start from a fresh list.
    store.Add(CraftyQuestsPath, made);
    return made;
}

// Across the counter: the zone in which Crafty is the one the hero talks to.
void AddCraftyTalk(engine::Object& villager, NPCController& npc) {
    // A copy, because the listeners below run long after this function has returned.
    const std::string name = villager.name;
    AddHeroArea(
        villager, "TalkZone", {0.0f, -1.2f, 0.0f}, {3.4f, 1.6f},
        [name] {
            if (PlayerController* hero = PlayerController::Instance()) hero->npcNameToInteract = name;
        },
        [name] {
            PlayerController* hero = PlayerController::Instance();
            // Clears only his own claim: if another villager's name has been set meanwhile,
            // leaving this zone must not wipe it.
            if (hero && hero->npcNameToInteract == name) hero->npcNameToInteract.clear();
        });
    engine::Object& spot = villager.CreateChild("TalkSpot");
    spot.transform.SetLocalPosition({0.0f, -1.5f, 0.0f});
    const engine::Ref<NPCController> talker(&npc);
    // The spot is 3.6 wide against the zone's 3.4, so the hero may use it without having entered
    // the zone. The listener then fills in an empty name itself, but leaves one that is already
    // set, before it starts the talk. The Ref is tested on each call, so nothing is started once
    // the NPC is gone.
    AddInteractable(spot, {3.6f, 1.2f}).InteractionReceived.AddListener([talker, name] {
        PlayerController* hero = PlayerController::Instance();
        if (hero && hero->npcNameToInteract.empty()) hero->npcNameToInteract = name;
        if (NPCController* villagerTalk = talker.Get()) villagerTalk->CheckInteraction();
    });
}

art::GroundMap StoreGround() {
    return WalledHall({-9.0f, -4.5f}, 17, 8, 6, '_');
}

// The solid foot begins at the object's position and reaches upwards, since its offset is half its
// height: 0.6 gives 0.3. Art that rises above the foot does not block the hero.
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
    // Kept off until the last field is set, so that nothing that starts with activation meets a
    // half-wired villager.
    root.SetActive(false);
    root.transform.SetPosition(CraftyAt);
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    const OlderVillagerWalker walker = AddOlderVillagerWalker(root, body, CraftyLook);
    // A villager with a request: the bubble that shows it, and the talk that offers it.
    ActiveQuestIndicador& feelings = AddEmotionsBubble(root);
    NPCController& npc = root.AddComponent<NPCController>();
    npc.npcName = CraftyId;
    npc.animator = engine::Ref<engine::Animator>(&walker.animator);
    npc.movement = engine::Ref<Movement>(&walker.mover);
    npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&feelings);
    npc.MoveToPlayerOnInteraction = false;
    npc.head = art::Art(art::PortraitName(CraftyLook));
    npc.questList = CraftyQuests();
    // The talk gets the parent of the object the indicator sits on, so AddEmotionsBubble has to
    // keep the indicator one level down.
    root.AddComponent<NPCTalk>().bubbleObject = engine::Ref<engine::Object>(feelings.GetObject().Parent());
    AddCraftyTalk(root, npc);
    root.SetActive(true);
    return npc;
}

// Crafty's box track, switched on by the start-up gate while the hub's flag asks for it: the box in
// its place, and the one the track carries.
void AddBoxCutscene(engine::Scene& scene, NPCController& crafty, engine::Object& boxInGame) {
    // The condition needs an object of its own: the track is switched off and has to be switched
    // on from outside.
    engine::Object& gate = scene.CreateObject("CraftyBoxCutsceneGate");
    gate.SetActive(false);
    engine::Object& track = scene.CreateObject("CraftyBoxTrack");
    track.SetActive(false);
    engine::Object& carried = track.CreateChild("CarriedBox");
    // Hidden together with its track; with the track on from the start, two boxes would lie over
    // each other here.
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

// Crafty's hotel cinematic, on the hub's hotel tutorial: a look at him behind his counter, then the
// way to the hotel, where the parrot's lesson waits. Zad stays for it.
void AddHotelCinematic(engine::Scene& scene) {
    engine::Object& holder = scene.CreateObject("CraftyHotelCinematic");
    holder.SetActive(false);
    engine::Object& track = scene.CreateObject("CraftyHotelTrack");
    track.SetActive(false);
    // Aims 0.8 below Crafty, at (2.0, 1.6), with size 3.5 against the room camera's 6.0: a closer
    // look that still takes in the counter.
    AddCamera(track, "CraftyCamera", CraftyAt + engine::Vector3{0.0f, -0.8f, 0.0f}, 3.5f);
    engine::Object& bubble = track.CreateChild("CraftyPointsToTheHotel");
    bubble.transform.SetPosition(CraftyAt + engine::Vector3{0.0f, 1.4f, 0.0f});
    AddLook(bubble, "Emotion.Happy", -1.0f);
    CraftyCutsceneController& crafty = holder.AddComponent<CraftyCutsceneController>();
    crafty.hotelCinematic = engine::Ref<engine::Object>(&track);
    engine::PlayableDirector& director = track.AddComponent<engine::PlayableDirector>();
    auto asset = std::make_shared<engine::TimelineAsset>();
    asset->duration = 3.0;
    // At 2.5 of 3.0, GoToHotel is called while the track is still running, 0.5 before its end.
    asset->AddSignal(2.5, "GoToHotel");
    director.playableAsset = asset;
    const engine::Ref<CraftyCutsceneController> ref(&crafty);
    // One hold shared by both listeners, so that stopping releases the very hold that playing
    // took. They own it jointly, and it lives as long as either of them.
    auto hold = std::make_shared<HeroHold>(HotelTrackHoldKey);
    director.played.AddListener([hold](engine::PlayableDirector& played) {
        hold->Hold();
        engine::Log::Info("Crafty: the hotel cinematic plays", &played.GetObject());
    });
    director.stopped.AddListener([hold](engine::PlayableDirector&) { hold->Release(); });
    director.Signal("GoToHotel").AddListener([ref] {
        if (CraftyCutsceneController* live = ref.Get()) live->GoToHotel();
    });
    holder.SetActive(true);
}

} // namespace

// Stands outside the unnamed namespaces because the hotel's builder calls it too. Without a hub or
// a dictionary it does nothing, and an id already listed keeps its first name, so entering the
// store twice still leaves a single entry for Crafty.
void AddSpeaker(const char* id, const char* name) {
    if (GameController* hub = GameController::Instance())
        if (hub->NPCDictionary && !hub->NPCDictionary->Find(id))
            hub->NPCDictionary->currentNPCList.push_back({id, name});
}

namespace {

void BuildGeneralStoreScene(engine::Scene& scene) {
    AddRoomAndCameras(scene, GeneralStoreRoomDataPath, engine::Color(0.06f, 0.05f, 0.04f, 1.0f));
    art::BuildGround(scene, StoreGround());
    engine::Object& view = scene.CreateObject("StoreView");
    view.transform.SetPosition({0.0f, 0.2f, 0.0f});
    engine::VirtualCamera& still = view.AddComponent<engine::VirtualCamera>();
    still.priority = 15;
    still.orthographicSize = 6.0f;
    // The gate's own name comes first and its partner's second; AddGeneralStoreDoor passes the
    // same two the other way round.
    AddGate(scene, "GateToHotel", ExitAt, {0.0f, -1.0f}, GeneralStoreToHotelGate, HotelToGeneralStoreGate);
    AddProp(scene, "Counter", "Stall", CounterAt, {3.0f, 0.6f});
    AddProp(scene, "StoreShelfWest", "Shelf", {-6.0f, 3.2f, 0.0f}, {1.8f, 0.4f});
    AddProp(scene, "StoreShelfEast", "Shelf", {6.0f, 3.2f, 0.0f}, {1.8f, 0.4f});
    engine::Object& box = AddProp(scene, "Box", art::RewardChestClosedArt, BoxAt, {0.9f, 0.5f});
    NPCController& crafty = AddCrafty(scene, "Crafty");
    // Needs the box and Crafty from the lines above, since the controller holds references to
    // both.
    AddBoxCutscene(scene, crafty, box);
    AddHotelCinematic(scene);
    AddSpeaker(CraftyId, "Crafty");
}

} // namespace

// Works in the hotel's scene, so its coordinates belong to the hotel's hall around x -45 and not
// to the store's around 0.
void AddGeneralStoreDoor(engine::Scene& hotel) {
    AddGate(hotel, "GateToGeneralStore", HotelDoorAt, {1.0f, 0.0f}, HotelToGeneralStoreGate,
            GeneralStoreToHotelGate);
    engine::Object& mat = hotel.CreateObject("MatToGeneralStore");
    mat.transform.SetPosition(HotelDoorAt + engine::Vector3{0.9f, 0.0f, 0.0f});
    // A quarter turn lays the mat across a doorway that faces east; it has no collider, so it does
    // not stand in the way.
    mat.transform.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    engine::SpriteRenderer& look = mat.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Doormat");
    look.sortingLayerName = "Ground";
    look.sortingOrder = 10;
}

void RegisterGeneralStoreScene(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();
    AddRoomData(store, GeneralStoreRoomDataPath, GeneralStoreScene);
    // A gate is filed under the room it stands in, not the one it leads to. The path written out
    // here has to stay equal to HotelRoomDataPath.
    AddGateData(store, HotelToGeneralStoreGate, "Rooms/005_Village_Hotel");
    AddGateData(store, GeneralStoreToHotelGate, GeneralStoreRoomDataPath);
    RegisterOverworldScene(runtime, GeneralStoreScene, BuildGeneralStoreScene);
}

} // namespace content
