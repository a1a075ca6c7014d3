/*
 * Plays the number lock's room through injected input, from clicks on the keys to walks through
 * the doorways. The fixture loads the scene on top of the pack's own setup and takes the lock from
 * a static pointer once the scene has run for half a second. A click travels from a key's world
 * position through the main camera to a screen point and into the injector, and its effect is read
 * back from the lock, the readout and the room's reward.
 */
#include "content/scenes/boards/ScenesStoryBoards.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "player/PlayerController.h"
#include "puzzles/boards/mini/NumberButton.h"
#include "puzzles/boards/mini/Puzzle2Logic.h"
#include "tests/content/DoorwayWalk.h"
#include "tests/content/PackRoadTest.h"
#include "tower/rooms/PuzzleRewardController.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class StoryBoardsRoomTest : public PackRoadTest {
protected:
    engine::InputInjector inject{world.runtime};

    void SetUp() override {
        // A fatal assertion returns only from the function it stands in, so the wrapper is what
        // stops this SetUp when the base one fails.
        ASSERT_NO_FATAL_FAILURE(PackRoadTest::SetUp());
        world.runtime.Scenes().LoadScene(content::NumberLockPuzzleScene);
        world.StepSeconds(0.5f);
        lock = Puzzle2Logic::obj;
        ASSERT_NE(lock, nullptr);
    }

    // Matches the key's number as a string; null means that no key found carries the digit, so
    // callers have to check before using the result.
    NumberButton* Key(const std::string& digit) {
        for (NumberButton* key : world.runtime.FindObjectsOfType<NumberButton>(false))
            if (key->number == digit) return key;
        return nullptr;
    }

    // A click on the key where the hall's camera shows it.
    void Click(const std::string& digit) {
        NumberButton* key = Key(digit);
        ASSERT_NE(key, nullptr) << digit;
        engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 at = camera->WorldToScreenPoint(key->GetObject().transform.Position());
        // Interface graphics lying over the key are reported by name as failures, but the click
        // still goes ahead.
        for (engine::ui::Graphic* g :
             world.runtime.GetSystem<engine::ui::UISystem>().RaycastAll({at.x, at.y}))
            ADD_FAILURE() << "covered by " << g->GetObject().name;
        // Frames are stepped between press and release so that the two never fall into the same
        // frame.
        inject.PressPointer({at.x, at.y});
        world.StepFrames(2);
        inject.ReleasePointer({at.x, at.y});
        world.StepFrames(2);
    }

    Puzzle2Logic* lock = nullptr;
};

} // namespace

TEST_F(StoryBoardsRoomTest, ClickingTheCarvedCodeOpensTheLockAndPaysTheRoom) {
    for (const char* digit : {"3", "1", "4"})
        Click(digit);
    EXPECT_EQ(lock->actualNumber, "314");
    EXPECT_FALSE(lock->IsOpen());
    // What is typed shows on the readout's plate as the game's own digits, and nowhere as a text.
    std::string shown;
    // Rebuilds the number from the four slots: a disabled renderer adds nothing, an enabled one
    // adds the last character of its sprite's name. Names ending in 3, 1 and 4 with the last slot
    // disabled give "314".
    for (int slot = 0; slot < 4; ++slot) {
        engine::Object* glyph = world.runtime.Find(("Slot" + std::to_string(slot)).c_str());
        ASSERT_NE(glyph, nullptr);
        const engine::SpriteRenderer* look = glyph->GetComponent<engine::SpriteRenderer>();
        if (look->Enabled()) shown += look->sprite->name.substr(look->sprite->name.size() - 1);
    }
    EXPECT_EQ(shown, "314");
    for (const engine::ui::Text* text : world.runtime.FindObjectsOfType<engine::ui::Text>())
        EXPECT_EQ(text->text.find("314"), std::string::npos) << "typed digits in " << text->GetObject().name;
    // The same lock carries on from 314, so this fourth digit completes 3142 and is the one that
    // opens it.
    Click("2");
    EXPECT_TRUE(lock->IsOpen());
    ASSERT_TRUE(lock->winnerText);
    EXPECT_TRUE(lock->winnerText->ActiveSelf());
    PuzzleRewardController* reward = world.runtime.FindObjectOfType<PuzzleRewardController>();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->IsSolved());
}

TEST_F(StoryBoardsRoomTest, TheDoorwayInTheNorthWallLeadsToTheStoryRoomAndBack) {
    hub->currentSaveFileIndex = 1;
    engine::SceneManager& scenes = world.runtime.Scenes();
    ASSERT_NO_FATAL_FAILURE(UseDoorway(world, inject, *hero, "DoorToStoryPicture"));
    ASSERT_EQ(scenes.ActiveScene()->Name(), content::StoryPictureScene);
    ASSERT_NO_FATAL_FAILURE(UseDoorway(world, inject, *hero, "DoorToNumberLock"));
    EXPECT_EQ(scenes.ActiveScene()->Name(), content::NumberLockPuzzleScene);
    engine::Object* way = world.runtime.Find("DoorToStoryPicture");
    ASSERT_NE(way, nullptr);
    // Only x is compared, so the distance he stands from the wall is left free.
    const engine::Vector3 at = hero->GetObject().transform.Position();
    EXPECT_NEAR(at.x, way->transform.Position().x, 1.0f)
        << "set down in front of the doorway he came through";
}
