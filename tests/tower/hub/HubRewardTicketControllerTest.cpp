/*
 * Plays the hub's fairy, who offers a ticket once a floor's puzzle counter is met, and the counter
 * that sets this condition. The two meet in PuzzleCounterRewardSavedData: the counter marks a room
 * completed, and the fairy reads that mark and adds that she came and that the ticket was taken.
 * The fairy's tests write the record themselves before the scene is built, then step time and
 * press keys to move her talk along. The counter's tests begin without a record and let the
 * component make it.
 */
#include "tower/hub/HubRewardTicketController.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "items/catalogue/ItemData.h"
#include "tests/tower/TowerRig.h"
#include "tower/floors/TowerData.h"
#include "tower/hub/PuzzleCounter.h"
#include "tower/hub/TowerHubController.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// The hub's fairy on floor 20, whose counter record the test writes first.
class HubRewardTicketControllerTest : public ::testing::Test {
protected:
    std::unique_ptr<TestWorld> worldHolder = std::make_unique<TestWorld>();
    TestWorld& world() { return *worldHolder; }
    TowerHubController* towerHub = nullptr;
    HubRewardTicketController* fairy = nullptr;
    engine::Object* flying = nullptr;
    engine::Object* standing = nullptr;
    engine::Object* camera = nullptr;
    std::unique_ptr<TowerRig> rig;

    // The three flags place the fairy in her story: 1, 0, 0 is a met counter she has not yet come
    // for, 1, 1, 0 a ticket declined before, and 1, 1, 1 a ticket taken.
    void Start(int completed, int came, int taken) {
        rig = std::make_unique<TowerRig>(world(), [&](TowerRig& r) {
            r.hub->RoomSaveIndex = 20;
            PuzzleCountersRewardSaveData record;
            record.ID = 20;
            record.puzzleCounterCompleted = completed;
            record.puzzleCounterCoronyaAppeard = came;
            record.puzzleCounterTicketTaken = taken;
            SaveData::current().PuzzleCounterRewardSavedData.push_back(record);
            // Built hidden and switched on last, so the hub and the fairy do not start before
            // their references are set.
            engine::Object& root = r.CreateHidden("TowerHub");
            towerHub = &root.AddComponent<TowerHubController>();
            towerHub->TowerStrcuture = std::make_shared<TowerData>();
            fairy = &root.AddComponent<HubRewardTicketController>();
            fairy->hubController = engine::Ref<TowerHubController>(towerHub);
            fairy->ticket = std::make_shared<ItemData>();
            // The flying fairy starts hidden and the standing one shown, the reverse of what a
            // first visit should give, so set-up has to change both.
            flying = &r.CreateHidden("Flying");
            standing = &r.CreateObject("Standing");
            camera = &r.CreateHidden("Camera");
            fairy->coronyaMoving = engine::Ref<engine::Object>(flying);
            fairy->coronyaInPlaceObject = engine::Ref<engine::Object>(standing);
            fairy->focusCameraObject = engine::Ref<engine::Object>(camera);
            root.SetActive(true);
        });
        // Long enough for set-up to run, yet short enough to catch the fairy still in the air.
        world().StepSeconds(0.3f);
    }
    const PuzzleCountersRewardSaveData& Record() const {
        // Needs Start to have run, since that puts in the record at index 0.
        return SaveData::current().PuzzleCounterRewardSavedData[0];
    }
    void PressAnyKey() {
        engine::InputSystem& input = world().runtime.GetSystem<engine::InputSystem>();
        // The key goes down and up again, with frames between for both to be noticed. Without the
        // release a second call would find the key still held and make no new press.
        input.QueueControl(input.Keyboard(), "space", {1.0f, 0.0f});
        world().StepFrames(2);
        input.QueueControl(input.Keyboard(), "space", {0.0f, 0.0f});
        world().StepFrames(2);
    }
};

} // namespace

TEST_F(HubRewardTicketControllerTest, AMetCounterBringsTheFairyFlyingInOnceWithOnlyTheFlyingOneShown) {
    Start(1, 0, 0);
    EXPECT_TRUE(fairy->IsFlying());
    EXPECT_TRUE(flying->ActiveSelf());
    EXPECT_FALSE(standing->ActiveSelf());
    // Already written while she is in the air, not when she lands.
    EXPECT_EQ(Record().puzzleCounterCoronyaAppeard, 1);
    // This notice finds a record that says she has come, which by itself means waiting on the
    // spot. The flight under way has to take precedence, or both fairies would show.
    towerHub->OnChangedHUBIndex.Invoke(); // the floor change's second notice
    world().StepSeconds(0.2f);
    EXPECT_FALSE(standing->ActiveSelf()) << "never shown flying and standing at once";
    // 2.0 s since the start, by which time she has landed and the standing fairy takes over.
    world().StepSeconds(1.5f);
    EXPECT_FALSE(flying->ActiveSelf());
    EXPECT_TRUE(standing->ActiveSelf());
    EXPECT_TRUE(camera->ActiveSelf());
}

TEST_F(HubRewardTicketControllerTest, TheRecordDecidesWhetherSheComesWaitsOrStaysAway) {
    struct Case {
        const char* behaviour;
        int completed, came, taken;
        bool flies, waits;
    } cases[] = {
        {"counters not met", 0, 0, 0, false, false},
        {"declined before: she waits standing", 1, 1, 0, false, true},
        {"ticket taken: she stays away", 1, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        // The rig is dropped before the world it was built on.
        rig.reset();
        worldHolder = std::make_unique<TestWorld>();
        Start(c.completed, c.came, c.taken);
        EXPECT_EQ(fairy->IsFlying(), c.flies) << c.behaviour;
        EXPECT_EQ(standing->ActiveSelf(), c.waits) << c.behaviour;
        // The floor's existing record is used again, with no second one put beside it.
        EXPECT_EQ(SaveData::current().PuzzleCounterRewardSavedData.size(), 1u) << c.behaviour;
    }
}

TEST_F(HubRewardTicketControllerTest, ATicketTakenIsAddedAndTheFairyLeaves) {
    Start(1, 1, 0);
    fairy->CoronyaInPlaceOnInteractionEvent();
    // The talk takes about two seconds to reach the point where it waits for a key. The hero is
    // held by then.
    world().StepSeconds(2.1f);
    EXPECT_TRUE(rig->Holds(std::string(HubRewardTicketController::HeroKey)));
    PressAnyKey();
    // Called directly, in place of the confirmation window's button.
    fairy->ConfirmationWindowAgreed();
    world().StepSeconds(3.5f);
    PressAnyKey();
    world().StepSeconds(3.0f);
    EXPECT_EQ(Record().puzzleCounterTicketTaken, 1);
    EXPECT_TRUE(rig->bag->ContainsItemData(fairy->ticket.get()));
    EXPECT_FALSE(standing->ActiveSelf());
    EXPECT_FALSE(rig->Holds(std::string(HubRewardTicketController::HeroKey)));
}

TEST_F(HubRewardTicketControllerTest, ABagThatRefusesTheTicketLeavesNothingHeldAndTheFairyWaiting) {
    Start(1, 1, 0);
    // Lowered after set-up, so the fairy still waits as usual and the refusal comes at the moment
    // the ticket is handed over.
    rig->bag->MaxQntPerObject = 0; // no stack may hold even one
    fairy->CoronyaInPlaceOnInteractionEvent();
    world().StepSeconds(2.1f);
    PressAnyKey();
    fairy->ConfirmationWindowAgreed();
    world().StepSeconds(2.0f);
    // Unlike the accepted ticket, the refusal needs no further key press to end the talk. The
    // record keeps 1, 1, 0, the state in which she waits standing.
    EXPECT_FALSE(fairy->IsTalking());
    EXPECT_FALSE(rig->Holds(std::string(HubRewardTicketController::HeroKey)));
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_EQ(Record().puzzleCounterTicketTaken, 0);
    EXPECT_TRUE(standing->ActiveSelf());
}

TEST(PuzzleCounterTest, TheTimerCompletesTheRoomsCounterAndAnEarlierCompletionStartsNothing) {
    TestWorld world;
    PuzzleCounter* counter = nullptr;
    int extra = 0;
    engine::Subscription done;
    TowerRig rig(world, [&](TowerRig& r) {
        r.hub->RoomSaveIndex = 21;
        counter = &r.CreateObject("Counter").AddComponent<PuzzleCounter>();
        counter->hasTimer = true;
        counter->timerTime = 60.0f;
        done = counter->onCompleteExtraEvent.Subscribe([&] { ++extra; });
    });
    // One second short of the 60; the next step makes it 60.5.
    world.StepSeconds(59.0f);
    EXPECT_FALSE(counter->alreadyDone);
    world.StepSeconds(1.5f);
    EXPECT_TRUE(counter->alreadyDone);
    EXPECT_EQ(extra, 1);
    ASSERT_EQ(SaveData::current().PuzzleCounterRewardSavedData.size(), 1u);
    EXPECT_EQ(SaveData::current().PuzzleCounterRewardSavedData[0].puzzleCounterCompleted, 1);

    // The second counter joins the running scene with the room index still at 21, so it finds the
    // record the first one completed. Its settings are made between BeginBuild and EndBuild,
    // before it starts.
    world.runtime.BeginBuild(&world.TestScene());
    PuzzleCounter& again = world.CreateObject("Again").AddComponent<PuzzleCounter>();
    again.hasFailures = true;
    world.runtime.EndBuild();
    world.StepFrames(2);
    EXPECT_TRUE(again.alreadyDone);
    EXPECT_EQ(again.Counters().countersToComplete, 0) << "a completed room counts nothing";
    // It asked for failures, yet does not listen for them, since the room was done before it
    // started.
    EXPECT_FALSE(again.OnPuzzleFailure.HasListeners());
}

TEST(PuzzleCounterTest, ThreeFailuresAndTheTimerMustBothBeMet) {
    TestWorld world;
    PuzzleCounter* counter = nullptr;
    TowerRig rig(world, [&](TowerRig& r) {
        r.hub->RoomSaveIndex = 22;
        counter = &r.CreateObject("Counter").AddComponent<PuzzleCounter>();
        counter->hasTimer = true;
        counter->timerTime = 10.0f;
        counter->hasFailures = true;
        counter->failures = 3;
    });
    world.StepFrames(2);
    for (int i = 0; i < 3; ++i)
        counter->OnPuzzleFailure.Invoke();
    EXPECT_FALSE(counter->alreadyDone);
    // The third failure meets this condition and the counter stops listening, so a fourth could
    // not be counted. The timer is still open, which is why the room is not done.
    EXPECT_FALSE(counter->OnPuzzleFailure.HasListeners());
    // Past the 10 s timer, so both conditions are now met.
    world.StepSeconds(10.5f);
    EXPECT_TRUE(counter->alreadyDone);
}
