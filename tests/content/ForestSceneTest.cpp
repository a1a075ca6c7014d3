/*
 * Checks what the hero can do on his first visit to the forest: read the sign, walk by key and by
 * stick, pause, and save at the stone. Two roads lead to an interaction here: InteractAt calls it
 * directly, while the keyboard test goes through the space key and the action animation. What the
 * tests mostly watch are the named holds on the hero, since a hold that is never released would
 * leave him stuck. The save test also writes a real file in slot 1 and resumes from it.
 */
#include "content/ContentPack.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/overworld/ScenesForest.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SerializationManager.h"
#include "player/PlayerController.h"
#include "player/interaction/PlayerInteraction.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/content/PackRoadTest.h"
#include "tests/support/TestWorld.h"
#include "world/savepoints/SavePoint.h"
#include "world/savepoints/SavePointTutorial.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class ForestSceneTest : public PackRoadTest {
protected:
    // Keys go in through the runtime's input, so what they set off takes the same path as a
    // player's press.
    engine::InputInjector inject{world.runtime};

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackRoadTest::SetUp());
        // Picks the save slot. The save test later reads the file of slot 1, so the two numbers
        // must stay the same.
        hub->currentSaveFileIndex = 1;
    }

    void EnterForest() {
        world.runtime.Scenes().LoadScene(content::ForestScene);
        world.StepSeconds(0.2f);
    }
    SavePoint& Statue() {
        // at(0) throws when the scene has no save point, which fails the test at once instead of
        // reading past an empty list.
        SavePoint* point = world.runtime.FindObjectsOfType<SavePoint>(false).at(0);
        return *point;
    }
    void InteractAt(engine::Object& target) {
        const engine::Vector3 at = target.transform.Position();
        // Places him just below the target and gives the world two frames to notice him there. The
        // interaction is then started directly, without the key or the action animation.
        hero->GetObject().transform.SetPosition({at.x, at.y - 0.6f, 0.0f});
        world.StepFrames(2);
        hero->Interaction()->StartInteraction();
    }
    void Confirm() {
        // The press and the release get a frame each. Without the release, a second Confirm would
        // find the key still down and would not count as a new press.
        inject.PressKey(engine::Key::Space);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Space);
        world.StepFrames(1);
    }
};

TEST_F(ForestSceneTest, SignShowsItsLineAndHoldsTheHeroUntilAKey) {
    EnterForest();
    engine::Object* sign = world.runtime.Find("Sign");
    ASSERT_NE(sign, nullptr);
    InteractAt(*sign);
    EXPECT_TRUE(hero->IsHeld("forestsign"));
    // Half a second is short enough that the line is still typing, which is why it takes two
    // presses to close it: one to show the rest, one to dismiss it.
    world.StepSeconds(0.5f);
    hero->Interaction()->StartInteraction();
    EXPECT_TRUE(hero->IsHeld("forestsign")) << "a second look while it shows changes nothing";
    Confirm();
    EXPECT_TRUE(hero->IsHeld("forestsign")) << "the first key shows the rest of a line still typing";
    Confirm();
    EXPECT_FALSE(hero->IsHeld("forestsign"));
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ForestSceneTest, LeavingTheForestWithTheSignShowingFreesTheHero) {
    EnterForest();
    InteractAt(*world.runtime.Find("Sign"));
    ASSERT_TRUE(hero->IsHeld("forestsign"));
    // The hero outlives the scene but the sign does not, so the sign has to let go of him as it
    // goes; nothing in the title scene would.
    world.runtime.Scenes().LoadScene(content::TitleScene);
    world.StepFrames(3);
    EXPECT_FALSE(hero->IsHeld("forestsign"));
}

// The keyboard drives the hero: his walk, the interact key through the action animation's hit
// frame, and the pause key.
TEST_F(ForestSceneTest, KeysWalkTheHeroAndTheInteractKeyReachesTheStone) {
    EnterForest();
    SavePoint& point = Statue();
    const engine::Vector3 stone = point.GetObject().transform.Position();
    // Two units left of the stone. At four units a second, half a second of walking covers 4 x 0.5
    // = 2 units and ends right below it, so the distance and the time must be changed together.
    hero->GetObject().transform.SetPosition({stone.x - 2.0f, stone.y - 0.6f, 0.0f});
    world.StepFrames(1);
    inject.PressKey(engine::Key::D);
    world.StepSeconds(0.5f);
    inject.ReleaseKey(engine::Key::D);
    world.StepFrames(2);
    const float walked = hero->GetObject().transform.Position().x - (stone.x - 2.0f);
    EXPECT_NEAR(walked, 2.0f, 0.2f) << "four units a second";

    Confirm(); // space: the action animation calls the stone at its hit frame
    world.StepSeconds(0.5f);
    // On a first use the stone's lesson takes the hero, so the hold is under the tutorial's key
    // and not the save point's.
    EXPECT_TRUE(hero->IsHeld(SavePointTutorial::HeroKey));
    EXPECT_FALSE(hero->Interaction()->interacting) << "the action animation's end frees the interaction";
}

TEST_F(ForestSceneTest, TheOnScreenStickWalksTheHeroThroughTheVirtualGamepad) {
    EnterForest();
    const engine::Vector3 start = hero->GetObject().transform.Position();
    engine::InputSystem& input = world.runtime.GetSystem<engine::InputSystem>();
    // The stick is pushed fully up with one queued value, which lasts through the half second that
    // follows; the zero queued afterwards brings it back to rest.
    input.QueueControl(input.VirtualGamepad(), "leftStick", {0.0f, 1.0f});
    world.StepSeconds(0.5f);
    input.QueueControl(input.VirtualGamepad(), "leftStick", {0.0f, 0.0f});
    world.StepFrames(2);
    // At the walking speed of four units a second he would cover 2 units; the bound of 1.5 leaves
    // some room for starting up.
    EXPECT_GT(hero->GetObject().transform.Position().y - start.y, 1.5f);
}

TEST_F(ForestSceneTest, PauseKeyOpensThePauseMenuAndItsTitleButtonRestartsTheGame) {
    EnterForest();
    PauseWindowController* pause = hub->pauseWindow.Get();
    ASSERT_NE(pause, nullptr);
    world.StepSeconds(0.6f); // the menu takes its inputs half a second after it shows
    inject.PressKey(engine::Key::Escape);
    world.StepFrames(1);
    inject.ReleaseKey(engine::Key::Escape);
    world.StepFrames(1);
    EXPECT_TRUE(pause->isItPaused);
    EXPECT_TRUE(hero->IsHeld(PauseWindowController::HeroKey));
    // While the menu is open his input is switched to the "UI" set, so that the keys work the menu
    // and do not walk him.
    EXPECT_EQ(hero->playerInputID, "UI");

    // The title button's handler is called directly. It leads to the reset scene, which takes down
    // the persistent hub, so the fixture's hub must not be used after this.
    pause->GoToMenu();
    world.StepFrames(3);
    const engine::Scene* active = world.runtime.Scenes().ActiveScene();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->Name(), content::ResetScene);
    EXPECT_TRUE(world.log.Contains("GameManager destroyed"));
    EXPECT_FALSE(GameController::Instance());
}

TEST_F(ForestSceneTest, FirstUseExplainsTheStoneOnceThenSavesAndResumeStandsTheHeroThere) {
    EnterForest();
    InteractAt(Statue().GetObject());
    EXPECT_TRUE(hero->IsHeld(SavePointTutorial::HeroKey));
    // The waits follow the lesson: time for its text, a key to go on, then time to finish and mark
    // itself as done. The save comes after that, hence the further four seconds before the file is
    // read.
    world.StepSeconds(3.5f);
    Confirm();
    world.StepSeconds(3.0f);
    EXPECT_EQ(SaveData::current().isSavePointTutorialCompleted, 1);
    world.StepSeconds(4.0f);
    // Reads the record back from the file, so the checks below cover what was written and not just
    // what is in memory.
    std::shared_ptr<SaveData> written = SerializationManager::Load(SerializationManager::GetSavePath(1));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->SavePointScene, content::ForestScene);
    EXPECT_EQ(written->isOnSavePoint, 1);
    EXPECT_EQ(written->isSavePointTutorialCompleted, 1);
    EXPECT_TRUE(hero->allowOpenUI()) << "every hold is released";

    // Resume: the record comes back from the file and the forest loads again.
    SaveData::current(written);
    // Tells the next load that the hero resumes at a save point. The flag is used up on arrival,
    // as the check further down shows, so that a later ordinary visit does not move him.
    SavePoint::isPointActive = true;
    // He is moved away from the stone first; otherwise he might be found beside it simply because
    // he never left.
    hero->GetObject().transform.SetPosition({-1.62f, -28.86f, 0.0f});
    EnterForest();
    SavePoint& point = Statue();
    // spawnPosition is an offset from the stone, not a place in the world, so the two are added.
    const engine::Vector3 expected = point.GetObject().transform.Position() + point.spawnPosition;
    const engine::Vector3 at = hero->GetObject().transform.Position();
    EXPECT_FLOAT_EQ(at.x, expected.x);
    EXPECT_FLOAT_EQ(at.y, expected.y);
    EXPECT_FALSE(SavePoint::isPointActive);
    EXPECT_TRUE(world.runtime.FindObjectsOfType<SavePointTutorial>(false).empty())
        << "the lesson is gone on later visits";
    // Gives the areas around the stone time to notice him, so that the next check is not passed
    // merely because nothing has been noticed yet.
    world.StepSeconds(0.3f);
    EXPECT_FALSE(hero->inTrashCanArea)
        << "resumed beside the basket, the use key would throw away what he holds";

    InteractAt(point.GetObject());
    // The hold is now under the save point's own key, which shows that the lesson was skipped.
    EXPECT_TRUE(hero->IsHeld(SavePoint::HeroKey)) << "later uses save at once";
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

} // namespace
