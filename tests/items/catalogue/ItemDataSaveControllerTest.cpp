/*
 * Checks the item database in two respects: the order rule that CheckIds reports on, and lookups
 * that must work even when the rule is broken. The rule is that the entry at index n holds id n +
 * 1. Placeholders fill the place of an id that has no item, and can be told from real items.
 */
#include "items/catalogue/ItemDataSaveController.h"
#include "items/catalogue/ItemData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

std::shared_ptr<ItemData> Item(int id) {
    auto item = std::make_shared<ItemData>();
    item->id = id;
    return item;
}

struct DatabaseCase {
    const char* name;
    std::vector<int> ids; // the id of each entry in order; 0 for an empty entry
    int errors;
};

class IdRule : public ::testing::TestWithParam<DatabaseCase> {};

TEST_P(IdRule, EveryEntryThatBreaksItIsReported) {
    TestWorld world;
    ItemDataSaveController database;
    // A 0 in the case stands for a null entry, not for an item with id 0.
    for (int id : GetParam().ids)
        database.Items.push_back(id == 0 ? nullptr : Item(id));
    EXPECT_EQ(database.CheckIds(), GetParam().errors == 0);
    // One error for each entry out of place, so the log shows the whole extent of the damage and
    // not just its first sign.
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), GetParam().errors);
}

// In {1, 3, 4} the ids 3 and 4 stand where 2 and 3 belong, which makes two errors. In {1, 1, 3}
// only the second 1 is out of place, which makes one.
INSTANTIATE_TEST_SUITE_P(Databases, IdRule,
                         ::testing::Values(DatabaseCase{"InOrder", {1, 2, 3}, 0},
                                           DatabaseCase{"Empty", {}, 0}, DatabaseCase{"AGap", {1, 0, 3}, 1},
                                           DatabaseCase{"AnIdLeftOut", {1, 3, 4}, 2},
                                           DatabaseCase{"TwoSwapped", {2, 1, 3}, 2},
                                           DatabaseCase{"ADuplicate", {1, 1, 3}, 1}),
                         [](const ::testing::TestParamInfo<DatabaseCase>& info) { return info.param.name; });

TEST(ItemDataSaveControllerTest, LooksItemsUpByIdNeverByPlace) {
    ItemDataSaveController database;
    // Ids 2 and 3 stand in each other's place and the last entry is null, so a lookup by index
    // would return the wrong item or none.
    database.Items = {Item(1), Item(3), Item(2), nullptr};
    EXPECT_EQ(database.FindBySaveIndex(0), database.Items[0]) << "IDItem 0 names id 1";
    EXPECT_EQ(database.FindById(2), database.Items[2]);
    EXPECT_EQ(database.FindById(3), database.Items[1]);
    // Id 4 would belong to the null entry, which the search has to pass over without reading it.
    for (int id : {0, -1, 4, 5, 1000})
        EXPECT_EQ(database.FindById(id), nullptr) << id;
}

TEST(ItemDataSaveControllerTest, PlaceholdersKeepTheirPlaceAndDoNothing) {
    const std::shared_ptr<ItemData> gap = ItemDataSaveController::MakePlaceholder(7);
    EXPECT_EQ(gap->id, 7);
    EXPECT_TRUE(ItemDataSaveController::IsPlaceholder(*gap));
    EXPECT_FALSE(gap->sprite);
    EXPECT_FALSE(gap->IsInstantiable());
    EXPECT_FALSE(gap->tool.isItTool);
    // A plain item with the same id and nothing else set is not a placeholder, so missing data
    // alone does not make one.
    EXPECT_FALSE(ItemDataSaveController::IsPlaceholder(*Item(7)));
}

} // namespace
