/*
 * Opens the village's crafting window on a recipe made up in the test and reads its captions back
 * from the scene by object name. The purse is the PlayerCoins of the current save, so the test
 * moves between an affordable and an unaffordable fee by changing that number and choosing the
 * recipe again.
 */
#include "content/names/WorldScenes.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "foundation/save/SaveData.h"
#include "items/catalogue/ItemData.h"
#include "items/crafting/CraftWindowController.h"
#include "items/crafting/CraftableData.h"
#include "tests/content/PackRoadTest.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

class CraftWindowCaptionTest : public PackRoadTest {
protected:
    // A missing object and an inactive one give the same "(hidden)". An object that is shown must
    // carry a Text component.
    std::string Shown(const char* name) {
        const engine::Object* object = world.runtime.Find(name);
        if (!object || !object->ActiveInHierarchy()) return "(hidden)";
        return object->GetComponent<engine::ui::Text>()->text;
    }
};

// The workbench names the chosen recipe and shows its fee as a cost, without the sign that made it
// read as a gain; the cost turns red when the purse cannot pay it.
TEST_F(CraftWindowCaptionTest, TheWorkbenchNamesTheRecipeAndShowsItsFeeAsACost) {
    hub->currentSaveFileIndex = 1;
    EnterScene(content::VillageScene, 1.0f);
    ASSERT_TRUE(hub->craftSpace);
    auto recipe = std::make_shared<ItemData>();
    recipe->name = "Bench Kit";
    recipe->craftOptions.price = 10;
    auto data = std::make_shared<CraftableData>();
    data->ObjectsToCraft = {recipe};
    SaveData::current().PlayerCoins = 40;
    hub->craftSpace->GetObject().SetActive(true);
    hub->craftSpace->SetUpWindow(data, nullptr);
    world.StepFrames(3);
    EXPECT_EQ(Shown("CraftRecipeName"), "Bench Kit");
    EXPECT_EQ(Shown("CraftCost"), "10");
    EXPECT_EQ(Shown("CraftFeeText"), "(hidden)") << "the fee is shown once, as a cost";
    const engine::Object* cost = world.runtime.Find("CraftCost");
    ASSERT_NE(cost, nullptr);
    // Kept as a copy, so a later recolouring of the caption does not change it.
    const engine::Color affordable = cost->GetComponent<engine::ui::Text>()->color;
    SaveData::current().PlayerCoins = 5;
    // Chooses the same recipe again after the purse drops from 40 to 5, below the fee of 10, so
    // that the window weighs the cost anew.
    hub->craftSpace->SetItem(0);
    world.StepFrames(2);
    EXPECT_NE(cost->GetComponent<engine::ui::Text>()->color, affordable) << "a cost the purse cannot pay";
}

} // namespace
