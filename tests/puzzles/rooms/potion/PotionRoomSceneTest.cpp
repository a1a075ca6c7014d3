/*
 * Plays the potion room from its pack-built scene: tubes are tapped, the water is started, and the
 * flask, the pipes and the room must agree on whether the board is solved. Enter loads the scene,
 * opens the first board and stores the room controller and the Pipes1 column; Tube and Child then
 * search that column for pieces and the flask. Enter has to run before Tube, since column is null
 * until then. The second test leaves the pieces untouched and checks the starting state of the
 * flasks and pipes.
 */
#include "content/scenes/rooms/ScenesPotionRoom.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "puzzles/rooms/potion/PipesController.h"
#include "puzzles/rooms/potion/PotionContainer.h"
#include "puzzles/rooms/potion/PotionPuzzleController.h"
#include "puzzles/rooms/potion/TubePiecePuzzle.h"
#include "puzzles/rooms/potion/WaterSimulation.h"
#include "tests/content/PackRoadTest.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The room as the pack builds it, its first board open: the water runs by the board's own physics.
class PotionRoomSceneTest : public PackRoadTest {
protected:
    // Returns void because ASSERT_NE requires it. A failure here leaves this method but not the
    // calling test, so callers wrap it in ASSERT_NO_FATAL_FAILURE. Both pointers are looked up
    // again on each entry.
    void Enter() {
        hub->currentSaveFileIndex = 1;
        EnterScene(content::PotionPuzzleScene, 0.5f);
        room = world.runtime.FindObjectOfType<PotionPuzzleController>();
        ASSERT_NE(room, nullptr);
        room->OpenPuzzle(0);
        world.StepFrames(2);
        column = world.runtime.Find("Pipes1");
        ASSERT_NE(column, nullptr);
    }
    // Searches direct children only and returns the first match, or null.
    static engine::Object* Child(engine::Object& parent, const std::string& name) {
        for (int i = 0; i < parent.transform.ChildCount(); ++i)
            if (parent.transform.GetChild(i)->GetObject().name == name)
                return &parent.transform.GetChild(i)->GetObject();
        return nullptr;
    }
    // Null means either that the piece is absent or that it lacks the component.
    TubePiecePuzzle* Tube(int k) {
        engine::Object* piece = Child(*column, "Tube" + std::to_string(k));
        return piece ? piece->GetComponent<TubePiecePuzzle>() : nullptr;
    }

    PotionPuzzleController* room = nullptr;
    engine::Object* column = nullptr;
};

TEST_F(PotionRoomSceneTest, TheWaterReachesTheFlaskOnlyThroughAWholeChainOfStandingPieces) {
    struct Case {
        std::string behaviour;
        std::vector<int> turns; // the pieces tapped, in order
        bool fills;
    };
    // Pieces 0 and 2 start lying across and piece 1 already stands, so {0, 2} completes the chain
    // with one quarter turn each, while {0, 0, 2} takes piece 0 through a half turn and leaves it
    // across.
    const Case cases[] = {
        {"nothing turned: the water stays in the spout", {}, false},
        {"only the top piece stands: the water stops above the bottom one", {0}, false},
        {"both pieces lying across stand: the flask fills", {0, 2}, true},
        {"the top piece turned twice lies across again", {0, 0, 2}, false},
        {"the standing middle piece turned away breaks the chain", {0, 2, 1}, false},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Enter()) << c.behaviour;
        for (int k : c.turns) {
            TubePiecePuzzle* tube = Tube(k);
            ASSERT_NE(tube, nullptr) << c.behaviour;
            tube->Interact();
            // A turn takes a quarter of a second and taps during it are ignored, so without this
            // wait the second tap of {0, 0, 2} would be lost.
            world.StepSeconds(0.4f);
        }
        WaterSimulation* water = column->GetComponent<WaterSimulation>();
        ASSERT_NE(water, nullptr);
        water->StartSimulation();
        world.StepSeconds(4.0f);
        engine::Object* flask = Child(*column, "Flask");
        ASSERT_NE(flask, nullptr);
        const PotionContainer* container = flask->GetComponent<PotionContainer>();
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->Finished(), c.fills) << c.behaviour;
        EXPECT_EQ(container->CurrentCollisionCount() > 0, c.fills) << c.behaviour << ": no water reached it";
        EXPECT_EQ(column->GetComponent<PipesController>()->IsFullPathConnected(), c.fills) << c.behaviour;
        EXPECT_EQ(room->isPuzzle1Completed(), c.fills) << c.behaviour;
    }
}

TEST_F(PotionRoomSceneTest, EveryBoardStartsUnsolvedAndEveryFlaskReportsAPlaceThatCounts) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    int flasks = 0;
    for (const PotionContainer* container : world.runtime.FindObjectsOfType<PotionContainer>(true)) {
        ++flasks;
        EXPECT_TRUE(PotionBoards::Counts(container->puzzleNumber, container->subsectionNumber))
            << container->puzzleNumber << ", " << container->subsectionNumber;
    }
    // Also keeps the loop above from passing when the search finds no flask.
    EXPECT_EQ(flasks, 6);
    for (const PipesController* pipes : world.runtime.FindObjectsOfType<PipesController>(true))
        EXPECT_FALSE(pipes->IsFullPathConnected()) << pipes->GetObject().name;
}

} // namespace
