/*
 * Builds the overworld's short story scenes out of objects, paths, cameras and cutscene
 * components, then leaves the running of them to those components. Each public builder creates its
 * holder object inactive, fills in the component's references, hooks up the callbacks and
 * activates the holder last. Control then passes through events: a hero area or an interaction
 * starts a scene, and a finished path calls the component's next step. The save decides what is
 * shown or allowed to start, and the listeners hold engine references that they test before use.
 */
#include "content/scenes/overworld/VillageScenes.h"
#include "content/scenes/overworld/HouseDecorationTutorial.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/art/VillageScenesArt.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/data/Items.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/util/CompletedQuestsData.h"
#include "items/pickups/ItemSource.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/FacingParameter.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/mouse/MouseAskingWood.h"
#include "quests/mouse/MouseTrapped.h"
#include "quests/oldest/QuestData.h"
#include "quests/oldest/QuestStatus.h"
#include "quests/oldest/RequestData.h"
#include "quests/story/MolesDiscoveredEvent.h"
#include "quests/story/PlatypusCutscene.h"
#include "quests/story/PlatypusDiscovered.h"
#include "quests/story/StoryMarkerRecords.h"
#include "quests/story/VillageFountainReward.h"
#include "quests/story/ZadHouseOwlCinematic.h"
#include "tower/floors/TowerQuestRecords.h"
#include "tower/rooms/SavePuzzleController.h"
#include "world/rewards/RewardSpotRecords.h"
#include "world/scenery/DepthSort.h"
#include <initializer_list>
#include <memory>
#include <string>

namespace content {

namespace {

// Given to the mover of each villager built by AddVillager, so a change here alters the pace of
// the platypus and the mouse alike and shifts the timing of their scenes.
constexpr float WalkerSpeed = 2.5f;

// Turns a distance measured on the art into world units: as many pixels as PixelsPerUnit give 1.0.
// The count is a float, so the division keeps its fraction.
float Pixels(float count) {
    return count / art::PixelsPerUnit;
}
// The forest's end of the rescue: Zad is set down east in the trees and walks to the house.
// West of the way up to the stage, so that nothing of it stands on that way.
constexpr engine::Vector3 PlatypusHouseAt{4.0f, -17.9f, 0.0f};
// The last point of the walk home, 0.9 below the house's own position (-17.9 - 0.9 = -18.8). Move
// it together with PlatypusHouseAt.
constexpr engine::Vector3 PlatypusDoor{4.0f, -18.8f, 0.0f};
// Where the platypus's forest path ends. Zad's spot below lies 1.4 to the east and 0.5 lower, so
// the two stand side by side without overlapping.
constexpr engine::Vector3 PlatypusTalkSpot{4.6f, -20.9f, 0.0f};
constexpr engine::Vector3 ZadTalkSpot{6.0f, -21.4f, 0.0f};
// The later resident stands 1.4 west of the house and 1.5 below it, off the line of the walk to
// the door.
constexpr engine::Vector3 PlatypusAtHome{2.6f, -19.4f, 0.0f};

// An older villager drawn by the character generator, walked by its mover, with a feelings bubble.
NPCController& AddVillager(engine::Scene& scene, const std::string& name, const char* who, engine::Vector3 at,
                           engine::Object** graphicsOut = nullptr) {
    engine::Object& root = scene.CreateObject(name);
    // The villager is handed back still inactive, which lets the caller add children and
    // references first. Whoever uses it must switch it on, or it is never seen.
    root.SetActive(false);
    root.transform.SetPosition(at);
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so that forces and gravity leave the body alone and its place is decided by the
    // mover.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    const OlderVillagerWalker walker = AddOlderVillagerWalker(root, body, who);
    engine::Object& graphics = walker.graphics;
    engine::Animator& animator = walker.animator;
    Movement& mover = walker.mover;
    mover.velocity = WalkerSpeed;
    engine::Object& bubbles = root.CreateChild("Bubbles");
    ActiveQuestIndicador& feelings = AddFeelingsBubble(bubbles);
    NPCController& npc = root.AddComponent<NPCController>();
    npc.npcName = name;
    npc.animator = engine::Ref<engine::Animator>(&animator);
    npc.movement = engine::Ref<Movement>(&mover);
    npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&feelings);
    // Only the beach scene asks for the graphics object, to put a hop on it; the other callers
    // leave the pointer null and it is skipped.
    if (graphicsOut) *graphicsOut = &graphics;
    return npc;
}

// Points are walked in the order given. A null walker leaves the path's target unset, for a path
// whose walker is not known while the scene is built.
WayPoint& AddPath(engine::Scene& scene, const std::string& name, Movement* walker,
                  std::initializer_list<engine::Vector3> points) {
    engine::Object& holder = scene.CreateObject(name);
    WayPoint& path = AddWayPoints(holder, name, points);
    if (walker) path.target = engine::Ref<Movement>(walker);
    return path;
}

// A still camera over a spot, switched on by the scene that uses it.
engine::Object& AddShot(engine::Scene& scene, const std::string& name, engine::Vector3 at, float size) {
    engine::Object& camera = scene.CreateObject(name);
    camera.transform.SetPosition(at);
    engine::VirtualCamera& virtualCamera = camera.AddComponent<engine::VirtualCamera>();
    // Each shot made here has the same priority, so two that are active together are not ranked by
    // it. Switch one off before relying on the next.
    virtualCamera.priority = 20;
    // A smaller size frames the spot more closely: the cage is shown at 4 and the platypus's
    // landing at 6.
    virtualCamera.orthographicSize = size;
    camera.SetActive(false);
    return camera;
}

// A picture over a villager's head, hidden until its scene shows it.
engine::Object& AddOverhead(engine::Object& villager, const std::string& name, const char* bubble,
                            const char* icon = nullptr) {
    engine::Object& over = villager.CreateChild(name);
    over.transform.SetLocalPosition({0.0f, 1.2f, 0.0f});
    // Drawn in the foreground without depth sorting, so the picture stays over its bubble.
    engine::SpriteRenderer& look = over.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(bubble);
    look.sortingLayerName = "Foreground";
    if (icon) {
        // Where the bubble's round part is, as the villagers' own bubbles hold their pictures.
        const bool talk = std::string(bubble) == "Bubble.Talk";
        engine::Object& picture = over.CreateChild(name + "Icon");
        // The offset depends on the bubble's shape: "Bubble.Talk" puts the icon 10 pixels left and
        // 16 up, any other bubble 7 left and 13 up. A new bubble shape with its round part
        // elsewhere needs its own case.
        picture.transform.SetLocalPosition(
            {Pixels(talk ? -10.0f : -7.0f), Pixels(talk ? 16.0f : 13.0f), 0.0f});
        engine::SpriteRenderer& shown = picture.AddComponent<engine::SpriteRenderer>();
        shown.sprite = art::Art(icon);
        shown.sortingLayerName = "Foreground";
        // One above the bubble's default order, so the icon is drawn on top of it within the same
        // layer.
        shown.sortingOrder = 1;
    }
    // The icon is a child of the bubble, so this one switch hides both and showing the bubble
    // brings both back.
    over.SetActive(false);
    return over;
}

// False both when the levers have no record yet and when the record exists but is not marked
// opened, so a save that never met the well is handled without a special case.
bool LeversPaid() {
    const ChestSaveData* record = RewardSpotRecords::Find(LeversRecordId);
    return record && record->hasBeenOpened == 1;
}

} // namespace

// Wires the landing as a chain: the hero area starts the cutscene, the boat path's end reports
// BoatArrived, and the second path leads up from the shore. The start point is where the hero sets
// it off, apart from the shore where the boat lands.
void AddPlatypusRescueBeach(engine::Scene& scene, engine::Vector3 shore, engine::Vector3 start) {
    engine::Object& root = scene.CreateObject("PlatypusRescue");
    root.SetActive(false);
    PlatypusCutscene& rescue = root.AddComponent<PlatypusCutscene>();

    // Out at sea to the west, the platypus rows its boat in; the boat is its child until it lands.
    const engine::Vector3 sea = shore + engine::Vector3{-9.0f, 2.5f, 0.0f};
    engine::Object* graphics = nullptr;
    NPCController& platypus = AddVillager(scene, "PlatypusBeach", art::PlatypusName, sea, &graphics);
    Movement* mover = platypus.GetComponent<Movement>();
    engine::Object& boat = platypus.GetObject().CreateChild("Boat");
    boat.transform.SetLocalPosition({0.0f, -0.35f, 0.0f});
    boat.transform.SetLocalScale({0.7f, 0.7f, 1.0f});
    AddLook(boat, "Boat.Rowing").sortingOrder = -1;
    // With the animator off, the platypus keeps a still frame instead of a walk cycle while the
    // mover carries it and the boat over the water.
    if (engine::Animator* animator = platypus.GetAnimator()) animator->SetEnabled(false);
    // The hop goes on the graphics and not on the root, because the mover already sets the root's
    // position along the paths. It drops from 0.9 up to no offset in 0.6 seconds, with a bounce at
    // the end.
    TweenUtilities& jump = graphics->AddComponent<TweenUtilities>();
    TweenSettings hop;
    hop.tweenType = TweenType::Position;
    hop.initialValue = {0.0f, 0.9f, 0.0f};
    hop.endValue = {0.0f, 0.0f, 0.0f};
    hop.tweenDuration = 0.6f;
    hop.ease = engine::Ease::OutBounce;
    jump.tweens.push_back(std::move(hop));
    rescue.platypus = engine::Ref<NPCController>(&platypus);
    rescue.tweenJump = engine::Ref<TweenUtilities>(&jump);
    rescue.boatTransform = engine::Ref<engine::Object>(&boat);
    // With the shore at (10, 5), the platypus starts at (1, 7.5), passes (6, 6.2) and lands at
    // (10, 5). The path up then goes through (11.5, 3.5) to (13, -3).
    WayPoint& boatPath =
        AddPath(scene, "PlatypusBoatPath", mover, {shore + engine::Vector3{-4.0f, 1.2f, 0.0f}, shore});
    WayPoint& upPath =
        AddPath(scene, "PlatypusUpPath", mover,
                {shore + engine::Vector3{1.5f, -1.5f, 0.0f}, shore + engine::Vector3{3.0f, -8.0f, 0.0f}});
    rescue.platypusPathBoat = engine::Ref<WayPoint>(&boatPath);
    rescue.platypusPathGoUp = engine::Ref<WayPoint>(&upPath);
    rescue.vCamCutscene = engine::Ref<engine::Object>(
        &AddShot(scene, "PlatypusRescueCamera", shore + engine::Vector3{-2.0f, 0.0f, 0.0f}, 6.0f));
    // The listeners capture this reference rather than the component itself, so each can test that
    // the scene is still there before calling into it.
    const engine::Ref<PlatypusCutscene> rescueRef(&rescue);
    boatPath.WayPointFinished.AddListener([rescueRef] {
        if (rescueRef) rescueRef->BoatArrived();
    });

    // Once known, its boat stays moored where it landed.
    engine::Object& moored = scene.CreateObject("PlatypusBoatMoored");
    moored.transform.SetPosition(shore + engine::Vector3{0.0f, -0.35f, 0.0f});
    moored.transform.SetLocalScale({0.7f, 0.7f, 1.0f});
    AddLook(moored, "Boat");
    // Hidden from the start, so that the rowing boat and the moored one are not both seen during
    // the landing. The component below holds it in its list of things to enable.
    moored.SetActive(false);
    PlatypusDiscovered& known = root.AddComponent<PlatypusDiscovered>();
    known.objectsToEnable = {engine::Ref<engine::Object>(&moored)};

    // The walk onto the shore sets it off once the well's levers have called the platypus.
    AddHeroArea(root, "PlatypusShore", start - root.transform.Position(), {3.0f, 1.0f}, [rescueRef] {
        // Both conditions are read when the hero enters and not when the scene is built, so levers
        // paid in the meantime count. A platypus already discovered stops the scene from playing
        // again.
        if (!rescueRef || SaveData::current().platypusDiscovered != 0) return;
        if (!LeversPaid()) return;
        rescueRef->StartCutscenePlatypusBeach();
    });
    root.SetActive(true);
}

// Sets up the second half of the rescue with the same cutscene component. The walk in from the
// east ends at the talk spot and reports PlatypusArrivedToHouse; the short walk to the door ends
// with PlatypusEnteredHouse.
void AddPlatypusHomeForest(engine::Scene& scene) {
    engine::Object& house = AddProp(scene, "PlatypusHouse", "House.Neighbour", PlatypusHouseAt, {2.2f, 0.6f});
    house.transform.SetLocalScale({0.7f, 0.7f, 1.0f});

    engine::Object& root = scene.CreateObject("PlatypusHome");
    root.SetActive(false);
    PlatypusCutscene& home = root.AddComponent<PlatypusCutscene>();
    // Starts 1.2 west of the cutscene's arrival point and 0.6 above it. Being computed from those
    // constants, it stays beside that point if they change.
    NPCController& walker =
        AddVillager(scene, "PlatypusForest", art::PlatypusName,
                    {PlatypusCutscene::ForestArrivalX - 1.2f, PlatypusCutscene::ForestArrivalY + 0.6f, 0.0f});
    Movement* mover = walker.GetComponent<Movement>();
    home.platypusForest = engine::Ref<NPCController>(&walker);
    home.platypusPathForest = engine::Ref<WayPoint>(&AddPath(
        scene, "PlatypusForestPath", mover, {{13.0f, -21.6f, 0.0f}, {7.5f, -21.8f, 0.0f}, PlatypusTalkSpot}));
    home.platypusEnterHousePath = engine::Ref<WayPoint>(
        &AddPath(scene, "PlatypusHousePath", mover, {{4.2f, -19.9f, 0.0f}, PlatypusDoor}));
    // Zad is the hero and is not at hand while the scene is built, so his path is made without a
    // walker.
    home.zadPathForest = engine::Ref<WayPoint>(&AddPath(scene, "ZadForestPath", nullptr, {ZadTalkSpot}));
    home.platypuseHeadSprite = art::Art(art::PortraitName(art::PlatypusName));
    home.dialogue_01 = art::Art("Emotion.Sad");
    home.dialogue_02 = art::Art("Emotion.Thanks");
    home.dialogue_03 = art::Art("Emotion.Happy");
    home.dialogue_04 = art::Art("Emotion.Thanks");
    const engine::Ref<PlatypusCutscene> homeRef(&home);
    // The listeners are added through the references stored above, so both paths must be assigned
    // before this point.
    home.platypusPathForest->WayPointFinished.AddListener([homeRef] {
        if (homeRef) homeRef->PlatypusArrivedToHouse();
    });
    home.platypusEnterHousePath->WayPointFinished.AddListener([homeRef] {
        if (homeRef) homeRef->PlatypusEnteredHouse();
    });

    // Once home, it stands by its door on later visits (not on the visit that walks it there).
    NPCController& resident = AddVillager(scene, "PlatypusAtHome", art::PlatypusName, PlatypusAtHome);
    // The flag is read once, during building. While it is set, the resident is put on no enable
    // list and stays inactive, so the platypus being walked home and the one living there do not
    // appear together.
    if (!PlatypusCutscene::isForestPhase) {
        PlatypusDiscovered& known = root.AddComponent<PlatypusDiscovered>();
        known.objectsToEnable = {engine::Ref<engine::Object>(&resident.GetObject())};
    }
    root.SetActive(true);
}

// Builds two linked rooms, the cage and the wood request, with a separate mouse for each. Freeing
// the first mouse sends it along a path to the house, and the end of that path hides it and brings
// in the second. Both rooms share the completed-quests data and the game data.
void AddMouseStory(engine::Scene& scene, engine::Vector3 cageAt, engine::Vector3 houseAt,
                   const engine::Vector3 (&woodAt)[5]) {
    const std::shared_ptr<CompletedQuestsData> completed =
        engine::Resources::Load<CompletedQuestsData>(CompletedQuestsDataPath);
    const std::shared_ptr<GameData> gameData = engine::Resources::Load<GameData>(GameDataPath);

    // The cage, with the mouse calling for help inside; a shake of its door lets it out.
    engine::Object& cageRoom = scene.CreateObject("MouseCage");
    cageRoom.SetActive(false);
    SavePuzzleController& cageSave = cageRoom.AddComponent<SavePuzzleController>();
    cageSave.RoomIndex = MouseCageRecord;
    cageSave.questName = "MouseCage";
    // The record number is no tower floor, so the controller must not take it as the current one
    // when it starts. The wood request sets the same flag for the same reason.
    cageSave.skipAssignIndexOnStart = true;
    MouseTrapped& trapped = cageRoom.AddComponent<MouseTrapped>();
    trapped.saveController = engine::Ref<SavePuzzleController>(&cageSave);
    trapped.completedQuestsData = completed;
    trapped.gameData = gameData;
    NPCController& caged = AddVillager(scene, "MouseCaged", art::MouseName, cageAt);
    // Just below the mouse, so the bars are drawn in front of it.
    engine::Object& cage =
        AddProp(scene, "MouseCageBars", "Cage", cageAt + engine::Vector3{0.0f, -0.45f, 0.0f}, {1.2f, 0.4f});
    trapped.cage = engine::Ref<engine::Object>(&cage);
    trapped.npc = engine::Ref<NPCController>(&caged);
    trapped.helpDialogue = engine::Ref<engine::Object>(
        &AddOverhead(caged.GetObject(), "HelpBubble", "Bubble.Talk", "Emotion.Scared"));
    trapped.dialogue =
        engine::Ref<engine::Object>(&AddOverhead(caged.GetObject(), "ThanksBubble", "Speech.Thanks"));
    trapped.mouseCameraFocus = engine::Ref<engine::Object>(&AddShot(scene, "MouseCageCamera", cageAt, 4.0f));
    engine::Object& heroShot = AddShot(scene, "MouseHeroCamera", cageAt, 5.0f);
    trapped.playerCameraFocus = engine::Ref<engine::Object>(&heroShot);
    const engine::Ref<engine::Object> heroShotRef(&heroShot);
    // The hero's camera follows him wherever he stands when the mouse is let out.
    caged.GetObject().SetActive(true);
    const engine::Ref<MouseTrapped> trappedRef(&trapped);
    // The cage takes the interaction, not the mouse. The hero is looked up at that moment, and the
    // camera is given its target before the release begins. If there is no hero, the camera keeps
    // its fixed spot and the mouse is still let out.
    AddInteractable(cage, {1.8f, 1.6f}).InteractionReceived.AddListener([trappedRef, heroShotRef, gameData] {
        if (!trappedRef) return;
        if (engine::Object* shot = heroShotRef.Get())
            if (PlayerController* hero = gameData ? gameData->Player() : nullptr)
                shot->GetComponent<engine::VirtualCamera>()->SetFollow(&hero->GetObject());
        trappedRef->ReleaseMouse();
    });
    // Used both as the end of the freed mouse's path and as the place of the mouse at home, so the
    // swap shows no jump. With the house at (20, 0) it is (21.8, -1.2).
    const engine::Vector3 waiting = houseAt + engine::Vector3{1.8f, -1.2f, 0.0f};
    WayPoint& away = AddPath(scene, "MouseToItsHouse", caged.GetComponent<Movement>(),
                             {cageAt + engine::Vector3{1.2f, 1.2f, 0.0f}, waiting});
    trapped.mouseWaypoint = engine::Ref<WayPoint>(&away);

    // The house, its chimney and the bench the mouse builds beside it.
    engine::Object& house = AddProp(scene, "MouseHouse", "House.Neighbour", houseAt, {1.8f, 0.5f});
    house.transform.SetLocalScale({0.55f, 0.55f, 1.0f});
    engine::Object& smoke = scene.CreateObject("MouseChimneySmoke");
    smoke.transform.SetPosition(houseAt + engine::Vector3{0.6f, 2.6f, 0.0f});
    AddParticles(smoke, "Smoke", {}, engine::Color(0.85f, 0.85f, 0.9f, 0.7f), 6.0f, 0.6f, 2.0f).startSize =
        0.35f;
    engine::Object& bench =
        AddProp(scene, "MouseBench", "Bench", houseAt + engine::Vector3{-2.6f, -0.6f, 0.0f}, {1.4f, 0.3f});

    engine::Object& houseRoom = scene.CreateObject("MouseWoodRequest");
    houseRoom.SetActive(false);
    MouseAskingWood& asking = houseRoom.AddComponent<MouseAskingWood>();
    asking.RoomIndex = MouseBenchRecord;
    // The request looks at the cage's record, 63, while its own goes under 64. Swapping the two
    // would tie the wood to its own completion instead of to the mouse's release.
    asking.IndexToCheck = MouseCageRecord;
    asking.skipAssignIndexOnStart = true;
    asking.completedQuestsData = completed;
    asking.gameData = gameData;
    NPCController& mouse = AddVillager(scene, "MouseAtHome", art::MouseName, waiting);
    asking.mouse = engine::Ref<NPCController>(&mouse);
    asking.thinkingDialogue = engine::Ref<engine::Object>(
        &AddOverhead(mouse.GetObject(), "ThinkingBubble", "Bubble.Quick", "Item.Wood"));
    asking.woodDialogue = engine::Ref<engine::Object>(
        &AddOverhead(mouse.GetObject(), "WoodBubble", "Bubble.Talk", "Item.Wood"));
    asking.bench = engine::Ref<engine::Object>(&bench);
    asking.smoke = engine::Ref<engine::Object>(&smoke);
    asking.mouseFocusCamera = engine::Ref<engine::Object>(&AddShot(scene, "MouseHomeCamera", houseAt, 4.5f));
    asking.chimneyFocusCamera = engine::Ref<engine::Object>(
        &AddShot(scene, "MouseChimneyCamera", houseAt + engine::Vector3{0.6f, 1.8f, 0.0f}, 4.0f));
    asking.mouseWaypoint =
        engine::Ref<WayPoint>(&AddPath(scene, "MouseIntoHouse", mouse.GetComponent<Movement>(),
                                       {houseAt + engine::Vector3{0.0f, -0.8f, 0.0f}}));
    auto request = std::make_shared<RequestData>();
    request->requestedItem = FindItem(MouseWoodItemId);
    // Changes only how many pieces are asked for; the number laid out on the beach is fixed at
    // five by the array parameter and the loop below. Keep the two in step.
    request->requestedQuantity = MouseAskingWood::WoodPieces;
    auto woodQuest = std::make_shared<QuestData>();
    woodQuest->id = "mouseWood";
    woodQuest->requests = {request};
    // The status wraps quest data made afresh on each build, so progress kept in it does not carry
    // over to the next one by itself.
    asking.quest = std::make_shared<QuestStatus>(woodQuest);
    const engine::Ref<MouseAskingWood> askingRef(&asking);
    // The component has five separate fields rather than an array, so their addresses are gathered
    // here for the loop to fill by index.
    engine::Ref<engine::Object>* slots[5] = {&asking.wood1, &asking.wood2, &asking.wood3, &asking.wood4,
                                             &asking.wood5};
    // Index 0 becomes "MouseWood1" with "BeachMouseWood1", is placed at woodAt[0] and is stored in
    // wood1; index 4 ends at wood5. Each piece is also added to woodObjects, so both views refer
    // to the same objects.
    for (int i = 0; i < 5; ++i) {
        ItemSource& piece = AddWorldPickup(scene, "MouseWood" + std::to_string(i + 1), MouseWoodItemId, 1,
                                           woodAt[i], "BeachMouseWood" + std::to_string(i + 1));
        *slots[i] = engine::Ref<engine::Object>(&piece.GetObject());
        asking.woodObjects.emplace_back(&piece.GetObject());
        piece.ItemCollected.AddListener([askingRef] {
            if (askingRef) askingRef->AddWoodQuest();
        });
    }
    AddInteractable(mouse.GetObject(), {1.4f, 1.4f}).InteractionReceived.AddListener([askingRef] {
        if (askingRef) askingRef->ShowWoodDialogue();
    });
    asking.mouseWaypoint->WayPointFinished.AddListener([askingRef] {
        if (askingRef) askingRef->MouseEnteredHouse();
    });
    // Captures nothing and fetches the save when the bench is finished, so the mark goes into the
    // save that is current then.
    asking.BenchBuilt.AddListener(
        [] { TowerQuestRecords::MarkDone(SaveData::current().Dungeonquest, MouseBenchRecord); });
    AddHomeDecorationTrigger(houseRoom, asking);
    // The mouse freed here walks to its house, where the one who asks for the wood takes over.
    const engine::Ref<NPCController> cagedRef(&caged);
    // The freed mouse is hidden before the one at home is shown, so the two never stand on the
    // same spot together.
    away.WayPointFinished.AddListener([askingRef, cagedRef] {
        if (cagedRef) cagedRef->GetObject().SetActive(false);
        if (askingRef) askingRef->ShowAsSaved();
    });
    // The house room wakes first, so the room that the freed mouse's path hands over to is already
    // active when the cage room starts.
    houseRoom.SetActive(true);
    cageRoom.SetActive(true);
}

// The fountain itself is a plain prop outside the reward's root and shows regardless of it. Both
// stars are children of that root, and the reward component gets one as a tween and the other as
// an object.
void AddVillageFountain(engine::Scene& scene, engine::Vector3 at) {
    AddProp(scene, "Fountain", art::FountainArt, at, {2.2f, 0.8f});
    engine::Object& root = scene.CreateObject("FountainReward");
    root.SetActive(false);
    engine::Object& top = root.CreateChild("StarOnTop");
    top.transform.SetPosition(at + engine::Vector3{0.0f, 2.0f, 0.0f});
    AddLook(top, art::FountainStarArt).sortingLayerName = "Foreground";
    TweenUtilities& rise = top.AddComponent<TweenUtilities>();
    TweenSettings grow;
    grow.tweenType = TweenType::Scale;
    grow.initialValue = {0.2f, 0.2f, 1.0f};
    grow.endValue = {1.3f, 1.3f, 1.0f};
    grow.tweenDuration = 1.4f;
    // OutBack carries the star a little past its final scale of 1.3 before it settles back.
    grow.ease = engine::Ease::OutBack;
    rise.tweens.push_back(std::move(grow));
    engine::Object& floor = root.CreateChild("StarOnFloor");
    floor.transform.SetPosition(at + engine::Vector3{0.2f, -1.1f, 0.0f});
    AddLook(floor, art::FountainStarArt);
    VillageFountainReward& reward = root.AddComponent<VillageFountainReward>();
    reward.onTopObject = engine::Ref<TweenUtilities>(&rise);
    reward.onFloorObject = engine::Ref<engine::Object>(&floor);
    // Slightly longer than the 1.4 second growth above, which leaves 0.1 seconds after the star is
    // full size. Lengthen both together.
    reward.tweenTimeToWait = 1.5f;
    root.SetActive(true);
}

void AddMolesDiscovery(engine::Scene& scene, engine::Vector3 at) {
    engine::Object& root = scene.CreateObject("MolesDiscovery");
    root.SetActive(false);
    // Their hills show once a villager's reward has told Zad about the moles.
    engine::Object& hills = scene.CreateObject("MoleHills");
    for (int i = 0; i < 3; ++i) {
        engine::Object& hill = hills.CreateChild("MoleHill" + std::to_string(i));
        // The hills stand in a small zigzag, at offsets (0, 0), (0.9, 0.5) and (1.8, 0) from the
        // given spot.
        hill.transform.SetPosition(
            at + engine::Vector3{static_cast<float>(i) * 0.9f, static_cast<float>(i % 2) * 0.5f, 0.0f});
        AddLook(hill, "Rock.Full").GetTransform().SetLocalScale({0.45f, 0.3f, 1.0f});
    }
    // The save sets the state for a scene built after the discovery; the listener below covers a
    // discovery made while this scene is open. Without it the hills would wait for the next visit.
    hills.SetActive(
        StoryMarkerRecords::Has(SaveData::current().Dungeonquest, StoryMarkerRecords::MolesDiscovered));
    MolesDiscoveredEvent& moles = root.AddComponent<MolesDiscoveredEvent>();
    const engine::Ref<engine::Object> hillsRef(&hills);
    moles.MolesMarked.AddListener([hillsRef] {
        if (hillsRef) hillsRef->SetActive(true);
    });
    root.SetActive(true);
}

// Makes one component for each of the two cutscene types, both with the same final position. Type
// and position are set while the object is inactive, so they are in place when it wakes.
void AddZadHouseOwlScene(engine::Scene& scene, engine::Vector3 finalPosition) {
    for (Enums::TypeOfTowerCutscene type :
         {Enums::TypeOfTowerCutscene::Owl, Enums::TypeOfTowerCutscene::CraftyCoyote}) {
        engine::Object& object =
            scene.CreateObject(type == Enums::TypeOfTowerCutscene::Owl ? "OwlSceneEnd" : "CoyoteSceneEnd");
        object.SetActive(false);
        ZadHouseOwlCinematic& end = object.AddComponent<ZadHouseOwlCinematic>();
        end.gameData = engine::Resources::Load<GameData>(GameDataPath);
        end.CutsceneType = type;
        end.finalPosition = finalPosition;
        object.SetActive(true);
    }
}

} // namespace content
