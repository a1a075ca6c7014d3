/*
 * Checks how a tool item gets its remaining health and its sprite from the saved tool records. The
 * tests call SetValues or SetSpriteLevel and read the outcome from Life, the renderer's sprite and
 * the warning log. The save data is reached through a static accessor, so the fixture installs a
 * new object before a test and clears it afterwards.
 */
#include "player/tools/VisualToolsBehavior.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "items/catalogue/ItemData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class VisualToolsBehaviorTest : public ::testing::Test {
protected:
    TestWorld world;
    engine::SpriteRenderer& image = world.Spawn<engine::SpriteRenderer>();
    VisualToolsBehavior& visual = image.GetObject().AddComponent<VisualToolsBehavior>();
    ItemData axe;

    void SetUp() override {
        SaveData::current(std::make_shared<SaveData>());
        visual.ToolImage = engine::Ref<engine::SpriteRenderer>(&image);
        // Three separate sprites, so comparing pointers tells which level was picked.
        for (int i = 0; i < 3; ++i)
            visual.LevelImages.push_back(std::make_shared<engine::Sprite>());
        axe.id = 110;
        axe.tool.level = 1;
        axe.tool.maxHealth = 30;
    }
    void TearDown() override { SaveData::current(nullptr); }
};

TEST_F(VisualToolsBehaviorTest, TheFirstUseRecordsFullHealthAndLaterUsesReadIt) {
    visual.SetValues(axe);
    ASSERT_EQ(SaveData::current().ToolsHealth.size(), 1u);
    const ToolsInformationData record = SaveData::current().ToolsHealth[0];
    // Records are keyed by the item id less one: the axe's 110 is stored as 109.
    EXPECT_EQ(record.IDItem, 109);
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.HeatlhRemainding, 30);
    EXPECT_EQ(visual.Life, 30);
    EXPECT_EQ(image.sprite, nullptr) << "a new record leaves the template's sprite";

    // The record already exists for this second component, so it adds none, and the stored level 1
    // selects LevelImages[1].
    VisualToolsBehavior& second = world.Spawn<VisualToolsBehavior>();
    second.ToolImage = engine::Ref<engine::SpriteRenderer>(&image);
    second.LevelImages = visual.LevelImages;
    second.SetValues(axe);
    EXPECT_EQ(SaveData::current().ToolsHealth.size(), 1u);
    EXPECT_EQ(image.sprite, visual.LevelImages[1]);
}

TEST_F(VisualToolsBehaviorTest, TheLastMatchingRecordWins) {
    // The values are id, remaining health and level. The first and third records both match 110 -
    // 1 = 109, and the later one supplies health 20 and level 2.
    SaveData::current().ToolsHealth = {{109, 10, 0}, {50, 99, 2}, {109, 20, 2}};
    visual.SetValues(axe);
    EXPECT_EQ(visual.Life, 20);
    EXPECT_EQ(image.sprite, visual.LevelImages[2]);
}

TEST_F(VisualToolsBehaviorTest, LevelsPastTheEndShowTheLastSpriteAndBadOnesAreIgnored) {
    visual.SetSpriteLevel(5);
    EXPECT_EQ(image.sprite, visual.LevelImages[2]);
    visual.SetSpriteLevel(-1);
    EXPECT_EQ(image.sprite, visual.LevelImages[2]);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "no sprite for level -1"));
    visual.LevelImages.clear();
    visual.SetSpriteLevel(0);
    // One warning for -1 and one for the empty list; level 5 fell back to index 2 without logging.
    EXPECT_EQ(world.log.Count(engine::LogLevel::Warning), 2);
}

} // namespace
