/*
 * Checks a listener that compares the bag's count of one item with a target and raises either a
 * completed or a failed event. The fixture records these as the letters C and F in one string, so
 * a test sees both the results and their order.
 */
#include "items/bag/InventoryListener.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

class InventoryListenerTest : public ::testing::Test {
protected:
    TestWorld world{0.02f};
    std::shared_ptr<ItemsInventory> bag = std::make_shared<ItemsInventory>();
    std::shared_ptr<ItemData> stone = std::make_shared<ItemData>();
    InventoryListener* listener = nullptr;
    std::string heard;

    InventoryListenerTest() {
        SaveData::current(std::make_shared<SaveData>());
        stone->id = 128;
        engine::Object& object = world.CreateObject("Listener");
        // Kept inactive until the bag, item, target and both handlers are set, so the component
        // does not start half configured.
        object.SetActive(false);
        listener = &object.AddComponent<InventoryListener>();
        listener->inventory = bag;
        listener->listenedItem = stone;
        listener->countTarget = 3;
        listener->ConditionCompleted.AddListener([this] { heard += "C"; });
        listener->ConditionFailed.AddListener([this] { heard += "F"; });
        object.SetActive(true);
    }
    // The current save is static, so it is cleared to keep it from reaching the next test.
    ~InventoryListenerTest() override { SaveData::current(nullptr); }
};

TEST_F(InventoryListenerTest, VerifiesAMomentAfterStartThenOnEveryChange) {
    world.StepSeconds(0.06f);
    bag->AddItem(stone, 1, false, false);
    EXPECT_EQ(heard, "") << "it listens only after its first 0.1 s";
    world.StepSeconds(0.1f);
    EXPECT_EQ(heard, "F");
    // 1 + 2 stones reach the target of 3, giving C; consuming one leaves 2, giving F.
    bag->AddItem(stone, 2, false, false);
    EXPECT_EQ(heard, "FC");
    bag->ConsumeItem(stone, 1, false);
    EXPECT_EQ(heard, "FCF");
}

TEST_F(InventoryListenerTest, AnotherItemsChangeIsVerifiedAgainstTheListenedOne) {
    world.StepSeconds(0.2f);
    bag->AddItem(stone, 3, false, false);
    auto wood = std::make_shared<ItemData>();
    wood->id = 111;
    // Wood does not alter the stone count, but the change is still verified: 3 stones meet the
    // target again, hence the second C.
    bag->AddItem(wood, 1, false, false);
    EXPECT_EQ(heard, "FCC");
}

TEST_F(InventoryListenerTest, ADestroyedListenerHearsNoMore) {
    world.StepSeconds(0.2f);
    world.runtime.Destroy(listener->GetObject());
    world.StepFrames(1);
    heard.clear();
    bag->AddItem(stone, 3, false, false);
    EXPECT_EQ(heard, "");
}

} // namespace
