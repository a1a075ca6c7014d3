/*
 * Runs the raglan room's controller in a small test world and checks which path is shown, where
 * the lever stands, and what a saved record does to the reward. Build creates the scene with given
 * save records, wires the controller while its object is still hidden, then activates it and steps
 * one frame so that it starts. The tests then call ChoosePath or compare the shown objects with
 * the record. Each Build replaces the previous world, and with it every object the fixture points
 * to.
 */
#include "puzzles/rooms/raglan/RaglanPuzzleController.h"
#include "engine/core/Object.h"
#include "foundation/tween/TweenUtilities.h"
#include "tests/tower/TowerRig.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The room with its six path objects, one lever whose first tween swings it along x, item and coin.
class RaglanRoomTest : public ::testing::Test {
protected:
    static constexpr int Room = 39;

    void Build(std::vector<TowerQuestSaveData> records = {}) {
        // The rig was built on a reference to the world, so it has to go before the world it
        // refers to is replaced.
        rig.reset();
        world = std::make_unique<TestWorld>(1.0f / 30.0f);
        rig = std::make_unique<TowerRig>(*world, [this, records](TowerRig& r) {
            r.Records() = records;
            // Hidden until everything is wired: the controller's references are filled in below,
            // and activating the object earlier would let it start with empty ones.
            engine::Object& roomObject = r.CreateHidden("RaglanRoom");
            save = &TowerRig::AddSaveKeeper(roomObject, Room, "RaglanPuzzle");
            raglan = &roomObject.AddComponent<RaglanPuzzleController>();
            raglan->savePuzzleController = engine::Ref<SavePuzzleController>(save);
            auto object = [&](engine::Ref<engine::Object>& field, const char* name, bool shown) {
                engine::Object& o = r.CreateObject(name);
                o.SetActive(shown);
                field = engine::Ref<engine::Object>(&o);
            };
            // The scene starts with red shown and blue hidden, the reverse of what the tests
            // expect after the start. Seeing blue therefore proves that the controller switched
            // the paths itself.
            object(raglan->blueTiles, "BlueTiles", false);
            object(raglan->blueStairs, "BlueStairs", false);
            object(raglan->blueColliders, "BlueColliders", false);
            object(raglan->redTiles, "RedTiles", true);
            object(raglan->redStairs, "RedStairs", true);
            object(raglan->redColliders, "RedColliders", true);
            object(raglan->item, "Item", true);
            object(raglan->coin, "Coin", false);
            lever = &r.CreateObject("Lever");
            TweenUtilities& swing = lever->AddComponent<TweenUtilities>();
            TweenSettings pull;
            pull.tweenType = TweenType::Position;
            pull.initialValue = {0.0f, 0.0f, 0.0f};
            pull.endValue = {1.0f, 0.0f, 0.0f};
            pull.tweenDuration = 0.2f;
            swing.tweens.push_back(std::move(pull));
            raglan->levers = {engine::Ref<TweenUtilities>(&swing)};
            // Activated last, once the save keeper, path objects and lever are all in place.
            roomObject.SetActive(true);
        });
        world->StepFrames(1);
    }
    // An empty reference counts as not shown, so a field left unwired fails a check instead of
    // crashing it.
    bool Shown(const engine::Ref<engine::Object>& o) const { return o && o->ActiveSelf(); }
    // Not the opposite of RedShown: a half-switched room, say with blue tiles but red stairs,
    // fails both.
    bool BlueShown() const {
        return Shown(raglan->blueTiles) && Shown(raglan->blueStairs) && Shown(raglan->blueColliders) &&
               !Shown(raglan->redTiles) && !Shown(raglan->redStairs) && !Shown(raglan->redColliders);
    }
    bool RedShown() const {
        return !Shown(raglan->blueTiles) && !Shown(raglan->blueStairs) && !Shown(raglan->blueColliders) &&
               Shown(raglan->redTiles) && Shown(raglan->redStairs) && Shown(raglan->redColliders);
    }

    // Declared before the rig, so that it is destroyed after it, the same order Build keeps by
    // hand.
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    SavePuzzleController* save = nullptr;
    RaglanPuzzleController* raglan = nullptr;
    engine::Object* lever = nullptr;
};

TEST_F(RaglanRoomTest, EveryLeverPullAlternatesThePathsStartingFromBlue) {
    Build();
    EXPECT_TRUE(BlueShown());
    // The flag does not mirror what is on screen: right after the start blue is shown while this
    // is still false.
    EXPECT_FALSE(raglan->IsBluePathActive());
    raglan->ChoosePath();
    EXPECT_TRUE(RedShown());
    // Twice the lever's 0.2 s tween, so the swing has ended before its position is read.
    world->StepSeconds(0.4f);
    EXPECT_NEAR(lever->transform.LocalPosition().x, 1.0f, 1e-3f); // played forwards
    raglan->ChoosePath();
    EXPECT_TRUE(BlueShown());
    world->StepSeconds(0.4f);
    EXPECT_NEAR(lever->transform.LocalPosition().x, 0.0f, 1e-3f); // and back
    raglan->ChoosePath();
    EXPECT_TRUE(RedShown());
}

TEST_F(RaglanRoomTest, ASolvedRoomShowsTheRewardOrTheCoinAndStartsOnBlue) {
    struct Case {
        std::string behaviour;
        std::vector<TowerQuestSaveData> records;
        bool item;
        bool coin;
        bool logged;
    };
    // The record's last number decides between the two rewards: 0 leaves the item to be taken, 1
    // means it was taken and the coin stands in its place.
    const Case cases[] = {
        {"not solved: both as the scene has them", {}, true, false, false},
        {"solved, reward there: the item",
         {TowerRig::Record(Room, "RaglanPuzzle", 1, 0, 0)},
         true,
         false,
         true},
        {"solved, reward taken: the coin",
         {TowerRig::Record(Room, "RaglanPuzzle", 1, 0, 1)},
         false,
         true,
         true},
    };
    for (const Case& c : cases) {
        // A new world for each row also means a new log, so a completion message from an earlier
        // row cannot satisfy this one.
        Build(c.records);
        EXPECT_EQ(Shown(raglan->item), c.item) << c.behaviour;
        EXPECT_EQ(Shown(raglan->coin), c.coin) << c.behaviour;
        EXPECT_EQ(world->log.Contains("Puzzle Completed"), c.logged) << c.behaviour;
        EXPECT_TRUE(BlueShown()) << c.behaviour;
    }
}

} // namespace
