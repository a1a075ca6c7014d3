/*
 * Types digits into a two-digit lock through its number buttons and checks the entry text, the
 * winner object and the static pointer to the lock. The fixture hands the buttons no reference to
 * the lock; Puzzle2Logic::obj is set while the lock lives and is null once it has been destroyed.
 */
#include "puzzles/boards/mini/Puzzle2Logic.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "puzzles/boards/mini/NumberButton.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// A lock with the code 42 and a button per digit, as a scene would wire it.
class Puzzle2LogicTest : public ::testing::Test {
protected:
    Puzzle2LogicTest() {
        engine::Object& board = world.CreateObject("Lock");
        board.SetActive(false);
        lock = &board.AddComponent<Puzzle2Logic>();
        lock->winnerNumber = "42";
        engine::Object& entry = board.CreateChild("Entry");
        text = &entry.AddComponent<engine::ui::Text>();
        // Leftover text, so an empty entry after activation proves that the lock cleared it.
        text->text = "stale";
        lock->inputText = engine::Ref<engine::ui::Text>(text);
        engine::Object& shown = board.CreateChild("Winner");
        shown.SetActive(false);
        winner = &shown;
        lock->winnerText = engine::Ref<engine::Object>(&shown);
        board.SetActive(true);
        for (int digit = 0; digit < 10; ++digit) {
            NumberButton& button =
                world.CreateObject("Digit" + std::to_string(digit)).AddComponent<NumberButton>();
            button.number = std::to_string(digit);
            buttons[digit] = &button;
        }
    }

    // The digit indexes a plain array of ten without a check, so it must be 0 to 9.
    void Press(int digit) {
        buttons[digit]->Pressed();
        buttons[digit]->Released();
    }

    TestWorld world;
    Puzzle2Logic* lock = nullptr;
    engine::ui::Text* text = nullptr;
    engine::Object* winner = nullptr;
    NumberButton* buttons[10] = {};
};

} // namespace

TEST_F(Puzzle2LogicTest, ActivationEmptiesTheEntry) {
    EXPECT_EQ(Puzzle2Logic::obj, lock);
    EXPECT_EQ(text->text, "");
}

TEST_F(Puzzle2LogicTest, AWrongCodeEmptiesTheEntryAndTheRightOneShowsTheWinner) {
    Press(4);
    EXPECT_EQ(text->text, "4");
    // The entry is judged once it is as long as the code: 4 alone stays, 41 is wrong and is
    // cleared, so the next attempt starts from nothing.
    Press(1);
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(winner->ActiveSelf());
    Press(4);
    Press(2);
    EXPECT_EQ(text->text, "42");
    EXPECT_TRUE(winner->ActiveSelf());
    EXPECT_TRUE(lock->IsOpen());
}

TEST_F(Puzzle2LogicTest, APressShrinksTheButtonAndTheReleaseGivesItsSizeBack) {
    buttons[3]->Pressed();
    // The button shrinks to 0.8 while held; the release must bring back 1.0.
    EXPECT_FLOAT_EQ(buttons[3]->GetObject().transform.LocalScale().x, 0.8f);
    buttons[3]->Released();
    EXPECT_FLOAT_EQ(buttons[3]->GetObject().transform.LocalScale().x, 1.0f);
}

TEST_F(Puzzle2LogicTest, ButtonsWithoutALockDoNothing) {
    // The buttons are not children of the lock, so they outlive it. The frame lets the destruction
    // finish before the pointer is read.
    world.runtime.Destroy(lock->GetObject());
    world.StepFrames(1);
    EXPECT_EQ(Puzzle2Logic::obj, nullptr);
    Press(4); // must not reach the destroyed lock
}
