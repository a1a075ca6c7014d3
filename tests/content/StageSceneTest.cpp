/*
 * Plays through the village square as a traveller would: the hero starts in the forest, flies in
 * by balloon, and the tests then look at the lamps, bell, house, berry bush and night dressing.
 * Interact fires an object's interaction event directly, and FlyTo builds a whole trip from it.
 * SetHour moves the hub's clock. The hub, its clock and the hero outlive a scene change, but
 * objects of the square do not, so they are looked up after landing.
 */
#include "content/ContentPack.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/overworld/ScenesForest.h"
#include "content/scenes/overworld/ScenesStage.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/core/GameController.h"
#include "foundation/core/SceneController.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/WindowManager.h"
#include "items/bag/InventoryItem.h"
#include "items/bag/ItemsInventory.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "tests/content/PackRoadTest.h"
#include "tests/support/TestWorld.h"
#include "world/hours/AlwaysNightMode.h"
#include "world/hours/HouseTimeController.h"
#include "world/hours/TimeController.h"
#include "world/props/BerryBush.h"
#include "world/savepoints/SavePoint.h"
#include "world/travel/TeleportWindowController.h"
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace {

class StageSceneTest : public PackRoadTest {
protected:
    engine::InputInjector inject{world.runtime};

    StageSceneTest() : PackRoadTest(1.0f / 20.0f) {}
    void SetUp() override {
        // A fatal failure in the base SetUp would only return from that call. The wrapper stops
        // here as well, before hub is used.
        ASSERT_NO_FATAL_FAILURE(PackRoadTest::SetUp());
        ASSERT_TRUE(hub->teleportController);
        EnterScene(content::ForestScene, 0.2f);
    }

    std::string ActiveScene() const { return hub->GetSceneController()->GetCurrentSceneName(); }
    // Skips walking up and pressing a button, so the tests do not depend on where the hero stands.
    void Interact(const char* name) {
        engine::Object* target = world.runtime.Find(name);
        ASSERT_NE(target, nullptr) << name;
        target->GetComponent<InteractionSource>()->InteractionReceived.Invoke();
    }
    // Needs a BalloonStop in the current scene. The first wait lets the travel window open, and
    // the last covers flight, scene change and landing. A failed assertion leaves only this
    // helper, so callers check the active scene themselves.
    void FlyTo(int index) {
        Interact("BalloonStop");
        world.StepSeconds(2.6f);
        TeleportWindowController& travel = *hub->teleportController;
        ASSERT_TRUE(travel.teleportWindow->isItOpen);
        travel.ChooseZone(index);
        travel.TeleportToZone();
        world.StepSeconds(15.0f);
    }
    // The frames after SetTime give whatever follows the hours a chance to react before a test
    // looks.
    void SetHour(int hour) {
        hub->timeController->SetTime(hour);
        world.StepFrames(2);
    }
};

TEST_F(StageSceneTest, BalloonFromTheForestLandsInTheSquareAndBack) {
    FlyTo(1);
    EXPECT_EQ(ActiveScene(), content::StageScene);
    EXPECT_NEAR(hero->GetTransform().Position().x, -10.96f, 1e-3f);
    EXPECT_NEAR(hero->GetTransform().Position().y, 2.8f, 1e-3f);
    EXPECT_TRUE(hero->allowOpenUI());
    EXPECT_TRUE(hero->InHeroMap());

    // The trip back starts from the square's own BalloonStop, so it also proves that the square
    // offers one.
    FlyTo(2);
    EXPECT_EQ(ActiveScene(), content::ForestScene);
    EXPECT_NEAR(hero->GetTransform().Position().x, -23.14f, 1e-3f);
    EXPECT_TRUE(hero->allowOpenUI());
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

// The confirmation shows a picture of the chosen stop, each stop its own, never a blank.
TEST_F(StageSceneTest, EveryStopsConfirmationShowsItsPicture) {
    Interact("BalloonStop");
    world.StepSeconds(2.6f);
    TeleportWindowController& travel = *hub->teleportController;
    ASSERT_TRUE(travel.teleportWindow->isItOpen);
    std::set<const engine::Sprite*> pictures;
    for (int i = 0; i < static_cast<int>(TeleportWindowController::Destinations.size()); ++i) {
        travel.ChooseZone(i);
        world.StepFrames(2);
        const std::shared_ptr<engine::Sprite>& picture = travel.confirmationZoneImage->sprite;
        ASSERT_NE(picture, nullptr)
            << TeleportWindowController::Destinations[static_cast<std::size_t>(i)].scene;
        // The set holds sprites by address, so two stops that share a picture leave it smaller
        // than the list of destinations.
        pictures.insert(picture.get());
        travel.ReturnToMap();
        world.StepFrames(2);
    }
    EXPECT_EQ(pictures.size(), TeleportWindowController::Destinations.size());
}

// The balloon's basket touches down beside the hero before the screen fades, and lifts off from
// beside him where he lands.
TEST_F(StageSceneTest, TheBalloonComesDownBesideTheHeroAndLeavesFromThere) {
    engine::Transform* balloon = hub->GetObject().transform.Find("Balloon");
    ASSERT_NE(balloon, nullptr);
    // The search takes in inactive children, as the balloon is hidden between flights. It hangs
    // under the hub, so the pointer stays good when the scene changes.
    engine::SpriteRenderer* basket =
        balloon->GetObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_NE(basket, nullptr);
    // Measures anew on each call, because both the basket and the hero move between the checks.
    const auto offHero = [&] { return basket->GetTransform().Position() - hero->GetTransform().Position(); };
    Interact("BalloonStop");
    world.StepSeconds(2.6f);
    TeleportWindowController& travel = *hub->teleportController;
    travel.ChooseZone(1);
    travel.TeleportToZone();
    world.StepSeconds(4.8f); // the descent is over, the fade not yet
    ASSERT_TRUE(basket->IsActiveAndEnabled());
    EXPECT_NEAR(offHero().y, 0.0f, 1.0f) << "the basket comes down to the hero's feet";
    EXPECT_NEAR(offHero().x, 2.0f, 0.5f) << "beside him";

    world.StepSeconds(1.9f); // the scene changes, the screen fades in
    // Steps frame by frame until the scene changes, at most 200 times, so the short wait after it
    // starts close to the landing and catches the balloon before it has risen away.
    for (int i = 0; i < 200 && ActiveScene() != content::StageScene; ++i)
        world.StepFrames(1);
    world.StepSeconds(0.4f);
    ASSERT_EQ(ActiveScene(), content::StageScene);
    ASSERT_TRUE(basket->IsActiveAndEnabled());
    EXPECT_NEAR(offHero().y, 1.0f, 1.0f) << "it lifts off from beside the hero";
    world.StepSeconds(6.0f);
    EXPECT_FALSE(basket->IsActiveAndEnabled()) << "gone once it has risen";
}

TEST_F(StageSceneTest, SquareFollowsTheHours) {
    FlyTo(1);
    ASSERT_EQ(ActiveScene(), content::StageScene);
    engine::Object* lampLight = nullptr;
    // A missing lamp leaves the pointer null, and the assertion below reports it.
    if (engine::Object* lamp = world.runtime.Find("Lamp"))
        lampLight = &lamp->transform.Find("LampLight")->GetObject();
    ASSERT_NE(lampLight, nullptr);
    HouseTimeController* house = world.runtime.FindObjectsOfType<HouseTimeController>(false).at(0);

    SetHour(11);
    // At 60 game minutes a second, 1.2 seconds are 72 minutes, which takes the clock from 11:00 to
    // about 12:12.
    hub->timeController->minutesPerSecond = 60.0f;
    world.StepSeconds(1.2f); // past noon: the bell hour
    engine::Object* bell = world.runtime.FindWithTag("VillageBell");
    ASSERT_NE(bell, nullptr);
    EXPECT_TRUE(bell->GetComponent<engine::Animator>()->IsInState("Ringing"))
        << "the bell swings as it tolls";
    EXPECT_FALSE(lampLight->ActiveSelf());
    EXPECT_FALSE(house->isDayTime) << "open in the day";

    SetHour(19);
    world.StepSeconds(1.0f); // 20:00
    EXPECT_TRUE(lampLight->ActiveSelf());
    EXPECT_TRUE(house->isDayTime) << "shut at night";
}

TEST_F(StageSceneTest, BerryBushFillsTheBagAndTheSave) {
    FlyTo(1);
    ASSERT_EQ(ActiveScene(), content::StageScene);
    world.StepSeconds(0.6f);
    Interact("Interaction");
    ItemsInventory::Entry stack = hero->inventory->GetItemById(content::BerryItemId);
    // An empty entry means the bag holds no berries, so this comes before the quantity is read.
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->quantity, 3);
    bool picked = false;
    // Looks for this bush's own record marked as collected; another bush's record does not count.
    for (const BushSaveData& record : SaveData::current().BerriesBushes)
        picked = picked || (record.id == "000_Stage_BerryBush_01" && record.collected == 1);
    EXPECT_TRUE(picked);
}

TEST_F(StageSceneTest, AlwaysNightDressesTheSquareAndItsEndUndressesIt) {
    FlyTo(1);
    ASSERT_EQ(ActiveScene(), content::StageScene);
    // One game hour per real second while the hours are walked.
    hub->timeController->minutesPerSecond = 60.0f;
    SetHour(19);
    world.StepSeconds(1.2f);
    engine::Object* fireflies = world.runtime.Find("Fireflies");
    // Finding the object stands for its being lit. The pointer is kept so that the same object can
    // be asked again after the lights go out.
    ASSERT_NE(fireflies, nullptr) << "on from 20:00";
    SetHour(5);
    world.StepSeconds(1.2f);
    EXPECT_FALSE(fireflies->ActiveSelf()) << "off from 6:00";
    // Back to a slow clock before the flights: at 60 minutes a second, a trip of over 17 seconds
    // would run through 17 hours.
    hub->timeController->minutesPerSecond = 1.0f;

    hub->EnableAlwaysNightMode();
    // The mode is switched on while the old square stands, so the hero leaves and returns to see
    // one built under it. The house and the dressing are then looked up afresh.
    FlyTo(2);
    FlyTo(1); // the square is built again under the mode
    ASSERT_EQ(ActiveScene(), content::StageScene);
    HouseTimeController* house = world.runtime.FindObjectsOfType<HouseTimeController>(false).at(0);
    EXPECT_TRUE(house->isAlwaysOpen);
    AlwaysNightMode* dress = world.runtime.FindObjectsOfType<AlwaysNightMode>(false).at(0);
    // Each list is judged by its first object: the mode shows the lanterns and hides the stall.
    engine::Object* lanterns = dress->objsToEnable.at(0).Get();
    engine::Object* stall = dress->objsToDisable.at(0).Get();
    ASSERT_TRUE(lanterns && stall);
    EXPECT_TRUE(lanterns->ActiveSelf());
    EXPECT_FALSE(stall->ActiveSelf());
    EXPECT_TRUE(world.runtime.Find("Fireflies")) << "the clock stands at 0:00";

    // No frame is stepped after this call, so the square has to change back at once.
    hub->DisableAlwaysNightMode();
    EXPECT_TRUE(stall->ActiveSelf());
    EXPECT_TRUE(lanterns->ActiveSelf()) << "the first group stays, its lanterns go";
    // Without a child there would be no lantern to find switched off.
    ASSERT_GT(lanterns->transform.ChildCount(), 0);
    EXPECT_FALSE(lanterns->transform.GetChild(0)->GetObject().ActiveSelf());
}

} // namespace
