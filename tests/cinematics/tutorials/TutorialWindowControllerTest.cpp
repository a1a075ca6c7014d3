/*
 * Drives the tutorial book through the hub and the input event, and checks the page index, the
 * panel's visibility and the hold on the hero. The fixture hangs a controller and its panel on a
 * hub rig, so that hub->OpenTutorial reaches them. The hub or a BookController opens the book,
 * ActionPerformed closes it, and NextImage and PrevImage move the index in between.
 */
#include "cinematics/tutorials/TutorialWindowController.h"
#include "cinematics/tutorials/BookController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "quests/older/QuestSaveData.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class TutorialWindowControllerTest : public ::testing::Test {
protected:
    // Starts with the panel hidden, so an active panel later on is the opening's doing.
    void SetUp() override { tutorial->window->SetActive(false); }

    TestWorld world;
    // Must stay above rig: members are initialised in order of declaration, and the rig's callback
    // fills this pointer, which a later nullptr initialiser would wipe.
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
    tutorial->index = 3;
    hub->OpenTutorial();
    EXPECT_EQ(tutorial->index, 0);
    EXPECT_TRUE(tutorial->window->ActiveSelf());
    EXPECT_TRUE(hero->IsHeld(TutorialWindowController::HeroKey));

    // Moved off page 0 so that the reset on closing shows.
    tutorial->index = 2;
    input->ActionPerformed.Invoke();
    EXPECT_FALSE(tutorial->window->ActiveSelf());
    EXPECT_EQ(tutorial->index, 0);
    EXPECT_FALSE(hero->IsHeld(TutorialWindowController::HeroKey));
    EXPECT_EQ(hero->playerInputID, "Player");

    input->ActionPerformed.Invoke(); // no longer listening
    EXPECT_FALSE(tutorial->isItOpen);
}

TEST_F(TutorialWindowControllerTest, ABookSwitchedOffWhileOpenFreesTheHero) {
    hub->OpenTutorial();
    // Switches off the controller's own object, not its panel, so no press takes part in the
    // release.
    tutorial->GetObject().SetActive(false);
    EXPECT_FALSE(hero->IsHeld(TutorialWindowController::HeroKey));
}

TEST_F(TutorialWindowControllerTest, PagesWrapBothWaysAndEveryOpeningStartsAtTheFirst) {
    struct Case {
        int pages;
        int from;
        bool next;
        int to;
    } cases[] = {
        {1, 0, true, 0}, {1, 0, false, 0}, {3, 0, false, 2},
        {3, 2, true, 0}, {3, 1, true, 2},  {3, 1, false, 0},
    };
    for (const Case& c : cases) {
        tutorial->TutorialImages.assign(static_cast<std::size_t>(c.pages), nullptr);
        tutorial->TutorialTextKeys.assign(static_cast<std::size_t>(c.pages), "Key");
        tutorial->index = c.from;
        // With 3 pages, next from 2 must land on 0 and previous from 0 on 2; with a single page
        // both stay at 0.
        c.next ? tutorial->NextImage() : tutorial->PrevImage();
        EXPECT_EQ(tutorial->index, c.to)
            << c.pages << " pages from " << c.from << (c.next ? " next" : " previous");
    }
    // The last case left three pages, so 2 is still a valid index here.
    tutorial->index = 2;
    hub->OpenTutorial();
    EXPECT_EQ(tutorial->index, 0);
    tutorial->NextImage();
    input->ActionPerformed.Invoke();
    hub->OpenTutorial();
    EXPECT_EQ(tutorial->index, 0);
}

TEST_F(TutorialWindowControllerTest, TheBookReadiesItsQuestOnlyUntilItIsCompleted) {
    BookController& book = world.Spawn<BookController>();
    book.questToComplete = std::make_shared<QuestSaveData>();
    book.OpenWindow();
    EXPECT_TRUE(tutorial->isItOpen);
    EXPECT_TRUE(book.questToComplete->questReadyToClaim);
    input->ActionPerformed.Invoke();

    // The first opening raised this flag, so it is lowered by hand; otherwise the check below
    // could not tell whether the second opening raised it again.
    book.questToComplete->questReadyToClaim = false;
    book.questToComplete->questCompleted = true;
    book.OpenWindow();
    EXPECT_TRUE(tutorial->isItOpen) << "the pages open all the same";
    EXPECT_FALSE(book.questToComplete->questReadyToClaim);
    EXPECT_TRUE(book.questToComplete->questCompleted);
}

} // namespace
