/*
 * Checks what AlwaysNightMode does to a small scene when it activates and when the hub ends the
 * mode. Build lays the objects out in the opposite state to the dressed one and then activates the
 * dress, so the first two tests can read the active flags without stepping a frame. The two tests
 * on the end of the mode first step past the dress's delayed subscription to the hub. The save is
 * made current before the rig is built, and the rig goes before the save is cleared.
 */
#include "world/hours/AlwaysNightMode.h"
#include "engine/core/Object.h"
#include "foundation/tween/TweenUtilities.h"
#include "tests/support/HourRig.h"
#include "tests/support/TestWorld.h"
#include "world/hours/HouseTimeController.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr float Frame = 1.0f / 20.0f;

class AlwaysNightModeTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    std::unique_ptr<HourRig> rig;
    engine::Object* nightGroup = nullptr;
    engine::Object* nightChild = nullptr;
    engine::Object* nightLantern = nullptr;
    engine::Object* dayStall = nullptr;
    engine::Object* ezra = nullptr;
    engine::Object* houseObject = nullptr;
    HouseTimeController* house = nullptr;
    AlwaysNightMode* dress = nullptr;

    void SetUp() override { SaveData::current(std::make_shared<SaveData>()); }
    void TearDown() override {
        rig.reset();
        SaveData::current(nullptr);
    }

    void Build(bool nightMode) {
        rig = std::make_unique<HourRig>(world, 12, 1.0f);
        rig->hub->isAlwaysNightMode = nightMode;
        // The hub's flag is set and a frame stepped before the dress exists, so the mode is
        // already decided when it activates.
        world.StepFrames(1);
        nightGroup = &world.CreateObject("NightGroup");
        nightGroup->SetActive(false);
        nightChild = &nightGroup->CreateChild("Firefly");
        nightLantern = &world.CreateObject("Lantern");
        nightLantern->SetActive(false);
        dayStall = &world.CreateObject("Stall");
        ezra = &world.CreateObject("Ezra");
        ezra->SetActive(false);
        houseObject = &world.CreateObject("House");
        houseObject->SetActive(false);
        house = &houseObject->AddComponent<HouseTimeController>();
        house->door = &houseObject->CreateChild("Door").AddComponent<TweenUtilities>();

        // The dress activates at EndBuild, so its lists are filled by the time it reads them.
        // Without the bracket it could act on empty lists.
        world.runtime.BeginBuild(&world.TestScene());
        dress = &world.CreateObject("NightDress").AddComponent<AlwaysNightMode>();
        dress->objsToEnable = {nightGroup, nightLantern};
        dress->objsToDisable = {dayStall};
        dress->houseTimeControllers = {house};
        // The tests expect this object to be switched on with the mode and to stay on after it
        // ends.
        dress->ezraNPCToDisable = ezra;
        world.runtime.EndBuild();
    }
};

TEST_F(AlwaysNightModeTest, DressesTheSceneOnActivationInNightMode) {
    Build(true);
    EXPECT_TRUE(nightGroup->ActiveSelf());
    EXPECT_TRUE(nightLantern->ActiveSelf());
    EXPECT_FALSE(dayStall->ActiveSelf());
    EXPECT_TRUE(ezra->ActiveSelf());
    EXPECT_TRUE(houseObject->ActiveSelf());
    EXPECT_TRUE(house->isAlwaysOpen);
}

TEST_F(AlwaysNightModeTest, LeavesTheSceneAloneOutsideNightMode) {
    Build(false);
    EXPECT_FALSE(nightGroup->ActiveSelf());
    EXPECT_TRUE(dayStall->ActiveSelf());
    EXPECT_FALSE(ezra->ActiveSelf());
    EXPECT_FALSE(house->isAlwaysOpen);
}

TEST_F(AlwaysNightModeTest, EndOfTheModeUndressesAllButTheFirstGroupAndTheHouses) {
    Build(true);
    world.StepSeconds(0.4f); // subscribed 0.3 s after start
    rig->hub->DisableAlwaysNightMode();
    EXPECT_TRUE(nightGroup->ActiveSelf()) << "the first entry stays, only its children go";
    EXPECT_FALSE(nightChild->ActiveSelf());
    EXPECT_FALSE(nightLantern->ActiveSelf());
    EXPECT_TRUE(dayStall->ActiveSelf());
    EXPECT_TRUE(ezra->ActiveSelf());
    EXPECT_TRUE(house->isAlwaysOpen);

    // The lantern is lit by hand, so a second end of the mode would put it out again if the dress
    // were still listening.
    nightLantern->SetActive(true);
    rig->hub->EnableAlwaysNightMode();
    rig->hub->DisableAlwaysNightMode();
    EXPECT_TRUE(nightLantern->ActiveSelf()) << "Reset unsubscribed itself";
}

TEST_F(AlwaysNightModeTest, DeactivatedDressDoesNotHearTheEnd) {
    Build(true);
    world.StepSeconds(0.4f);
    dress->GetObject().SetActive(false);
    rig->hub->DisableAlwaysNightMode();
    EXPECT_TRUE(nightLantern->ActiveSelf());
    EXPECT_FALSE(dayStall->ActiveSelf());
}

} // namespace
