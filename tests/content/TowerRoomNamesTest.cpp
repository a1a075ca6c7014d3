/*
 * Enters tower rooms one after another and reads the name banner, which is reached through the hub
 * controller and not through the room. The first test compares the text on the banner with the key
 * behind it and gathers the texts of the whole list to find repeats. The second leaves a room
 * while its banner is still up and checks that entering the hub hides it.
 */
#include "content/scenes/rooms/ScenesBatRacoon.h"
#include "content/scenes/tower/ScenesBlockerRoom.h"
#include "content/scenes/boards/ScenesBoardHall.h"
#include "content/scenes/boards/ScenesBoardHall2.h"
#include "content/scenes/rooms/ScenesCloneRooms.h"
#include "content/scenes/boards/ScenesCowChickenHall.h"
#include "content/scenes/rooms/ScenesFinalStage.h"
#include "content/scenes/rooms/ScenesMirrorRooms.h"
#include "content/scenes/rooms/ScenesMovementRooms.h"
#include "content/scenes/rooms/ScenesPotionRoom.h"
#include "content/scenes/rooms/ScenesPushRooms.h"
#include "content/scenes/boards/ScenesStoryBoards.h"
#include "content/scenes/tower/ScenesStoryRooms.h"
#include "content/scenes/boards/ScenesTangram.h"
#include "content/kit/ScenesTower.h"
#include "content/scenes/tower/ScenesTowerBlocks.h"
#include "content/kit/TowerWays.h"
#include "content/scenes/tower/ScenesTowerHub.h"
#include "content/scenes/rooms/ScenesWalkInRooms.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/localization/TextTranslate.h"
#include "tests/content/PackRoadTest.h"
#include "tower/blocks/PuzzleNameDisplayController.h"
#include "tower/blocks/PuzzleNameDisplayTrigger.h"
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Every room of the tower, reached from a floor's portal, an annex's doorway or the developer jump.
const char* const TowerRooms[] = {
    content::LeverPuzzleScene,    content::BlockerRoomScene,     content::BlocksHallScene,
    content::DarkPuzzleScene,     content::PigPuzzleScene,       content::CrowPuzzleScene,
    content::CatLaserPuzzleScene, content::BatPuzzleScene,       content::RacoonPuzzleScene,
    content::TangramPuzzleScene,  content::BoatPuzzleScene,      content::IcePuzzleScene,
    content::HelenaPuzzleScene,   content::ToucanPuzzleScene,    content::DidiPuzzleScene,
    content::HorsePuzzleScene,    content::DuckPuzzleScene,      content::BallPuzzleScene,
    content::RabbitPuzzleScene,   content::DicePuzzleScene,      content::BearPuzzleScene,
    content::BeaverPuzzleScene,   content::SuePuzzleScene,       content::ChangeDirectionPuzzleScene,
    content::MousePuzzleScene,    content::SirkaPuzzleScene,     content::RaglanPuzzleScene,
    content::BookPuzzleScene,     content::GlassPuzzleScene,     content::NumberLockPuzzleScene,
    content::StoryPictureScene,   content::BoardHallScene,       content::BoardHall2Scene,
    content::DogPuzzleScene,      content::PotionPuzzleScene,    content::CowChickenHallScene,
    content::LucyPuzzleScene,     content::MerlinPuzzleScene,    content::FinalStageScene,
    content::GoldenGlassScene,    content::SlidePuzzleRoomScene,
};

class TowerRoomNamesTest : public PackRoadTest {};

// Each room, entered, shows its own name on the banner: a name the player can read, never a bare key,
// and no two rooms under one name.
TEST_F(TowerRoomNamesTest, EveryRoomCarriesItsBannerAndItsOwnName) {
    hub->currentSaveFileIndex = 1;
    // Declared outside the loop, since a repeat shows only against the rooms entered before.
    std::set<std::string> shown;
    for (const char* room : TowerRooms) {
        SCOPED_TRACE(room);
        EnterScene(room, 0.5f);
        // With no trigger in the room the banner could still hold the previous room's text, and
        // the failure would then look like a repeated name.
        EXPECT_EQ(world.runtime.FindObjectsOfType<PuzzleNameDisplayTrigger>().size(), 1u);
        PuzzleNameDisplayController* banner = hub->puzzleNameDisplayController.Get();
        ASSERT_NE(banner, nullptr);
        // front() on an empty vector is undefined, so each list is asserted non-empty before its
        // first entry is read. A failed ASSERT ends the whole test, leaving the later rooms
        // unvisited, while a failed EXPECT lets the loop go on.
        ASSERT_FALSE(banner->textToChange.empty());
        const TextTranslate* translate = banner->textToChange.front().Get();
        ASSERT_NE(translate, nullptr);
        ASSERT_FALSE(translate->translatableObjects.empty());
        const engine::ui::Text* text = translate->translatableObjects.front().textObject.Get();
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(banner->currentPuzzleName.empty());
        // currentPuzzleName holds the key, so a banner text equal to it means that the key was
        // shown untranslated.
        EXPECT_NE(text->text, banner->currentPuzzleName) << "the key has a text";
        EXPECT_FALSE(text->text.empty());
        // insert gives false in second when the text is already in the set, so two rooms with
        // different keys but the same translation fail here.
        EXPECT_TRUE(shown.insert(text->text).second) << text->text << " names two rooms";
    }
}

// Back in the hub before a room's banner has faded, the hub takes it down.
TEST_F(TowerRoomNamesTest, TheHubTakesDownABannerStillShowing) {
    hub->currentSaveFileIndex = 1;
    StartPlay();
    EnterScene(content::DarkPuzzleScene, 0.8f);
    PuzzleNameDisplayController* banner = hub->puzzleNameDisplayController.Get();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->canvasGroup);
    // Asserted before leaving the room: had the banner never appeared, or faded already, the
    // checks after the hub is entered would hold without the hub doing anything.
    ASSERT_TRUE(banner->canvasGroup->GetObject().ActiveSelf()) << "the room's name is up";
    EnterScene(content::TowerHubScene, 0.3f);
    EXPECT_FALSE(banner->canvasGroup->GetObject().ActiveSelf());
    // Checked apart from the active flag: a group switched off with its alpha still at 0.6 would
    // pass the line above and fail here.
    EXPECT_FLOAT_EQ(banner->canvasGroup->Alpha(), 0.0f);
}

} // namespace
