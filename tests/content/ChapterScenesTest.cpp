#include "cinematics/cutscenes/FishBloquerCutseneController.h"
#include "content/data/Items.h"
#include "content/kit/WorldPieces.h"
#include "content/names/WorldScenes.h"
#include "content/scenes/overworld/MicryHideAndSeek.h"
#include "content/scenes/overworld/ScenesLakeLibrary.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "tests/content/PackRoadTest.h"
#include "world/hours/TimeController.h"
#include <gtest/gtest.h>

namespace {

constexpr int FishingRodId = 62;

class ChapterScenesTest : public PackRoadTest {};

// The owl's track in the library plays only while his cutscene is pending: it sets Zad down,
// gives the rod and lowers the flag, so a later visit plays nothing.
TEST_F(ChapterScenesTest, TheLibraryGivesTheRodOnceWhileTheOwlsCutsceneIsPending) {
    for (const bool pending : {true, false}) {
        SCOPED_TRACE(pending ? "the owl's cutscene pending" : "nothing pending");
        hero->inventory->ClearIventory();
        hub->showOwlCutscene = pending;
        EnterScene(content::LakeLibraryScene, 6.0f);
        const std::shared_ptr<ItemData> rod = content::FindItem(FishingRodId);
        ASSERT_NE(rod, nullptr);
        EXPECT_EQ(hero->inventory->ContainsItemData(rod.get()), pending);
        EXPECT_FALSE(hub->showOwlCutscene);
        EnterScene(content::LakeScene, 1.0f);
    }
}

// The first game with Micry is the tutorial; it is recorded when Zad finds Micry.
TEST_F(ChapterScenesTest, MicrysFirstGameIsTheTutorial) {
    SaveData::current().tutorialCameleonComplete = 0;
    EnterScene(content::VillageScene, 0.5f);
    StartPlay();
    engine::Object* micry = world.runtime.Find(content::MicryName);
    ASSERT_NE(micry, nullptr);
    InteractionSource* source = micry->GetComponent<InteractionSource>();
    ASSERT_NE(source, nullptr);
    source->InteractionReceived.Invoke();
    world.StepSeconds(1.0f);
    EXPECT_EQ(SaveData::current().isOnMicryGame, 0) << "the tutorial, not the plain game";
    EXPECT_TRUE(world.log.Contains("The chameleon's hide-and-seek tutorial starts"));
}

// The rocks on the beach's east path: the fish clears them only once it is free, and once cleared
// they stay gone after a reload.
TEST_F(ChapterScenesTest, TheFreedFishClearsTheBeachRocksForGood) {
    for (const int fishFree : {0, 1}) {
        SCOPED_TRACE(fishFree ? "the fish is free" : "the fish is not free");
        SaveData::current().npcFishFree = fishFree;
        EnterScene(content::BeachScene, 1.0f);
        engine::Object* blocker = world.runtime.Find("FishBlocker");
        ASSERT_NE(blocker, nullptr);
        FishBloquerCutseneController* check = blocker->GetComponent<FishBloquerCutseneController>();
        ASSERT_NE(check, nullptr);
        check->checkFishStatus();
        world.StepSeconds(3.5f);
        engine::Transform* rocks = blocker->transform.Find("BlockerRocks");
        ASSERT_NE(rocks, nullptr);
        EXPECT_EQ(rocks->GetObject().ActiveSelf(), fishFree == 0);
        EnterScene(content::LakeScene, 0.5f);
        EnterScene(content::BeachScene, 1.0f);
        engine::Object* again = world.runtime.Find("FishBlocker");
        EXPECT_EQ(again != nullptr && again->ActiveSelf(), fishFree == 0) << "cleared for good";
    }
}

} // namespace
