/*
 * Runs the laser emitter against box colliders and checks what the beam's end does to eyes and
 * detectors from frame to frame. The fixture puts a cat eye in the beam's way and an inactive wall
 * nearer the emitter; switching the wall on shortens the beam and moves its end off the eye.
 * Results are read from the line's points and from counters fed by the events. Both blocks carry
 * StopTag, so the beam ends on whichever it meets first.
 */
#include "tower/blocks/LaserController.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/tower/TowerRig.h"
#include "tower/blocks/CatEyesController.h"
#include "tower/blocks/LaserColliderDetector.h"
#include "tower/blocks/LaserEyeTarget.h"
#include <gtest/gtest.h>

namespace {

// The bear statue's eye as the beam meets it: counts its switches.
class CountingEye final : public engine::Component, public LaserEyeTarget {
public:
    bool EyeOn() const override { return on; }
    // Counts without looking at the current state, so a laser that called this on every frame of
    // contact would show in the count.
    void TurnEyeOn() override {
        on = true;
        ++opened;
    }
    void TurnEyeOff() override {
        on = false;
        ++closed;
    }
    bool on = false;
    int opened = 0;
    int closed = 0;
};

// An emitter at the origin shooting up, an eye target at y = 5 that stops the beam, and a wall that
// can be put across the beam at y = 3.
class LaserControllerTest : public ::testing::Test {
protected:
    LaserControllerTest() {
        engine::Object& eyeObject = Block("Eye", 5.0f);
        eye = &eyeObject.AddComponent<CatEyesController>();
        engine::Object& pupil = eyeObject.CreateChild("Pupil");
        eye->pupilObject = &pupil;
        eye->pupilSprite = engine::Ref<engine::SpriteRenderer>(&pupil.AddComponent<engine::SpriteRenderer>());
        eye->eventWhenTurnOn.AddListener([this] { ++opened; });
        eye->eventWhenTurnOff.AddListener([this] { ++closed; });
        wall = &Block("Wall", 3.0f);
        wall->SetActive(false);
        engine::Object& emitter = world.CreateObject("Emitter");
        // Inactive until the limits are set, so the first trace already uses 3 reflections and a
        // length of 20.
        emitter.SetActive(false);
        line = &emitter.AddComponent<engine::LineRenderer>();
        laser = &emitter.AddComponent<LaserController>();
        laser->maxReflections = 3;
        laser->maxLength = 20.0f;
        emitter.SetActive(true);
        world.StepFrames(1);
    }
    // The box is 1 unit high, so the beam coming from below meets it half a unit under its centre:
    // the eye at 5 is hit at 4.5, the wall at 3 at 2.5.
    engine::Object& Block(const char* name, float y) {
        engine::Object& block = world.CreateObject(name);
        block.tag = LaserController::StopTag;
        block.transform.SetPosition({0.0f, y, 0.0f});
        block.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
        return block;
    }

    TestWorld world;
    TowerRig rig{world};
    CatEyesController* eye = nullptr;
    engine::Object* wall = nullptr;
    engine::LineRenderer* line = nullptr;
    LaserController* laser = nullptr;
    int opened = 0;
    int closed = 0;
};

TEST_F(LaserControllerTest, TheBeamOpensTheEyeItEndsOnAndAWallAcrossItClosesItOnce) {
    world.StepFrames(2);
    ASSERT_EQ(line->PositionCount(), 2); // a beam-stopping target: two points
    EXPECT_NEAR(line->GetPosition(1).y, 4.5f, 1e-3f);
    EXPECT_TRUE(eye->eyeOn);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rig.Played(CatEyesController::EyeSound), 1);
    EXPECT_TRUE(eye->pupilObject->ActiveSelf());
    world.StepSeconds(0.7f);
    EXPECT_NEAR(eye->pupilSprite->color.a, 1.0f, 0.05f);

    wall->SetActive(true);
    // The beam rests on the wall for several frames, yet the eye may close only once.
    world.StepFrames(5);
    EXPECT_FALSE(eye->eyeOn);
    EXPECT_EQ(closed, 1);
    EXPECT_NEAR(line->GetPosition(1).y, 2.5f, 1e-3f);
    world.StepSeconds(0.7f);
    EXPECT_FALSE(eye->pupilObject->ActiveSelf());
}

TEST_F(LaserControllerTest, ABeamLeavingTheEyeForEmptySpaceLeavesItLit) {
    world.StepFrames(2);
    ASSERT_TRUE(eye->eyeOn);
    // Nothing stands above x = 10, so the beam runs its full length of 20. With no hit to end on,
    // the eye gets no order to close.
    laser->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    world.StepFrames(5);
    EXPECT_EQ(line->PositionCount(), 2);
    EXPECT_NEAR(line->GetPosition(1).y, 20.0f, 1e-3f); // the free end
    EXPECT_TRUE(eye->eyeOn);
    EXPECT_EQ(closed, 0);
}

TEST_F(LaserControllerTest, ADetectorHearsEveryFrameOfTheBeamAndEachAgainAfterItsDelay) {
    LaserColliderDetector& detector = wall->AddComponent<LaserColliderDetector>();
    detector.delay = 2.0f;
    int hits = 0, later = 0;
    detector.eventWhenLaserHits.AddListener([&] { ++hits; });
    detector.eventAfterDelay.AddListener([&] { ++later; });
    wall->SetActive(true);
    world.StepFrames(10);
    EXPECT_EQ(hits, 10);
    laser->GetTransform().SetPosition({10.0f, 0.0f, 0.0f}); // the beam leaves it
    world.StepFrames(1);
    EXPECT_EQ(hits, 10);
    EXPECT_EQ(later, 0);
    // Each touching frame starts its own 2 s delay, and the beam's leaving stops none of them. Ten
    // frames of contact therefore give ten late raises, all due by the end of this step.
    world.StepSeconds(2.0f);
    EXPECT_EQ(later, 10); // one delayed raise per touching frame, none cancelled
}

TEST_F(LaserControllerTest, DirectCallsReplayTheEyeButTheFirstVisualOpeningIsSilent) {
    CatEyesController& other = world.CreateObject("Other").AddComponent<CatEyesController>();
    int events = 0;
    other.eventWhenTurnOn.AddListener([&] { ++events; });
    // The fixture's own eye plays the same sound, so the counts below are taken relative to this
    // value.
    const int before = rig.Played(CatEyesController::EyeSound);
    other.TurnEyeOnVisualOnly();
    EXPECT_EQ(rig.Played(CatEyesController::EyeSound), before);
    other.TurnEyeOnVisualOnly();
    EXPECT_EQ(rig.Played(CatEyesController::EyeSound), before + 1);
    EXPECT_EQ(events, 0);
    other.TurnEyeOn();
    other.TurnEyeOn();
    // One sound from the second visual call and one from each of the two full calls make 3. Only
    // the full calls raise the event, which leaves it at 2.
    EXPECT_EQ(rig.Played(CatEyesController::EyeSound), before + 3);
    EXPECT_EQ(events, 2);
    EXPECT_TRUE(other.eyeOn);
}

TEST_F(LaserControllerTest, TheStatueEyeIsKeptApartFromTheCatEyeByTheSameRule) {
    CountingEye& statueEye = wall->AddComponent<CountingEye>();
    world.StepFrames(2);
    ASSERT_TRUE(eye->eyeOn);
    wall->SetActive(true); // the beam now ends on the statue eye
    world.StepFrames(3);
    EXPECT_TRUE(statueEye.on);
    EXPECT_EQ(statueEye.opened, 1); // once, though hit on every frame
    EXPECT_FALSE(eye->eyeOn);
    EXPECT_EQ(laser->eyes.Get(), &statueEye);

    // Now the same rule runs the other way: the beam's new end on the cat eye closes the statue
    // eye, and the laser lets go of its reference to it.
    wall->SetActive(false); // back onto the cat eye
    world.StepFrames(3);
    EXPECT_FALSE(statueEye.on);
    EXPECT_EQ(statueEye.closed, 1);
    EXPECT_TRUE(eye->eyeOn);
    EXPECT_EQ(laser->eyes.Get(), nullptr);
}

} // namespace
