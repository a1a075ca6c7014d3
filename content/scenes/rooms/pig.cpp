/*
 * Builds the pig's room and hands its parts to PigTrapped: the reward cage, four small fire bowls
 * and a main one, the penned pig with its two paths, and the cameras. The room object stays
 * switched off until everything is linked. After that control runs through events: the cage's end
 * sends the room a message to release the pig, and the controller's PigReleased hides the pen.
 */
#include "content/kit/CloneRooms.h"

// The pig's room.
namespace content::clonerooms {

namespace {

// The pen, its foot, the pig's start and two cameras are placed from this point; the pig's paths
// and the talk camera have coordinates of their own and do not follow it.
constexpr engine::Vector3 PenAt{-3.6f, 3.2f, 0.0f};

std::shared_ptr<engine::AnimatorController> PigAnimator() {
    return SharedVillagerAnimator("Pig");
}

// The holder is a child of the room, so the path sleeps until the room is switched on. Both paths
// steer the same walker, so running them at once would pull it two ways.
WayPoint& AddPath(engine::Object& room, const std::string& name, Movement& walker,
                  std::initializer_list<engine::Vector3> points) {
    engine::Object& holder = room.CreateChild(name);
    WayPoint& path = AddWayPoints(holder, name, points);
    path.target = engine::Ref<Movement>(&walker);
    return path;
}

} // namespace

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
        // The lambda captures nothing: the bowl that was used arrives as its argument, so one
        // action fits all four. The main bowl below gets an empty action instead and is kept out
        // of chalices.
        Chalice& bowl = AddFireBowl(scene, "FireBowl" + std::to_string(i), bowlsAt[i], false,
                                    [](Chalice& used) { used.Toggle(); });
        // Set before the bowl is switched on in the next line, so that it starts from this state.
        // Bowl 0 is the one at (-6, -2.5).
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
    // Both bubbles hang at the same place over the pig, so they would cover each other if shown
    // together.
    engine::Object& thanks = pigObject.CreateChild("ThanksBubble");
    thanks.transform.SetLocalPosition({0.6f, 2.0f, 0.0f});
    AddLook(thanks, "Speech.Thanks").sortingLayerName = "Foreground";
    engine::Object& combination = pigObject.CreateChild("CombinationBubble");
    combination.transform.SetLocalPosition({0.6f, 2.0f, 0.0f});
    AddLook(combination, "Speech.Runes").sortingLayerName = "Foreground";
    pig.thanksDialogue = engine::Ref<engine::Object>(&thanks);
    pig.combinationDialogue = engine::Ref<engine::Object>(&combination);
    // From its start at (-3.6, 2.2) the pig comes to (-2, -1.5); the way out keeps x at -2 down to
    // y -5 before it turns to (0, -6.5).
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
    // The cage and release listeners are in place before the room starts, so an event raised at
    // its start is not missed.
    room.SetActive(true);
}

} // namespace content::clonerooms
