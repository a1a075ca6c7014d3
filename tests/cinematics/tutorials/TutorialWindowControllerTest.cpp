#include "cinematics/tutorials/TutorialWindowController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class TutorialWindowControllerTest : public ::testing::Test {
protected:
    void SetUp() override { tutorial->window->SetActive(false); }

    TestWorld world;
    TutorialWindowController* tutorial = nullptr;
    HubRig rig{world, {}, [this](HubRig& built) {
                   tutorial = &built.CreateObject("Tutorial").AddComponent<TutorialWindowController>();
                   tutorial->window = &built.CreateObject("TutorialPanel");
                   built.hub->tutorialWindow = tutorial;
               }};
    GameController* hub = rig.hub;
    InputController* input = rig.input;
    PlayerController* hero = rig.hero;
};

TEST_F(TutorialWindowControllerTest, TheNextInteractPressClosesTheBookAtItsFirstPage) {
    tutorial->currentPage = 3;
    hub->OpenTutorial();
    EXPECT_EQ(tutorial->currentPage, 0);
    EXPECT_TRUE(tutorial->window->ActiveSelf());
    EXPECT_TRUE(hero->IsHeld(TutorialWindowController::HeroKey));

    tutorial->currentPage = 2;
    input->ActionPerformed.Invoke();
    EXPECT_FALSE(tutorial->window->ActiveSelf());
    EXPECT_EQ(tutorial->currentPage, 0);
    EXPECT_FALSE(hero->IsHeld(TutorialWindowController::HeroKey));
    EXPECT_EQ(hero->playerInputID, "Player");

    input->ActionPerformed.Invoke(); // no longer listening
    EXPECT_FALSE(tutorial->isItOpen);
}

TEST_F(TutorialWindowControllerTest, ABookSwitchedOffWhileOpenFreesTheHero) {
    hub->OpenTutorial();
    tutorial->GetObject().SetActive(false);
    EXPECT_FALSE(hero->IsHeld(TutorialWindowController::HeroKey));
}

} // namespace
