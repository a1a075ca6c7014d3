/*
 * Walks the hero between the forest, the village and the house through their gates, and tries the
 * bed, the bench and the rest window. Each test starts in the forest, so one that needs the
 * village or the house walks there first. The helpers find objects by name in whatever scene is
 * loaded at that moment, so the same gate name can mean a different gate before and after a walk.
 * Positions are set directly and time is stepped for the loads and windows to follow.
 */
#include "content/ContentPack.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/overworld/ScenesForest.h"
#include "content/scenes/overworld/ScenesVillage.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "foundation/core/GameController.h"
#include "foundation/core/SceneController.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/WindowManager.h"
#include "player/PlayerController.h"
#include "player/interaction/PlayerInteraction.h"
#include "tests/content/PackRoadTest.h"
#include "tests/support/TestWorld.h"
#include "world/gates/Gate.h"
#include "world/gates/GateConnector.h"
#include "world/hours/TimeController.h"
#include "world/houses/InternalRoomsController.h"
#include "world/houses/PassTheTimeController.h"
#include "world/savepoints/SavePoint.h"
#include "world/seats/SittingArea.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

class VillageScenesTest : public PackRoadTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackRoadTest::SetUp());
        EnterScene(content::ForestScene, 0.2f);
    }

    std::string ActiveScene() const { return hub->GetSceneController()->GetCurrentSceneName(); }
    engine::Vector3 HeroAt() const { return hero->GetTransform().Position(); }
    // Moves the hero in one jump and runs three frames, so that the areas at his new place can
    // react before the next move.
    void PutHero(engine::Vector3 at) {
        hero->GetTransform().SetPosition(at);
        world.StepFrames(3);
    }
    // "Root" or "Root/Child"; the child may be inactive (a gate's inner area is, until armed).
    engine::Object* Named(const std::string& path) {
        // Splits at the first slash: "GateToVillage/SpawnPoint" gives the root "GateToVillage" and
        // the child "SpawnPoint". Without a slash, find returns npos and substr keeps the whole
        // path as the root.
        const std::size_t slash = path.find('/');
        engine::Object* object = world.runtime.Find(path.substr(0, slash));
        if (object && slash != std::string::npos) {
            engine::Object* child = nullptr;
            // Goes through the direct children only, so a deeper object is not found. A missing
            // child leaves null, which the expectation below reports with the path.
            for (engine::Transform* each : object->transform.Children())
                if (each->GetObject().name == path.substr(slash + 1)) child = &each->GetObject();
            object = child;
        }
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    // A missing object gives the zero vector so the test can run on; Named has already marked it
    // as failed.
    engine::Vector3 At(const std::string& path) {
        engine::Object* object = Named(path);
        return object ? object->transform.Position() : engine::Vector3();
    }
    // Through the gate of that name in the active scene: arm it, then step in.
    void WalkThrough(const std::string& gateName) {
        // Both spots are read before the hero moves, since stepping into the inner one changes the
        // scene and takes this gate with it.
        const engine::Vector3 outer = At(gateName + "/GateActivator");
        const engine::Vector3 inner = At(gateName + "/GateListener");
        PutHero(outer);
        PutHero(inner);
        // Time for the next scene to load and the hero to be placed in it.
        world.StepSeconds(1.5f);
    }
    // Takes the gate that leads back, in the scene just entered: after GateToVillage in the
    // forest, the hero must stand at the spawn of the village's GateToForest.
    void ExpectHeroAtSpawnOf(const std::string& gateName) {
        const engine::Vector3 spawn = At(gateName + "/SpawnPoint");
        EXPECT_NEAR(HeroAt().x, spawn.x, 0.2f) << gateName;
        EXPECT_NEAR(HeroAt().y, spawn.y, 0.2f) << gateName;
    }
};

TEST_F(VillageScenesTest, TheRoadWalksFromTheForestIntoTheHouseAndBack) {
    ASSERT_EQ(ActiveScene(), content::ForestScene);
    WalkThrough("GateToVillage");
    ASSERT_EQ(ActiveScene(), content::VillageScene);
    ExpectHeroAtSpawnOf("GateToForest");
    EXPECT_EQ(world.runtime.Scenes().GetSceneByName(content::ForestScene), nullptr)
        << "the forest is unloaded";
    world.StepSeconds(1.0f);
    EXPECT_EQ(ActiveScene(), content::VillageScene) << "arriving does not send him back";

    WalkThrough("GateToZadHouse");
    ASSERT_EQ(ActiveScene(), content::ZadHouseScene);
    ExpectHeroAtSpawnOf("GateToVillage");

    WalkThrough("GateToVillage");
    ASSERT_EQ(ActiveScene(), content::VillageScene);
    ExpectHeroAtSpawnOf("GateToZadHouse");
    WalkThrough("GateToForest");
    ASSERT_EQ(ActiveScene(), content::ForestScene);
    ExpectHeroAtSpawnOf("GateToVillage");
    EXPECT_TRUE(hero->allowOpenUI());
    // Counts over the whole test, so an error logged during any of the four walks fails here.
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(VillageScenesTest, InTheHouseTheBedroomSellsTheNightOnce) {
    WalkThrough("GateToVillage");
    WalkThrough("GateToZadHouse");
    ASSERT_EQ(ActiveScene(), content::ZadHouseScene);

    // Standing on the inner door must carry the hero to LeftPosition within the same scene.
    PutHero(At("InternalRooms/DoorCenterToLeft"));
    EXPECT_NEAR(HeroAt().x, At("LeftPosition").x, 0.2f);
    EXPECT_TRUE(world.runtime.Find("LeftCamera") != nullptr) << "the bedroom camera is on";
    world.StepSeconds(1.5f);
    EXPECT_TRUE(hero->allowOpenUI());

    // The hero and the save are given the same 30 coins, so the two do not disagree about what he
    // can pay.
    hero->coins(30);
    SaveData::current().PlayerCoins = 30;
    hub->GetTimeController()->SetTime(20);
    // Puts him just below the bed, near enough for the interaction to reach it.
    PutHero(At("Bed") + engine::Vector3(0.0f, -0.7f, 0.0f));
    hero->Interaction()->StartInteraction();
    world.StepSeconds(0.5f);
    PassTheTimeController* window = hub->passTimeWindow.Get();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Window->isItOpen);
    window->WaitForTime();
    // The second call, made before any time passes, must not sell the night again: a night costs
    // 10, so 30 coins become 20 and not 10.
    window->WaitForTime();
    world.StepSeconds(3.5f);
    EXPECT_EQ(hero->coins(), 20);
    // Eight in the evening has become six in the morning.
    EXPECT_EQ(hub->GetTimeController()->CurrentHours(), 6);
    window->HideWindow();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(hero->allowOpenUI());
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(VillageScenesTest, TheVillageBenchSeatsTheHero) {
    WalkThrough("GateToVillage");
    SittingArea* bench = world.runtime.FindObjectOfType<SittingArea>();
    ASSERT_NE(bench, nullptr);
    // The hero is put just below the bench, as with the bed, and the seat is taken by interaction
    // and not by contact.
    PutHero(At("Bench") + engine::Vector3(0.0f, -0.7f, 0.0f));
    hero->Interaction()->StartInteraction();
    world.StepSeconds(0.2f);
    EXPECT_TRUE(bench->isPlayerSeated);
    EXPECT_TRUE(hero->IsHeld("sitplayercontroller"));
    world.StepSeconds(0.6f);
    // The same hold that came with sitting down must be gone once the bench has received this
    // input, or the hero could not walk on.
    bench->InputReceived();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(hero->IsHeld("sitplayercontroller"));
}

// The window's OK: with too few coins it buys nothing and says so; paid, it closes on the rest.
TEST_F(VillageScenesTest, TheRestWindowsOkPaysOrSaysWhyNot) {
    PassTheTimeController* window = hub->passTimeWindow.Get();
    ASSERT_NE(window, nullptr);
    engine::ui::Button* ok = nullptr;
    // Inactive buttons are searched too, since the window is still closed. The parent check picks
    // out this window's button should another window have one of the same name.
    for (engine::ui::Button* button : world.runtime.FindObjectsOfType<engine::ui::Button>(true))
        if (button->GetObject().name == "ConfirmButton" &&
            button->GetObject().GetComponentInParent<PassTheTimeController>() == window)
            ok = button;
    ASSERT_NE(ok, nullptr);
    hub->GetTimeController()->SetTime(9);
    struct Case {
        int coins;
        bool rests;
    };
    // The refused case has to come first: the log keeps its lines, so after a paid rest the search
    // for its message would succeed in every later row.
    for (const Case c : {Case{0, false}, Case{10, true}}) {
        SCOPED_TRACE(c.coins);
        hero->coins(c.coins);
        SaveData::current().PlayerCoins = c.coins;
        window->openWindow();
        world.StepFrames(2);
        ok->onClick.Invoke();
        world.StepSeconds(3.5f);
        EXPECT_EQ(world.log.Contains("Zad passes the time in bed"), c.rests);
        EXPECT_EQ(window->Window->isItOpen, !c.rests) << "a refused rest leaves the offer up";
        // A paid rest started at 9 ends at 18, nine hours on, while a refused one leaves the clock
        // alone.
        EXPECT_EQ(hub->GetTimeController()->CurrentHours(), c.rests ? 18 : 9);
        // Both rows end at 0: the first had nothing to spend, and the second pays its 10 coins in
        // full.
        EXPECT_EQ(hero->coins(), 0);
        // Closes the offer that the refused row leaves up, so the next row opens the window
        // afresh.
        window->HideWindow();
        world.StepFrames(2);
    }
    EXPECT_TRUE(world.log.Contains("Zad has too few coins to rest: 0"));
}

} // namespace
