/*
 * Walks the aquarium viewer through one visit and the start of a second: a pedestal opens it, the
 * pages turn, the close input shuts it. The fixture builds the window, three pages and the page
 * number, and publishes the viewer on the hub as fishesVillage. The test hands the pedestal no
 * reference of its own to the viewer.
 */
#include "screens/journal/FishesAquariumUI.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "screens/journal/PedestalAquarium.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class FishesAquariumUITest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Object& root = world.CreateObject("Aquarium");
        root.AddComponent<engine::ui::RectTransform>();
        engine::Object& panel = root.CreateChild("Panel");
        WindowManager& manager = root.AddComponent<WindowManager>();
        manager.window = engine::Ref<TweenUtilities>(&panel.AddComponent<TweenUtilities>());
        aquarium = &root.AddComponent<FishesAquariumUI>();
        aquarium->window = engine::Ref<WindowManager>(&manager);
        for (const char* name : {"Page0", "Page1", "Page2"}) {
            engine::Object& page = panel.CreateChild(name);
            // Pages start hidden, so a page seen later was shown by the viewer.
            page.SetActive(false);
            aquarium->pages.emplace_back(&page);
        }
        aquarium->textPageNumber =
            engine::Ref<engine::ui::Text>(&panel.CreateChild("Number").AddComponent<engine::ui::Text>());
        rig.hub->fishesVillage = aquarium;
        world.StepFrames(1);
    }
    // Gives the index of the one active page, -1 when none is active and -2 when several are. With
    // pages 0 and 2 active, shown becomes 0, then -2, and it can't return to a valid index after
    // that.
    int ShownPage() const {
        int shown = -1;
        for (std::size_t i = 0; i < aquarium->pages.size(); ++i)
            if (aquarium->pages[i]->ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }

    TestWorld world;
    HubRig rig{world, {.menus = true}};
    FishesAquariumUI* aquarium = nullptr;
};

// The pedestal opens the viewer on its first page; the pages turn within their ends, the number
// following; the close input closes it, and the hero stays held half a second longer.
TEST_F(FishesAquariumUITest, APedestalOpensPagesTurnWithinTheirEndsAndTheHeroGoesFreeLater) {
    PedestalAquarium& pedestal = world.Spawn<PedestalAquarium>();
    pedestal.ShowFishesUI();
    ASSERT_TRUE(aquarium->isItOpen);
    EXPECT_TRUE(rig.hero->IsHeld(FishesAquariumUI::HeroKey));
    EXPECT_FALSE(rig.hub->BackpackButon->ActiveSelf());
    // From page 0 the index runs 0, 1, 2, 2, 1: the first turn back and the third turn forward are
    // refused at the ends. The number shown is the index plus one.
    const struct {
        bool next; // else the previous page
        int page;
    } turns[] = {{false, 0}, {true, 1}, {true, 2}, {true, 2}, {false, 1}};
    EXPECT_EQ(ShownPage(), 0);
    for (const auto& turn : turns) {
        if (turn.next)
            aquarium->NextPage();
        else
            aquarium->PreviousPage();
        EXPECT_EQ(ShownPage(), turn.page);
        EXPECT_EQ(aquarium->textPageNumber->text, std::to_string(turn.page + 1));
    }

    rig.input->ActionCloseWindow.Invoke();
    EXPECT_FALSE(aquarium->isItOpen);
    EXPECT_EQ(ShownPage(), -1) << "every page hidden";
    EXPECT_TRUE(rig.hub->BackpackButon->ActiveSelf());
    // The hero is still held 0.3 s after closing and free by 0.6 s, on either side of the half
    // second.
    world.StepSeconds(0.3f);
    EXPECT_TRUE(rig.hero->IsHeld(FishesAquariumUI::HeroKey));
    world.StepSeconds(0.3f);
    EXPECT_FALSE(rig.hero->IsHeld(FishesAquariumUI::HeroKey));
    EXPECT_EQ(rig.hero->playerInputID, "Player");

    // The last visit closed on index 1, so a remembered page would show up here.
    pedestal.ShowFishesUI(); // opened again: the first page
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_EQ(aquarium->textPageNumber->text, "1");
}

} // namespace
