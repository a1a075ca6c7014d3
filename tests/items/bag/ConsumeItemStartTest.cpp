/*
 * Checks the component that takes one kind of item away from the hero, both from the bag and from
 * the save's records. The fixture gives it a key item and registers an empty scene, whose loading
 * sets off the removal; the other tests call DeleteItems themselves. Results are read back from
 * the bag and from the summed save records.
 */
#include "items/bag/ConsumeItemStart.h"
#include "engine/core/Scene.h"
#include "foundation/save/InventorySaveData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "tests/support/HeroRig.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class ConsumeItemStartTest : public ::testing::Test {
protected:
    TestWorld world{0.02f};
    HeroRig rig{world};
    std::shared_ptr<ItemData> key = std::make_shared<ItemData>();
    ConsumeItemStart* remover = nullptr;

    ConsumeItemStartTest() {
        key->id = 300;
        key->name = "Tower Key";
        world.runtime.Scenes().RegisterScene("Room", [](engine::Scene&) {});
        engine::Object& object = world.CreateObject("KeyRemover");
        remover = &object.AddComponent<ConsumeItemStart>();
        remover->player = engine::Ref<PlayerController>(rig.hero);
        remover->itemData = key;
        world.StepFrames(1);
    }
    // A saved record's IDItem is one below the item's own id, so the key with id 300 is counted
    // from records holding 299. An item with no record gives 0.
    static int Recorded(int id) {
        int total = 0;
        for (const InventorySaveData& record : SaveData::current().Inventoryitems)
            if (record.IDItem + 1 == id) total += record.quantity;
        return total;
    }
};

TEST_F(ConsumeItemStartTest, ASceneLoadTakesEveryKeyFromTheBagAndTheSave) {
    rig.bag->AddItem(key, 3, false, false);
    world.runtime.Scenes().LoadScene("Room", engine::LoadSceneMode::Additive);
    world.StepFrames(1);
    EXPECT_FALSE(rig.bag->ContainsItemData(key.get()));
    EXPECT_EQ(Recorded(key->id), 0);
    // Three keys went in and the line is logged three times, so they leave one by one.
    EXPECT_EQ(world.log.Count("delete 1 key"), 3);
}

TEST_F(ConsumeItemStartTest, AKeyLeftOnlyInTheSaveIsLoweredByOne) {
    // Written straight into the save, so the bag holds no key. Each call then lowers the record by
    // one, 2 to 1 to 0, and the emptied record is removed.
    SaveData::current().Inventoryitems.push_back({key->id - 1, 2});
    remover->DeleteItems();
    EXPECT_TRUE(world.log.Contains("try to delete keys"));
    EXPECT_EQ(Recorded(key->id), 1);
    remover->DeleteItems();
    EXPECT_EQ(Recorded(key->id), 0);
    EXPECT_TRUE(SaveData::current().Inventoryitems.empty());
}

TEST_F(ConsumeItemStartTest, OtherItemsStay) {
    auto stone = std::make_shared<ItemData>();
    stone->id = 128;
    rig.bag->AddItem(stone, 2, false, false);
    rig.bag->AddItem(key, 1, false, false);
    remover->DeleteItems();
    EXPECT_TRUE(rig.bag->ContainsItemData(stone.get()));
    EXPECT_EQ(Recorded(stone->id), 2);
}

} // namespace
