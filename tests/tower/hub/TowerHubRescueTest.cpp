/*
 * Drives a TowerHubController through its first visit, its floor changes, the statue's burst and
 * the scenes that follow, in a world that moves only when a case steps it by seconds or frames.
 * The fixture's Start builds the rig, the hub and the staging around it, and Reset throws world
 * and rig away so that one case can go through several set-ups. A burst needs a fixed order:
 * Start, Solved, a fresh StartingSetUp to bring in the trapped villager, then Feed. From there on
 * the checks read cameras, walk targets, held keys and the recorded dialogue at chosen moments.
 * Those moments add up, so a longer wait early in a case moves every later check in it.
 */
#include "cinematics/cutscenes/EzraSuspitiousCutscenesController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/video/VideoClip.h"
#include "foundation/core/CinematicsData.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HubDialogue.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/Toggle.h"
#include "foundation/util/CollisionListener.h"
#include "foundation/util/LineRendererDrawer.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "npc/friendship/FriendshipController.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tests/tower/TowerRig.h"
#include "tower/floors/TowerData.h"
#include "tower/floors/TowerQuestRecords.h"
#include "tower/hub/TowerBlockerCutscene.h"
#include "tower/hub/TowerHubController.h"
#include "tower/rooms/SavePuzzleController.h"
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The dialogue box as the burst speaks through it: every line opened, each passed at once.
class RecordingBox final : public HubDialogue {
public:
    // One opened line, with the speaker's name ID and the text's translation key as the hub passed
    // them; the checks compare keys, not translated text.
    struct Line {
        std::string speaker, key;
    };
    std::vector<Line> lines;
    // Counts closings apart from openings, so a case can tell that each line opened was also
    // closed.
    int closed = 0;

    // The portrait is dropped, which is why the dialogs in these cases can carry a null sprite.
    void OpenNPCDialog(std::shared_ptr<engine::Sprite>, const std::string& NPCNameID,
                       const std::string& keyTextTranslate) override {
        lines.push_back({NPCNameID, keyTextTranslate});
    }
    void ForceShowFullDialog() override {}
    void NPCDialogShowNextArrow() override {}
    // Finishes without waiting for input, so the only time a conversation takes is what the
    // speaking side puts around its lines.
    engine::Routine WaitForInputAndCheckDialogue() override { co_return; }
    void CloseNPCDialog() override { ++closed; }
};

// A villager as the hub's floors trap them: a mover, a controller and its hearts below it.
void BuildVillager(engine::Object& root) {
    // The mover and the controller share the root object, while the hearts sit on a child. The
    // references are wired by hand here because the hub's walks are checked through npc.movement
    // and the hearts through frindshipController.
    Movement& mover = root.AddComponent<Movement>();
    NPCController& npc = root.AddComponent<NPCController>();
    npc.movement = engine::Ref<Movement>(&mover);
    engine::Object& hearts = root.CreateChild("Friendship");
    npc.frindshipController = engine::Ref<FriendshipController>(&hearts.AddComponent<FriendshipController>());
}

// Makes a walk with a single place, held by a child object of its own. The rig's world owns the
// component, so the returned reference is good only until the next Reset.
WayPoint& AddWalk(TowerRig& rig, const std::string& name, engine::Vector3 to) {
    engine::Object& holder = rig.CreateObject(name);
    WayPoint& walk = holder.AddComponent<WayPoint>();
    engine::Object& point = holder.CreateChild(name + "Point");
    point.transform.SetPosition(to);
    walk.waypoints.emplace_back(&point);
    return walk;
}

// The hub over the tower's floors with the burst's staging: cameras, the line, the statue's states,
// the walks, the villagers' templates and the first visit's record keeper when a case asks for it.
class TowerHubRescueTest : public ::testing::Test {
protected:
    // Declared before the rig that is built on it: members are destroyed in reverse order, so the
    // world outlasts the rig. The raw pointer below has to be taken again whenever the holder gets
    // a new world.
    std::unique_ptr<TestWorld> worldHolder = std::make_unique<TestWorld>();
    TestWorld* world = worldHolder.get();
    std::unique_ptr<TowerRig> rig;
    RecordingBox box;
    TowerHubController* towerHub = nullptr;
    // Reset does not rebuild the floor data, so what a case writes into a floor stays for its next
    // pass. A loop must therefore set the field it varies on every pass.
    std::shared_ptr<TowerData> tower = std::make_shared<TowerData>();
    std::shared_ptr<ItemData> gem = std::make_shared<ItemData>();
    // These cameras, walks and components belong to objects Start creates; the pointers are plain
    // handles for the checks and mean nothing between a Reset and the next Start.
    engine::Object *pedestalCamera = nullptr, *shakingCamera = nullptr, *staticCamera = nullptr;
    engine::Object *doorCamera = nullptr, *rightCamera = nullptr, *roomRightCamera = nullptr;
    WayPoint *toTalk = nullptr, *toTalkExtra = nullptr, *toExit = nullptr, *toExitExtra = nullptr;
    WayPoint *owlWalk = nullptr, *heroWalk = nullptr;
    std::vector<WayPoint*> extraExits;
    Toggle* torch = nullptr;
    Movement* heroMover = nullptr;
    SavePuzzleController* firstVisit = nullptr;
    EzraSuspitiousCutscenesController* wolf = nullptr;
    int exploded = 0;
    // Keeps the exploded notice's handler connected. The handler captures the fixture, and the hub
    // it listens to goes with the rig, so the subscription is released before the rig.
    engine::Subscription heard;

    // Gives every floor the same villager and the same completion item, so a case has to write
    // only what differs on its own floor.
    TowerHubRescueTest() {
        HubDialogue::Install(&box);
        gem->name = "Gem";
        for (TowerData::RoomData& floor : tower->Rooms) {
            floor.NPC = "Villager.Owl";
            floor.CompletionItem = gem;
        }
    }
    // The box is taken out last, so anything the rig's teardown still asks of the dialogue finds
    // one installed.
    ~TowerHubRescueTest() override {
        heard.Release();
        rig.reset();
        HubDialogue::Install(nullptr);
    }
    // Drops the rig while the world it was built on still exists, then replaces the world. The
    // exits must be emptied because Start appends to them: without that, a second pass would check
    // the first pass's walks at indices 0 and 1.
    void Reset() {
        heard.Release();
        rig.reset();
        worldHolder = std::make_unique<TestWorld>();
        world = worldHolder.get();
        box.lines.clear();
        extraExits.clear();
        exploded = 0;
    }
    // Turns a floor number into its place in Rooms. The result is a reference into the data the
    // hub shares, so an edit made through it is seen by the hub without being handed over again.
    TowerData::RoomData& Floor(int floor) {
        return tower->Rooms[static_cast<std::size_t>(tower->PositionOf(floor))];
    }

    // Builds the whole stage for one floor. The before hook runs inside the rig's own building,
    // when the hero exists but the hub does not, so it can place the hero or fill the save ahead
    // of the hub's start.
    void Start(int floor, bool withFirstVisit = false, const std::function<void(TowerRig&)>& before = {}) {
        // Registered ahead of the rig, under the very names the floors' NPC and Exta_NPCS strings
        // carry.
        world->runtime.RegisterTemplate("Villager.Owl", BuildVillager);
        world->runtime.RegisterTemplate("Villager.Cat", BuildVillager);
        world->runtime.RegisterTemplate("Villager.Dog", BuildVillager);
        rig = std::make_unique<TowerRig>(*world, [this, floor, withFirstVisit, before](TowerRig& r) {
            // The floor has to be in place before the hub component is added further down, since
            // the hub starts on it.
            r.hub->RoomSaveIndex = floor;
            heroMover = &r.hero->GetObject().AddComponent<Movement>();
            r.hero->movement = engine::Ref<Movement>(heroMover);
            // Must stay above the creation of the hub: hero position, saved records and the video
            // table all count at the hub's start.
            if (before) before(r);
            engine::Object& root = r.CreateObject("TowerHub");
            towerHub = &root.AddComponent<TowerHubController>();
            towerHub->TowerStrcuture = tower;
            engine::Object& spawn = r.CreateObject("NPCSpanPos");
            spawn.transform.SetPosition({-31.5f, 51.4f, 0.0f});
            towerHub->NPCSpanPos = engine::Ref<engine::Object>(&spawn);
            engine::Object& up = r.CreateObject("GoUp");
            up.AddComponent<engine::BoxCollider2D>();
            towerHub->goUpListener = engine::Ref<CollisionListener>(&up.AddComponent<CollisionListener>());
            engine::Object& down = r.CreateObject("GoDown");
            down.AddComponent<engine::BoxCollider2D>();
            towerHub->goDownListener =
                engine::Ref<CollisionListener>(&down.AddComponent<CollisionListener>());
            // Each camera starts switched off, so finding one active later shows that the hub
            // turned it on.
            auto camera = [&r](const char* name) {
                engine::Object& object = r.CreateObject(name);
                object.SetActive(false);
                return &object;
            };
            // The chained assignment gives the hub and the fixture the same object, here and for
            // the five cameras below.
            towerHub->cameraPedestal = pedestalCamera = camera("PedestalCamera");
            towerHub->cameraShaking = shakingCamera = camera("ShakingCamera");
            towerHub->cameraStatic = staticCamera = camera("StaticCamera");
            towerHub->cameraDoor = doorCamera = camera("DoorCamera");
            towerHub->rightRoomCamera = rightCamera = camera("RightRoomCamera");
            towerHub->vCamRoomRight = roomRightCamera = camera("RoomRightCamera");
            engine::Object& line = r.CreateObject("Line");
            engine::LineRenderer& renderer = line.AddComponent<engine::LineRenderer>();
            renderer.SetPositions({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}});
            LineRendererDrawer& drawer = line.AddComponent<LineRendererDrawer>();
            drawer.lineRenderer = engine::Ref<engine::LineRenderer>(&renderer);
            drawer.durationBeteweenPoints = 0.1f;
            towerHub->LineEffect = engine::Ref<LineRendererDrawer>(&drawer);
            engine::Object& statue = r.CreateObject("Statue");
            // Both transitions start from any state, each on the trigger that has its target's
            // name. Nothing leads out of Explote by itself, so a check made some time after the
            // burst still finds the statue there until the Idle trigger is set.
            auto states = std::make_shared<engine::AnimatorController>();
            states->AddParameter("Explote", engine::AnimatorParameterType::Trigger);
            states->AddParameter("Idle", engine::AnimatorParameterType::Trigger);
            states->AddState("Idle");
            states->AddState("Explote", 0.5f, false);
            states->AddAnyStateTransition("Explote").conditions.push_back(
                {"Explote", engine::AnimatorConditionMode::If, 0.0f});
            states->AddAnyStateTransition("Idle").conditions.push_back(
                {"Idle", engine::AnimatorConditionMode::If, 0.0f});
            towerHub->statueAnimation =
                engine::Ref<engine::Animator>(&statue.AddComponent<engine::Animator>());
            towerHub->statueAnimation->controller = states;
            // The walks for villagers get no target here, so a target found on one later was set
            // by the hub or by the case itself.
            toTalk = &AddWalk(r, "ToTalk", {-34.0f, 50.6f, 0.0f});
            toTalkExtra = &AddWalk(r, "ToTalkExtra", {-33.0f, 50.0f, 0.0f});
            toExit = &AddWalk(r, "ToExit", {-36.0f, 46.7f, 0.0f});
            toExitExtra = &AddWalk(r, "ToExitExtra", {-35.0f, 46.7f, 0.0f});
            towerHub->pathToTalk = engine::Ref<WayPoint>(toTalk);
            towerHub->pathToTalkExtra = engine::Ref<WayPoint>(toTalkExtra);
            towerHub->pathToExit = engine::Ref<WayPoint>(toExit);
            towerHub->pathToExitExtra = engine::Ref<WayPoint>(toExitExtra);
            WayPoint& multiple = AddWalk(r, "Multiple", {-32.0f, 49.5f, 0.0f});
            engine::Object& nearer = multiple.GetObject().CreateChild("MultipleNearer");
            nearer.transform.SetPosition({-33.0f, 50.5f, 0.0f});
            // Put in front, so the walk's order is the nearer place at (-33, 50.5), then the last
            // place at (-32, 49.5). The carpet case relies on these being indices 0 and 1.
            multiple.waypoints.insert(multiple.waypoints.begin(), engine::Ref<engine::Object>(&nearer));
            towerHub->multiplePath = engine::Ref<WayPoint>(&multiple);
            // Two exits are enough for the largest case, which has two extra villagers; villager i
            // is expected on exit i.
            for (int i = 0; i < 2; ++i) {
                extraExits.push_back(&AddWalk(r, "ExtraExit" + std::to_string(i), {-35.0f, 46.7f, 0.0f}));
                towerHub->pathsForMultipleNPCs.emplace_back(extraExits.back());
            }
            owlWalk = &AddWalk(r, "OwlWalk", {-29.0f, 54.6f, 0.0f});
            heroWalk = &AddWalk(r, "HeroWalk", {-27.0f, 54.9f, 0.0f});
            // Unlike the other walks, this one has its walker from the start. The last case uses
            // that: the hero is a target here without being on the move.
            heroWalk->target = engine::Ref<Movement>(heroMover);
            towerHub->coronyaPath = engine::Ref<WayPoint>(owlWalk);
            towerHub->zadPathToHeartDoor = engine::Ref<WayPoint>(heroWalk);
            torch = &r.CreateObject("Torch").AddComponent<Toggle>();
            towerHub->torches.emplace_back(torch);
            // The wolf's controller shares the hub's object and the two refer to each other,
            // because the burst hands over to the wolf and the wolf changes the hub's floor.
            wolf = &root.AddComponent<EzraSuspitiousCutscenesController>();
            wolf->hubController = engine::Ref<TowerHubController>(towerHub);
            towerHub->ezraCutscene = engine::Ref<EzraSuspitiousCutscenesController>(wolf);
            // Left out unless a case asks for it, so the other cases start straight in the hall.
            // The index 1101 is the one the first-visit cases look up in the saved records.
            if (withFirstVisit) {
                firstVisit = &root.CreateChild("FirstVisit").AddComponent<SavePuzzleController>();
                firstVisit->RoomIndex = 1101;
                firstVisit->questName = "CutsceneHub";
                firstVisit->skipAssignIndexOnStart = true;
                towerHub->cutsceneSaveController = engine::Ref<SavePuzzleController>(firstVisit);
            }
            // Connected while the rig is still being built, so no notice sent after that is
            // missed.
            heard = towerHub->StatueExploded.Subscribe([this] { ++exploded; });
        });
        // Lets the components' start work run before a case looks at the hub. These 0.2 seconds
        // count towards the timing of whatever begins at the start, such as the first visit's
        // video.
        world->StepSeconds(0.2f);
    }
    // Writes the floor's record straight into the current save. The hub has already set itself up
    // by then, so callers run StartingSetUp again to have it act on the record.
    void Solved(int floor) {
        SaveData::current().Dungeonquest.push_back(TowerRig::Record(floor, "", 1, 0, 1));
    }
    // Puts the floor's completion item in the bag and asks the hub to check the statue, with no
    // walking or key press. The call only sets the burst going; the stages come as the world is
    // stepped.
    void Feed() {
        rig->bag->AddItem(gem, 1, true, false);
        towerHub->ChechStatue();
    }
    NPCController* Trapped() const { return towerHub->npcTrapped.Get(); }
    engine::Vector3 HeroAt() const { return rig->hero->GetObject().transform.Position(); }
};

} // namespace

// The first visit plays the hub's video with the hero out of sight and sets him down on the first
// floor when it ends; the record it leaves keeps every later visit clear of it.
TEST_F(TowerHubRescueTest, TheFirstVisitPlaysTheVideoOnceAndSetsTheHeroDownOnTheFirstFloor) {
    // The table is filled in the hook because the video begins with the hub's start. Its clip
    // lasts 3 seconds: the first position check comes at 0.2 + 1.2 = 1.4 seconds, while it plays,
    // and the next at 5.4, well after its end.
    Start(14, true, [](TowerRig& r) {
        auto table = std::make_shared<CinematicsData>();
        Cinematic entry;
        entry.ID = "ZadEnterHub";
        entry.VideoClip = std::make_shared<engine::VideoClip>("ZadEnterHub", 3.0);
        table->cinematicData.push_back(std::move(entry));
        r.hub->scriptableCinematics = table;
    });
    EXPECT_TRUE(towerHub->IsPlayingFirstVisit());
    EXPECT_EQ(world->log.Count("entercutscene"), 1);
    world->StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(HeroAt().x, 200.0f) << "off screen while the video plays";
    world->StepSeconds(4.0f);
    EXPECT_FALSE(towerHub->IsPlayingFirstVisit());
    EXPECT_FLOAT_EQ(HeroAt().x, -42.63f);
    EXPECT_FLOAT_EQ(HeroAt().y, 51.32f);
    EXPECT_EQ(rig->hub->RoomSaveIndex, 14);
    EXPECT_TRUE(TowerQuestRecords::IsDone(SaveData::current().Dungeonquest, 1101));

    // The next visit, with the record: no video, the hero where he stands.
    std::vector<TowerQuestSaveData> records = SaveData::current().Dungeonquest;
    Reset();
    Start(15, true, [&records](TowerRig& r) {
        SaveData::current().Dungeonquest = records;
        // Far from the set-down place at x -42.63, so an unwanted set-down would show in the
        // position check.
        r.hero->GetObject().transform.SetPosition({-30.0f, 50.0f, 0.0f});
    });
    world->StepSeconds(2.0f);
    EXPECT_FALSE(towerHub->IsPlayingFirstVisit());
    EXPECT_EQ(world->log.Count("entercutscene"), 0);
    EXPECT_FLOAT_EQ(HeroAt().x, -30.0f);
    EXPECT_EQ(rig->hub->RoomSaveIndex, 15);
}

// A video that cannot play reports its end at once: the hero is set down all the same, and is not
// sent off screen a second later.
TEST_F(TowerHubRescueTest, AFirstVisitWhoseVideoCannotPlayStillSetsTheHeroDown) {
    // No hook, so the hub has no table to find the video in.
    Start(14, true);
    // Long enough for a late move off screen to show: the hero would then be at x 200 and not at
    // -42.63.
    world->StepSeconds(2.0f);
    EXPECT_FALSE(towerHub->IsPlayingFirstVisit());
    EXPECT_FLOAT_EQ(HeroAt().x, -42.63f);
    EXPECT_TRUE(TowerQuestRecords::IsDone(SaveData::current().Dungeonquest, 1101));
}

// Right of the hall's middle at the start, the hub frames the room's right side.
TEST_F(TowerHubRescueTest, TheRightRoomCameraFollowsWhereTheHeroStandsAtTheStart) {
    // The middle pair closes in on the dividing line: -37.7 still counts as right and -37.8 no
    // longer does, so a shift of a tenth is noticed.
    const struct {
        float x;
        bool right;
    } cases[] = {{-30.0f, true}, {-37.7f, true}, {-37.8f, false}, {-44.0f, false}};
    for (const auto& c : cases) {
        Reset();
        Start(15, false, [&c](TowerRig& r) {
            // Placed in the hook because the camera is chosen from where he stands when the hub
            // starts; moving him after Start would come too late.
            r.hero->GetObject().transform.SetPosition({c.x, 50.0f, 0.0f});
        });
        world->StepSeconds(0.3f);
        EXPECT_EQ(rightCamera->ActiveSelf(), c.right) << "hero at x " << c.x;
    }
}

// A floor change keeps the hero's steps still while the screen is covered, frames the right side
// on the way down, lights the torches and puts the statue back to its idle state.
TEST_F(TowerHubRescueTest, AFloorChangeStillsTheHeroWhileCoveredAndLightsTheTorches) {
    Start(15);
    // Put out first, so that finding it lit afterwards is the floor change's work.
    torch->TurnOff();
    engine::Object& zad = rig->hero->GetObject();
    // The trigger handlers are called directly with a collider of the hero's, so the case needs no
    // physics contact.
    engine::Collider2D& body = zad.AddComponent<engine::BoxCollider2D>();
    towerHub->GoDownTriggerEnter(body);
    EXPECT_TRUE(roomRightCamera->ActiveSelf()) << "down: the right side";
    // Falls in the middle of the change. The next step brings the total to 1.3 seconds, by which
    // time it is over, and the way up is given the same 1.3 in one go.
    world->StepSeconds(0.3f);
    EXPECT_FALSE(heroMover->Enabled()) << "his mover is off while the screen is covered";
    world->StepSeconds(1.0f);
    EXPECT_FALSE(towerHub->IsChangingFloor());
    EXPECT_TRUE(heroMover->Enabled());
    EXPECT_EQ(torch->currentState, Enums::OnOffStates::On);
    EXPECT_TRUE(towerHub->statueAnimation->IsInState("Idle"));
    // One floor down from the 15 it started on.
    EXPECT_EQ(towerHub->HubIndex, 14);
    towerHub->GoUpTriggerEnter(body);
    EXPECT_FALSE(roomRightCamera->ActiveSelf()) << "up: the whole hall";
    world->StepSeconds(1.3f);
    EXPECT_TRUE(heroMover->Enabled());
}

// The hall's second set of looks takes the floor's stage like the first.
TEST_F(TowerHubRescueTest, TheHallsSecondLooksTakeTheFloorsStage) {
    auto sprite = [](const char* name) {
        auto made = std::make_shared<engine::Sprite>();
        made->name = name;
        return made;
    };
    const std::vector<std::shared_ptr<engine::Sprite>> carpets = {sprite("carpet0"), sprite("carpet1")};
    const std::vector<std::shared_ptr<engine::Sprite>> slims = {sprite("slim0"), sprite("slim1")};
    const std::vector<std::shared_ptr<engine::Sprite>> rocks = {sprite("rock0"), sprite("rock1")};
    const std::vector<std::shared_ptr<engine::Sprite>> tops = {sprite("top0"), sprite("top1")};
    const std::vector<std::shared_ptr<engine::Sprite>> wholes = {sprite("whole0"), sprite("whole1")};
    for (int stage : {0, 1}) {
        Reset();
        // Set before Start, so both the hub's own set-up and the one called below see the same
        // stage.
        Floor(16).stage = static_cast<TowerData::Stages>(stage);
        engine::SpriteRenderer *carpetRight = nullptr, *slim = nullptr, *rock2 = nullptr, *top = nullptr,
                               *whole = nullptr;
        engine::Tilemap* cornersUp = nullptr;
        Start(16, false, [&](TowerRig& r) {
            carpetRight = &r.CreateObject("CarpetRight").AddComponent<engine::SpriteRenderer>();
            slim = &r.CreateObject("Slim").AddComponent<engine::SpriteRenderer>();
            rock2 = &r.CreateObject("Rock2").AddComponent<engine::SpriteRenderer>();
            top = &r.CreateObject("GlowTop").AddComponent<engine::SpriteRenderer>();
            whole = &r.CreateObject("GlowWhole").AddComponent<engine::SpriteRenderer>();
            cornersUp = &r.CreateObject("CornersUp").AddComponent<engine::Tilemap>();
        });
        // The hub does not exist yet while the hook runs, so the looks are handed over after
        // Start. The set-up that Start went through had none of them, hence the second one below.
        towerHub->carpetRight = carpetRight;
        towerHub->slimPedestal = slim;
        towerHub->rock2 = rock2;
        towerHub->doorGlowTop = top;
        towerHub->doorGlowComplete = whole;
        towerHub->cornerUpTiles = cornersUp;
        towerHub->carpetArray = carpets;
        towerHub->slimPedestalArray = slims;
        towerHub->rock2Array = rocks;
        towerHub->doorGlowTopSprites = tops;
        towerHub->doorGlowCompleteSprites = wholes;
        towerHub->colorCornersTiles = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}};
        towerHub->StartingSetUp();
        const std::size_t s = static_cast<std::size_t>(stage);
        // Compares the shared pointers themselves: the renderer must hold the very sprite at the
        // stage's index, not merely one with the same name.
        EXPECT_EQ(carpetRight->sprite, carpets[s]) << "stage " << stage;
        EXPECT_EQ(slim->sprite, slims[s]) << "stage " << stage;
        EXPECT_EQ(rock2->sprite, rocks[s]) << "stage " << stage;
        EXPECT_EQ(top->sprite, tops[s]) << "stage " << stage;
        EXPECT_EQ(whole->sprite, wholes[s]) << "stage " << stage;
        // Stage 0 picks red, with green at 0, and stage 1 picks green at 1, so this one channel
        // tells the two colours apart.
        EXPECT_FLOAT_EQ(cornersUp->color.g, stage == 1 ? 1.0f : 0.0f) << "stage " << stage;
    }
}

// The burst in its order: the pedestal's camera and the line, the shaking camera and "Explote", the
// villager freed under its own name with its hearts set up, its walk to talk, its lines, its walk
// out, and only then the exploded notice with the hero free.
TEST_F(TowerHubRescueTest, TheBurstFreesTheVillagerWhoTalksAndWalksOut) {
    // Two lines from the same speaker. The name differs from the template's on purpose of the
    // check: the box must receive the speaker written in the dialogue, not the villager's object
    // name.
    Floor(15).dialogs = {{"Line_A", nullptr, "NPC_DOG_TOWER"}, {"Line_B", nullptr, "NPC_DOG_TOWER"}};
    Start(15);
    Solved(15);
    towerHub->StartingSetUp();
    ASSERT_NE(Trapped(), nullptr) << "the trapped villager is a villager of the older family";
    engine::Object& villager = Trapped()->GetObject();
    EXPECT_EQ(villager.name, "Villager.Owl(Clone)");
    EXPECT_FALSE(villager.ActiveSelf());
    Feed();
    // Counted from Feed, the checks fall at 0.5, 1.7, 2.7, 3.7, 4.7, 6.7 and 13.7 seconds, each
    // inside a different stage. Changing one of the burst's waits moves all the stages after it,
    // so the later steps have to be looked at together.
    world->StepSeconds(0.5f);
    EXPECT_TRUE(pedestalCamera->ActiveSelf());
    EXPECT_TRUE(rig->Holds(std::string(TowerHubController::ExplodeKey)));
    world->StepSeconds(1.2f);
    EXPECT_GT(towerHub->LineEffect->lineRenderer->PositionCount(), 1) << "the line is drawn";
    world->StepSeconds(1.0f);
    EXPECT_FALSE(pedestalCamera->ActiveSelf());
    EXPECT_TRUE(shakingCamera->ActiveSelf());
    world->StepSeconds(1.0f);
    EXPECT_TRUE(towerHub->statueAnimation->IsInState("Explote"));
    world->StepSeconds(1.0f);
    EXPECT_TRUE(villager.ActiveSelf()) << "out of the smoke";
    EXPECT_EQ(villager.name, "Villager.Owl") << "the copy's suffix goes, so its hearts find their record";
    EXPECT_EQ(Trapped()->frindshipController->NPC.Get(), &villager);
    world->StepSeconds(2.0f);
    EXPECT_EQ(toTalk->target.Get(), Trapped()->movement.Get());
    EXPECT_FALSE(shakingCamera->ActiveSelf());
    EXPECT_TRUE(staticCamera->ActiveSelf());
    // At 6.7 seconds the villager is only on its way to talk, so a notice here would have come too
    // early.
    EXPECT_EQ(exploded, 0);
    world->StepSeconds(7.0f);
    ASSERT_EQ(box.lines.size(), 2u);
    EXPECT_EQ(box.lines[0].key, "Line_A");
    EXPECT_EQ(box.lines[1].speaker, "NPC_DOG_TOWER");
    // One closing per line, not one for the whole conversation.
    EXPECT_EQ(box.closed, 2);
    EXPECT_FALSE(staticCamera->ActiveSelf());
    EXPECT_EQ(toExit->target.Get(), Trapped()->movement.Get());
    EXPECT_EQ(exploded, 1);
    EXPECT_FALSE(rig->Holds(std::string(TowerHubController::ExplodeKey)));
}

// Extra villagers come out one by one; one alone walks the extra paths, several walk a path each.
TEST_F(TowerHubRescueTest, ExtraVillagersComeOutAndWalkTheirOwnWays) {
    // One case for each of the two ways out: a lone extra villager and a group.
    const struct {
        std::vector<std::string> extras;
    } cases[] = {{{"Villager.Cat"}}, {{"Villager.Cat", "Villager.Dog"}}};
    for (const auto& c : cases) {
        Reset();
        // Replaces the list left by the previous pass, since the floor data outlives Reset.
        Floor(16).Exta_NPCS = c.extras;
        Start(16);
        Solved(16);
        towerHub->StartingSetUp();
        ASSERT_EQ(towerHub->_npcsTrapped.size(), c.extras.size());
        EXPECT_TRUE(towerHub->_doingMultipleNpc);
        for (std::size_t i = 0; i < c.extras.size(); ++i) {
            const engine::Object& extra = towerHub->_npcsTrapped[i]->GetObject();
            EXPECT_FALSE(extra.ActiveSelf());
            // With the spawn at x -31.5, the first extra waits at -32.5 and the second at -33.5.
            EXPECT_FLOAT_EQ(extra.transform.Position().x, -31.5f - 1.0f - static_cast<float>(i))
                << "each a step further left of the spawn";
        }
        Feed();
        // One long step past the whole burst; only the end state matters here, and the exit walks
        // keep their targets after use.
        world->StepSeconds(18.0f);
        EXPECT_EQ(exploded, 1);
        for (const auto& extra : towerHub->_npcsTrapped)
            EXPECT_TRUE(extra->GetObject().ActiveSelf());
        if (c.extras.size() == 1) {
            EXPECT_EQ(toTalkExtra->target.Get(), towerHub->_npcsTrapped[0]->movement.Get());
            EXPECT_EQ(toExitExtra->target.Get(), towerHub->_npcsTrapped[0]->movement.Get());
        } else {
            EXPECT_EQ(toTalkExtra->target.Get(), nullptr) << "not used by several";
            for (std::size_t i = 0; i < c.extras.size(); ++i)
                EXPECT_EQ(extraExits[i]->target.Get(), towerHub->_npcsTrapped[i]->movement.Get());
        }
        // Holds for a lone villager too: it is registered on the shared walk even though it talks
        // and leaves by the extra paths.
        EXPECT_EQ(towerHub->multiplePath->targets.size(), c.extras.size());
    }
}

// Several extra villagers walk up to the carpet in turn while the freed villager walks to talk: the
// first to the walk's last place, the second to the place before it.
TEST_F(TowerHubRescueTest, SeveralExtraVillagersComeUpToTheCarpetOneAfterAnother) {
    Floor(16).Exta_NPCS = {"Villager.Cat", "Villager.Dog"};
    Start(16);
    Solved(16);
    towerHub->StartingSetUp();
    ASSERT_EQ(towerHub->_npcsTrapped.size(), 2u);
    for (const engine::Ref<NPCController>& extra : towerHub->_npcsTrapped) {
        // BuildVillager adds no rigid body. This case measures where the villagers really stand,
        // so they get a body and a pace, while the other cases only look at who a walk was given
        // to.
        extra->movement->rigidbody2D =
            engine::Ref<engine::Rigidbody2D>(&extra->GetObject().AddComponent<engine::Rigidbody2D>());
        extra->movement->Velocity(3.0f);
    }
    Feed();
    // Late enough for both to have arrived and early enough that they have not left again on their
    // exit walks.
    world->StepSeconds(9.5f);
    // Measured in the plane only, so a difference in depth does not count.
    const auto distance = [](const engine::Object& who, const engine::Ref<engine::Object>& place) {
        const engine::Vector3 a = who.transform.Position();
        const engine::Vector3 b = place->transform.Position();
        return std::hypot(a.x - b.x, a.y - b.y);
    };
    const std::vector<engine::Ref<engine::Object>>& places = towerHub->multiplePath->waypoints;
    // The two places are about 1.41 apart, one unit in x and one in y, so a tolerance of 0.5
    // cannot take one villager's place for the other's.
    EXPECT_LT(distance(towerHub->_npcsTrapped[0]->GetObject(), places[1]), 0.5f)
        << "the first, at the last place";
    EXPECT_LT(distance(towerHub->_npcsTrapped[1]->GetObject(), places[0]), 0.5f)
        << "the second, a place short";
}

// The first floor's owl says its four lines, leads the hero to the door, and the hero goes on to
// the lake; its burst sends no exploded notice.
TEST_F(TowerHubRescueTest, TheOwlsTutorialLeadsTheHeroToTheDoorAndOnToTheLake) {
    Start(14);
    engine::Scene* lake = nullptr;
    // The callback runs when the scene is built, so the pointer stays null until the change to the
    // lake has really happened.
    world->runtime.Scenes().RegisterScene("000_Lake", [&lake](engine::Scene& scene) { lake = &scene; });
    rig->hub->sceneController =
        engine::Ref<SceneController>(&rig->hub->GetObject().AddComponent<SceneController>());
    Solved(14);
    towerHub->StartingSetUp();
    Feed();
    // Covers the burst, all four lines and the beginning of both walks to the door.
    world->StepSeconds(27.0f);
    ASSERT_EQ(box.lines.size(), 4u);
    const char* keys[] = {"Owl_Dialogue_Introduction_01_A", "Owl_Dialogue_Introduction_01_B",
                          "Owl_Dialogue_Introduction_02_A", "Owl_Dialogue_Introduction_02_B"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(box.lines[i].key, keys[i]);
        EXPECT_EQ(box.lines[i].speaker, "NPC_OWL_01");
    }
    EXPECT_EQ(SaveData::current().tutorialHeartDoorActive, 1);
    EXPECT_FALSE(rig->Holds(std::string(TowerHubController::ExplodeKey)));
    EXPECT_FALSE(rig->Holds(std::string(TowerHubController::OwlTutorialKey)));
    // Either is accepted because the walk has a single place: by now the hero may still be under
    // way or already past it.
    EXPECT_TRUE(heroWalk->IsFollowing() || heroWalk->currentWayPoint > 0) << "the hero walks to the door";
    EXPECT_EQ(owlWalk->target.Get(), Trapped()->movement.Get());
    EXPECT_EQ(exploded, 0);

    // The hub and the hero outlive the change to the lake, as the game's own do.
    world->runtime.MakePersistent(rig->hub->GetObject());
    world->runtime.MakePersistent(rig->hero->GetObject());
    // Called by hand to stand for the hero's arrival, so the timing below starts here and not at
    // the end of his walk.
    towerHub->ZadArrivedHeartTutorial();
    // From the arrival, the door's camera is on at 1.0 second and off at 3.5, the tutorial flag is
    // up at 4.5, and the lake with the hero's new position is checked at 7.5.
    world->StepSeconds(1.0f);
    EXPECT_TRUE(doorCamera->ActiveSelf());
    world->StepSeconds(2.5f); // the door's camera is off a second before the change to the lake
    EXPECT_FALSE(doorCamera->ActiveSelf());
    world->StepSeconds(1.0f);
    EXPECT_TRUE(rig->hub->showOwlTutorialScene);
    world->StepSeconds(3.0f);
    EXPECT_NE(lake, nullptr) << "on to the lake";
    EXPECT_FLOAT_EQ(HeroAt().x, 31.9f);
    EXPECT_FLOAT_EQ(HeroAt().y, 6.89f);
    // No lake tutorial takes over the key the change is made under: the hub's end gives it back.
    EXPECT_FALSE(rig->Holds(std::string(TowerHubController::HeartTutoKey)));
}

// Floor 17's burst hands over to the wolf's cutscene, which shows floor 18 for a while and then the
// floor the hero stood on, and gives the pause and the bag back.
TEST_F(TowerHubRescueTest, Floor17HandsOverToTheWolfWhoShowsFloor18ForAWhile) {
    Start(17);
    Solved(17);
    towerHub->StartingSetUp();
    Feed();
    // The wolf is already running at 11.5 seconds after Feed, and the floor has changed by 14.
    world->StepSeconds(11.5f);
    EXPECT_TRUE(wolf->IsRunning());
    EXPECT_EQ(exploded, 0);
    world->StepSeconds(2.5f); // behind the covered screen
    EXPECT_EQ(towerHub->HubIndex, 18) << "the wolf's floor";
    EXPECT_EQ(rig->hub->RoomSaveIndex, 18);
    EXPECT_TRUE(rig->Holds(std::string(EzraSuspitiousCutscenesController::HoldKey)));
    // No track plays in this case, so its end is reported by hand; the way back to floor 17 is
    // timed from this call.
    wolf->EndCinematicEzraHub(); // the track's end
    // Lands between two steps of the return: the floor index is already 17 again while the wolf
    // still holds his key.
    world->StepSeconds(2.2f);
    EXPECT_EQ(rig->hub->RoomSaveIndex, 17) << "given back before the hub is dressed again";
    EXPECT_TRUE(rig->Holds(std::string(EzraSuspitiousCutscenesController::HoldKey)));
    world->StepSeconds(2.0f);
    EXPECT_FALSE(wolf->IsRunning());
    EXPECT_EQ(towerHub->HubIndex, 17);
    EXPECT_EQ(rig->hub->RoomSaveIndex, 17);
    // Looks at every key at once, so a hold left by the burst or by the wolf fails the case
    // whatever its name.
    EXPECT_TRUE(rig->HeldKeys().empty());
}

// The blocker cutscene's helper takes the hero's controls while the scene's sequence moves him and
// gives them back when it ends, or when the hub goes in the middle of it.
TEST_F(TowerHubRescueTest, TheBlockerCutsceneGivesTheHeroHisControlsBackOnEveryWayOut) {
    for (bool hubGoes : {false, true}) {
        Reset();
        Start(15);
        TowerBlockerCutscene& cutscene =
            rig->CreateObject("BlockerCutscene").AddComponent<TowerBlockerCutscene>();
        // The exit walk is borrowed because no villager uses it in this case.
        cutscene.zadPath = engine::Ref<WayPoint>(toExit);
        // The helper takes the hero as the walk's target once it has started, so a frame has to
        // pass before the check.
        world->StepFrames(1);
        EXPECT_EQ(toExit->target.Get(), heroMover) << "its walker walks the hero";
        cutscene.ActivateCutscene();
        EXPECT_FALSE(rig->hero->Enabled()) << "his controller is off";
        if (hubGoes)
            engine::Destroy(cutscene.GetObject());
        else
            cutscene.EndCutscene();
        // Gives the destruction a frame to go through; the ordinary end gets the same frame so
        // that both ways share one check.
        world->StepFrames(1);
        EXPECT_TRUE(rig->hero->Enabled()) << (hubGoes ? "the hub went" : "the sequence ended");
    }
}

// A set-up stops the walks under way, and only those: the hero's own pace is left alone although a
// walker of the owl's tutorial has him as its target.
TEST_F(TowerHubRescueTest, ASetUpStopsTheWalksUnderWayAndLeavesTheHerosPace) {
    Start(15);
    // Different paces for the hero and the walker, neither of them zero, so a stopped mover cannot
    // be mistaken for an untouched one.
    heroMover->velocity = 4.0f;
    engine::Object& walker = rig->CreateObject("Walker");
    Movement& mover = walker.AddComponent<Movement>();
    mover.velocity = 2.0f;
    toExit->SetTarget(mover);
    toExit->FollowPath();
    // The walk must be under way when the set-up comes, because only walks in progress are
    // stopped.
    world->StepFrames(2);
    towerHub->StartingSetUp();
    EXPECT_FLOAT_EQ(mover.velocity, 0.0f) << "the villager's walk out is stopped";
    // Start made the hero the target of heroWalk, but nothing told that walk to begin. Stopping
    // every walk that has a target would bring his pace to 0 here.
    EXPECT_FLOAT_EQ(heroMover->velocity, 4.0f) << "the hero's walker was not walking";
}
