/*
 * Checks the board hall: its four kinds of puzzle, the reward that waits for all of them, the lost
 * piano keys and the tour that shows them, and the pedestals, doors and pointer around the boards.
 * The fixture loads the hall over a fresh save and looks up the five controllers. Most tests then
 * call controller methods or raise their solved events directly, and step the world so that tweens
 * and camera sequences reach the moment to be checked. The global save is set before the scene
 * loads and cleared when the test ends.
 */
#include "content/ContentPack.h"
#include "content/kit/BoardPointerHome.h"
#include "content/scenes/boards/ScenesBoardHall.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "puzzles/boards/chameleon/CameleonPuzzleController.h"
#include "puzzles/boards/common/PointerInteractuable.h"
#include "puzzles/boards/piano/DorothyPuzzleController.h"
#include "puzzles/boards/turaco/TuracoPuzzleController.h"
#include "puzzles/boards/unicorn/RotatingTokenUnicorn.h"
#include "puzzles/boards/unicorn/UnicornPuzzleController.h"
#include "tests/support/TestWorld.h"
#include "tower/rooms/PuzzleRewardController.h"
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The board hall entered by the developer jump with a fresh save.
class BoardHallTest : public ::testing::Test {
protected:
    TestWorld world;

    // Content is registered, then the save set, then the scene loaded, since its objects read the
    // save as they wake. The lookups come last, when the scene has had three frames to start.
    BoardHallTest() {
        content::RegisterContent(world.runtime);
        SaveData::current(std::make_shared<SaveData>());
        world.runtime.Scenes().LoadScene(content::BoardHallScene);
        world.StepFrames(3);
        turaco = world.runtime.FindObjectOfType<TuracoPuzzleController>();
        unicorn = world.runtime.FindObjectOfType<UnicornPuzzleController>();
        chameleon = world.runtime.FindObjectOfType<CameleonPuzzleController>();
        piano = world.runtime.FindObjectOfType<DorothyPuzzleController>();
        reward = world.runtime.FindObjectOfType<PuzzleRewardController>();
    }
    // Leaves no save behind for the next test.
    ~BoardHallTest() override { SaveData::current(nullptr); }

    // These point into the loaded scene, which owns the objects. A failed lookup would leave null,
    // so tests check the ones they need first.
    TuracoPuzzleController* turaco = nullptr;
    UnicornPuzzleController* unicorn = nullptr;
    CameleonPuzzleController* chameleon = nullptr;
    DorothyPuzzleController* piano = nullptr;
    PuzzleRewardController* reward = nullptr;
};

// Every tappable piece must lie inside the board's view (board units, 16 by 9 round its middle), or
// the board cannot be played by touch; a piece that flies into place counts where it lands.
void ExpectPiecesInView(const engine::Object& board, const char* kind, int least) {
    int pieces = 0;
    // Looks at the board's direct children alone; a piece nested deeper is not counted.
    for (const engine::Transform* child : board.transform.Children()) {
        const engine::Object& piece = child->GetObject();
        if (!piece.GetComponent<PointerInteractuable>()) continue;
        ++pieces;
        const TweenUtilities* fly = piece.GetComponent<TweenUtilities>();
        // A piece with tweens is judged by the end value of its first one, and any other by where
        // it stands now.
        const engine::Vector3 at =
            fly && !fly->tweens.empty() ? fly->tweens.front().endValue : piece.transform.LocalPosition();
        // The view reaches 8 units sideways and 4.5 up or down from its middle, so these limits
        // keep pieces well clear of its edge.
        EXPECT_LT(std::abs(at.x), 5.0f) << kind << " " << piece.name;
        EXPECT_LT(std::abs(at.y), 3.8f) << kind << " " << piece.name;
    }
    // Without a least count, a board with no tappable pieces would pass.
    EXPECT_GE(pieces, least) << kind;
}

} // namespace

TEST_F(BoardHallTest, EachBoardKindStandsWithItsHiddenBoardAndDarkPedestal) {
    ASSERT_NE(turaco, nullptr);
    ASSERT_NE(unicorn, nullptr);
    ASSERT_NE(chameleon, nullptr);
    ASSERT_NE(piano, nullptr);
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(turaco->puzzles.size(), 1u);
    ASSERT_EQ(unicorn->puzzles.size(), 1u);
    ASSERT_EQ(chameleon->puzzles.size(), 2u) << "the chameleon plays two boards";
    ASSERT_TRUE(piano->puzzle);
    for (const engine::Object* board :
         {turaco->puzzles[0].Get(), unicorn->puzzles[0].Get(), chameleon->puzzles[0].Get(),
          chameleon->puzzles[1].Get(), piano->puzzle.Get()}) {
        ASSERT_NE(board, nullptr);
        EXPECT_FALSE(board->ActiveSelf()) << board->name;
    }
    // The picture of the completed pedestal is there from the start but wholly transparent.
    EXPECT_FLOAT_EQ(turaco->PedestalComplete[0]->color.a, 0.0f);
    EXPECT_FLOAT_EQ(unicorn->PedestalComplete[0]->color.a, 0.0f);
    EXPECT_FLOAT_EQ(chameleon->PedestalComplete[0]->color.a, 0.0f);
    EXPECT_EQ(turaco->doorsToActivate.size(), 1u);
    EXPECT_EQ(unicorn->doorsToActivate.size(), 1u);
    ExpectPiecesInView(*turaco->puzzles[0], "turaco", 3);   // the perch and two turning tokens
    ExpectPiecesInView(*unicorn->puzzles[0], "unicorn", 2); // the two crystals that turn
    ExpectPiecesInView(*chameleon->puzzles[0], "chameleon", 3);
    ExpectPiecesInView(*chameleon->puzzles[1], "second chameleon", 3);
    ExpectPiecesInView(*piano->puzzle, "piano", 5);
}

TEST_F(BoardHallTest, ThreeLostPianoKeysLieAboutTheHallForThePianosThreeMissingKeys) {
    ASSERT_NE(piano, nullptr);
    ASSERT_EQ(piano->missingKeys.size(), 3u);
    EXPECT_EQ(piano->keysToActivate.size(), 3u);
    ASSERT_TRUE(piano->keysItemData);
    EXPECT_EQ(piano->keysItemData->id, content::PianoKeyItemId);
    for (const engine::Ref<engine::Object>& key : piano->missingKeys) {
        ASSERT_TRUE(key);
        EXPECT_TRUE(key->ActiveSelf());
        const ItemSource* source = key->GetComponent<ItemSource>();
        ASSERT_NE(source, nullptr);
        // Compares pointers: each lost key must give the very ItemData the piano asks for, not a
        // copy with the same id.
        EXPECT_EQ(source->Item(), piano->keysItemData.get());
    }
    // The melodies hold indices into keysSimonSays, so with five keys the valid values are 0 to 4.
    for (const std::vector<int>* melody :
         {&piano->keyOrderPhase1, &piano->keyOrderPhase2, &piano->keyOrderPhase3}) {
        ASSERT_FALSE(melody->empty());
        for (int key : *melody) {
            EXPECT_GE(key, 0);
            EXPECT_LT(key, static_cast<int>(piano->keysSimonSays.size()))
                << "a melody key the keyboard lacks";
        }
    }
}

TEST_F(BoardHallTest, TheRewardComesDownOnlyOnceEachOfTheFourBoardsIsSolved) {
    ASSERT_NE(reward, nullptr);
    turaco->BoardSolved.Invoke(0);
    unicorn->BoardSolved.Invoke(0);
    // The turaco is reported a second time on purpose. A reward that merely counted reports would
    // be past four by the end of this block, with the chameleon still half done.
    turaco->BoardSolved.Invoke(0);
    // Set before the event is raised, so that a listener reading the flag finds the board done.
    chameleon->puzzleOneDone = true;
    chameleon->BoardSolved.Invoke(0);
    piano->MelodiesPlayed.Invoke();
    world.StepFrames(2);
    EXPECT_FALSE(reward->IsSolved()) << "the chameleon's first board alone does not count";
    // This completes the missing kind, and nothing else changes between the two checks.
    chameleon->puzzleTwoDone = true;
    chameleon->BoardSolved.Invoke(1);
    world.StepFrames(2);
    EXPECT_TRUE(reward->IsSolved()) << "both chameleon boards with the other three kinds";
}

TEST_F(BoardHallTest, ThePianosTourShowsEachLostKeyInTurnAndThenHandsTheHallBack) {
    ASSERT_NE(piano, nullptr);
    ASSERT_TRUE(piano->savePuzzleController);
    // The loop below uses one index for both lists, so they must be equally long.
    ASSERT_EQ(piano->cameraMissingKeys.size(), piano->missingKeys.size());
    for (std::size_t k = 0; k < piano->cameraMissingKeys.size(); ++k) {
        const engine::Vector3 camera = piano->cameraMissingKeys[k]->transform.Position();
        const engine::Vector3 key = piano->missingKeys[k]->transform.Position();
        // Distance in the plane alone, as a camera may stand at another depth than the key it
        // shows.
        EXPECT_LT(std::hypot(camera.x - key.x, camera.y - key.y), 0.5f) << "camera " << k;
    }
    // Reads which tour cameras are on, in key order, so a whole stage of the tour can be compared
    // at once.
    const auto shown = [this] {
        std::vector<bool> on;
        for (const engine::Ref<engine::Object>& camera : piano->cameraMissingKeys)
            on.push_back(camera->ActiveSelf());
        return on;
    };
    // The checks fall 2.5, 5.5, 8.5 and 12.5 seconds into the stepping. A camera stays on while
    // the next joins it, so the pattern grows from one to three, and at the end all go off
    // together.
    world.StepSeconds(2.5f);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    world.StepSeconds(3.0f);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    world.StepSeconds(3.0f);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    world.StepSeconds(4.0f);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

// Does not use the fixture, whose constructor has already loaded the hall with an empty save. Here
// the piano's record must be in the save before the scene loads.
TEST(BoardHallPianoTest, MelodiesPlayedOnAnEarlierVisitStillCountAndShowNoTour) {
    TestWorld world;
    content::RegisterContent(world.runtime);
    SaveData::current(std::make_shared<SaveData>());
    SaveData::current().Dungeonquest.push_back({content::BoardHallPianoRoomIndex, "BoardHallPiano", 1, 0, 0});
    world.runtime.Scenes().LoadScene(content::BoardHallScene);
    world.StepFrames(3);
    auto* piano = world.runtime.FindObjectOfType<DorothyPuzzleController>();
    auto* turaco = world.runtime.FindObjectOfType<TuracoPuzzleController>();
    auto* unicorn = world.runtime.FindObjectOfType<UnicornPuzzleController>();
    auto* chameleon = world.runtime.FindObjectOfType<CameleonPuzzleController>();
    auto* reward = world.runtime.FindObjectOfType<PuzzleRewardController>();
    // One check for all five, since every one of them is dereferenced below.
    ASSERT_TRUE(piano && turaco && unicorn && chameleon && reward);
    for (const engine::Ref<engine::Object>& key : piano->missingKeys)
        EXPECT_FALSE(key->ActiveSelf()) << "no key is lost once the melodies were played";
    // In a fresh hall the first tour camera is on at this moment, so finding none on means that
    // the tour did not start.
    world.StepSeconds(2.5f);
    for (const engine::Ref<engine::Object>& camera : piano->cameraMissingKeys)
        EXPECT_FALSE(camera->ActiveSelf());
    turaco->BoardSolved.Invoke(0);
    unicorn->BoardSolved.Invoke(0);
    // The piano's event is not raised anywhere in this test; its share of the reward must come
    // from the saved record.
    chameleon->puzzleOneDone = chameleon->puzzleTwoDone = true;
    chameleon->BoardSolved.Invoke(1);
    world.StepFrames(2);
    EXPECT_TRUE(reward->IsSolved()) << "the piano cannot be played again, so its old record counts";
    SaveData::current(nullptr);
}

TEST_F(BoardHallTest, TheChameleonsPedestalOffersItsSecondBoardOnceTheFirstIsSolved) {
    ASSERT_NE(chameleon, nullptr);
    engine::Object* second = chameleon->interactablePuzzleTwo.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->ActiveSelf());
    // Boards count from 0, so 1 is the second. Opening it directly works although the pedestal
    // does not offer it yet.
    chameleon->OpenPuzzle(1);
    EXPECT_TRUE(chameleon->puzzles[1]->ActiveSelf()) << "the board itself can be opened";
    chameleon->ClosePuzzle();
    // Gives the closing time to finish before the first board is reported solved.
    world.StepSeconds(0.6f);
    chameleon->BoardSolved.Invoke(0);
    EXPECT_TRUE(second->ActiveSelf()) << "the pedestal now opens the second board";
}

// The unicorn board's gems turn over with their neighbours when clicked, beside the beams.
TEST_F(BoardHallTest, TheUnicornBoardsGemsTurnOverWithTheirNeighbours) {
    ASSERT_NE(unicorn, nullptr);
    unicorn->OpenPuzzleWindow(0);
    world.StepSeconds(0.5f);
    std::vector<RotatingTokenUnicorn*> gems;
    for (const char* name : {"Gem1", "Gem2", "Gem3"}) {
        engine::Object* gem = world.runtime.Find(name);
        ASSERT_NE(gem, nullptr) << name;
        gems.push_back(gem->GetComponent<RotatingTokenUnicorn>());
        ASSERT_NE(gems.back(), nullptr) << name;
    }
    // The gems stand in a row, so an end gem has one neighbour and the middle one has two.
    EXPECT_EQ(gems[0]->neighbourTokens.size(), 1u);
    EXPECT_EQ(gems[1]->neighbourTokens.size(), 2u) << "the middle gem has one on each side";
    // Starts as blue, not blue, blue. Clicking the first turns it and the middle one, giving not
    // blue, blue, blue; the third stays as it was.
    EXPECT_TRUE(gems[0]->isBlue && !gems[1]->isBlue && gems[2]->isBlue);
    // Raises the gem's click directly, so no pointer has to be moved onto it.
    gems[0]->GetComponent<PointerInteractuable>()->InvokeEvent();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(gems[0]->isBlue);
    EXPECT_TRUE(gems[1]->isBlue) << "its neighbour turned with it";
    EXPECT_TRUE(gems[2]->isBlue) << "the far gem is not its neighbour";
}

// The doorway through the thick wall before the plinth holds two doors, yet shows one frame, laid
// with the floor: no frame stands over the hero in the doorway or at the plinth beyond it.
TEST_F(BoardHallTest, TheDoorwayToThePlinthShowsOneFrameThatHidesNoOne) {
    int shown = 0;
    for (const char* door : {"TuracoDoor", "UnicornDoor"}) {
        engine::Object* root = world.runtime.Find(door);
        ASSERT_NE(root, nullptr) << door;
        engine::Transform* frame = root->transform.Find("Frame");
        ASSERT_NE(frame, nullptr) << door;
        // Looks at the whole chain of parents, so a frame under a switched-off parent counts as
        // hidden too.
        if (!frame->GetObject().ActiveInHierarchy()) continue;
        ++shown;
        // On the Ground layer the frame is sorted with the floor, which is what keeps it from
        // covering the hero.
        EXPECT_EQ(frame->GetObject().GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Ground")
            << door;
    }
    // Exactly one: two would draw the frame twice, and none would leave the doorway bare.
    EXPECT_EQ(shown, 1);
}

// A board opened shows its pointer at its home near the board's top middle, not parked in a corner of
// the screen under the HUD, wherever the pointer was left while the board was out of sight.
TEST_F(BoardHallTest, AnOpenedBoardShowsItsPointerAtHome) {
    ASSERT_NE(turaco, nullptr);
    turaco->OpenPuzzleWindow(0);
    world.StepSeconds(0.5f);
    int shown = 0;
    for (const content::BoardPointerHome* pointer :
         world.runtime.FindObjectsOfType<content::BoardPointerHome>()) {
        ASSERT_TRUE(pointer->board);
        const engine::Vector3 at = pointer->GetTransform().Position();
        // The home is stored in the board's own units, so it is carried into world space before
        // the comparison.
        const engine::Vector3 home = pointer->board->transform.TransformPoint(pointer->home);
        EXPECT_NEAR(at.x, home.x, 0.2f) << pointer->board->name;
        EXPECT_NEAR(at.y, home.y, 0.2f) << pointer->board->name;
        ++shown;
    }
    // The loop passes untouched if no pointer is found, so at least one must have been seen.
    EXPECT_GE(shown, 1);
}

// The turaco's hint opens the hint board in the window; its door opening fades the extra pedestal in,
// while the door's own highlight runs to its end beside it.
TEST_F(BoardHallTest, TheTuracosHintAndItsStoneThatFadesInOnceItsDoorIsOpen) {
    ASSERT_NE(turaco, nullptr);
    ASSERT_EQ(turaco->puzzlesHints.size(), 1u);
    engine::Object* hint = turaco->puzzlesHints[0].Get();
    ASSERT_NE(hint, nullptr);
    turaco->OpenPuzzleHint(0);
    EXPECT_TRUE(hint->ActiveSelf());
    // The hint closes by the same call as the board itself.
    turaco->ClosePuzzleWindow();
    EXPECT_FALSE(hint->ActiveSelf());
    // Lets the closing finish before the real board is opened.
    world.StepSeconds(0.6f);

    engine::SpriteRenderer* stone = turaco->extraPedestal.Get();
    ASSERT_NE(stone, nullptr);
    EXPECT_FALSE(stone->GetObject().ActiveSelf());
    turaco->OpenPuzzleWindow(0);
    // Ends the board without playing it, which starts the celebration, the door's camera and the
    // fade.
    turaco->FinishPuzzle();
    world.StepSeconds(4.5f); // the celebration, then the door's camera and its opening
    EXPECT_FALSE(stone->GetObject().ActiveSelf()) << "two seconds after the door opens";
    // Brings the time since the board was finished to 5.5 seconds: the stone was still off at 4.5
    // and must be on by now.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(stone->GetObject().ActiveSelf()) << "the stone shows once the door is open";
    world.StepSeconds(4.0f);
    // Four more seconds give the fade room to finish. The limit sits just under 1 because the
    // alpha is built up in small float steps.
    EXPECT_GT(stone->color.a, 0.99f) << "faded in by a step each frame";
    EXPECT_FALSE(turaco->cameraHighlightDoor->ActiveSelf());
    // The index was 0 for the board just solved; moving on to 1 is the sequence's last trace.
    EXPECT_EQ(turaco->indexCurrentPuzzle, 1) << "the door's highlight ran to its end";
}
