/*
 * Steps a hanging cage through its unlocking sequence and looks just before and just after the
 * moments where something changes. The fixture holds the world, the tower rig and the cage, counts
 * the start and end events, and remembers how much time has been stepped. A test calls UnlockItem
 * or ItemAlreadyUnlocked, moves the clock with RunTo, and then reads the scene, the held hero
 * keys, the sounds played or the log.
 */
#include "tower/rooms/CageItemPuzzles.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "tests/tower/rooms/CageRig.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr const char* Key = "cageitempuzzles";
constexpr const char* Chain = "LV_00_TOWER_BIRDCAGE_CHAIN_FULL";

class CageItemPuzzlesTest : public ::testing::Test {
protected:
    CageItemPuzzlesTest() {
        rig = std::make_unique<TowerRig>(world, [this](TowerRig& r) { cage = std::make_unique<CageRig>(r); });
        // This frame runs before the listeners are added, so started and ended count from a cage
        // that is already set up.
        world.StepFrames(1);
        cage->cage->OnCageStart.AddListener([this] { ++started; });
        cage->cage->OnCageEnd.AddListener([this] { ++ended; });
    }
    // Steps to `seconds` after the sequence began (frames of 1/60 s from the call).
    void RunTo(float seconds) {
        // The argument is a point in time, not a step: RunTo(1.05) after RunTo(0.95) advances 0.1
        // s. Times in a test must rise, and UnlockItem has to come before the first RunTo for them
        // to count from the sequence's start.
        world.StepSeconds(seconds - elapsed);
        elapsed = seconds;
    }

    TestWorld world;
    std::unique_ptr<TowerRig> rig;
    std::unique_ptr<CageRig> cage;
    int started = 0;
    int ended = 0;
    float elapsed = 0.0f;
};

} // namespace

TEST_F(CageItemPuzzlesTest, TheSequenceRunsItsStepsOnTheClock) {
    // The checks up to the first RunTo are made with no frame stepped, so these effects belong to
    // the call itself.
    cage->cage->UnlockItem();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(rig->Holds(Key));
    EXPECT_FALSE(cage->pickUpArea->Enabled());
    EXPECT_TRUE(cage->highlight->ActiveSelf());
    EXPECT_EQ(rig->Played(Chain), 0);

    RunTo(0.95f);
    EXPECT_EQ(rig->Played(Chain), 0) << "the chain waits for the first second";
    RunTo(1.05f);
    EXPECT_EQ(rig->Played(Chain), 1);
    EXPECT_FALSE(cage->IsDown());
    RunTo(1.6f);
    EXPECT_FLOAT_EQ(cage->shadow->color.a, 1.0f) << "the shadow is in after half a second";

    // The cage sets off at about 1.0 and its tween takes 2 s, so it is down by about 3.0; the
    // item's highlight takes over at about 3.2.
    RunTo(3.15f);
    EXPECT_FALSE(cage->highlightItem->ActiveSelf());
    EXPECT_TRUE(cage->IsDown());
    RunTo(3.25f);
    EXPECT_TRUE(cage->highlightItem->ActiveSelf());
    EXPECT_FALSE(cage->highlight->ActiveSelf());

    RunTo(4.35f);
    EXPECT_EQ(cage->sorting->sortingLayerName, "Foreground");
    RunTo(4.45f);
    EXPECT_EQ(cage->sorting->sortingLayerName, "Default");
    EXPECT_EQ(cage->sorting->sortingOrder, 0);

    RunTo(5.55f);
    EXPECT_TRUE(rig->Holds(Key));
    EXPECT_TRUE(cage->IsDoorOpen());
    RunTo(5.65f);
    EXPECT_FALSE(rig->Holds(Key)) << "the key taken twice is given back once";
    EXPECT_TRUE(rig->HeldKeys().empty());
    EXPECT_FALSE(cage->highlightItem->ActiveSelf());
    EXPECT_TRUE(cage->pickUpArea->Enabled());

    RunTo(6.75f);
    EXPECT_EQ(ended, 0);
    RunTo(6.85f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(rig->Played(Chain), 1);
}

TEST_F(CageItemPuzzlesTest, ACageThatIsDownOrOnItsWayStaysAsItIs) {
    cage->cage->UnlockItem();
    RunTo(2.0f);
    cage->cage->UnlockItem();
    RunTo(8.0f);
    cage->cage->UnlockItem();
    // Eight more seconds are longer than the whole sequence of about 6.8, so another run would
    // have raised both counts by now.
    RunTo(16.0f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(rig->Played(Chain), 1);
    EXPECT_FALSE(rig->Holds(Key));
}

TEST_F(CageItemPuzzlesTest, AnOpenedCageIsShownAtOnceWithoutTheSequence) {
    cage->cage->ItemAlreadyUnlocked();
    EXPECT_TRUE(cage->IsDown());
    EXPECT_TRUE(cage->IsDoorOpen());
    EXPECT_EQ(cage->sorting->sortingLayerName, "Default");
    EXPECT_FALSE(rig->Holds(Key));
    cage->cage->UnlockItem();
    RunTo(8.0f);
    EXPECT_EQ(started, 0) << "restoring code and the reward sequence may both ask";
    EXPECT_EQ(rig->Played(Chain), 0);
    EXPECT_FALSE(cage->highlight->ActiveSelf());
}

TEST_F(CageItemPuzzlesTest, LeavingTheRoomMidSequenceGivesTheHeroBack) {
    cage->cage->UnlockItem();
    RunTo(2.0f);
    ASSERT_TRUE(rig->Holds(Key));
    // Switches the cage off about 3.6 s before the step that gives the key back, so the key has to
    // be released by the switching off itself.
    cage->cage->GetObject().SetActive(false);
    world.StepFrames(1);
    EXPECT_FALSE(rig->Holds(Key));
    EXPECT_TRUE(rig->HeldKeys().empty());
}

TEST_F(CageItemPuzzlesTest, ACageWithoutTweensIsLoggedAndLeftAlone) {
    cage->cage->cageGoDownTween = {};
    cage->cage->UnlockItem();
    cage->cage->ItemAlreadyUnlocked();
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(rig->Holds(Key));
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "cageGoDownTween has no first tween"));
    EXPECT_TRUE(cage->IsDoorOpen()) << "the door's own tween still says where it opens";
}

TEST_F(CageItemPuzzlesTest, TheMainCamerasBlendIsSetToOneSecondForTheHighlights) {
    engine::Object& view = world.CreateObject("MainCamera");
    view.tag = "MainCamera";
    view.AddComponent<engine::Camera>();
    engine::CameraBrain& brain = view.AddComponent<engine::CameraBrain>();
    brain.defaultBlend.time = 2.0f;
    cage->cage->UnlockItem();
    EXPECT_FLOAT_EQ(brain.defaultBlend.time, 1.0f);
}
