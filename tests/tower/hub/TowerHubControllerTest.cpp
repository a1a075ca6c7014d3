/*
 * Drives the tower's hub through its floors: what it shows on arrival, the change of floor, the
 * pedestal that spends a ticket and the statue that takes items and frees villagers. The floor
 * comes from RoomSaveIndex and its state from that floor's quest record in the save, which the
 * pedestal and the statue write to. Start builds the scene, and the tests then call the hub or the
 * pedestal and step time. Checks made straight after a call see what it does at once, and those
 * after a step see how its sequence ends.
 */
#include "tower/hub/TowerHubController.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "engine/ui/Button.h"
#include "foundation/util/CollisionListener.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "tests/tower/TowerRig.h"
#include "tower/floors/TowerData.h"
#include "tower/floors/TowerQuestRecords.h"
#include "tower/hub/PedestalTicketController.h"
#include "tower/hub/TowerHeartsDoorContoller.h"
#include <algorithm>
#include "tower/hub/TicketPuzzleWindowController.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// The hub over the tower's floors with its pedestal, its travel triggers and the door up, started on
// the floor the test puts in RoomSaveIndex.
class TowerHubControllerTest : public ::testing::Test {
protected:
    // Destroyed after rig, which is declared below it and built on this world.
    std::unique_ptr<TestWorld> worldHolder = std::make_unique<TestWorld>();
    TestWorld* world = worldHolder.get();
    TowerHubController* towerHub = nullptr;
    PedestalTicketController* pedestal = nullptr;
    // Its being shown is how the tests tell that the pedestal is on offer.
    engine::Object* glow = nullptr;
    engine::Object* upTrigger = nullptr;
    engine::Object* downTrigger = nullptr;
    // One object serves as the tower's completion item, the bag's content and the thing looked for
    // afterwards. It outlives a Reset, so every case of a table uses the same one.
    std::shared_ptr<ItemData> crown = std::make_shared<ItemData>();
    // Both counters include the notices raised by Start itself, and Reset does not clear them. A
    // test that counts a later change has to zero them first.
    int changes = 0;
    int floorUpdates = 0;
    engine::Subscription changed, updated;
    std::unique_ptr<TowerRig> rig;

    // A fresh world for the next case of a table.
    void Reset() {
        // The subscriptions are let go while the hub they listen to still exists; then the rig
        // goes, and last the world under it.
        changed.Release();
        updated.Release();
        rig.reset();
        worldHolder = std::make_unique<TestWorld>();
        world = worldHolder.get();
    }
    void Start(int floor, const std::function<void(TowerRig&)>& before = {}) {
        rig = std::make_unique<TowerRig>(*world, [this, floor, before](TowerRig& r) {
            r.hub->RoomSaveIndex = floor;
            // Runs ahead of the hub's creation, so the records and tickets it writes are there
            // when the hub first reads the save.
            if (before) before(r);
            engine::Object& root = r.CreateObject("TowerHub");
            towerHub = &root.AddComponent<TowerHubController>();
            auto tower = std::make_shared<TowerData>();
            crown->name = "Crown";
            // Position 1 is floor 15, as the list begins at 14. A test that needs the crown on
            // another floor has to set it there itself.
            tower->Rooms[1].CompletionItem = crown;
            towerHub->TowerStrcuture = tower;
            engine::Object& up = r.CreateObject("GoUp");
            up.AddComponent<engine::BoxCollider2D>();
            towerHub->goUpListener = engine::Ref<CollisionListener>(&up.AddComponent<CollisionListener>());
            upTrigger = &up;
            engine::Object& down = r.CreateObject("GoDown");
            down.AddComponent<engine::BoxCollider2D>();
            towerHub->goDownListener =
                engine::Ref<CollisionListener>(&down.AddComponent<CollisionListener>());
            downTrigger = &down;
            engine::Object& stand = r.CreateObject("TicketPedestal");
            pedestal = &stand.AddComponent<PedestalTicketController>();
            pedestal->hubController = engine::Ref<TowerHubController>(towerHub);
            glow = &stand.CreateChild("Glow");
            pedestal->glow = engine::Ref<engine::Object>(glow);
            towerHub->pedestalTicket = engine::Ref<PedestalTicketController>(pedestal);
            // Subscribed while the scene is being built, so the notices of the hub's own start are
            // counted as well.
            changed = towerHub->OnChangedHUBIndex.Subscribe([this] { ++changes; });
            updated = towerHub->OnFloorUpdatedEvent.Subscribe([this] { ++floorUpdates; });
        });
        world->StepSeconds(0.2f);
    }
    // The pedestal's yes/no window on the hub, without a panel of its own.
    struct TicketWindow {
        TicketPuzzleWindowController* window = nullptr;
        engine::ui::Button* yes = nullptr;
        engine::ui::Button* no = nullptr;
    };
    // Adds the window to a scene that is already running and puts it in the hub data, where the
    // pedestal finds it. With no window there, the pedestal goes ahead without asking.
    TicketWindow AddTicketWindow() {
        engine::Object& object = rig->CreateObject("TicketWindow");
        TicketWindow made;
        made.window = &object.AddComponent<TicketPuzzleWindowController>();
        made.yes = &object.CreateChild("Yes").AddComponent<engine::ui::Button>();
        made.no = &object.CreateChild("No").AddComponent<engine::ui::Button>();
        made.window->confirmationButton = made.yes;
        made.window->cancelButton = made.no;
        rig->hub->ticketPuzzleWindowController = made.window;
        return made;
    }
    // Calls the trigger's handler directly with the hero's own collider, so he need not be moved
    // through the physics. The collider is made on the first touch and used again on later ones.
    void Touch(bool up) {
        engine::Object& zad = rig->hero->GetObject();
        engine::Collider2D* hero = zad.GetComponent<engine::BoxCollider2D>();
        if (!hero) hero = &zad.AddComponent<engine::BoxCollider2D>();
        if (up)
            towerHub->GoUpTriggerEnter(*hero);
        else
            towerHub->GoDownTriggerEnter(*hero);
    }
};

} // namespace

TEST_F(TowerHubControllerTest, AFloorReachedForTheFirstTimeGetsOneBlankRecordAndOffersTheTicketPedestal) {
    Start(15);
    const auto& records = rig->Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].ID, 15);
    // With flags of 0 or 1, a sum of 0 means that none of the three is set.
    EXPECT_EQ(records[0].IsItDone + records[0].ShowedStatue + records[0].ItemColected, 0);
    EXPECT_TRUE(glow->ActiveSelf());
    EXPECT_FALSE(towerHub->QuestCompleted);
    // The position in the list, which is 1 for floor 15, and not the floor's index.
    EXPECT_EQ(towerHub->CurrentIndex, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(floorUpdates, 1);
}

// The third state builds on the second: QuestCompleted stays true once the statue has been shown,
// and StatueExploted joins it. The pedestal is on offer in the first state alone.
TEST_F(TowerHubControllerTest, TheRecordShowsOneOfThreeStates) {
    struct Case {
        const char* behaviour;
        int done, statue;
        bool completed, exploded, pedestalOn;
    } cases[] = {
        {"not done: the pedestal is offered", 0, 0, false, false, true},
        {"done, statue waiting", 1, 0, true, false, false},
        {"done and statue shown: completed", 1, 1, true, true, false},
    };
    for (const Case& c : cases) {
        Reset();
        Start(16,
              [&c](TowerRig& r) { r.Records().push_back(TowerRig::Record(16, "", c.done, c.statue, 0)); });
        EXPECT_EQ(towerHub->QuestCompleted, c.completed) << c.behaviour;
        EXPECT_EQ(towerHub->StatueExploted, c.exploded) << c.behaviour;
        EXPECT_EQ(glow->ActiveSelf(), c.pedestalOn) << c.behaviour;
        EXPECT_EQ(rig->Records().size(), 1u) << c.behaviour;
    }
}

TEST_F(TowerHubControllerTest, AFloorChangeRaisesBothNoticesTwiceAndHoldsTheHeroMeanwhile) {
    Start(14);
    // Start has already raised each notice once.
    changes = floorUpdates = 0;
    Touch(true);
    // The saved index moves within the touch itself, before any time has passed. The change is
    // still running 0.2 s later and over by 0.8 s.
    EXPECT_EQ(rig->hub->RoomSaveIndex, 15);
    world->StepSeconds(0.2f);
    EXPECT_TRUE(towerHub->IsChangingFloor());
    world->StepSeconds(0.6f);
    EXPECT_FALSE(towerHub->IsChangingFloor());
    // Each notice comes twice for a single change, so whatever listens to them must bear being
    // told of the same floor again.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(floorUpdates, 2);
    EXPECT_EQ(towerHub->HubIndex, 15);
    EXPECT_FALSE(rig->Holds(std::string(TowerHubController::ChangeRoomKey)));
}

TEST_F(TowerHubControllerTest, TheFirstFloorHasNoWayDownAndTheTopFloorNoWayUp) {
    Start(14);
    EXPECT_FALSE(downTrigger->ActiveSelf());
    EXPECT_TRUE(upTrigger->ActiveSelf());
    Reset();
    // The record has every flag set, so an unfinished floor cannot be the reason why the way up is
    // missing.
    Start(45, [](TowerRig& r) { r.Records().push_back(TowerRig::Record(45, "", 1, 1, 1)); });
    EXPECT_FALSE(upTrigger->ActiveSelf()) << "even completed, the top floor leads nowhere";
    Touch(false);
    world->StepSeconds(1.0f);
    // From 45 down to 44, where there is a floor above again and the way up comes back.
    EXPECT_EQ(towerHub->HubIndex, 44);
    EXPECT_TRUE(upTrigger->ActiveSelf());
}

TEST_F(TowerHubControllerTest, SomethingElseOnATriggerKeepsTheFloorButStillRunsTheChange) {
    Start(20);
    engine::Object& box = world->CreateObject("Crate");
    engine::Collider2D& crate = box.AddComponent<engine::BoxCollider2D>();
    // The check for the hero guards the step to another floor, not the change: with the crate the
    // sequence runs, but sets the same floor up again.
    towerHub->GoUpTriggerEnter(crate);
    EXPECT_TRUE(towerHub->IsChangingFloor());
    world->StepSeconds(1.0f);
    EXPECT_EQ(towerHub->HubIndex, 20);
    EXPECT_EQ(rig->hub->RoomSaveIndex, 20);
}

TEST_F(TowerHubControllerTest, ASpentTicketGrantsTheItemAndCompletesTheFloor) {
    Start(15, [](TowerRig&) { SaveData::current().isTicketOnBag = 1; });
    pedestal->FishishPuzzle();
    // Outlasts the pedestal's sequence; the tests below wait the same time for it.
    world->StepSeconds(4.5f);
    EXPECT_EQ(SaveData::current().isTicketOnBag, 0);
    EXPECT_TRUE(rig->bag->ContainsItemData(crown.get()));
    // Done and item taken, but the statue not yet shown: the second of the three states, in which
    // the pedestal is no longer on offer.
    EXPECT_TRUE(TowerQuestRecords::IsDone(rig->Records(), 15));
    EXPECT_TRUE(TowerQuestRecords::IsItemTaken(rig->Records(), 15));
    EXPECT_TRUE(towerHub->QuestCompleted) << "the hub shows the statue waiting";
    EXPECT_FALSE(glow->ActiveSelf());
    EXPECT_FALSE(rig->Holds(std::string(PedestalTicketController::HeroKey)));
}

TEST_F(TowerHubControllerTest, ABagThatRefusesTheItemKeepsTheTicketAndTheFloorUnsolved) {
    Start(15, [](TowerRig&) { SaveData::current().isTicketOnBag = 1; });
    // One crown fills the stack at a limit of 1, so the crown from the pedestal would make two.
    rig->bag->MaxQntPerObject = 1;
    rig->bag->AddItem(crown, 1, true, false); // the stack is at its limit: one more is refused
    pedestal->FishishPuzzle();
    world->StepSeconds(4.5f);
    // The ticket is spent and the floor marked done only if the bag takes the item. After a
    // refusal the player can come back with the same ticket.
    EXPECT_EQ(SaveData::current().isTicketOnBag, 1);
    EXPECT_FALSE(TowerQuestRecords::IsDone(rig->Records(), 15));
    EXPECT_TRUE(glow->ActiveSelf()) << "the pedestal is offered again";
    EXPECT_FALSE(rig->Holds(std::string(PedestalTicketController::HeroKey)));
}

TEST_F(TowerHubControllerTest, WithoutATicketThePedestalDoesNothing) {
    Start(15);
    pedestal->FishishPuzzle();
    world->StepSeconds(4.5f);
    EXPECT_FALSE(TowerQuestRecords::IsDone(rig->Records(), 15));
    // Looks for any key at all, not just the pedestal's own.
    EXPECT_TRUE(rig->HeldKeys().empty());
}

TEST_F(TowerHubControllerTest, TheStatueTakesAllItsItemsOnASolvedFloorAndFreesItsVillagers) {
    struct Case {
        const char* behaviour;
        int done, inBag, needed;
        bool explodes;
        int left;
    } cases[] = {
        {"three needed, two held: nothing happens", 1, 2, 3, false, 2},
        {"three needed, three held: all consumed", 1, 3, 3, true, 0},
        {"the floor is not solved yet", 0, 1, 1, false, 1},
    };
    for (const Case& c : cases) {
        Reset();
        Start(15, [&c](TowerRig& r) { r.Records().push_back(TowerRig::Record(15, "", c.done, 0, 1)); });
        // Set after the hub has started, so the quantity has to be read when the statue is
        // checked.
        towerHub->TowerStrcuture->Rooms[1].CompletionItemQuantity = c.needed;
        rig->bag->AddItem(crown, c.inBag, true, false);
        int exploded = 0;
        // Made anew in each pass and gone at its end, before the next Reset takes the hub away.
        engine::Subscription heard = towerHub->StatueExploded.Subscribe([&exploded] { ++exploded; });
        towerHub->ChechStatue();
        // No time has passed since the call, so the rescue is on record even if the sequence never
        // reaches its end.
        EXPECT_EQ(TowerQuestRecords::IsStatueShown(rig->Records(), 15), c.explodes)
            << c.behaviour << ": the record is written as the sequence starts";
        world->StepSeconds(12.0f);
        EXPECT_EQ(exploded, c.explodes ? 1 : 0) << c.behaviour;
        const auto held = rig->bag->GetItemByItemData(crown.get());
        // The bag may have no stack left once the crowns are consumed; that counts as 0.
        EXPECT_EQ(held ? held->Quantity() : 0, c.left) << c.behaviour;
        EXPECT_FALSE(rig->Holds(std::string(TowerHubController::ExplodeKey))) << c.behaviour;
    }
}

TEST_F(TowerHubControllerTest, Floor15sRescueOffersTheOwlsCinematic) {
    // Solved, item taken, statue still waiting: the state in which the statue accepts its items.
    // The quantity needed is left as the tower has it, and one crown meets it.
    Start(15, [](TowerRig& r) { r.Records().push_back(TowerRig::Record(15, "", 1, 0, 1)); });
    rig->bag->AddItem(crown, 1, true, false);
    towerHub->ChechStatue();
    world->StepSeconds(12.0f);
    const auto& cinematics = SaveData::current().CinematicsSavedData;
    // Just one entry: the musician's cinematic of the next test must not turn up here, although
    // the floor is the same.
    ASSERT_EQ(cinematics.size(), 1u);
    EXPECT_EQ(cinematics[0].CinematicID, "EarlMap_TowerEntrance");
    EXPECT_EQ(rig->hub->lastNPCRescuedSaveIndex, 15);
}

// Freeing the villagers of the hall where the musician's board stands makes her cutscene possible.
TEST_F(TowerHubControllerTest, TheBoardHallsRescueWritesTheMusiciansCinematic) {
    Start(15, [](TowerRig& r) { r.Records().push_back(TowerRig::Record(15, "", 1, 0, 1)); });
    // The floor and its record are those of the test before, so the scene's name is what brings in
    // the musician's cinematic.
    towerHub->sceneName = "047_Tower_BoardHall";
    rig->bag->AddItem(crown, 1, true, false);
    towerHub->ChechStatue();
    world->StepSeconds(12.0f);
    const auto& cinematics = SaveData::current().CinematicsSavedData;
    // Found by its ID and not by position, since other cinematics may be in the list as well.
    const auto dorothy = std::find_if(cinematics.begin(), cinematics.end(), [](const CinematicSaveData& c) {
        return c.CinematicID == "DorothyCinematic";
    });
    ASSERT_NE(dorothy, cinematics.end());
    // Offered but not yet played.
    EXPECT_EQ(dorothy->CanDoneCinematic, 1);
    EXPECT_EQ(dorothy->CinematicAlreadyDone, 0);
    EXPECT_TRUE(rig->hub->showInstrumnetCutscene);
    EXPECT_TRUE(rig->hub->showCraftyCutsene);
}

// Before a heart door, the hub's hearts counter rumbles once while the player lacks hearts, and is
// put back at rest when he walks away.
TEST_F(TowerHubControllerTest, TheHeartsCounterRumblesOnlyWhileHeartsAreShort) {
    Start(15);
    engine::Object& counter = rig->CreateObject("HeartsCounter");
    TweenUtilities& rumble = counter.AddComponent<TweenUtilities>();
    // Moves the counter from 0 to 1 over 0.5 s at an even pace, so its position tells how far the
    // rumble has come.
    TweenSettings shake;
    shake.tweenType = TweenType::Position;
    shake.initialValue = {0.0f, 0.0f, 0.0f};
    shake.endValue = {1.0f, 0.0f, 0.0f};
    shake.tweenDuration = 0.5f;
    shake.ease = engine::Ease::Linear;
    rumble.tweens.push_back(std::move(shake));
    rig->hub->tweenHeartUI = engine::Ref<TweenUtilities>(&rumble);
    TowerHeartsDoorContoller& doors =
        rig->CreateObject("HeartDoors").AddComponent<TowerHeartsDoorContoller>();
    // Set by hand, in place of a set-up of the door for a floor.
    doors.currentHeartsDoor = 5;
    towerHub->heartDoors = engine::Ref<TowerHeartsDoorContoller>(&doors);
    world->StepFrames(1);

    // 5 of 5 is enough, the same limit at which the door opens. The counter must not have moved
    // after a quarter of a second.
    SaveData::current().HeartsCollected = 5;
    towerHub->ActivateHeartsUIAnimation();
    world->StepSeconds(0.25f);
    EXPECT_FALSE(towerHub->IsHeartsRumbling()) << "hearts enough: no rumble";
    EXPECT_FLOAT_EQ(counter.transform.LocalPosition().x, 0.0f);

    SaveData::current().HeartsCollected = 4;
    towerHub->ActivateHeartsUIAnimation();
    EXPECT_TRUE(towerHub->IsHeartsRumbling());
    world->StepSeconds(0.25f);
    // Halfway through the tween the counter should be near 0.5; the bound of 0.1 leaves ample room
    // for frame timing.
    EXPECT_GT(counter.transform.LocalPosition().x, 0.1f) << "the counter moves";
    towerHub->DeactivateHeartsUIAnimation();
    world->StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(counter.transform.LocalPosition().x, 0.0f) << "walking away puts it back at rest";
    // 0.25 + 0.1 + 0.3 = 0.65 s since the rumble began, past the tween's 0.5 s.
    world->StepSeconds(0.3f);
    EXPECT_FALSE(towerHub->IsHeartsRumbling()) << "the rumble ends after its first tween's time";
}

TEST_F(TowerHubControllerTest, Floor17HandsOverToTheWolfWithoutTheExplodedNotice) {
    Start(17, [](TowerRig& r) { r.Records().push_back(TowerRig::Record(17, "", 1, 0, 1)); });
    // Position 3 is floor 17, which Start leaves without the crown.
    towerHub->TowerStrcuture->Rooms[3].CompletionItem = crown;
    rig->bag->AddItem(crown, 1, true, false);
    int exploded = 0;
    engine::Subscription heard = towerHub->StatueExploded.Subscribe([&exploded] { ++exploded; });
    towerHub->ChechStatue();
    world->StepSeconds(12.0f);
    // Other floors raise this notice once at the end of the sequence. Here the log line marks the
    // handover instead, while the record is written and the hero's key freed as usual.
    EXPECT_EQ(exploded, 0);
    EXPECT_TRUE(TowerQuestRecords::IsStatueShown(rig->Records(), 17));
    EXPECT_FALSE(rig->Holds(std::string(TowerHubController::ExplodeKey)));
    EXPECT_EQ(world->log.Count("the wolf's cutscene takes over floor 17"), 1);
}

// The window holds the hero while it asks; a confirmation hands him to the pedestal's completion,
// a cancel frees him, and neither leaves a key behind.
TEST_F(TowerHubControllerTest, TheTicketWindowHoldsTheHeroUntilItsAnswerHasRunItsCourse) {
    struct Case {
        const char* answer;
        bool confirm;
    };
    for (const Case& c : {Case{"cancel", false}, Case{"confirm", true}}) {
        SCOPED_TRACE(c.answer);
        Reset();
        Start(15, [](TowerRig&) { SaveData::current().isTicketOnBag = 1; });
        const TicketWindow ticket = AddTicketWindow();
        pedestal->FishishPuzzle();
        // Held within the pedestal's call, before a frame has passed, and his input is switched
        // over to the interface with it.
        EXPECT_TRUE(rig->Holds(std::string(TicketPuzzleWindowController::HeroKey)));
        EXPECT_EQ(rig->hero->playerInputID, "UI");
        (c.confirm ? ticket.yes : ticket.no)->onClick.Invoke();
        // The answer takes the window's key away at once, whichever button it was.
        EXPECT_FALSE(rig->Holds(std::string(TicketPuzzleWindowController::HeroKey)));
        EXPECT_EQ(rig->hero->playerInputID, "Player");
        // After a confirmation he is still not free although the window's key is gone, so the
        // completion must have taken its own hold already. Otherwise he could move or open a
        // window between the two.
        EXPECT_EQ(rig->hero->allowOpenUI(), !c.confirm) << "the completion holds him on";
        world->StepSeconds(4.5f);
        EXPECT_EQ(SaveData::current().isTicketOnBag, c.confirm ? 0 : 1);
        EXPECT_TRUE(rig->hero->allowOpenUI()) << "keys left: " << rig->HeldKeys().size();
    }
}

TEST_F(TowerHubControllerTest, ATicketWindowSwitchedOffWhileAskingGivesTheHeroBack) {
    Start(15, [](TowerRig&) { SaveData::current().isTicketOnBag = 1; });
    const TicketWindow ticket = AddTicketWindow();
    pedestal->FishishPuzzle();
    ASSERT_FALSE(rig->hero->allowOpenUI());
    // No button is pressed and no time stepped, so the switching off itself has to free the hero
    // and restore his input.
    ticket.window->GetObject().SetActive(false);
    EXPECT_TRUE(rig->hero->allowOpenUI());
    EXPECT_EQ(rig->hero->playerInputID, "Player");
}

// Without a window the pedestal spends the ticket at once; a full bag refuses it and must not leave
// the hero frozen.
TEST_F(TowerHubControllerTest, AFullBagRefusesTheTicketAndLeavesTheHeroFree) {
    Start(15, [](TowerRig&) { SaveData::current().isTicketOnBag = 1; });
    // A bag without a single slot, where the earlier refusal came from a full stack.
    rig->bag->inventorySize = 0;
    pedestal->FishishPuzzle();
    world->StepSeconds(4.5f);
    // The ticket stays with the player, and the check below covers every key that could hold him,
    // whoever took it.
    EXPECT_EQ(SaveData::current().isTicketOnBag, 1);
    EXPECT_TRUE(rig->hero->allowOpenUI());
}
