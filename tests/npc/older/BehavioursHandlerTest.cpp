/*
 * Runs a villager's daily schedule against a clock that stands still and moves only when a test
 * strikes an hour. Start builds the clock and the villager, lets the test adjust it through
 * `prepare`, and activates it, which puts it straight into the entry for that hour. Strike then
 * announces a later hour, and the villager walks to the new entry's spot while the test steps
 * time. Results are read from its position, its animator, the log and its record in the save,
 * which is fresh for each test.
 */
#include "npc/older/BehavioursHandler.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "tests/npc/older/OlderVillagerRig.h"
#include "tests/support/HourRig.h"
#include "tests/support/TestWorld.h"
#include "world/hours/HouseTimeController.h"
#include "world/hours/TimeController.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Type = BehaviourType;
// Morning and Noon lie 6 units apart, and Door is about 4.24 from either. The seconds the tests
// step have to cover these walks, so moving a spot may call for longer waits.
constexpr engine::Vector2 Morning{-3.0f, 0.0f};
constexpr engine::Vector2 Noon{3.0f, 0.0f};
constexpr engine::Vector2 Door{0.0f, 3.0f};

// Makes a schedule of one or two sets. An empty `second` adds nothing, so index 1 is valid only
// when it has entries.
std::shared_ptr<Behaviours> Day(std::vector<Behaviours::BehaviourComponents> entries,
                                std::vector<Behaviours::BehaviourComponents> second = {}) {
    auto day = std::make_shared<Behaviours>();
    day->behaviourSet.push_back({std::move(entries)});
    if (!second.empty()) day->behaviourSet.push_back({std::move(second)});
    return day;
}

// An entry gives its type, the hour it begins, its spots, and whether the villager faces left
// there. It lasts until the next entry's hour: in the first set 13 falls under Activity1, and in
// the second 19 falls under Absent.
std::shared_ptr<Behaviours> OwlDay() {
    return Day({{Type::IdleAnimation, 6, {Morning}, false},
                {Type::Activity1, 12, {Noon}, true},
                {Type::Absent, 20, {Door}, false}},
               {{Type::IdleAnimation, 6, {Noon}, false}, {Type::Absent, 18, {Door}, false}});
}

// Measured in the plane; z is left out.
float Distance(const engine::Object& object, engine::Vector2 spot) {
    const engine::Vector3 at = object.transform.Position();
    return engine::Vector2(at.x - spot.x, at.y - spot.y).Magnitude();
}

class BehavioursHandlerTest : public ::testing::Test {
protected:
    // A new save for each test means the villager finds no record unless the test adds one before
    // Start.
    void SetUp() override { SaveData::current(std::make_shared<SaveData>()); }
    void TearDown() override { SaveData::current(nullptr); }

    // The clock stands still at `hour`; the villager has set itself up when this returns.
    OlderVillagerRig& Start(int hour, std::shared_ptr<Behaviours> day = OwlDay()) {
        // The clock has to exist before the villager, which picks its entry by the hour when it
        // starts. `prepare` runs just before activation, so a test must assign it before it calls
        // Start.
        rig = std::make_unique<HourRig>(world, hour, 0.0f);
        owl = std::make_unique<OlderVillagerRig>(world, "Owl", std::move(day));
        prepare(*owl);
        owl->Activate();
        world.StepSeconds(0.3f);
        return *owl;
    }
    // Sets the time before raising the event, so a listener that reads the clock sees the new
    // hour. The clock does not run by itself, so the event has to be raised by hand.
    void Strike(int hour) {
        rig->clock->SetTime(hour);
        rig->clock->HourChanged.Invoke(hour);
    }
    // Throws when there is no record yet, so call it after Start. The tests have one villager, and
    // its record is the first.
    const NpcBehaviourSetSaveData& Record() const { return SaveData::current().NPCBehavioursSavedata.at(0); }

    // Destroyed in reverse order: the villager goes first, then the clock, and last the world both
    // were built in.
    TestWorld world;
    std::unique_ptr<HourRig> rig;
    std::unique_ptr<OlderVillagerRig> owl;
    std::function<void(OlderVillagerRig&)> prepare = [](OlderVillagerRig&) {};
};

TEST_F(BehavioursHandlerTest, ASceneStartPlacesTheVillagerInTheEntryOfTheHourAtOnce) {
    OlderVillagerRig& v = Start(13);
    EXPECT_LT(Distance(v.root, Noon), 0.01f) << "put on its spot, not walked there";
    EXPECT_FALSE(v.day->IsWalking());
    EXPECT_TRUE(v.animator.GetBool("Activity1"));
    ASSERT_EQ(SaveData::current().NPCBehavioursSavedata.size(), 1u);
    EXPECT_EQ(Record().idKey, "Owl");
    // Being placed at scene start does not write the type to the record, though Activity1 is
    // already playing. The next test shows a walk at the stroke of an hour doing so.
    EXPECT_EQ(Record().currentBehaviour, static_cast<int>(Type::Absent)) << "a new record starts absent";
}

TEST_F(BehavioursHandlerTest, TheHourOfAnEntryWalksTheVillagerToItsSpotAndStartsItsActivity) {
    OlderVillagerRig& v = Start(8);
    EXPECT_LT(Distance(v.root, Morning), 0.01f);
    Strike(12);
    EXPECT_TRUE(v.day->IsWalking());
    EXPECT_FALSE(v.animator.GetBool("Activity1")) << "the activity waits for the arrival";
    world.StepSeconds(4.0f);
    EXPECT_FALSE(v.day->IsWalking());
    // A walk is held to half a unit, a placement at scene start to 0.01.
    EXPECT_LT(Distance(v.root, Noon), 0.5f);
    EXPECT_TRUE(v.animator.GetBool("Activity1"));
    EXPECT_EQ(Record().currentBehaviour, static_cast<int>(Type::Activity1));
    EXPECT_FLOAT_EQ(v.graphics.transform.LocalScale().x, -1.0f) << "faces left at its noon spot";
}

TEST_F(BehavioursHandlerTest, AnHourWhoseEntryIsTheCurrentTypeWalksNowhere) {
    // Types are compared, not spots: the entry at 12 names another place but is idle like the one
    // at 6, so the villager stays where it is.
    OlderVillagerRig& v = Start(8, Day({{Type::IdleAnimation, 6, {Morning}, false},
                                        {Type::IdleAnimation, 12, {Noon}, false},
                                        {Type::Absent, 20, {Door}, false}}));
    Strike(12);
    EXPECT_FALSE(v.day->IsWalking());
    EXPECT_FALSE(world.log.Contains("Start Idle Animation State: Owl"));
}

TEST_F(BehavioursHandlerTest, AtTheStrokeOfMidnightARunningSceneTakesTheEntryOfMidnight) {
    OlderVillagerRig& v = Start(23, Day({{Type::IdleAnimation, 0, {Morning}, false},
                                         {Type::Activity2, 8, {Noon}, false},
                                         {Type::Activity3, 16, {Door}, false}}));
    EXPECT_LT(Distance(v.root, Door), 0.01f);
    // Hour 0 has to count as an entry's hour like any other. At 23 the villager was still in the
    // entry that began at 16.
    Strike(0);
    world.StepSeconds(4.0f);
    EXPECT_LT(Distance(v.root, Morning), 0.5f);
    EXPECT_EQ(v.day->currentActiveBehaviour, Type::IdleAnimation);
}

TEST_F(BehavioursHandlerTest, GoingHomeOpensTheShutDoorVanishesAndShutsItAgain) {
    TweenUtilities* door = nullptr;
    HouseTimeController* house = nullptr;
    // Runs inside Start, so `door` and `house` are null until then.
    prepare = [&](OlderVillagerRig& v) {
        engine::Object& home = world.CreateObject("House");
        engine::Object& leaf = home.CreateChild("Door");
        door = &leaf.AddComponent<TweenUtilities>();
        TweenSettings turn;
        turn.tweenType = TweenType::Rotation;
        turn.useTransformValuesAsInitial = true;
        turn.endValue = {0.0f, HouseTimeController::OpenAngle, 0.0f};
        turn.tweenDuration = 0.6f;
        door->tweens.push_back(std::move(turn));
        house = &home.AddComponent<HouseTimeController>();
        house->door = engine::Ref<TweenUtilities>(door);
        // No struck hour equals -1, so the house does not work the door on its own account and its
        // movement comes from the villager.
        house->hoursToOpen = -1;
        house->hoursToClose = -1;
        v.day->houseTimeController = engine::Ref<HouseTimeController>(house);
    };
    OlderVillagerRig& v = Start(15);
    Strike(20);
    // A dot product near 1 means the door stands as it was at rest. The limit of 0.999999 allows a
    // turn of roughly 0.16 degrees, so the first visible movement already counts as open.
    auto shut = [&] {
        return engine::Quaternion::Dot(door->GetTransform().LocalRotation(), engine::Quaternion::Identity()) >
               0.999999f;
    };
    // Goes frame by frame, to read the position just as the door begins to turn. The guard ends
    // the loop after 600 frames if it does not.
    for (int guard = 0; guard < 600 && v.day->IsWalking() && shut(); ++guard)
        world.StepFrames(1);
    EXPECT_LT(Distance(v.root, Door), 0.5f) << "the door opens when the villager reaches it";
    EXPECT_TRUE(v.graphics.ActiveSelf());
    world.StepSeconds(0.6f);
    EXPECT_FALSE(shut());
    EXPECT_TRUE(v.graphics.ActiveSelf()) << "still stepping in";
    // 0.6 + 0.2 = 0.8 s after the door began to move, just past the 0.7 s at which the villager
    // disappears.
    world.StepSeconds(0.2f);
    EXPECT_FALSE(v.graphics.ActiveSelf()) << "gone 0.7 s after arriving";
    EXPECT_FALSE(v.feet.Enabled());
    world.StepSeconds(1.0f);
    EXPECT_TRUE(shut()) << "the door is shut behind it";
}

TEST_F(BehavioursHandlerTest, AVillagerWithSpritesFadesOnItsWayAwayAndComesBackOpaque) {
    prepare = [](OlderVillagerRig& v) { v.day->renderers = {engine::Ref<engine::SpriteRenderer>(&v.look)}; };
    OlderVillagerRig& v = Start(15);
    Strike(20);
    // Still walking at this point, so the fade runs during the walk and not after it.
    world.StepSeconds(0.5f);
    EXPECT_GT(v.look.color.a, 0.0f);
    EXPECT_LT(v.look.color.a, 1.0f) << "half-way through its fade";
    world.StepSeconds(3.0f);
    EXPECT_FALSE(v.graphics.ActiveSelf());
    Strike(6);
    // Read with no time stepped since the strike, so opacity, graphics and feet must all come back
    // at once.
    EXPECT_FLOAT_EQ(v.look.color.a, 1.0f);
    EXPECT_TRUE(v.graphics.ActiveSelf()) << "walks out again";
    EXPECT_TRUE(v.feet.Enabled());
}

TEST_F(BehavioursHandlerTest, InAlwaysNightModeAnActivityEntryWalksThereAndStartsNothing) {
    OlderVillagerRig& v = Start(8);
    // Set after Start, so it affects the entry struck at 12 and not the first placement.
    rig->hub->isAlwaysNightMode = true;
    Strike(12);
    world.StepSeconds(4.0f);
    EXPECT_LT(Distance(v.root, Noon), 0.5f);
    EXPECT_FALSE(v.animator.GetBool("Activity1"));
}

TEST_F(BehavioursHandlerTest, ASavedSetTheScheduleLacksFallsBackToTheFirstWithALogLine) {
    // Added before Start, so the villager finds it under its key. The 7 is a set index, where the
    // schedule has just 0 and 1, and the 42 is a behaviour type.
    SaveData::current().NPCBehavioursSavedata.push_back({"Owl", 0, 7, 42});
    OlderVillagerRig& v = Start(13);
    EXPECT_EQ(v.day->currentBehaviourSet, 0);
    // The corrected index also goes back into the record, so the bad one is not kept in the save.
    EXPECT_EQ(Record().behaviourSetIndex, 0);
    EXPECT_TRUE(world.log.Contains("saved behaviour set 7"));
    EXPECT_TRUE(world.log.Contains("unknown saved behaviour 42"));
    EXPECT_EQ(v.day->currentActiveBehaviour, Type::Activity1) << "and the hour still chooses";
}

TEST_F(BehavioursHandlerTest, ASwitchedSetIsSavedAndASetOutsideTheScheduleIsIgnored) {
    OlderVillagerRig& v = Start(8);
    // Valid indexes are 0 and 1, so these two calls try the first value beyond each end.
    v.day->ChangeBehaviourSetTo(2); // the number of sets
    v.day->ChangeBehaviourSetTo(-1);
    EXPECT_EQ(Record().behaviourSetIndex, 0);
    v.day->ChangeBehaviourSetTo(1);
    EXPECT_EQ(v.day->currentBehaviourSet, 1);
    EXPECT_FALSE(v.day->IsWalking()) << "a switch waits for the next hour";
    // Only the second set has an entry at 18; the first stays in Activity1 until 20. Going away
    // now proves that the switched set is the one in use.
    Strike(18);
    world.StepSeconds(5.0f);
    EXPECT_EQ(Record().behaviourSetIndex, 1);
    EXPECT_EQ(Record().currentBehaviour, static_cast<int>(Type::Absent));
    EXPECT_LT(Distance(v.root, Door), 0.5f);
}

TEST_F(BehavioursHandlerTest, ASecondSceneOfTheSameVillagerTakesUpItsSavedRecord) {
    SaveData::current().NPCBehavioursSavedata.push_back({"Owl", 0, 1, static_cast<int>(Type::IdleAnimation)});
    // In set 1 the hour 19 falls under Absent, while in set 0 it would still be Activity1 at Noon.
    // The saved idle type does not hold the villager back: the record chooses the set, and the
    // hour chooses the entry.
    OlderVillagerRig& v = Start(19);
    EXPECT_EQ(v.day->currentBehaviourSet, 1);
    EXPECT_LT(Distance(v.root, Door), 0.01f) << "set 1 is away from 18";
    EXPECT_FALSE(v.graphics.ActiveSelf());
    EXPECT_TRUE(world.log.Contains("Loaded Save data"));
}

} // namespace
