/*
 * Tests the bear room from its rules up to the whole room. The rule tests feed draws and eye
 * states straight in; the fixture builds the room with its rune lock, clues, eyes, cameras and
 * reward. On a visit the room draws a combination, gives it to the lock and pictures it on the
 * clues; setting the plates to it solves the room, saves it and frees the hero. The records must
 * be set before the room is switched on, as a solved room skips all this.
 */
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/boards/common/PuzzleCombinationPlate.h"
#include "puzzles/boards/common/PuzzleCombinationsLogic.h"
#include "puzzles/rooms/bear/BearPuzzleController.h"
#include "puzzles/rooms/bear/BearPuzzleEyes.h"
#include "puzzles/rooms/bear/BearRunes.h"
#include "tests/tower/TowerRig.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(BearRunesTest, ANeighbourRuneIsDrawnAgainUntilItDiffers) {
    struct Case {
        std::string behaviour;
        std::vector<int> draws;
        std::vector<int> combination;
    };
    // A draw is dropped when it equals the rune just taken. In the second case 2 is taken, the
    // next 2 dropped, then 1, 3 and 0 follow. In the third, 1 is taken and three more dropped, and
    // so on to 1, 0, 3, 2.
    const Case cases[] = {
        {"no repeats: taken as drawn", {0, 1, 2, 3}, {0, 1, 2, 3}},
        {"a repeat is drawn again", {2, 2, 1, 3, 0}, {2, 1, 3, 0}},
        {"several repeats in a row", {1, 1, 1, 1, 0, 0, 3, 3, 2}, {1, 0, 3, 2}},
        {"positions 1 and 3 may repeat", {3, 0, 3, 0}, {3, 0, 3, 0}},
    };
    for (const Case& c : cases) {
        // Counts the draws used up and wraps round at the end of the list, so extra draws cannot
        // read past it.
        std::size_t next = 0;
        const std::vector<int> drawn =
            BearRunes::DrawCombination(4, [&] { return c.draws[next++ % c.draws.size()]; });
        EXPECT_EQ(drawn, c.combination) << c.behaviour;
    }
    // Every draw is 2, so redrawing alone would never finish. The test asks for the full length
    // and differing neighbours, and leaves open which runes fill the gap.
    const std::vector<int> stuck = BearRunes::DrawCombination(3, [] { return 2; });
    ASSERT_EQ(stuck.size(), 3u) << "a draw that never differs still ends";
    EXPECT_NE(stuck[0], stuck[1]);
    EXPECT_NE(stuck[1], stuck[2]);
}

TEST(BearRunesTest, EveryRuneComesUpAndNoTwoNeighboursAreEverEqual) {
    // A fixed seed, so the 400 visits are the same in each run and the test cannot fail by chance.
    engine::Rng rng(47);
    std::set<int> seen;
    bool firstAndThirdRepeated = false;
    for (int visit = 0; visit < 400; ++visit) {
        // The upper end of the range is not drawn: four runes give 0 to 3.
        const std::vector<int> runes = BearRunes::DrawCombination(4, [&] { return rng.Range(0, 4); });
        for (std::size_t i = 0; i < runes.size(); ++i) {
            ASSERT_GE(runes[i], 0);
            ASSERT_LT(runes[i], 4);
            seen.insert(runes[i]);
            if (i > 0) {
                ASSERT_NE(runes[i], runes[i - 1]);
            }
        }
        // Positions count from zero. Only neighbours have to differ, so these two, with another
        // rune between them, must match at least once in 400 visits.
        firstAndThirdRepeated |= runes[1] == runes[3];
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_TRUE(firstAndThirdRepeated);
}

TEST(BearRunesTest, TheThirdClueNeedsBothEyesLitAtOnce) {
    struct Step {
        std::string behaviour;
        bool left, right, shows;
    };
    // The rule looks at both eyes as they are now. An eye that was lit earlier does not count, and
    // once the clue has been given the answer stays false.
    const Step steps[] = {
        {"the left eye alone", true, false, false},
        {"it goes out", false, false, false},
        {"the right eye alone, after the left went out", false, true, false},
        {"both at once", true, true, true},
        {"both again: shown already", true, true, false},
    };
    BearRunes rules;
    for (const Step& s : steps)
        EXPECT_EQ(rules.TakeThirdClue(s.left, s.right), s.shows) << s.behaviour;
    EXPECT_TRUE(rules.ThirdClueShown());
}

TEST(BearRunesTest, SectionsAndFloorColourings) {
    BearRunes rules;
    EXPECT_FALSE(rules.EnterSection(0)) << "section 0 is current before any entry";
    // The answer says whether the section changed, so entering 1 twice is true and then false, and
    // going back to 0 is true again.
    EXPECT_TRUE(rules.EnterSection(1));
    EXPECT_FALSE(rules.EnterSection(1));
    EXPECT_TRUE(rules.EnterSection(0));
    using Floor = BearRunes::Floor;
    using Look = BearRunes::FloorLook;
    // Each colouring sets flags of its own: none set for one is set for another, so changing the
    // look has to clear the old ones too.
    EXPECT_EQ(BearRunes::Look(Floor::Red), (Look{true, false, true, false, false}));
    EXPECT_EQ(BearRunes::Look(Floor::Green), (Look{false, true, false, true, false}));
    EXPECT_EQ(BearRunes::Look(Floor::Start), (Look{false, false, false, false, true}));
}

// The room with its two sections, a four-plate rune lock, the eyes and the free reward.
class BearPuzzleControllerTest : public ::testing::Test {
protected:
    static constexpr int Room = 35;

    // Meant to be called once in a test, because the plates and clues are appended to and not
    // cleared.
    void Build(std::vector<TowerQuestSaveData> records = {}) {
        // Seeds the shared random source, so the room draws the same combination in every run.
        engine::Random::Seed(35);
        world = std::make_unique<TestWorld>(1.0f / 50.0f);
        rig = std::make_unique<TowerRig>(*world);
        // Set before the room is switched on below, since the room decides at its start whether it
        // is already solved.
        rig->Records() = std::move(records);
        world->runtime.BeginBuild(&world->TestScene());
        engine::Object& roomObject = rig->CreateHidden("BearRoom");
        save = &TowerRig::AddSaveKeeper(roomObject, Room, "BearPuzzle");
        room = &roomObject.AddComponent<BearPuzzleController>();
        room->savePuzzleController = engine::Ref<SavePuzzleController>(save);
        // One restart point for each section, told apart by their y of -5 and 5.
        room->restartPos = {{0.0f, -5.0f, 0.0f}, {0.0f, 5.0f, 0.0f}};
        for (int i = 0; i < 2; ++i) {
            engine::Object& camera = rig->CreateObject("Section" + std::to_string(i));
            // Only the first camera is on, in keeping with section 0 being current before any
            // entry.
            camera.SetActive(i == 0);
            room->camerasPuzzle.emplace_back(&camera);
        }
        engine::Object& board = rig->CreateObject("RuneWindow");
        logic = &board.AddComponent<PuzzleCombinationsLogic>();
        // Four plates with four runes each, to match a combination of four and the four hint
        // pictures.
        for (int p = 0; p < 4; ++p) {
            engine::Object& plateObject = board.CreateChild("Plate" + std::to_string(p));
            PuzzleCombinationPlate& plate = plateObject.AddComponent<PuzzleCombinationPlate>();
            for (int r = 0; r < 4; ++r)
                plate.runes.emplace_back(&plateObject.CreateChild("Rune" + std::to_string(r)));
            logic->plates.emplace_back(&plate);
            plates.push_back(&plate);
        }
        // Neighbours in a drawn combination differ, so four zeros can never be one, and a room
        // that failed to set its own would be noticed.
        logic->winningCombination = {0, 0, 0, 0};
        board.SetActive(false);
        room->puzzleCombination = engine::Ref<engine::Object>(&board);
        room->puzzleCombinationsLogic = engine::Ref<PuzzleCombinationsLogic>(logic);
        blocker = &rig->CreateHidden("Blocker");
        room->blocker = engine::Ref<engine::Object>(blocker);
        // Each rune has a sprite object of its own, so comparing the pointers tells which rune a
        // clue shows.
        for (int rune = 0; rune < 4; ++rune)
            room->hintSolutions.push_back(std::make_shared<engine::Sprite>());
        for (int i = 0; i < 4; ++i) {
            engine::Object& clue = rig->CreateObject("Clue" + std::to_string(i));
            clues.push_back(&clue);
            room->cluesPuzzles.emplace_back(
                &clue.CreateChild("Picture").AddComponent<engine::SpriteRenderer>());
            // The third clue starts hidden and waits for the eyes.
            if (i == 2) clue.SetActive(false);
        }
        for (int i = 0; i < 2; ++i) {
            engine::Object& eyeObject = rig->CreateObject(i == 0 ? "LeftEye" : "RightEye");
            // The eyes stand at x 10 and 20, at y 20, far from the hero and from each other, so
            // nothing lights one by accident.
            eyeObject.transform.SetPosition({10.0f * static_cast<float>(i + 1), 20.0f, 0.0f});
            eyeObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
            engine::BoxCollider2D& area = eyeObject.AddComponent<engine::BoxCollider2D>();
            area.size = {0.6f, 0.6f};
            area.isTrigger = true;
            engine::Object& pupil = eyeObject.CreateChild("Pupil");
            BearPuzzleEyes& eye = eyeObject.AddComponent<BearPuzzleEyes>();
            eye.pupilObject = engine::Ref<engine::Object>(&pupil);
            eye.pupilSprite =
                engine::Ref<engine::SpriteRenderer>(&pupil.AddComponent<engine::SpriteRenderer>());
            (i == 0 ? room->leftEye : room->rightEye) = engine::Ref<BearPuzzleEyes>(&eye);
            eyes[i] = &eye;
        }
        item = &rig->CreateHidden("Reward");
        room->item = engine::Ref<engine::Object>(item);
        rig->hero->GetObject().transform.SetPosition({0.0f, 0.0f, 0.0f});
        roomObject.SetActive(true);
        world->runtime.EndBuild();
        world->StepFrames(2);
    }

    // Turns the plates one by one, and each turn is reported to the lock, so the combination
    // becomes right with the last plate that needed to move. There must be no more runes than
    // plates.
    void SetPlates(const std::vector<int>& runes) {
        for (std::size_t i = 0; i < runes.size(); ++i)
            plates[i]->SetRune(runes[i]);
    }
    // Asks for the room's own key, so a hold by anything else does not count.
    bool Held() const { return rig->Holds(std::string(BearPuzzleController::HeroKey)); }

    // Declared before the rig, so that the rig is destroyed first.
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    SavePuzzleController* save = nullptr;
    BearPuzzleController* room = nullptr;
    PuzzleCombinationsLogic* logic = nullptr;
    std::vector<PuzzleCombinationPlate*> plates;
    std::vector<engine::Object*> clues;
    BearPuzzleEyes* eyes[2] = {};
    engine::Object* blocker = nullptr;
    engine::Object* item = nullptr;
};

TEST_F(BearPuzzleControllerTest, EachVisitDrawsACombinationAndShowsItsCluePictures) {
    Build();
    // A reference into the lock itself: these are the runes it will accept, not those the fixture
    // put there.
    const std::vector<int>& winning = logic->winningCombination;
    ASSERT_EQ(winning.size(), 4u);
    for (std::size_t i = 0; i < winning.size(); ++i) {
        EXPECT_EQ(room->cluesPuzzles[i]->sprite, room->hintSolutions[static_cast<std::size_t>(winning[i])])
            << "clue " << i;
        if (i > 0) {
            EXPECT_NE(winning[i], winning[i - 1]);
        }
    }
    EXPECT_FALSE(clues[2]->ActiveSelf()) << "the third clue waits for the eyes";
    // Just visiting leaves a record, marked as not done.
    EXPECT_TRUE(rig->Records().size() == 1 && rig->Records()[0].IsItDone == 0);
}

TEST_F(BearPuzzleControllerTest, TheWindowHoldsTheHeroUntilHalfASecondAfterItCloses) {
    Build();
    // Opening shows the window and the blocker and holds the hero; closing hides the window at
    // once but frees him half a second later.
    room->OpenPuzzleCombination();
    EXPECT_TRUE(room->WindowOpen());
    EXPECT_TRUE(blocker->ActiveSelf());
    EXPECT_TRUE(Held());
    room->ClosePuzzleCombination();
    EXPECT_FALSE(room->WindowOpen());
    EXPECT_TRUE(Held());
    world->StepSeconds(0.6f);
    EXPECT_FALSE(Held());
    // Opened again at once after a close: the pending release is cancelled.
    room->OpenPuzzleCombination();
    room->ClosePuzzleCombination();
    world->StepSeconds(0.2f);
    room->OpenPuzzleCombination();
    // That makes 0.8 seconds since the close, past the half second at which its release would have
    // come.
    world->StepSeconds(0.6f);
    EXPECT_TRUE(Held()) << "the earlier close's release does not free him while the window is open";
    EXPECT_TRUE(room->WindowOpen());
}

TEST_F(BearPuzzleControllerTest, TheRightRunesSaveTheRoomShowTheRewardAndFreeTheHero) {
    Build();
    room->OpenPuzzleCombination();
    world->StepFrames(1); // the lock starts with its window
    SetPlates(logic->winningCombination);
    EXPECT_TRUE(room->Solved());
    EXPECT_EQ(rig->Records()[0].IsItDone, 1);
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_FALSE(Held()) << "freed at once";
    EXPECT_FALSE(room->WindowOpen());
    EXPECT_EQ(world->log.Count("Puzzle Finished"), 1);
    EXPECT_EQ(rig->AnalyticsSent().size(), 1u);
    // Setting the right rune again makes the plate report once more while the combination is still
    // right.
    plates[0]->SetRune(logic->winningCombination[0]);
    EXPECT_EQ(world->log.Count("Puzzle Finished"), 1) << "a solved lock's further reports are ignored";
    // Waits beyond the half second that an ordinary close takes, to see that nothing left over
    // takes hold of him again.
    world->StepSeconds(0.6f);
    EXPECT_FALSE(Held());
}

TEST_F(BearPuzzleControllerTest, ASolvedRoomForcesTheWinAndNeverOpensTheWindow) {
    Build({TowerRig::Record(Room, "BearPuzzle", 1, 0, 0)});
    for (engine::Object* clue : clues)
        EXPECT_FALSE(clue->ActiveSelf()) << "every clue is hidden";
    EXPECT_TRUE(logic->puzzleCompleted);
    EXPECT_TRUE(item->ActiveSelf()) << "the reward not taken lies there";
    // A refused opening must not hold the hero either, for no close would follow to release him.
    room->OpenPuzzleCombination();
    EXPECT_FALSE(room->WindowOpen());
    EXPECT_FALSE(Held());
    // The win is forced on the lock without the message of a real solve.
    EXPECT_EQ(world->log.Count("Puzzle Finished"), 0);
}

TEST_F(BearPuzzleControllerTest, ASolvedRoomWhoseRewardWasTakenShowsNoReward) {
    Build({TowerRig::Record(Room, "BearPuzzle", 1, 0, 1)});
    EXPECT_FALSE(item->ActiveSelf());
}

TEST_F(BearPuzzleControllerTest, OnlyBothEyesLitTogetherShowTheThirdClue) {
    Build();
    // No time passes between these calls, so what counts is which eyes are on at that moment and
    // not how long ago they were lit.
    eyes[0]->TurnEyeOn();
    eyes[0]->TurnEyeOff();
    eyes[1]->TurnEyeOn();
    EXPECT_FALSE(clues[2]->ActiveSelf()) << "one after the other is not together";
    eyes[0]->TurnEyeOn();
    EXPECT_TRUE(clues[2]->ActiveSelf());
    eyes[0]->TurnEyeOff();
    eyes[1]->TurnEyeOff();
    world->StepSeconds(1.0f);
    EXPECT_TRUE(clues[2]->ActiveSelf()) << "never hidden again";
}

TEST_F(BearPuzzleControllerTest, AnythingEnteringAnEyeLightsItAndItsPupilFadesInAndOut) {
    Build();
    engine::Object& stone = world->CreateObject("Stone");
    // Exactly on the left eye. The stone is no special object: a collider is all it brings.
    stone.transform.SetPosition({10.0f, 20.0f, 0.0f});
    stone.AddComponent<engine::BoxCollider2D>().size = {0.3f, 0.3f};
    // A few frames for the physics to notice the overlap before the eye is read.
    world->StepFrames(3);
    EXPECT_TRUE(eyes[0]->eyeOn);
    world->StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(eyes[0]->pupilSprite->color.a, 1.0f);
    stone.transform.SetPosition({-10.0f, 20.0f, 0.0f});
    world->StepFrames(3);
    EXPECT_FALSE(eyes[0]->eyeOn);
    // The eye is off at once, but its pupil has to stay active while it fades, or the fade would
    // not be seen.
    EXPECT_TRUE(eyes[0]->pupilObject->ActiveSelf()) << "hidden when the fade ends";
    world->StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(eyes[0]->pupilSprite->color.a, 0.0f);
    EXPECT_FALSE(eyes[0]->pupilObject->ActiveSelf());
}

TEST_F(BearPuzzleControllerTest, SectionsAndResetsSendZadBackWhereHeIs) {
    Build();
    room->ActivatePuzzleCamera(0);
    EXPECT_TRUE(room->camerasPuzzle[0]->ActiveSelf()) << "section 0 before any entry changes nothing";
    room->ActivatePuzzleCamera(1);
    EXPECT_FALSE(room->camerasPuzzle[0]->ActiveSelf());
    EXPECT_TRUE(room->camerasPuzzle[1]->ActiveSelf());
    EXPECT_EQ(room->currentCameraIndex, 1);
    world->StepSeconds(0.6f); // the hero is taken from the registry
    // Section 1 is current, so the hero goes to the second restart point, at y 5.
    room->RestartPlayerToPos();
    EXPECT_FLOAT_EQ(rig->hero->GetTransform().Position().y, 5.0f);
    // The room has sections 0 and 1. The number is checked before it is used, so the current
    // section stays and the refusal is logged.
    room->ActivatePuzzleCamera(7);
    EXPECT_EQ(room->currentCameraIndex, 1) << "a section the room does not have is refused";
    EXPECT_GE(world->log.Count("BearPuzzleController has no section 7"), 1);
}

} // namespace
