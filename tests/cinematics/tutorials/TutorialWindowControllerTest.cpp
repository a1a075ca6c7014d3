#include "cinematics/tutorials/TutorialWindowController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class TutorialWindowControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::current(nullptr);
        world.runtime.BeginBuild(&world.TestScene());
        hub = &world.CreateObject("Hub").AddComponent<GameController>();
        hub->gameData = data;
        input = &world.CreateObject("Input").AddComponent<InputController>();
        hero = &world.CreateObject("Hero").AddComponent<PlayerController>();
        tutorial = &world.CreateObject("Tutorial").AddComponent<TutorialWindowController>();
        tutorial->window = &world.CreateObject("TutorialPanel");
        hub->tutorialWindow = tutorial;
        world.runtime.EndBuild();
        data->SetInputController(engine::Ref<InputController>(input));
        tutorial->window->SetActive(false);
    }
    void TearDown() override { SaveData::current(nullptr); }

    TestWorld world;
    std::shared_ptr<GameData> data = std::make_shared<GameData>();
    GameController* hub = nullptr;
    InputController* input = nullptr;
    PlayerController* hero = nullptr;
    TutorialWindowController* tutorial = nullptr;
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
