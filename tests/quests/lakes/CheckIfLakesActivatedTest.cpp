/*
 * Checks what the component shows each time its object wakes, and the one-time camera look at the
 * village bridge. The rig turns the holder on last, and tests turn it off and on again to stand
 * for leaving and coming back.
 */
#include "quests/lakes/CheckIfLakesActivated.h"
#include "tests/quests/lakes/LakesRig.h"
#include <gtest/gtest.h>

namespace {

struct CheckRig : LakesRig {
    engine::Object* water = nullptr;
    engine::Object* dry = nullptr;
    engine::Object* view = nullptr;
    engine::Object* holder = nullptr;
    CheckIfLakesActivated* check = nullptr;

    CheckRig(bool open, bool villageBridge) : LakesRig(open) {
        // Water and dry both start active, so whichever state is tested, one of them has to be
        // switched off.
        water = &Flag("Water", true);
        dry = &Flag("Dry", true);
        view = &Flag("HighlightCamera", false);
        holder = &world.CreateObject("BridgeState");
        // Kept inactive while the component is filled in, because waking is what reads these
        // fields; SetActive(true) at the end sets it off.
        holder->SetActive(false);
        check = &holder->AddComponent<CheckIfLakesActivated>();
        check->objsToEnable = {engine::Ref<engine::Object>(water)};
        check->objsToDisable = {engine::Ref<engine::Object>(dry)};
        check->isVillageBridge = villageBridge;
        check->highlightCam = view;
        holder->SetActive(true);
    }
};

TEST(CheckIfLakesActivatedTest, EveryWakeShowsTheLakesState) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        CheckRig rig(open, false);
        EXPECT_EQ(rig.water->ActiveSelf(), open);
        EXPECT_EQ(rig.dry->ActiveSelf(), !open);
        rig.world.StepSeconds(2.0f);
        EXPECT_FALSE(rig.view->ActiveSelf());
        EXPECT_TRUE(rig.HeroFree());
    }
}

TEST(CheckIfLakesActivatedTest, TheVillageBridgeIsShownOncePerSave) {
    CheckRig rig(false, true);
    rig.check->UnlockLakes();
    EXPECT_TRUE(rig.water->ActiveSelf());
    // 1.5 s after the unlock the look is on; at 6.5 s it has ended, the hero is free and the save
    // flag is written.
    rig.world.StepSeconds(1.5f);
    EXPECT_TRUE(rig.hero->IsHeld(CheckIfLakesActivated::HeroKey));
    EXPECT_TRUE(rig.view->ActiveSelf());
    rig.world.StepSeconds(5.0f);
    EXPECT_TRUE(rig.HeroFree());
    EXPECT_EQ(SaveData::current().villageLakeAlreadyHighlighted, 1);

    rig.holder->SetActive(false); // the village again
    rig.holder->SetActive(true);
    // This outlasts the 1.5 s at which the first look was already showing, so a repeated look
    // would be caught.
    rig.world.StepSeconds(2.0f);
    EXPECT_FALSE(rig.view->ActiveSelf());
    EXPECT_TRUE(rig.HeroFree());
}

TEST(CheckIfLakesActivatedTest, LeavingMidLookFreesTheHeroAndTheLookComesAgain) {
    CheckRig rig(true, true);
    rig.world.StepSeconds(2.0f);
    ASSERT_TRUE(rig.check->IsHighlighting());
    rig.holder->SetActive(false);
    // Checked without stepping a frame: the hold and the camera must be given back while the
    // object is being switched off.
    EXPECT_TRUE(rig.HeroFree());
    EXPECT_FALSE(rig.view->ActiveSelf());
    // The flag stays 0 because the look was not finished, which is why the next wake starts it
    // again.
    EXPECT_EQ(SaveData::current().villageLakeAlreadyHighlighted, 0);
    rig.holder->SetActive(true);
    EXPECT_TRUE(rig.check->IsHighlighting());
}

} // namespace
