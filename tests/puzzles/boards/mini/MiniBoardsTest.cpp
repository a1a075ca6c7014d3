/*
 * Drives three small boards (pieces to rotate, flashes to repeat, a number square to fill) through
 * their public components inside a simulated world. Each fixture builds its board inactive, wires
 * the references, activates it and steps one frame, so the logic first runs with its fields set.
 * The tests then press buttons directly and advance simulated time, and read the outcome from
 * texts, colliders and active flags. Expected times add up across helper calls, so a changed wait
 * in a helper moves the checks that follow it.
 */
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzles/boards/mini/Puzzle3Block.h"
#include "puzzles/boards/mini/Puzzle3Logic.h"
#include "puzzles/boards/mini/Puzzle4Block.h"
#include "puzzles/boards/mini/Puzzle4Logic.h"
#include "puzzles/boards/mini/Puzzle5Logic.h"
#include "puzzles/boards/mini/StartButton.h"
#include "puzzles/boards/mini/SudokuButton.h"
#include "puzzles/boards/mini/SudokuOptions.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

engine::ui::Text& AddText(engine::Object& parent, const std::string& name) {
    return parent.CreateChild(name).AddComponent<engine::ui::Text>();
}

// A rotation board whose children are given by kind; every rotatable piece is right at quarter 0 only.
class RotationBoardPiecesTest : public ::testing::Test {
protected:
    // Appends to pieces but overwrites logic, timer and winner, so after a second call these three
    // refer to the newest board only.
    void Build(const std::vector<int>& kinds, int seconds = 30) {
        engine::Object& board = world.CreateObject("RotationBoard");
        board.SetActive(false);
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            engine::Object& piece = board.CreateChild("Piece" + std::to_string(i));
            piece.AddComponent<engine::BoxCollider2D>().isTrigger = true;
            Puzzle3Block& block = piece.AddComponent<Puzzle3Block>();
            block.typeToken = kinds[i];
            block.valuesCorrect = {1, 0, 0, 0};
            pieces.push_back(&block);
        }
        logic = &board.AddComponent<Puzzle3Logic>();
        logic->initialTimer = seconds;
        engine::Object& texts = world.CreateObject("Texts");
        timer = &AddText(texts, "Timer");
        logic->timerText = engine::Ref<engine::ui::Text>(timer);
        engine::ui::Text& result = AddText(texts, "Result");
        // A text that differs from LostText: a win must show it unchanged, while a loss replaces
        // it.
        result.text = "Lit!";
        result.GetObject().SetActive(false);
        winner = &result;
        logic->winnerText = engine::Ref<engine::Object>(&result.GetObject());
        board.SetActive(true);
        // The first frame already takes one second off the display, so a board built with 30 shows
        // 29 here.
        world.StepFrames(1);
    }

    // Released until the piece stands right, each turn let settle and checked.
    void TurnRight(Puzzle3Block& piece) {
        // A release advances one quarter, so a piece starting at quarter 1 goes 2, 3, 0 and needs
        // three turns. The limit of four ends the loop if a piece never comes right.
        for (int i = 0; i < 4 && !piece.correct; ++i) {
            piece.RotateValues();
            world.StepSeconds(0.6f);
        }
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(piece.correct);
    }

    // Declared first, so it is built before the pointers below are filled and destroyed after
    // them. Those pointers refer to objects created in this world and own nothing.
    TestWorld world;
    std::vector<Puzzle3Block*> pieces;
    Puzzle3Logic* logic = nullptr;
    engine::ui::Text* timer = nullptr;
    engine::ui::Text* winner = nullptr;
};

} // namespace

TEST_F(RotationBoardPiecesTest, TheCountdownShowsOneLessAtOnceAndTheBoardIsLostAtZero) {
    Build({1, 1}, 30);
    EXPECT_EQ(timer->text, "29");
    // The extra 0.05 s keeps the checks off the exact second. In all 29.05 s pass, which takes the
    // display from 29 to 0.
    world.StepSeconds(1.05f);
    EXPECT_EQ(timer->text, "28");
    world.StepSeconds(28.0f);
    EXPECT_EQ(timer->text, "0");
    EXPECT_EQ(logic->State(), RotationBoardRules::State::Lost);
    EXPECT_TRUE(winner->GetObject().ActiveSelf());
    EXPECT_EQ(winner->text, Puzzle3Logic::LostText);
    EXPECT_FALSE(pieces[0]->Enabled()) << "a lost board's pieces turn no more";
}

TEST_F(RotationBoardPiecesTest, NoRotatablePieceStartsRight) {
    // Twenty boards of three pieces give sixty starting positions, so a start that is right only
    // now and then is likely to show up.
    for (int round = 0; round < 20; ++round) {
        // Build appends, so without this the loop would check the pieces of earlier rounds again.
        pieces.clear();
        Build({1, 1, 1});
        for (const Puzzle3Block* piece : pieces)
            EXPECT_FALSE(piece->correct);
    }
}

TEST_F(RotationBoardPiecesTest, EveryRotatablePieceRightWinsAndStopsTheCountdown) {
    // The piece of kind 2 is never turned, yet the board is won: the win does not wait for it.
    Build({1, 1, 2});
    TurnRight(*pieces[1]);
    EXPECT_FALSE(winner->GetObject().ActiveSelf());
    TurnRight(*pieces[0]);
    EXPECT_EQ(logic->State(), RotationBoardRules::State::Won);
    EXPECT_TRUE(winner->GetObject().ActiveSelf());
    EXPECT_EQ(winner->text, "Lit!");
    const std::string shown = timer->text;
    // Two seconds would change a running countdown twice, so an equal text shows that it has
    // stopped.
    world.StepSeconds(2.0f);
    EXPECT_EQ(timer->text, shown);
}

TEST_F(RotationBoardPiecesTest, APieceBehindAFixedOneNeverStartsTheWinTest) {
    // The only rotatable piece ends up right, but the fixed piece comes first in the list and the
    // board stays in play.
    Build({0, 1});
    TurnRight(*pieces[1]);
    EXPECT_EQ(logic->State(), RotationBoardRules::State::Playing);
    EXPECT_FALSE(winner->GetObject().ActiveSelf());
}

TEST_F(RotationBoardPiecesTest, AReleaseWhileThePieceTurnsIsIgnored) {
    Build({1});
    const int before = pieces[0]->actualRotNumber;
    pieces[0]->RotateValues();
    world.StepFrames(1); // on its way: the collider is off
    engine::ui::PointerEventData data;
    // Called directly, without a hit on the collider, so the piece itself has to refuse the
    // release.
    pieces[0]->OnPointerUp(data);
    // Exactly one quarter further, wrapping after 3: from 3 the result is 0, and a second accepted
    // turn would give 1.
    EXPECT_EQ(pieces[0]->actualRotNumber, (before + 1) % 4);
}

namespace {

// A memory board of four buttons under its logic, with its start button and texts.
class MemoryBoardButtonsTest : public ::testing::Test {
protected:
    MemoryBoardButtonsTest() {
        engine::Object& board = world.CreateObject("MemoryBoard");
        board.SetActive(false);
        for (int i = 0; i < 4; ++i) {
            engine::Object& button = board.CreateChild("Button" + std::to_string(i));
            engine::BoxCollider2D& area = button.AddComponent<engine::BoxCollider2D>();
            area.isTrigger = true;
            // Starts disabled, so an enabled collider later on can only mean that the player's
            // turn has opened.
            area.SetEnabled(false);
            areas.push_back(&area);
            blocks.push_back(&button.AddComponent<Puzzle4Block>());
        }
        logic = &board.AddComponent<Puzzle4Logic>();
        logic->difficultyNumber = 1;
        // Two stages make up the board, which is why the winning test plays back two sequences.
        logic->challengeValue = 2;
        engine::Object& texts = world.CreateObject("Texts");
        message = &AddText(texts, "Message");
        result = &AddText(texts, "Result");
        logic->messageText = engine::Ref<engine::ui::Text>(message);
        logic->winLoseGame = engine::Ref<engine::ui::Text>(result);
        board.SetActive(true);
        start = &world.CreateObject("Start").AddComponent<StartButton>();
        world.StepFrames(1);
    }

    // Takes a button index from 0 to 3; it is not checked before indexing.
    void Press(int button) {
        blocks[static_cast<std::size_t>(button)]->Pressed();
        blocks[static_cast<std::size_t>(button)]->Released();
    }

    // From the start button to the first player turn: 2.2 s of messages, then 0.8 s and 5 flashes.
    void ToFirstTurn() {
        // Checks fall at 0.8, 1.8, 4.6 and 5.2 s after the click. The turn is due at 2.2 + 0.8 + 5
        // * 0.4 = 5.0 s, so the last two lie on either side of it.
        start->OnClickDown();
        start->OnClickUp();
        world.StepSeconds(0.8f);
        EXPECT_EQ(message->text, "Ready");
        world.StepSeconds(1.0f);
        EXPECT_EQ(message->text, "Go");
        world.StepSeconds(2.8f);
        EXPECT_FALSE(logic->IsPlayerTurn()) << "five flashes 0.4 s apart are still showing";
        world.StepSeconds(0.6f);
        ASSERT_TRUE(logic->IsPlayerTurn());
    }

    TestWorld world;
    std::vector<engine::BoxCollider2D*> areas;
    std::vector<Puzzle4Block*> blocks;
    Puzzle4Logic* logic = nullptr;
    StartButton* start = nullptr;
    engine::ui::Text* message = nullptr;
    engine::ui::Text* result = nullptr;
};

} // namespace

TEST_F(MemoryBoardButtonsTest, TheStartShowsFiveFlashesThenOpensATurnWithItsButtons) {
    EXPECT_FALSE(areas[0]->Enabled());
    ToFirstTurn();
    EXPECT_FALSE(start->GetObject().ActiveSelf());
    EXPECT_EQ(logic->options.size(), 5u);
    EXPECT_TRUE(areas[0]->Enabled());
    // The same text shows the countdown during a turn and the verdict after it.
    EXPECT_EQ(result->text, "10");
}

TEST_F(MemoryBoardButtonsTest, AWrongPressIsGameOver) {
    ToFirstTurn();
    // One past the expected button, wrapped into 0 to 3, so it is wrong whatever was drawn: 3
    // gives 0.
    Press((logic->options[0] + 1) % 4);
    EXPECT_EQ(result->text, "Game Over");
    EXPECT_FALSE(areas[0]->Enabled());
    // Longer than a whole turn, so the text is read after the time would have run out.
    world.StepSeconds(12.0f);
    EXPECT_EQ(result->text, "Game Over") << "the countdown stopped with the game";
}

TEST_F(MemoryBoardButtonsTest, TheTurnEndsElevenSecondsAfterItBegan) {
    ToFirstTurn();
    // The turn began about 0.2 s before ToFirstTurn returned, so this is 10.7 s into it. Zero
    // stays on display for its own second, and the next step, to 11.7 s, passes the end at 11.
    world.StepSeconds(10.5f);
    EXPECT_EQ(result->text, "0");
    world.StepSeconds(1.0f);
    EXPECT_EQ(result->text, "Game Over");
}

TEST_F(MemoryBoardButtonsTest, PressingEveryStageBackWinsTheBoard) {
    ToFirstTurn();
    // Iterates over a copy, so whatever a press does to logic->options cannot disturb the loop.
    for (int button : std::vector<int>(logic->options))
        Press(button);
    EXPECT_EQ(result->text, "Correct");
    EXPECT_EQ(logic->actualchallenge, 1);
    // The pause after a correct stage, five more flashes and a margin: 3.1 s before the second
    // turn is expected.
    world.StepSeconds(0.9f + 5 * 0.4f + 0.2f);
    ASSERT_TRUE(logic->IsPlayerTurn());
    for (int button : std::vector<int>(logic->options))
        Press(button);
    EXPECT_EQ(result->text, "Victory");
    EXPECT_FALSE(areas[0]->Enabled());
}

namespace {

// The number square with its 25 cells (number, shade and mark children) and five number buttons.
class NumberSquareCellsTest : public ::testing::Test {
protected:
    NumberSquareCellsTest() {
        engine::Object& board = world.CreateObject("Square");
        board.SetActive(false);
        logic = &board.AddComponent<Puzzle5Logic>();
        engine::Object& frame = board.CreateChild("Frame");
        frame.SetActive(false);
        logic->selectImage = engine::Ref<engine::Object>(&frame);
        // Collected before the cells are built, because each cell is handed the complete list of
        // number buttons.
        std::vector<engine::Ref<SudokuOptions>> refs;
        for (int n = 1; n <= 5; ++n) {
            engine::Object& key = board.CreateChild("Number" + std::to_string(n));
            SudokuOptions& option = key.AddComponent<SudokuOptions>();
            option.numberValue = n;
            options.push_back(&option);
            refs.emplace_back(&option);
            logic->optionButtons.emplace_back(&key.AddComponent<engine::ui::Button>());
        }
        engine::Object& cellsRoot = board.CreateChild("Cells");
        logic->sudokuTokens = engine::Ref<engine::Object>(&cellsRoot);
        for (int i = 0; i < SudokuRules::Cells; ++i) {
            engine::Object& cell = cellsRoot.CreateChild("Cell" + std::to_string(i));
            // The order of the children matters: Shown reads child 0 and Marked reads child 2, so
            // a new child must go after these three.
            AddText(cell, "Number");
            cell.CreateChild("Shade");
            cell.CreateChild("Mark").SetActive(false);
            SudokuButton& button = cell.AddComponent<SudokuButton>();
            button.selectImage = logic->selectImage;
            button.buttons = refs;
            cell.AddComponent<engine::ui::Button>();
            cells.push_back(&button);
        }
        engine::Object& won = board.CreateChild("Winner");
        won.SetActive(false);
        logic->winnerText = engine::Ref<engine::Object>(&won);
        board.SetActive(true);
        world.StepFrames(1);
    }

    // Chooses the cell first, then presses a number from 1 to 5; number 3 is options[2]. On a
    // given cell it changes nothing.
    void Fill(int cell, int number) {
        cells[static_cast<std::size_t>(cell)]->Released();
        options[static_cast<std::size_t>(number - 1)]->Pressed();
        options[static_cast<std::size_t>(number - 1)]->Released();
    }
    std::string Shown(int cell) const {
        return cells[static_cast<std::size_t>(cell)]
            ->GetTransform()
            .GetChild(0)
            ->GetObject()
            .GetComponent<engine::ui::Text>()
            ->text;
    }
    bool Marked(int cell) const {
        return cells[static_cast<std::size_t>(cell)]->GetTransform().GetChild(2)->GetObject().ActiveSelf();
    }
    // Given() holds -1 where the player has to fill in a number. The indices come back in
    // ascending order.
    std::vector<int> Empty() const {
        std::vector<int> found;
        for (int i = 0; i < SudokuRules::Cells; ++i)
            if (SudokuRules::Given()[static_cast<std::size_t>(i)] == -1) found.push_back(i);
        return found;
    }

    TestWorld world;
    Puzzle5Logic* logic = nullptr;
    std::vector<SudokuButton*> cells;
    std::vector<SudokuOptions*> options;
};

} // namespace

TEST_F(NumberSquareCellsTest, TheGivenNumbersShowAndOnlyEmptyCellsCanBeChosen) {
    EXPECT_EQ(Shown(1), "4");
    EXPECT_EQ(Shown(0), "");
    EXPECT_FALSE(cells[1]->Interactable());
    EXPECT_TRUE(cells[0]->Interactable());
    // Cell 1 holds a given 4, so the 3 must not reach it.
    Fill(1, 3);
    EXPECT_EQ(Shown(1), "4");
}

TEST_F(NumberSquareCellsTest, ANumberBeforeAnyCellIsChosenDoesNothing) {
    options[2]->Pressed();
    options[2]->Released();
    for (int i : Empty())
        EXPECT_EQ(Shown(i), "");
}

TEST_F(NumberSquareCellsTest, AWrongLastNumberIsMarkedAndTheRightOneWinsAtOnce) {
    const std::vector<int> empty = Empty();
    // Fills all empty cells but the last. Writing k + 1 < size avoids size - 1, which would wrap
    // around for an empty list.
    for (std::size_t k = 0; k + 1 < empty.size(); ++k)
        Fill(empty[k], SudokuRules::Solution()[static_cast<std::size_t>(empty[k])]);
    const int last = empty.back();
    const int right = SudokuRules::Solution()[static_cast<std::size_t>(last)];
    // Differs from the right number in every case and stays within 1 to 5.
    Fill(last, right == 1 ? 2 : 1);
    EXPECT_TRUE(Marked(last));
    // A cell filled correctly earlier stays unmarked when the full square is judged wrong.
    EXPECT_FALSE(Marked(empty.front()));
    EXPECT_FALSE(logic->IsWon());
    EXPECT_FALSE(logic->winnerText->ActiveSelf());
    // A wrong cell can be chosen again, and the right number both clears its mark and completes
    // the square.
    Fill(last, right);
    EXPECT_FALSE(Marked(last));
    EXPECT_TRUE(logic->IsWon());
    EXPECT_TRUE(logic->winnerText->ActiveSelf());
    // Winning also locks the board: the frame disappears, and the number buttons and cells stop
    // responding.
    EXPECT_FALSE(logic->selectImage->ActiveSelf());
    EXPECT_FALSE(logic->optionButtons[0]->interactable);
    EXPECT_FALSE(cells[static_cast<std::size_t>(last)]->Interactable());
}
