/*
 * Takes three one-time rewards through their whole life: a record is put in the save data, the
 * scene is entered, the hero picks the reward up, and the scene is loaded once more to see that it
 * is gone.
 */
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "foundation/save/ChestSaveData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "player/PlayerController.h"
#include "player/interaction/PlayerInteraction.h"
#include "tests/content/PackRoadTest.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// The overworld's one-time reward spots, each paid before its scene loads: the reward lies there
// until it is taken, and once taken it stays taken whenever the scene loads again.
class RewardSpotScenesTest : public PackRoadTest {
protected:
    // Gives the first record with this id, or null. The pointer leads into the current save data,
    // so read it before records are added or removed.
    const ChestSaveData* Record(const std::string& id) const {
        for (const ChestSaveData& record : SaveData::current().ChestSaveData)
            if (record.id == id) return &record;
        return nullptr;
    }
};

TEST_F(RewardSpotScenesTest, ATakenRewardStaysTakenWhenItsSceneLoadsAgain) {
    struct Spot {
        const char* scene;
        const char* reward;
        const char* id;
    };
    for (const Spot spot : {Spot{content::BeachScene, "OfferingReward", "000_Beach_Offering"},
                            Spot{content::LakeScene, "LakeReward", "000_Lake_SongReward"},
                            Spot{content::DesertScene, "LeversReward", "000_Desert_LeversOrder"}}) {
        // The record must exist before EnterScene, because the test expects a spot already paid
        // for when its scene loads.
        SaveData::current().ChestSaveData.push_back({spot.id, 1, 0});
        EnterScene(spot.scene, 0.7f);
        engine::Object* reward = world.runtime.Find(spot.reward);
        ASSERT_NE(reward, nullptr) << spot.id << ": a paid spot shows its reward";
        const int carried = static_cast<int>(hero->GetInventory()->Items().size());
        const engine::Vector3 at = reward->transform.Position();
        // Puts the hero just below the reward, then gives the world two frames at the new position
        // before the interaction starts.
        hero->GetObject().transform.SetPosition({at.x, at.y - 0.4f, 0.0f});
        world.StepFrames(2);
        hero->Interaction()->StartInteraction();
        EXPECT_GT(static_cast<int>(hero->GetInventory()->Items().size()), carried) << spot.id;
        ASSERT_NE(Record(spot.id), nullptr) << spot.id;
        EXPECT_EQ(Record(spot.id)->itemCollectedOptional, 1) << spot.id;

        // Going through another scene makes the spot's scene load afresh, so the second look
        // depends on what was recorded.
        EnterScene(content::ForestScene, 0.3f);
        EnterScene(spot.scene, 0.7f);
        EXPECT_EQ(world.runtime.Find(spot.reward), nullptr) << spot.id << ": taken once, gone for good";
        // The hero is kept from spot to spot, so his bag is emptied before the next one.
        hero->GetInventory()->ClearIventory();
    }
}

} // namespace
