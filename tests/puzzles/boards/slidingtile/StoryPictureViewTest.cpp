/*
 * Plays the story room's sliding picture in the loaded scene, from opening the view to the door
 * that a solved picture opens. SetUp finds the view and its board; the tests then open the view,
 * read the layout from the tile positions and click tiles, stepping the world in between so that
 * physics and timers advance. Solution searches for the clicks that solve whatever shuffle came
 * up. The timed steps sit on both sides of the view's delays: one second from solving to closing,
 * and half a second after a close.
 */
#include "content/scenes/boards/ScenesStoryBoards.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/touch/MobilePointerInteractable.h"
#include "puzzles/boards/mini/Puzzle3Logic.h"
#include "puzzles/boards/slidingtile/Puzzle1GameActions.h"
#include "puzzles/boards/slidingtile/Puzzle1Logic.h"
#include "puzzles/boards/slidingtile/TokenLogic.h"
#include "tests/content/PackRoadTest.h"
#include "tower/blocks/Door.h"
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <queue>
#include <vector>

namespace {

// The story room's sliding picture, played as the player would: the view opened, tiles clicked.
class StoryPictureViewTest : public PackRoadTest {
protected:
    // A fatal failure in the base SetUp returns just from that function, so the macro is what
    // stops this one from going on to load the scene.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackRoadTest::SetUp());
        world.runtime.Scenes().LoadScene(content::StoryPictureScene);
        world.StepSeconds(0.5f);
        view = world.runtime.FindObjectOfType<Puzzle1GameActions>(true);
        ASSERT_NE(view, nullptr);
        board = view->puzzle.Get();
        ASSERT_NE(board, nullptr);
        // Layout and Solution work with fixed arrays of nine, so any other count has to stop the
        // test here.
        ASSERT_EQ(board->instantiatedTokens.size(), 9u);
    }

    // The cell each tile stands on, found from its place among the home positions.
    std::array<int, 9> Layout() const {
        // Indexed by tile, so cells[8] is the cell of the hidden tile and thereby the gap. Taking
        // the nearest home by |dx| + |dy| tolerates small rounding in the tile positions.
        std::array<int, 9> cells{};
        for (int t = 0; t < 9; ++t) {
            const engine::Vector3 at =
                board->instantiatedTokens[static_cast<std::size_t>(t)]->GetTransform().LocalPosition();
            int best = 0;
            float bestDistance = 1e9f;
            for (int c = 0; c < 9; ++c) {
                const engine::Vector3 home = board->initialPosition[static_cast<std::size_t>(c)];
                const float d = std::fabs(at.x - home.x) + std::fabs(at.y - home.y);
                if (d < bestDistance) bestDistance = d, best = c;
            }
            cells[static_cast<std::size_t>(t)] = best;
        }
        return cells;
    }

    // The shortest run of tiles to click from the shown layout back to the picture.
    std::vector<int> Solution() const {
        using State = std::array<int, 9>; // tile at each cell
        // The search needs the inverse of Layout, tile by cell: tile 8 on cell 5 gives start[5] =
        // 8.
        State start{};
        const std::array<int, 9> cells = Layout();
        for (int t = 0; t < 9; ++t)
            start[static_cast<std::size_t>(cells[static_cast<std::size_t>(t)])] = t;
        State goal{};
        for (int c = 0; c < 9; ++c)
            goal[static_cast<std::size_t>(c)] = c;
        // Maps a layout to the one it was reached from and the tile clicked to get there. It also
        // serves as the visited set, and the start carries tile -1, which ends the walk back.
        std::map<State, std::pair<State, int>> from;
        std::queue<State> open;
        open.push(start);
        from[start] = {start, -1};
        // Breadth first, one slide a level, so a layout is first met by a shortest run. Slides can
        // reach at most half of the 9! orders, 181,440, which bounds the search; were the goal not
        // among them, from.at below would throw.
        while (!open.empty()) {
            const State s = open.front();
            open.pop();
            if (s == goal) break;
            int gap = 0;
            while (s[static_cast<std::size_t>(gap)] != 8)
                ++gap;
            for (int d : {-3, 3, -1, 1}) {
                const int n = gap + d;
                // The row test applies to sideways steps alone: from gap 2 a step of +1 gives 3,
                // which is on the board but in the next row.
                if (n < 0 || n > 8 || ((d == 1 || d == -1) && n / 3 != gap / 3)) continue;
                State next = s;
                std::swap(next[static_cast<std::size_t>(gap)], next[static_cast<std::size_t>(n)]);
                if (from.count(next)) continue;
                from[next] = {s, s[static_cast<std::size_t>(n)]};
                open.push(next);
            }
        }
        std::vector<int> clicks;
        // Runs backwards from the goal, so each tile goes to the front to give the clicks in
        // playing order. A start that is already solved gives an empty list.
        for (State s = goal; from.at(s).second >= 0; s = from.at(s).first)
            clicks.insert(clicks.begin(), from.at(s).second);
        return clicks;
    }

    // Calls the tile's click handler directly, leaving out pointer and camera, which the last test
    // covers.
    void Click(int tile) {
        board->instantiatedTokens[static_cast<std::size_t>(tile)]->MoveClick();
        world.StepSeconds(0.05f); // the sensors read the new layout in the next physics step
    }

    void Open() {
        view->ShowPuzzle();
        world.StepSeconds(0.05f);
    }

    PlayerController* Hero() const { return PlayerController::Instance(); }

    Puzzle1GameActions* view = nullptr;
    Puzzle1Logic* board = nullptr;
};

} // namespace

TEST_F(StoryPictureViewTest, OpeningShufflesAndHoldsTheHero) {
    Open();
    EXPECT_TRUE(view->showingPuzzle);
    EXPECT_TRUE(view->puzzleContainer->ActiveSelf());
    EXPECT_TRUE(view->darkScreen->ActiveSelf());
    EXPECT_FALSE(board->AllHome());
    ASSERT_NE(Hero(), nullptr);
    EXPECT_TRUE(Hero()->IsHeld(Puzzle1GameActions::HoldKey));
}

TEST_F(StoryPictureViewTest, SolvingHandsOverToTheStoryRoomASecondLater) {
    Open();
    int raised = 0;
    view->PuzzleCompleted.AddListener([&raised] { ++raised; });
    const std::vector<int> clicks = Solution();
    ASSERT_FALSE(clicks.empty());
    for (int tile : clicks)
        Click(tile);
    EXPECT_TRUE(view->puzzleCompleted);
    EXPECT_TRUE(board->instantiatedTokens.back()->GetObject().ActiveSelf()) << "the hidden tile is shown";
    // Each click in the run slides a tile and counts once, and the shuffle leaves the count at
    // zero, so the two numbers agree.
    EXPECT_EQ(board->moveNumber, static_cast<int>(clicks.size()));
    // The last click already stepped 0.05 seconds, so this reaches 0.85, short of the one second
    // delay; the next 0.3 brings it to 1.15.
    world.StepSeconds(0.8f);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(view->showingPuzzle);
    world.StepSeconds(0.3f);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(view->showingPuzzle);
    EXPECT_FALSE(view->puzzleContainer->ActiveSelf());
    EXPECT_TRUE(Hero()->IsHeld(Puzzle1GameActions::HoldKey)) << "released only half a second after the close";
    // About 0.15 seconds have passed since the close; 0.6 more makes 0.75, past the half second
    // for which the hero stays held.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(Hero()->IsHeld(Puzzle1GameActions::HoldKey));
    Door* door = world.runtime.FindObjectOfType<Door>(true);
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(door->doorObject);
    EXPECT_FALSE(door->doorObject->ActiveSelf()) << "the story room opened its door";
    engine::Object* hanging = world.runtime.Find("HangingPicture");
    ASSERT_NE(hanging, nullptr);
    EXPECT_EQ(hanging->GetComponent<engine::SpriteRenderer>()->sprite->name,
              "StoryBoards.HangingPicture.Whole");
    // A solved picture opens again whole, unshuffled.
    Open();
    EXPECT_TRUE(board->AllHome());
}

TEST_F(StoryPictureViewTest, ClosingUnsolvedPutsTheTilesHomeAndRefusesAnOpeningForHalfASecond) {
    Open();
    view->HidePuzzle();
    EXPECT_TRUE(board->AllHome());
    EXPECT_FALSE(Hero()->IsHeld(Puzzle1GameActions::HoldKey)) << "an unsolved close lets the hero go at once";
    // At 0.2 seconds after the close an opening is still refused; with the 0.4 below it is 0.6,
    // past the half second.
    world.StepSeconds(0.2f);
    view->ShowPuzzle();
    EXPECT_FALSE(view->showingPuzzle);
    world.StepSeconds(0.4f);
    view->ShowPuzzle();
    EXPECT_TRUE(view->showingPuzzle);
    EXPECT_FALSE(board->AllHome()) << "the next opening shuffles anew";
}

TEST_F(StoryPictureViewTest, AClickWithNoFreeSideMovesNothingButCounts) {
    Open();
    const std::array<int, 9> cells = Layout();
    const int gap = cells[8];
    int stuck = -1;
    for (int t = 0; t < 8 && stuck < 0; ++t) {
        const int c = cells[static_cast<std::size_t>(t)];
        // Rows and columns apart add up to 1 just for cells sharing a side: cells 8 and 5 give 1 +
        // 0, cells 8 and 4 give 1 + 1. The gap has at most four such neighbours, so at least four
        // of the eight other tiles are stuck.
        const bool touches = std::abs(c / 3 - gap / 3) + std::abs(c % 3 - gap % 3) == 1;
        if (!touches) stuck = t;
    }
    ASSERT_GE(stuck, 0);
    int touched = 0, moved = 0;
    const auto touchToken = board->TokenTouched.Subscribe([&touched] { ++touched; });
    TokenLogic& tile = *board->instantiatedTokens[static_cast<std::size_t>(stuck)];
    const auto moveToken = tile.TileMoved.Subscribe([&moved] { ++moved; });
    const engine::Vector3 before = tile.GetTransform().LocalPosition();
    const int moves = board->moveNumber;
    Click(stuck);
    EXPECT_EQ(tile.GetTransform().LocalPosition().x, before.x);
    EXPECT_EQ(tile.GetTransform().LocalPosition().y, before.y);
    EXPECT_EQ(board->moveNumber, moves + 1);
    // Both signals come once although the tile stayed put, so TileMoved tells that a click was
    // handled and not that the cell changed.
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(moved, 1);
}

TEST_F(StoryPictureViewTest, ATileBesideTheGapSlidesOneCellIntoIt) {
    Open();
    const std::array<int, 9> cells = Layout();
    const int gap = cells[8];
    for (int t = 0; t < 8; ++t) {
        const int c = cells[static_cast<std::size_t>(t)];
        if (std::abs(c / 3 - gap / 3) + std::abs(c % 3 - gap % 3) != 1) continue;
        Click(t);
        EXPECT_EQ(Layout()[static_cast<std::size_t>(t)], gap);
        return;
    }
    FAIL() << "no tile beside the gap";
}

TEST_F(StoryPictureViewTest, OnceHanzoIsDeadTheViewNeverOpens) {
    SaveData::current().HanzoIsDead = 1;
    Open();
    EXPECT_FALSE(view->showingPuzzle);
    EXPECT_FALSE(Hero()->IsHeld(Puzzle1GameActions::HoldKey));
    // The flag lives in the current save, so it is put back. A failed EXPECT doesn't leave the
    // test early, so this line is still reached.
    SaveData::current().HanzoIsDead = 0;
}

TEST_F(StoryPictureViewTest, CompletingFromOutsideRaisesNothing) {
    int raised = 0;
    view->PuzzleCompleted.AddListener([&raised] { ++raised; });
    view->ExternallyComplete();
    // Longer than the second after which a solve by clicks raises the event.
    world.StepSeconds(1.5f);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(view->puzzleCompleted);
    EXPECT_TRUE(board->AllHome());
    EXPECT_FALSE(view->showingPuzzle);
}

TEST_F(StoryPictureViewTest, TheCloseActionClosesTheViewAndIsBoundAgainAfterAnotherWindowClearedIt) {
    InputController* input = GameController::Instance()->GetInputController();
    ASSERT_NE(input, nullptr);
    Open();
    input->ActionClosePuzzle.Invoke();
    EXPECT_FALSE(view->showingPuzzle);
    world.StepSeconds(0.6f);
    // Drops the listener that the view had bound, so the last Invoke can close the view only if
    // opening binds it anew. The 0.6 seconds before keep the second opening from being refused.
    input->ActionClosePuzzle.Clear(); // as a window room does when its scene goes
    Open();
    ASSERT_TRUE(view->showingPuzzle);
    input->ActionClosePuzzle.Invoke();
    EXPECT_FALSE(view->showingPuzzle);
}

TEST_F(StoryPictureViewTest, TheRotationBoardsCountdownWaitsForTheHeroInTheHall) {
    Puzzle3Logic* rotation = world.runtime.FindObjectOfType<Puzzle3Logic>(true);
    ASSERT_NE(rotation, nullptr);
    EXPECT_FALSE(rotation->GetObject().ActiveSelf());
    // Just the hero's place and 0.2 seconds change between the two checks, so it is his arrival
    // that activates the board and starts its play.
    Hero()->GetTransform().SetPosition({5.0f, -2.5f, 0.0f});
    world.StepSeconds(0.2f);
    EXPECT_TRUE(rotation->GetObject().ActiveSelf());
    EXPECT_EQ(rotation->State(), RotationBoardRules::State::Playing);
}

TEST_F(StoryPictureViewTest, AClickOnATileBesideTheGapUnderTheBoardsCameraSlidesIt) {
    engine::InputInjector inject{world.runtime};
    // Static, so a value from an earlier test would still stand; the lowest float puts the last
    // input far in the past.
    MobilePointerInteractable::timeOfLastInput = std::numeric_limits<float>::lowest();
    Open();
    world.StepSeconds(2.5f); // the board's camera has come over the board
    const std::array<int, 9> cells = Layout();
    const int gap = cells[8];
    int tile = -1;
    for (int t = 0; t < 8 && tile < 0; ++t) {
        const int c = cells[static_cast<std::size_t>(t)];
        if (std::abs(c / 3 - gap / 3) + std::abs(c % 3 - gap % 3) == 1) tile = t;
    }
    ASSERT_GE(tile, 0);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Computed after the wait, because a screen point holds just for the camera pose it was taken
    // from.
    const engine::Vector3 at = camera->WorldToScreenPoint(
        board->instantiatedTokens[static_cast<std::size_t>(tile)]->GetTransform().Position());
    inject.PressPointer({at.x, at.y});
    world.StepFrames(2);
    inject.ReleasePointer({at.x, at.y});
    world.StepFrames(2);
    EXPECT_EQ(board->moveNumber, 1);
    EXPECT_EQ(Layout()[static_cast<std::size_t>(tile)], gap);
}
