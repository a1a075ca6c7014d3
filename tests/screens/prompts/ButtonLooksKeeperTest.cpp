/*
 * Checks a component that looks through the buttons below its own object at intervals and hands
 * each new visible one to a callback. The fixture's callback records names, so a test can check
 * which buttons were handed over, in what order and how often. Buttons are added after the keeper
 * has started, as windows that fill their lists later would do.
 */
#include "screens/prompts/ButtonLooksKeeper.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "screens/prompts/ButonsHiligthController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A canvas whose keeper counts the buttons it hands over; windows fill their lists later.
class ButtonLooksKeeperTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = &world.CreateObject("Canvas");
        keeper = &canvas->AddComponent<ButtonLooksKeeper>();
        keeper->give = [this](engine::ui::Button& button) {
            given.push_back(button.GetObject().name);
            button.GetObject().AddComponent<ButonsHiligthController>();
        };
        window = &canvas->CreateChild("Window");
        // The window starts hidden, so a test chooses when its buttons become visible to the
        // keeper.
        window->SetActive(false);
        world.StepFrames(1);
    }
    engine::ui::Button& AddButton(engine::Object& parent, const std::string& name) {
        return parent.CreateChild(name).AddComponent<engine::ui::Button>();
    }

    TestWorld world{1.0f / 60.0f};
    engine::Object* canvas = nullptr;
    engine::Object* window = nullptr;
    ButtonLooksKeeper* keeper = nullptr;
    std::vector<std::string> given;
};

TEST_F(ButtonLooksKeeperTest, AButtonMadeLaterGetsItsLooksOnceItShowsAndOnlyOnce) {
    AddButton(*window, "Recipe0");
    // A separate root object, not a child of the canvas, so its button lies outside the keeper's
    // reach although it is visible.
    engine::Object& elsewhere = world.CreateObject("OtherCanvas");
    AddButton(elsewhere, "NotMine");
    world.Step(1.0f);
    EXPECT_TRUE(given.empty()) << "a hidden window's buttons wait";

    window->SetActive(true);
    // The margin of 0.05 s takes the step past one interval, and using the constant keeps the test
    // valid if the interval changes.
    world.Step(ButtonLooksKeeper::IntervalSeconds + 0.05f);
    EXPECT_EQ(given, (std::vector<std::string>{"Recipe0"}));

    AddButton(*window, "Recipe1");
    world.Step(2.0f);
    EXPECT_EQ(given, (std::vector<std::string>{"Recipe0", "Recipe1"}))
        << "each new button once, and none outside the keeper's object";
}

TEST_F(ButtonLooksKeeperTest, ItLooksOnRealTimeWhileTheGameIsStopped) {
    window->SetActive(true);
    world.StepFrames(1);
    engine::Time::SetTimeScale(0.0f);
    AddButton(*window, "Language");
    world.Step(ButtonLooksKeeper::IntervalSeconds + 0.05f);
    // The time scale is global state, so it is restored before the check.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(given, (std::vector<std::string>{"Language"}));
}

} // namespace
