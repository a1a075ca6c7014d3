/*
 * Checks a room of coloured torches in two layers. The SirkaHalf tests drive the pairing rules
 * alone: buttons are dealt in pairs of one colour, Light answers each press, and a mismatch blocks
 * further presses until Reset. The SirkaRoomTest tests build the whole room in a simulated world,
 * press torches through the controller and step time to see the delayed effects: wrong pairs going
 * out, the door, the rewards and the hold on the hero. They call Build first, and read the deal
 * back through Pairs instead of assuming which buttons match.
 */
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/util/CollisionListener.h"
#include "puzzles/rooms/sirka/SirkaButtonController.h"
#include "puzzles/rooms/sirka/SirkaHalf.h"
#include "puzzles/rooms/sirka/SirkaPuzzleController.h"
#include "puzzles/rooms/sirka/SirkaTorchController.h"
#include "tests/tower/TowerRig.h"
#include "tower/blocks/Door.h"
#include "tower/rooms/SavePuzzleController.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Colour = SirkaHalf::Colour;
using Press = SirkaHalf::Press;

// Each case is dealt with the fixed seeds 1 to 20, so many orders of picking are covered and a
// failure comes back on the next run.
TEST(SirkaHalfTest, TheDealPutsEveryColourOnExactlyTwoTorches) {
    struct Case {
        std::string behaviour;
        int buttons;
        std::vector<Colour> colours;
        // How many entries the deal should hold: two per colour, but no more than there are
        // buttons. Seven buttons with three colours give min(7, 6) = 6; three buttons with two
        // colours give min(3, 4) = 3.
        std::size_t dealt;
    };
    const Case cases[] = {
        {"six buttons, three colours: all dealt", 6, {Colour::Blue, Colour::Red, Colour::Green}, 6},
        {"eight buttons, four colours", 8, {Colour::Yellow, Colour::Orange, Colour::Purpple, Colour::Red}, 8},
        {"buttons left over belong to no list", 7, {Colour::Blue, Colour::Red, Colour::Green}, 6},
        {"too few buttons: the colours run out of pairs", 3, {Colour::Blue, Colour::Red}, 3},
    };
    for (const Case& c : cases)
        for (int seed = 1; seed <= 20; ++seed) {
            engine::Rng rng(static_cast<std::uint32_t>(seed));
            SirkaHalf half;
            // The picker is handed a count and answers with a choice, so the test supplies the
            // randomness and can repeat it.
            half.Deal(c.buttons, c.colours, [&rng](int count) { return rng.Range(0, count); });
            ASSERT_EQ(half.Entries().size(), c.dealt) << c.behaviour;
            std::map<Colour, int> count;
            // A count of 2 in here would mean that two entries share one button.
            std::map<int, int> indexes;
            for (const SirkaHalf::Entry& e : half.Entries()) {
                ++count[e.colour];
                ++indexes[e.index];
                EXPECT_FALSE(e.on) << c.behaviour;
            }
            for (const auto& [index, times] : indexes)
                EXPECT_EQ(times, 1) << c.behaviour;
            // Two torches per colour can be promised only for a full deal: 3 buttons for 2 colours
            // leave a colour short, so that case skips the check. A colour missing from the deal
            // reads as 0 below, since operator[] adds it with a zero count, and fails.
            if (c.dealt == static_cast<std::size_t>(2 * c.colours.size())) {
                for (Colour colour : c.colours)
                    EXPECT_EQ(count[colour], 2) << c.behaviour;
            }
        }
}

// Buttons 0..5: 0 and 1 blue, 2 and 3 red, 4 and 5 green (the picker always takes the first left).
SirkaHalf Dealt() {
    SirkaHalf half;
    // Because the picker's answer is fixed, the deal is the same on every run, which lets the
    // tests name buttons by number.
    half.Deal(6, {Colour::Blue, Colour::Red, Colour::Green}, [](int) { return 0; });
    return half;
}

// Every case replays its presses on a fresh deal, then compares the pending reset and the lit
// torches. Buttons 0 and 2 are blue and red, so pressing both gives Mismatch; they stay lit with a
// reset pending, because putting them out is left to Reset.
TEST(SirkaHalfTest, APairOfOneColourStaysLitAndTwoColoursGoOutTogether) {
    struct Step {
        int press;
        Press result;
    };
    struct Case {
        std::string behaviour;
        std::vector<Step> steps;
        bool resetPending;
        std::vector<int> lit;
    };
    const Case cases[] = {
        {"one torch lit waits for its pair", {{0, Press::Lit}}, false, {0}},
        {"same colour: matched, both stay", {{0, Press::Lit}, {1, Press::Matched}}, false, {0, 1}},
        {"two colours: both wait to go out", {{0, Press::Lit}, {2, Press::Mismatch}}, true, {0, 2}},
        {"the button of a lit torch adds nothing", {{0, Press::Lit}, {0, Press::Ignored}}, false, {0}},
        {"a matched button again changes nothing",
         {{0, Press::Lit}, {1, Press::Matched}, {1, Press::Ignored}},
         false,
         {0, 1}},
        {"a press while a wrong pair goes out is ignored",
         {{0, Press::Lit}, {2, Press::Mismatch}, {4, Press::Ignored}},
         true,
         {0, 2}},
        {"three pairs complete the half",
         {{0, Press::Lit},
          {1, Press::Matched},
          {3, Press::Lit},
          {2, Press::Matched},
          {5, Press::Lit},
          {4, Press::Completed}},
         false,
         {0, 1, 2, 3, 4, 5}},
        {"a button outside the deal does nothing", {{9, Press::Ignored}}, false, {}},
    };
    for (const Case& c : cases) {
        SirkaHalf half = Dealt();
        for (const Step& step : c.steps)
            EXPECT_EQ(half.Light(step.press).press, step.result) << c.behaviour;
        EXPECT_EQ(half.ResetPending(), c.resetPending) << c.behaviour;
        std::vector<int> lit;
        for (const SirkaHalf::Entry& e : half.Entries())
            if (e.on) lit.push_back(e.index);
        // The entries need not stand in the order of their button numbers, so the lit ones are
        // sorted before they are compared.
        std::sort(lit.begin(), lit.end());
        EXPECT_EQ(lit, c.lit) << c.behaviour;
    }
}

// Reset must leave no trace of the wrong pair, nor of the press made meanwhile: had button 4 been
// remembered as a first torch, lighting 0 afterwards would not answer Lit.
TEST(SirkaHalfTest, AfterAWrongPairGoesOutEveryColourCanStillBeMatched) {
    SirkaHalf half = Dealt();
    half.Light(0);
    half.Light(2);
    EXPECT_EQ(half.Light(4).press, Press::Ignored); // pressed during the reset
    // Reset returns the indexes it put out. Button 4 is not among them, since its press was
    // ignored.
    const std::vector<int> out = half.Reset();
    EXPECT_EQ(out, (std::vector<int>{0, 2}));
    EXPECT_FALSE(half.ResetPending());
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{0, 1}, {2, 3}}) {
        EXPECT_EQ(half.Light(a).press, Press::Lit);
        EXPECT_EQ(half.Light(b).press, Press::Matched);
    }
    EXPECT_EQ(half.Light(4).press, Press::Lit);
    EXPECT_EQ(half.Light(5).press, Press::Completed);
}

// The room with a small half of four buttons and a big half of four, two colours each.
class SirkaRoomTest : public ::testing::Test {
protected:
    // The save keeper, the records and the hub check must all use this same number.
    static constexpr int Room = 38;

    struct HalfParts {
        std::vector<SirkaButtonController*> buttons;
        std::vector<SirkaTorchController*> torches;
    };

    // Makes a fresh world and room, optionally with records of an earlier visit. The room object
    // is wired while hidden and activated last, so the controller starts with its fields filled;
    // one frame is then stepped so that the halves are dealt before a test looks.
    void Build(std::vector<TowerQuestSaveData> records = {}) {
        // The old rig refers to the old world, so it has to go before the world is replaced.
        rig.reset();
        world = std::make_unique<TestWorld>(1.0f / 30.0f);
        // The callback works through r, because the member rig is not assigned until the
        // constructor has returned.
        rig = std::make_unique<TowerRig>(*world, [this, records](TowerRig& r) {
            r.Records() = records;
            engine::Object& roomObject = r.CreateHidden("SirkaRoom");
            save = &TowerRig::AddSaveKeeper(roomObject, Room, "SirkaPuzzle");
            sirka = &roomObject.AddComponent<SirkaPuzzleController>();
            sirka->savePuzzleController = engine::Ref<SavePuzzleController>(save);
            // Makes an object and points the given field at it. The rewards and cameras start
            // inactive, so one found shown later was shown by the room.
            auto object = [&](engine::Ref<engine::Object>& field, const char* name, bool shown) {
                engine::Object& o = r.CreateObject(name);
                o.SetActive(shown);
                field = engine::Ref<engine::Object>(&o);
            };
            object(sirka->item, "Item", false);
            object(sirka->coin, "Coin", false);
            object(sirka->cameraHighlight, "RewardCamera", false);
            object(sirka->cameraHighlightDoor, "DoorCamera", false);
            engine::Object& doorObject = r.CreateObject("Door");
            engine::Object& leaf = doorObject.CreateChild("Leaf");
            door = &doorObject.AddComponent<Door>();
            door->doorObject = engine::Ref<engine::Object>(&leaf);
            door->doorObjects = {engine::Ref<engine::Object>(&leaf)};
            sirka->doorRigth = engine::Ref<Door>(door);
            // The small half is built first, then the big one. Buttons, torches and empty hints
            // are added in step, so position i means the same place in each list, and four buttons
            // with two colours make two full pairs.
            for (bool big : {false, true}) {
                HalfParts& parts = big ? two : one;
                for (int i = 0; i < 4; ++i) {
                    engine::Object& b = r.CreateObject("Button");
                    b.AddComponent<engine::BoxCollider2D>();
                    SirkaButtonController& button = b.AddComponent<SirkaButtonController>();
                    button.PlayerIn = engine::Ref<CollisionListener>(&b.AddComponent<CollisionListener>());
                    engine::Object& t = r.CreateObject("Torch");
                    engine::Object& flame = t.CreateChild("Flame");
                    // The tests read a lit torch from this child's active state, so it has to
                    // start off.
                    flame.SetActive(false);
                    SirkaTorchController& torch = t.AddComponent<SirkaTorchController>();
                    torch.torch = engine::Ref<engine::Object>(&flame);
                    (big ? sirka->butonsPuzzleTwo : sirka->butonsPuzzleOne).emplace_back(&button);
                    (big ? sirka->torchesPuzzleTwo : sirka->torchesPuzzleOne).emplace_back(&torch);
                    (big ? sirka->hintsPuzzleTwo : sirka->hintsPuzzleOne).push_back(nullptr);
                    parts.buttons.push_back(&button);
                    parts.torches.push_back(&torch);
                }
            }
            sirka->avalibleColors = {Colour::Blue, Colour::Red};
            sirka->avalibleColorsTwo = {Colour::Green, Colour::Yellow};
            roomObject.SetActive(true);
        });
        world->StepFrames(1);
    }

    // The indexes of the small or big half grouped by colour, as dealt.
    std::vector<std::vector<int>> Pairs(bool big) const {
        // The map keeps its colours sorted and apart, so pairs[0] and pairs[1] are two different
        // colours whatever the deal was.
        std::map<Colour, std::vector<int>> by;
        for (const SirkaHalf::Entry& e : sirka->Half(big).Entries())
            by[e.colour].push_back(e.index);
        std::vector<std::vector<int>> pairs;
        for (auto& [colour, indexes] : by)
            pairs.push_back(indexes);
        return pairs;
    }
    // Presses both torches of one colour before the next colour, so no mismatch arises and no time
    // need pass between presses. No reset may be pending in that half, or the presses are ignored.
    void Solve(bool big) {
        for (const std::vector<int>& pair : Pairs(big))
            for (int index : pair)
                big ? sirka->TurnLigthOnBig(index) : sirka->TurnLigthOn(index);
    }
    // An open door is one whose leaf object has been switched off.
    bool DoorOpen() const { return !door->doorObject->ActiveSelf(); }
    bool Shown(const engine::Ref<engine::Object>& o) const { return o && o->ActiveSelf(); }

    // Declared before rig so that it is destroyed after it: members go in reverse order, and the
    // rig uses the world.
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    SavePuzzleController* save = nullptr;
    SirkaPuzzleController* sirka = nullptr;
    Door* door = nullptr;
    HalfParts one, two;
};

TEST_F(SirkaRoomTest, EachHalfIsDealtOnStartWithItsButtonsTold) {
    Build();
    EXPECT_EQ(sirka->listOfTorchesPuzzleOne.size(), 4u);
    EXPECT_EQ(sirka->listOfTorchesPuzzleTwo.size(), 4u);
    for (const PuzzleObject& pair : sirka->listOfTorchesPuzzleOne) {
        // Ends the test on a missing button, since the lines below would follow a null reference.
        ASSERT_TRUE(pair.Buton());
        EXPECT_EQ(pair.Buton()->index, pair.Index());
        EXPECT_FALSE(pair.Buton()->isItBigPuzzle);
    }
    for (const PuzzleObject& pair : sirka->listOfTorchesPuzzleTwo)
        EXPECT_TRUE(pair.Buton()->isItBigPuzzle);
    EXPECT_EQ(rig->hub->RoomSaveIndex, Room);
}

TEST_F(SirkaRoomTest, AWrongPairGoesOutAfterAThirdOfASecondAndPressesMeanwhileAreIgnored) {
    Build();
    // One torch from each of the two groups makes a certain mismatch, whatever the deal.
    const std::vector<std::vector<int>> pairs = Pairs(false);
    sirka->TurnLigthOn(pairs[0][0]);
    sirka->TurnLigthOn(pairs[1][0]);
    sirka->TurnLigthOn(pairs[0][1]); // during the reset
    EXPECT_TRUE(sirka->ResetPending(false));
    // Slightly longer than the third of a second a wrong pair stays lit.
    world->StepSeconds(0.4f);
    for (const PuzzleObject& pair : sirka->listOfTorchesPuzzleOne) {
        EXPECT_FALSE(pair.IsItOn());
        EXPECT_FALSE(pair.Torch()->torch->ActiveSelf());
    }
    Solve(false); // every colour can still be matched
    EXPECT_TRUE(sirka->PuzzleOneDone);
}

// The big half goes first to show that alone it brings neither door nor reward, even after 3.5 s.
// Counted from the small half's completion, the door camera is on at 1 s, the door is open and the
// item shown at 3.5 s, and the hold is gone at 5.5 s.
TEST_F(SirkaRoomTest, TheSmallHalfOpensTheDoorAndBothHalvesShowTheReward) {
    Build();
    Solve(true);
    EXPECT_TRUE(sirka->PuzzleTwoDone);
    EXPECT_EQ(rig->Played("LV_Fanfarria_8"), 1);
    world->StepSeconds(3.5f);
    EXPECT_FALSE(DoorOpen());
    EXPECT_FALSE(Shown(sirka->item));
    Solve(false);
    EXPECT_TRUE(rig->Holds(SirkaPuzzleController::HeroKey));
    world->StepSeconds(1.0f);
    EXPECT_TRUE(Shown(sirka->cameraHighlightDoor));
    world->StepSeconds(2.5f);
    EXPECT_TRUE(DoorOpen());
    EXPECT_TRUE(Shown(sirka->item));
    EXPECT_FALSE(Shown(sirka->coin));
    EXPECT_EQ(rig->Records()[0].IsItDone, 1);
    EXPECT_EQ(rig->AnalyticsSent().size(), 1u);
    world->StepSeconds(2.0f);
    EXPECT_FALSE(rig->Holds(SirkaPuzzleController::HeroKey));
    EXPECT_FALSE(Shown(sirka->cameraHighlight));
}

// The record says solved with the reward not taken, so the item shows right after Build. Solving
// again adds the coin beside it and sends no analytics, unlike a first solve.
TEST_F(SirkaRoomTest, ASolvedRoomShowsItsRewardStillThereAndPaysTheCoinOnASecondSolve) {
    Build({TowerRig::Record(Room, "SirkaPuzzle", 1, 0, 0)});
    EXPECT_TRUE(Shown(sirka->item));
    Solve(false);
    Solve(true);
    world->StepSeconds(5.0f);
    EXPECT_TRUE(Shown(sirka->coin));
    EXPECT_TRUE(Shown(sirka->item));
    EXPECT_TRUE(rig->AnalyticsSent().empty());
}

TEST_F(SirkaRoomTest, TheEndMarksTheMountainStarBeforeTheSceneChanges) {
    Build();
    sirka->EndPuzzleAndTeleport();
    // Read before any frame is stepped, so the star has to be counted inside the call itself and
    // not in the delayed part that follows.
    EXPECT_EQ(SaveData::current().mapSaveData.starMountainsCollected, 1);
    EXPECT_TRUE(rig->Holds(SirkaPuzzleController::HeroKey));
    world->StepSeconds(4.5f);
    EXPECT_FALSE(rig->Holds(SirkaPuzzleController::HeroKey));
    EXPECT_EQ(rig->Played("LV_Fanfarria_8"), 1);
}

} // namespace
