#include "content/kit/RoomFraming.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/localization/TextTranslate.h"
#include "tests/content/PackRoadTest.h"
#include "tests/content/TowerRoomList.h"
#include "tower/blocks/PuzzleNameDisplayController.h"
#include "tower/blocks/PuzzleNameDisplayTrigger.h"
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

class TowerRoomNamesTest : public PackRoadTest {};

// Each room, entered, shows its own name on the banner: a name the player can read, never a bare key,
// and no two rooms under one name.
TEST_F(TowerRoomNamesTest, EveryRoomCarriesItsBannerAndItsOwnName) {
    hub->currentSaveFileIndex = 1;
    std::set<std::string> shown;
    for (const char* room : TowerRooms) {
        SCOPED_TRACE(room);
        EnterScene(room, 0.5f);
        EXPECT_EQ(world.runtime.FindObjectsOfType<PuzzleNameDisplayTrigger>().size(), 1u);
        PuzzleNameDisplayController* banner = hub->puzzleNameDisplayController.Get();
        ASSERT_NE(banner, nullptr);
        ASSERT_FALSE(banner->textToChange.empty());
        const TextTranslate* translate = banner->textToChange.front().Get();
        ASSERT_NE(translate, nullptr);
        ASSERT_FALSE(translate->translatableObjects.empty());
        const engine::ui::Text* text = translate->translatableObjects.front().textObject.Get();
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(banner->currentPuzzleName.empty());
        EXPECT_NE(text->text, banner->currentPuzzleName) << "the key has a text";
        EXPECT_FALSE(text->text.empty());
        EXPECT_TRUE(shown.insert(text->text).second) << text->text << " names two rooms";
    }
}

// The banner lies in the HUD's band at the top of the screen, over which every room is framed, so
// the name hides none of the room's walls and doors.
TEST_F(TowerRoomNamesTest, TheBannerSitsInTheHudsBandAboveTheRoom) {
    hub->currentSaveFileIndex = 1;
    EnterScene(content::BlocksHallScene, 0.5f);
    PuzzleNameDisplayController* banner = hub->puzzleNameDisplayController.Get();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->canvasGroup);
    const engine::ui::RectTransform* panel =
        banner->canvasGroup->GetObject().GetComponent<engine::ui::RectTransform>();
    const engine::ui::RectTransform* screen = panel;
    for (engine::Transform* up = panel->GetTransform().Parent(); up; up = up->Parent())
        if (const auto* rect = up->GetObject().GetComponent<engine::ui::RectTransform>()) screen = rect;
    ASSERT_NE(panel, screen);
    const engine::Rect plate = panel->WorldRect(), whole = screen->WorldRect();
    const float band = content::HudHeadroom / (2.0f * content::GameplayViewSize);
    EXPECT_GE(plate.YMin(), whole.YMax() - band * whole.height) << "the banner reaches down over the room";
}

// Back in the hub before a room's banner has faded, the hub takes it down.
TEST_F(TowerRoomNamesTest, TheHubTakesDownABannerStillShowing) {
    hub->currentSaveFileIndex = 1;
    StartPlay();
    EnterScene(content::DarkPuzzleScene, 0.8f);
    PuzzleNameDisplayController* banner = hub->puzzleNameDisplayController.Get();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->canvasGroup);
    ASSERT_TRUE(banner->canvasGroup->GetObject().ActiveSelf()) << "the room's name is up";
    EnterScene(content::TowerHubScene, 0.3f);
    EXPECT_FALSE(banner->canvasGroup->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(banner->canvasGroup->Alpha(), 0.0f);
}

} // namespace
