#include "cinematics/images/CinematicImagesController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "player/PlayerController.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class CinematicImagesControllerTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    HubRig rig{world, HubRig::Parts{.menus = true}, [](HubRig& rig) {
                   rig.hub->clockUI = &rig.CreateObject("Clock");
                   rig.hub->heartsUI = &rig.CreateObject("Hearts");
               }};
    engine::Object* first = nullptr;
    engine::Object* second = nullptr;
    int ends = 0;
    engine::Subscription ended;

    CinematicImagesController& Pictures() {
        first = &world.CreateObject("First");
        second = &world.CreateObject("Second");
        CinematicImagesController& pictures = world.Spawn<CinematicImagesController>();
        pictures.pictures = {first, second};
        pictures.secondsPerPicture = 1.0f;
        ended = pictures.eventWhenCinematicEnds.Subscribe([this] { ++ends; });
        world.StepFrames(1);
        return pictures;
    }
    void ExpectGivenBack() {
        EXPECT_TRUE(rig.hero->allowOpenUI());
        EXPECT_TRUE(rig.pause->GetObject().ActiveSelf());
        EXPECT_TRUE(rig.hub->BackpackButon->ActiveSelf());
        EXPECT_TRUE(rig.hub->clockUI->ActiveSelf());
        EXPECT_TRUE(rig.hub->heartsUI->ActiveSelf());
    }
};

TEST_F(CinematicImagesControllerTest, PicturesShowInTurnWithTheHeroHeldAndTheEndIsRaisedOnce) {
    CinematicImagesController& pictures = Pictures();
    EXPECT_FALSE(first->ActiveSelf()) << "hidden until the cinematic starts";
    pictures.StartCinematic();
    pictures.StartCinematic(); // ignored while it plays
    world.StepFrames(1);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_TRUE(rig.hero->IsHeld(CinematicImagesController::HeroKey));
    EXPECT_FALSE(rig.hub->clockUI->ActiveSelf());
    EXPECT_FALSE(rig.hub->BackpackButon->ActiveSelf());
    world.StepSeconds(1.0f);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
    world.StepSeconds(1.2f);
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(ends, 1);
    ExpectGivenBack();
}

TEST_F(CinematicImagesControllerTest, SwitchedOffMidWayItGivesEverythingBack) {
    CinematicImagesController& pictures = Pictures();
    pictures.StartCinematic();
    world.StepSeconds(1.5f);
    pictures.GetObject().SetActive(false);
    EXPECT_FALSE(second->ActiveSelf());
    ExpectGivenBack();
    EXPECT_EQ(ends, 0);
}

} // namespace
