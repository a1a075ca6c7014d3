/*
 * Covers opening and closing the journal: how it holds the hero, when it refuses to open, and what
 * it undoes when it closes or its object is switched off. The window, hero, map and input come
 * from MenusTest. The flag given to OpenWindow says whether the player may close the book. An
 * opening takes a hold under HeroKey, and closing has to give that hold back or the hero stays
 * stuck.
 */
#include "screens/journal/JornalWindowController.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "screens/map/MapWindowController.h"
#include "tests/support/HubRig.h"
#include "tests/support/MenusTest.h"
#include "tests/support/TestWorld.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class JornalWindowControllerTest : public MenusTest {};

TEST_F(JornalWindowControllerTest, OpensHoldingTheHeroAndClosesOnTheCloseInput) {
    journal.OpenWindow(true);
    ASSERT_TRUE(journal.isItOpen);
    EXPECT_TRUE(hero.IsHeld(JornalWindowController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "UI");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f); // the world goes on behind the book
    EXPECT_TRUE(journal.closeButton->ActiveSelf());

    input.CloseWindow();
    EXPECT_FALSE(journal.isItOpen);
    EXPECT_FALSE(hero.IsHeld(JornalWindowController::HeroKey));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    input.CloseWindow(); // no longer listening: nothing to undo
    EXPECT_EQ(hero.playerInputID, "Player");
}

TEST_F(JornalWindowControllerTest, OpenedWithoutClosingItHidesTheCloseButtonAndStays) {
    journal.OpenWindow(false);
    EXPECT_FALSE(journal.closeButton->ActiveSelf());
    // The same input that closes the book in the test above is ignored here, because the window
    // was opened with false.
    input.CloseWindow();
    EXPECT_TRUE(journal.isItOpen);
}

TEST_F(JornalWindowControllerTest, RefusesToOpenInTheseStates) {
    const struct {
        const char* state;
        std::function<void()> apply;
    } cases[] = {
        {"journal switched off", [this] { journal.canOpenWindow = false; }},
        {"a blocker held", [this] { hero.StopPlayerActions("npccontrol"); }},
        {"controls stopped", [this] { hero.controlsStopped = true; }},
        {"talking to a villager", [this] { hero.isInteractingWithNPC = true; }},
        {"map open", [this] { map.isItOpen = true; }},
    };
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.state);
        // Every state in the table is undone before the next is applied, so a refusal can only
        // come from the row's own state. The forced resume drops the hold of the "npccontrol" row.
        journal.canOpenWindow = true;
        hero.forceResumePlayerActions();
        hero.controlsStopped = false;
        hero.isInteractingWithNPC = false;
        map.isItOpen = false;
        refusal.apply();
        journal.OpenWindow(true);
        EXPECT_FALSE(journal.isItOpen);
        // A refused opening must take no hold, since no closing follows to release it.
        EXPECT_FALSE(hero.IsHeld(JornalWindowController::HeroKey));
    }
}

TEST_F(JornalWindowControllerTest, AnUnknownTabKeepsTheCurrentOne) {
    // Tab 5 is a known tab, so the bad numbers below have a choice to spoil.
    journal.ChangeOfLabel(5);
    EXPECT_EQ(journal.currentType, Enums::TypeOfPage::Selfies);
    for (int tab : {-1, 6, 99}) {
        journal.ChangeOfLabel(tab);
        EXPECT_EQ(journal.currentType, Enums::TypeOfPage::Selfies);
    }
    EXPECT_TRUE(world.log.Contains("there is no journal tab 6"));
}

TEST_F(JornalWindowControllerTest, AJournalSwitchedOffWhileOpenFreesTheHeroAndTime) {
    // Opened so that the close input cannot end it; switching off the object must do the whole
    // clean-up by itself.
    journal.OpenWindow(false);
    journal.GetObject().SetActive(false);
    world.StepFrames(1);
    EXPECT_FALSE(journal.isItOpen);
    EXPECT_FALSE(hero.IsHeld(JornalWindowController::HeroKey));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    journal.GetObject().SetActive(true);
    input.CloseWindow(); // no hook left behind
    EXPECT_FALSE(journal.isItOpen);
}

} // namespace
