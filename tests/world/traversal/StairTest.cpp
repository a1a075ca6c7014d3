/*
 * Checks a stair that takes control from the hero, walks him to a trigger, hops him from step to
 * step and walks him to an exit. The fixture lays three steps on the line y = x with a trigger and
 * an exit beyond each end, and cases start the stair directly or pass a collider to its trigger
 * handler. Positions are sampled partway through the phases, so the expected values depend on the
 * stair's default timings. Both ways of ending, completion and deactivation, must return control
 * and switch the triggers back on.
 */
#include "world/traversal/Stair.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/util/CollisionListener.h"
#include "tests/support/HeroRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr float Frame = 1.0f / 20.0f;

class StairTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    HeroRig rig{world};
    Stair* stair = nullptr;
    engine::Object* lower = nullptr;
    engine::Object* upper = nullptr;

    void SetUp() override {
        rig.movement->velocity = 0.0f;
        // The lower exit stands at the same point, so a finished descent brings him back to where
        // he began.
        rig.object->transform.SetPosition({-3.0f, -3.0f, 0.0f});
        engine::Object& object = world.CreateObject("Stair");
        object.SetActive(false);
        stair = &object.AddComponent<Stair>();
        stair->gameData = rig.gameData;
        // Steps at (0, 0), (1, 1) and (2, 2): three steps make two hops.
        for (int i = 0; i < 3; ++i) {
            engine::Object& step = object.CreateChild("Step" + std::to_string(i));
            step.transform.SetLocalPosition({static_cast<float>(i), static_cast<float>(i), 0.0f});
            stair->steps.push_back(&step.transform);
        }
        engine::Object& upExit = object.CreateChild("UpExit");
        upExit.transform.SetLocalPosition({5.0f, 5.0f, 0.0f});
        stair->upExit = &upExit.transform;
        engine::Object& downExit = object.CreateChild("DownExit");
        downExit.transform.SetLocalPosition({-3.0f, -3.0f, 0.0f});
        stair->downExit = &downExit.transform;
        lower = &AddTrigger(object, "Lower", {-0.5f, -0.5f, 0.0f});
        upper = &AddTrigger(object, "Upper", {2.5f, 2.5f, 0.0f});
        stair->goUpListener = lower->GetComponent<CollisionListener>();
        stair->goDownListener = upper->GetComponent<CollisionListener>();
        object.SetActive(true);
        world.StepFrames(1);
    }
    void TearDown() override { SaveData::current(nullptr); }

    // Small boxes, 0.2 wide, half a unit beyond the outer steps, so the hero at (-3, -3) does not
    // touch the lower one when the world starts.
    static engine::Object& AddTrigger(engine::Object& parent, const std::string& name, engine::Vector3 at) {
        engine::Object& trigger = parent.CreateChild(name);
        trigger.transform.SetLocalPosition(at);
        trigger.AddComponent<engine::BoxCollider2D>().size = {0.2f, 0.2f};
        trigger.AddComponent<CollisionListener>();
        return trigger;
    }
    engine::Vector3 HeroAt() const { return rig.object->transform.Position(); }
    // The stair takes both the controls and the movement component, so a release that restores
    // just one of them does not count.
    bool HeroHasControl() const { return !rig.hero->controlsStopped && rig.movement->Enabled(); }
};

TEST_F(StairTest, ThreeStepsClimbInTwoHopsWithTheDefaultTimings) {
    stair->ClimbStairs();
    EXPECT_FALSE(HeroHasControl());
    EXPECT_FALSE(lower->ActiveSelf());
    EXPECT_FALSE(upper->ActiveSelf()) << "no second trigger can start another climb";

    // The approach walks him onto the lower trigger in 0.15 s.
    world.StepSeconds(0.1f);
    // 0.1 s of a 0.15 s approach is two thirds of the 2.5 units from -3 to the trigger at -0.5,
    // which gives about -1.33.
    EXPECT_NEAR(HeroAt().x, -3.0f + 2.5f * 2.0f / 3.0f, 1e-3f);

    // Halfway through the first hop the hero is above the straight line between the steps.
    world.StepSeconds(0.3f);
    // 0.4 s in all, less 0.15 s of approach, is 0.25 s into a hop of 0.5 s.
    EXPECT_NEAR(HeroAt().x, 0.5f, 0.06f);
    // The steps lie on y = x, so the amount by which y exceeds x is the height of the hop itself.
    EXPECT_GT(HeroAt().y, HeroAt().x + 0.5f);

    // 0.15 + 2 x (0.5 + 0.2) + 0.3 = 1.85 s in all.
    world.StepSeconds(1.3f);
    // 1.7 s, inside the 0.3 s walk out; the next step goes to 1.95 s, past the end at 1.85 s.
    EXPECT_FALSE(HeroHasControl());
    world.StepSeconds(0.25f);
    EXPECT_TRUE(HeroHasControl());
    EXPECT_NEAR(HeroAt().x, 5.0f, 1e-4f);
    EXPECT_NEAR(HeroAt().y, 5.0f, 1e-4f);
    EXPECT_TRUE(lower->ActiveSelf());
    EXPECT_TRUE(upper->ActiveSelf());
    EXPECT_FALSE(rig.movement->IsMoving());
}

TEST_F(StairTest, TheDescentWalksTheHeroOutTowardsTheLowerExit) {
    stair->DownStairs();
    world.StepSeconds(0.1f);
    // A descent starts at the upper trigger, so from -3 he covers 5.5 units to 2.5 in the same
    // 0.15 s.
    EXPECT_NEAR(HeroAt().x, -3.0f + 5.5f * 2.0f / 3.0f, 1e-3f) << "on the way to the upper trigger";
    // 0.15 + 2 x (0.4 + 0.2), then the walk-out.
    world.StepSeconds(1.3f);
    // At 1.4 s he is 0.05 s into the walk out, which starts at 1.35 s. His facing is tested as
    // well as his place, since being moved would not by itself turn him.
    EXPECT_LT(rig.movement->currentDirection.x, 0.0f) << "he walks towards the exit while placed there";
    world.StepSeconds(0.4f);
    EXPECT_TRUE(HeroHasControl());
    EXPECT_NEAR(HeroAt().x, -3.0f, 1e-4f);
    EXPECT_FALSE(rig.movement->IsMoving());
}

TEST_F(StairTest, OnlyTheHeroStartsAClimbAndLeavingMidClimbGivesHimBack) {
    engine::Object& crate = world.CreateObject("Crate");
    engine::BoxCollider2D& box = crate.AddComponent<engine::BoxCollider2D>();
    stair->GoUpTriggerEnter(box);
    EXPECT_FALSE(stair->IsMovingHero());

    stair->GoUpTriggerEnter(*rig.collider);
    ASSERT_TRUE(stair->IsMovingHero());
    // Inside the first hop, with controls, movement and triggers all taken.
    world.StepSeconds(0.5f);
    stair->GetObject().SetActive(false);
    EXPECT_TRUE(HeroHasControl());
    EXPECT_TRUE(lower->ActiveSelf());
    stair->GetObject().SetActive(true);
    // Longer than a whole climb, so nothing of the interrupted one is still running by the check.
    world.StepSeconds(2.0f);
    EXPECT_FALSE(stair->IsMovingHero());
}

TEST_F(StairTest, AStairWithOneStepOnlyWalksInAndOut) {
    // A single step gives no pair to hop between, so just the approach and the walk out remain:
    // 0.15 + 0.3 = 0.45 s, done within the 0.5 s below.
    stair->steps.resize(1);
    stair->ClimbStairs();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(HeroHasControl());
    EXPECT_NEAR(HeroAt().x, 5.0f, 1e-4f);
}

} // namespace
