/*
 * Checks the item database that the content pack registers: its ids, the items that code or
 * content refers to by number, the two magnifying glasses and the bridge recipe. The fixture
 * registers the content in its constructor, and the loads and template lookups in the tests rest
 * on that. Items are compared by pointer in several places, so the database, FindItem and the
 * resource paths have to lead to the same objects.
 */
#include "content/ContentPack.h"
#include "content/scenes/overworld/ForestGathering.h"
#include "content/data/Items.h"
#include "content/data/LocalizationContent.h"
#include "content/scenes/overworld/ScenesStage.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "foundation/localization/TextAsset.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "player/tools/MagnifyingGlass.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using Tool = Enums::TypeOfTool;
using Instrument = Enums::TypeOfInstrument;

class ItemsContentTest : public ::testing::Test {
protected:
    TestWorld world;
    // Runs after the world member is built and before any test body, so every test, each
    // parameterised one included, starts with its own world and registered content.
    ItemsContentTest() { content::RegisterContent(world.runtime); }
    std::shared_ptr<ItemDataSaveController> Database() {
        return world.runtime.GetResources().Load<ItemDataSaveController>(content::ItemDatabasePath);
    }
};

TEST_F(ItemsContentTest, TheDatabaseRunsWithoutAGapAndKeepsTheIdRule) {
    const std::shared_ptr<ItemDataSaveController> database = Database();
    ASSERT_TRUE(database);
    // The size must equal the highest id, so adding an item at the end means raising HighestItemId
    // with it.
    EXPECT_EQ(database->Items.size(), static_cast<std::size_t>(content::HighestItemId));
    EXPECT_TRUE(database->CheckIds());
    // The log is read last, so it covers errors from registering, loading and checking the ids
    // together.
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

// An id the game's code or content names, and what that code expects of the item.
struct NamedItem {
    int id;
    // An empty optional is a demand too: the item must not be a tool at all, and likewise for the
    // instrument below.
    std::optional<Tool> tool;
    std::optional<Instrument> instrument;
    bool key;
};

class NamedItems : public ItemsContentTest, public ::testing::WithParamInterface<NamedItem> {};

TEST_P(NamedItems, AreRealItemsWithAnIconAShownNameAndTheirBehaviour) {
    const NamedItem& named = GetParam();
    const std::shared_ptr<ItemData> item = content::FindItem(named.id);
    ASSERT_TRUE(item);
    // Finding an id is not enough, since an entry can be a mere placeholder.
    EXPECT_FALSE(ItemDataSaveController::IsPlaceholder(*item));
    EXPECT_TRUE(item->sprite) << item->name << " has no icon";
    const auto english = world.runtime.GetResources().Load<Localization::TextAsset>(content::EnglishTextPath);
    ASSERT_TRUE(english);
    // The tab that ends a key in the text file is part of the search, so a key that is only the
    // beginning of a longer one is not taken for it.
    EXPECT_NE(english->text.find(content::ItemNameKey(named.id) + "\t"), std::string::npos);
    // The flag is compared in both directions, and the type is looked at only when a tool is
    // expected.
    EXPECT_EQ(item->tool.isItTool, named.tool.has_value());
    if (named.tool) {
        EXPECT_EQ(item->tool.toolType, *named.tool);
    }
    EXPECT_EQ(item->instrument.isItInstrument, named.instrument.has_value());
    if (named.instrument) {
        EXPECT_EQ(item->instrument.intrumentType, *named.instrument);
    }
    EXPECT_EQ(item->isKeyItem, named.key);
    // Checked for every listed id, so the mirror flag must be on for MirrorItemId and off for the
    // rest.
    EXPECT_EQ(item->isCoronyaMirror, named.id == content::MirrorItemId);
    // Compares pointers: loading by path has to give the very object FindItem gave, not an equal
    // copy.
    EXPECT_EQ(world.runtime.GetResources().Load<ItemData>(content::ItemPath(named.id)), item);
}

// NamedItem{6, Tool::Shovel, {}, false} reads as: item 6 is a tool of type Shovel, is no
// instrument and is no key item. The id also becomes the name of the test, and those names must be
// unique, so an id can be listed only once.
INSTANTIATE_TEST_SUITE_P(
    Ids, NamedItems,
    ::testing::Values(
        NamedItem{5, {}, {}, true}, NamedItem{6, Tool::Shovel, {}, false},
        NamedItem{content::WateringCanItemId, Tool::wateringcan, {}, false}, NamedItem{20, {}, {}, false},
        NamedItem{content::BerryItemId, {}, {}, false}, NamedItem{45, {}, Instrument::Ukelele, false},
        NamedItem{46, {}, Instrument::Bongos, false}, NamedItem{47, {}, Instrument::Melodica, false},
        NamedItem{48, {}, Instrument::Flauta, false}, NamedItem{49, {}, Instrument::Saxofon, false},
        NamedItem{54, Tool::Camera, {}, false}, NamedItem{62, Tool::Fishingcane, {}, false},
        NamedItem{68, {}, {}, false}, NamedItem{75, Tool::Fishingcane, {}, false},
        NamedItem{110, Tool::Axe, {}, false}, NamedItem{content::WoodItemId, {}, {}, false},
        NamedItem{126, {}, {}, true}, NamedItem{127, Tool::Pickaxe, {}, false},
        NamedItem{content::StoneItemId, {}, {}, false}, NamedItem{251, {}, {}, false},
        NamedItem{361, {}, {}, true}, NamedItem{362, {}, {}, false},
        NamedItem{392, Tool::Fishingcane, {}, false}, NamedItem{433, {}, {}, false},
        NamedItem{434, {}, {}, false}, NamedItem{471, Tool::Pickaxe, {}, false},
        NamedItem{content::MirrorItemId, {}, {}, true}),
    [](const ::testing::TestParamInfo<NamedItem>& info) { return std::to_string(info.param.id); });

TEST_F(ItemsContentTest, TheGlassTheTowerRoomsSwapIsFoundByItsName) {
    const std::shared_ptr<ItemData> glass = content::FindItem(5);
    ASSERT_TRUE(glass);
    EXPECT_EQ(glass->name, "Magnifying Glass");
    EXPECT_TRUE(glass->IsMagnifyingGlass());
    // Used from the bag, it must put a lens in the world, or the glass is a key item that does nothing.
    EXPECT_EQ(glass->instanceTemplate, content::MagnifyingLensTemplate);
    // The name of the template matching is not enough; it must also be registered, or there is
    // nothing to instantiate.
    EXPECT_TRUE(world.runtime.HasTemplate(glass->instanceTemplate));
}

// Each glass used from the bag puts its own lens over the world: the golden one raises the golden
// glass's events, which alone show what it finds.
TEST_F(ItemsContentTest, EachGlassPutsItsOwnLensOverTheWorld) {
    for (const int id : {ItemData::normalGlassId, ItemData::goldenGlassId}) {
        const std::shared_ptr<ItemData> glass = content::FindItem(id);
        ASSERT_TRUE(glass) << id;
        ASSERT_TRUE(world.runtime.HasTemplate(glass->instanceTemplate)) << glass->name;
        engine::Object* lens = world.runtime.Instantiate(glass->instanceTemplate, {});
        ASSERT_NE(lens, nullptr) << glass->name;
        const MagnifyingGlass* kind = lens->GetComponent<MagnifyingGlass>();
        ASSERT_NE(kind, nullptr) << glass->name;
        // Tests both ways: the normal glass must give a lens with the flag off, the golden one a
        // lens with it on.
        EXPECT_EQ(kind->isGoldenGlass, id == ItemData::goldenGlassId) << glass->name;
        // The lens is destroyed and a frame is run before the next glass is tried, so each is
        // looked at by itself.
        world.runtime.Destroy(*lens);
        world.StepFrames(1);
    }
}

TEST_F(ItemsContentTest, TheForestBridgeIsCraftedFromTheForestsWoodAndStone) {
    const std::shared_ptr<ItemData> bridge = content::FindItem(362);
    ASSERT_TRUE(bridge);
    // Asserted first because both elements are read below. The order counts as well: wood is the
    // first material and stone the second.
    ASSERT_EQ(bridge->craftOptions.materials.size(), 2u);
    EXPECT_EQ(bridge->craftOptions.materials[0].requiredMaterials, content::FindItem(content::WoodItemId));
    EXPECT_EQ(bridge->craftOptions.materials[1].requiredMaterials, content::FindItem(content::StoneItemId));
}

} // namespace
