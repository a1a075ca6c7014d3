#pragma once
#include "content/scenes/overworld/ScenesForest.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "foundation/core/GameController.h"
#include "tests/content/PackRoadTest.h"
#include <string>

// The hub's screens as the content pack builds them, in the forest after a new game, with the
// keyboard and the gamepad a player uses.
class ForestScreensTest : public PackRoadTest {
protected:
    engine::InputInjector inject{world.runtime};

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackRoadTest::SetUp());
        hub->currentSaveFileIndex = 1;
        EnterScene(content::ForestScene, 0.7f);
        StartPlay();
    }

    void Key(engine::Key key) {
        inject.PressKey(key);
        world.StepFrames(1);
        inject.ReleaseKey(key);
        world.StepFrames(1);
    }
    void Button(const std::string& control) {
        inject.PressButton(control);
        world.StepFrames(1);
        inject.ReleaseButton(control);
        world.StepFrames(1);
    }
};
