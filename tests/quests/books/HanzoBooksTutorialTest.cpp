#include "quests/books/HanzoBooksTutorial.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "tests/npc/older/OlderVillagerRig.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

// With the hub's flag set the house starts the tutorial: Hanzo's arrival holds the hero by his
// controller and puts book 3 back with two lines; the hero's arrival gives him back, clears the flag
// and asks for the reading window on book 3.
TEST(HanzoBooksTutorialTest, HanzoPutsBookThreeBackAndTheEndClearsTheFlag) {
    TestWorld world;
    HubRig rig{world};
    engine::InputInjector inject{world.runtime};
    rig.hub->tutorialHanzoHouseActive = true;
    SaveData::current().HanzoBooksData = {{}, {}};
    SaveData::current().HanzoBooksData[0].bookID = 2;
    SaveData::current().HanzoBooksData[1].bookID = HanzoBooksTutorial::TutorialBook;
    OlderVillagerRig hanzo{world, "Hanzo"};
    hanzo.Activate();
    hanzo.mover.velocity = 1.3f;
    engine::Object& cam = world.CreateObject("TutorialCamera");
    cam.SetActive(false);

    HanzoBooksTutorial& tutorial = world.Spawn<HanzoBooksTutorial>();
    tutorial.hanzo = engine::Ref<NPCController>(&hanzo.npc);
    tutorial.cam = engine::Ref<engine::Object>(&cam);
    world.StepFrames(2);
    EXPECT_TRUE(cam.ActiveSelf());
    EXPECT_FLOAT_EQ(hanzo.mover.velocity, HanzoBooksTutorial::TutorialSpeed);

    tutorial.HanzoArrived();
    EXPECT_FALSE(rig.hero->Enabled());
    world.StepSeconds(3.2f);
    EXPECT_EQ(SaveData::current().HanzoBooksData[1].bookReturned, 1);
    EXPECT_EQ(SaveData::current().HanzoBooksData[0].bookReturned, 0);
    for (int press = 0; press < 12; ++press) {
        world.StepSeconds(0.5f);
        inject.PressKey(engine::Key::Space);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Space);
    }
    tutorial.ZadArrived();
    world.StepFrames(2);
    EXPECT_TRUE(rig.hero->Enabled());
    EXPECT_FALSE(rig.hub->tutorialHanzoHouseActive);
    EXPECT_FLOAT_EQ(hanzo.mover.velocity, 1.3f);
}

// Without the flag the house starts as it is.
TEST(HanzoBooksTutorialTest, WithoutTheFlagNothingRuns) {
    TestWorld world;
    HubRig rig{world};
    engine::Object& cam = world.CreateObject("TutorialCamera");
    cam.SetActive(false);
    HanzoBooksTutorial& tutorial = world.Spawn<HanzoBooksTutorial>();
    tutorial.cam = engine::Ref<engine::Object>(&cam);
    world.StepFrames(2);
    EXPECT_FALSE(cam.ActiveSelf());
    EXPECT_TRUE(rig.hero->Enabled());
}

} // namespace
