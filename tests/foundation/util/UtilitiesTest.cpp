/*
 * Checks small helpers: stored enum values, direction arithmetic, shuffling, and components that
 * act after a delay or on activation. The helper tests are plain calls checked against tables. The
 * component tests build a TestWorld, attach listeners that count or record, and then step time or
 * switch the object on and off. Timed tests use 0.05 second frames and check just before and just
 * after the expected moment.
 */
#include "engine/core/Random.h"
#include "foundation/util/ActionExecuter.h"
#include "foundation/util/DestroyOnTime.h"
#include "foundation/util/EnableEvents.h"
#include "foundation/util/EnablerTrackerUtility.h"
#include "foundation/util/RandomExtensions.h"
#include "foundation/util/UtilitiesExtensionMethods.h"
#include "foundation/util/Waiter.h"
#include "tests/support/TestWorld.h"
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using D = Enums::Direction;
using U = UtilitiesExtensionMethods;

// These values are saved as integers, so adding or moving an enumerator ahead of one listed here
// would change the meaning of stored data. New enumerators belong at the end.
TEST(EnumsTest, StoredIntegersKeepTheirDeclaredPlaces) {
    EXPECT_EQ(static_cast<int>(D::Right), 3);
    EXPECT_EQ(static_cast<int>(D::None), 4);
    EXPECT_EQ(static_cast<Enums::TypeOfFlower>(34), Enums::TypeOfFlower::Avocado);
    EXPECT_EQ(static_cast<int>(Enums::TypeOfQuest::FreeAnnaNPC), 15);
    EXPECT_EQ(static_cast<int>(Enums::NpcEmotions::Thinking), 10);
    EXPECT_EQ(static_cast<int>(Enums::TypeOfTowerCutscene::ZadDadEnterVillage), 12);
    EXPECT_EQ(static_cast<int>(Enums::MapZones::Jungle), 9);
    EXPECT_EQ(static_cast<int>(Enums::ButtonType::MoveToChestHomeDecor), 9);
}

TEST(DirectionHelpersTest, ToDirectionPicksTheLargerComponentAndTiesGiveNone) {
    struct Case {
        engine::Vector2 v;
        D expected;
    };
    // The sizes are compared without their signs, and the sign of the larger one then picks the
    // side: (0.5, -0.6) has 0.6 over 0.5 and a negative y, which gives Down. Equal sizes such as
    // (1, -1) give None.
    const Case cases[] = {
        {{1.0f, -1.0f}, D::None}, {{0.5f, -0.6f}, D::Down}, {{-2.0f, 1.0f}, D::Left},
        {{0.0f, 0.0f}, D::None},  {{0.1f, 0.3f}, D::Up},    {{3.0f, 0.0f}, D::Right},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(U::ToDirection(c.v), c.expected) << c.v.x << "," << c.v.y;
        // The z of 99 is larger than either other component and must still have no influence.
        EXPECT_EQ(U::ToDirection(engine::Vector3(c.v.x, c.v.y, 99.0f)), c.expected);
    }
}

TEST(DirectionHelpersTest, OppositeAxisAndVectorPerDirection) {
    struct Case {
        D d;
        D opposite;
        int axis;
        engine::Vector3 vector;
        bool horizontal;
        bool vertical;
    };
    const Case cases[] = {
        {D::Up, D::Down, 1, {0, 1, 0}, false, true},      {D::Down, D::Up, -1, {0, -1, 0}, false, true},
        {D::Left, D::Right, -1, {-1, 0, 0}, true, false}, {D::Right, D::Left, 1, {1, 0, 0}, true, false},
        {D::None, D::None, 0, {0, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.d));
        EXPECT_EQ(U::Opposite(c.d), c.opposite);
        // None is its own opposite, so this holds for the None row too.
        EXPECT_TRUE(U::IsOppositeTo(c.d, c.opposite));
        EXPECT_EQ(U::ToAxis(c.d), c.axis);
        // A tolerance of 0 demands an exact match, which works only because the comparison is
        // inclusive.
        EXPECT_TRUE(U::Approximately(U::ToVector(c.d), c.vector, 0.0f));
        EXPECT_EQ(U::IsHorizontal(c.d), c.horizontal);
        EXPECT_EQ(U::IsVertical(c.d), c.vertical);
    }
    // A value outside the enum, as bad stored data could hold, falls back to None.
    EXPECT_EQ(U::Opposite(static_cast<D>(17)), D::None);
    EXPECT_FALSE(U::IsOppositeTo(D::Up, D::Up));
}

TEST(DirectionHelpersTest, ApproximatelyIsInclusive) {
    // The difference of 0.5 equals the tolerance and still passes; 0.51 does not. The vector case
    // differs in z alone, so z has to count.
    EXPECT_TRUE(U::Approximately(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(U::Approximately(1.0f, 1.51f, 0.5f));
    EXPECT_FALSE(U::Approximately(engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 0.2f), 0.1f));
}

namespace {
// Counts draws so a test can tell that nothing was drawn.
struct CountingGenerator {
    // The fixed seed makes two fresh generators return the same sequence, which the repeat check
    // below depends on.
    engine::Rng rng{7};
    int draws = 0;
    int Range(int min, int max) {
        ++draws;
        return rng.Range(min, max);
    }
};
} // namespace

TEST(ShuffleTest, ShortArraysDrawNothingAndASeedRepeatsTheOrder) {
    CountingGenerator generator;
    std::array<int, 1> one{42};
    RandomExtensions::Shuffle(generator, std::span<int>(one));
    EXPECT_EQ(one[0], 42);
    EXPECT_EQ(generator.draws, 0);

    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    CountingGenerator first, second;
    RandomExtensions::Shuffle(first, std::span<int>(a));
    RandomExtensions::Shuffle(second, std::span<int>(b));
    EXPECT_EQ(a, b);
    // Eight elements take seven draws, since the last one left has nowhere else to go. By the same
    // count one element takes none.
    EXPECT_EQ(first.draws, 7);
    // Sorting a copy shows that the shuffle only moved elements and neither lost nor doubled one.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(WaiterTest, SecondWaitDuringAWaitIsIgnored) {
    TestWorld world(0.05f);
    Waiter& waiter = world.Spawn<Waiter>();
    int raised = 0;
    waiter.actionsAfterWait.AddListener([&] { ++raised; });
    waiter.Wait(1.0f);
    world.StepSeconds(0.1f);
    // The second call comes at 0.1 s. Had it restarted the wait, the event would come at 1.1 s;
    // instead it is still silent at 0.95 s and raised by 1.05 s.
    waiter.Wait(1.0f);
    world.StepSeconds(0.85f);
    EXPECT_EQ(raised, 0);
    world.StepSeconds(0.1f);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(waiter.waiting);
    world.StepSeconds(1.0f);
    EXPECT_EQ(raised, 1);
}

TEST(WaiterTest, ListenerCallingWaitFromTheEventIsIgnoredAndDeactivationClearsTheWait) {
    TestWorld world(0.05f);
    Waiter& waiter = world.Spawn<Waiter>();
    int raised = 0;
    waiter.actionsAfterWait.AddListener([&] {
        ++raised;
        // The wait still counts as running while its event is raised, so this call is ignored. If
        // it were accepted, the listener would start a new wait each time and raised would keep
        // growing.
        waiter.Wait(0.1f);
    });
    waiter.Wait(0.1f);
    world.StepSeconds(1.0f);
    EXPECT_EQ(raised, 1);

    waiter.Wait(0.5f);
    // Switching the object off drops the half-second wait, and switching it on again does not
    // resume it, so raised stays at 1.
    waiter.GetObject().SetActive(false);
    waiter.GetObject().SetActive(true);
    EXPECT_FALSE(waiter.waiting);
    world.StepSeconds(1.0f);
    EXPECT_EQ(raised, 1);
}

TEST(WaiterTest, WaitStandsStillAtTimeScaleZero) {
    TestWorld world(0.05f);
    Waiter& waiter = world.Spawn<Waiter>();
    int raised = 0;
    waiter.actionsAfterWait.AddListener([&] { ++raised; });
    // The whole second passes at scale 0 and counts for nothing; after the scale returns to 1 the
    // full 0.2 s still has to run.
    world.runtime.GetTime().timeScale = 0.0f;
    waiter.Wait(0.2f);
    world.StepSeconds(1.0f);
    EXPECT_EQ(raised, 0);
    world.runtime.GetTime().timeScale = 1.0f;
    world.StepSeconds(0.3f);
    EXPECT_EQ(raised, 1);
}

TEST(DestroyOnTimeTest, ObjectGoesAfterItsTimer) {
    TestWorld world(0.05f);
    engine::Object& object = world.CreateObject("Temp");
    object.AddComponent<DestroyOnTime>().Timer = 0.5f;
    // The Ref turns false once its object is destroyed, so it can be tested afterwards where a
    // plain reference could not.
    engine::Ref<engine::Object> ref(object);
    world.StepSeconds(0.4f);
    EXPECT_TRUE(ref);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST(ActionExecuterTest, ActsOnActivationAndOnCallOnlyWhileSwitchedOn) {
    TestWorld world;
    engine::Object& object = world.CreateObject("Executer");
    // The object is switched off before the component is added, so the first activation happens
    // under the test's control, with the listener attached.
    object.SetActive(false);
    ActionExecuter& executer = object.AddComponent<ActionExecuter>();
    int raised = 0;
    executer.actions.AddListener([&] { ++raised; });
    object.SetActive(true);
    executer.ExecuteActions();
    EXPECT_EQ(raised, 0);

    // The one flag guards both ways in: the direct call brings raised to 1 and the next activation
    // brings it to 2.
    executer.executeOnActivate = true;
    executer.ExecuteActions();
    EXPECT_EQ(raised, 1);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(raised, 2);
}

TEST(EnableEventsTest, EachSwitchRaisesItsEventThenTheChange) {
    TestWorld world;
    engine::Object& object = world.CreateObject("Events");
    // Adding the components while inactive lets the listeners be attached before the first
    // activation, so no event goes unrecorded.
    object.SetActive(false);
    EnableEvents& events = object.AddComponent<EnableEvents>();
    object.AddComponent<EnablerTrackerUtility>();
    std::vector<std::string> order;
    events.ActivatedEvent.AddListener([&] { order.push_back("on"); });
    events.DeactivatedEvent.AddListener([&] { order.push_back("off"); });
    events.EnableChanged.AddListener([&] { order.push_back("changed"); });
    object.SetActive(true);
    object.SetActive(false);
    EXPECT_EQ(order, (std::vector<std::string>{"on", "changed", "off", "changed"}));
    EXPECT_TRUE(world.log.Contains("<color=cyan>ENABLEE!</color>"));
    EXPECT_TRUE(world.log.Contains("<color=red>DISABLEE!</color>"));
}
