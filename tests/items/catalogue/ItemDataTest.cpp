/*
 * Checks that an item counts as a magnifying glass by its id, and as instantiable by having a
 * template name.
 */
#include "items/catalogue/ItemData.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

std::shared_ptr<ItemData> Item(int id) {
    auto item = std::make_shared<ItemData>();
    item->id = id;
    return item;
}

TEST(ItemDataTest, TheGlassesAreKnownByIdAndTheWorldObjectByItsTemplate) {
    // The names point the wrong way: 5 is a glass though called Lens, and 6 is not, whatever its
    // name says. 360 and 362 are the neighbours of 361, so a range check would fail.
    const struct {
        int id;
        const char* name;
        bool glass;
    } cases[] = {{5, "Lens", true},
                 {361, "", true},
                 {6, "Magnifying Glass", false},
                 {360, "Golden Glass", false},
                 {362, "", false}};
    for (const auto& c : cases) {
        std::shared_ptr<ItemData> item = Item(c.id);
        item->name = c.name;
        EXPECT_EQ(item->IsMagnifyingGlass(), c.glass) << c.id;
    }
    std::shared_ptr<ItemData> stool = Item(20);
    EXPECT_FALSE(stool->IsInstantiable());
    stool->instanceTemplate = "Stool";
    EXPECT_TRUE(stool->IsInstantiable());
}

} // namespace
