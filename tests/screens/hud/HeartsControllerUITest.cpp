#include "screens/hud/HeartsControllerUI.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/save/SaveData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

TEST(HeartsControllerUITest, TheCounterShowsTheSavedTotal) {
    TestWorld world;
    SaveData::current(nullptr);
    HeartsControllerUI& hearts = world.Spawn<HeartsControllerUI>();
    hearts.heartsContainer = &world.CreateObject("Hearts");
    hearts.heartsContainer->SetActive(false);
    hearts.heartsText = &world.CreateObject("HeartsNumber").AddComponent<engine::ui::Text>();
    SaveData::current().HeartsCollected = 12;
    hearts.UpdateHeartsValues();
    EXPECT_TRUE(hearts.heartsContainer->ActiveSelf());
    EXPECT_EQ(hearts.heartsText->text, "12");
    SaveData::current(nullptr);
}

} // namespace
