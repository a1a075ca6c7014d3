/*
 * Follows the splash screen from its first frame to the title scene. The splash hides the hub's
 * canvas and the prompt, waits a second, loads the title while showing a percentage, and is then
 * replaced by it. The fixture supplies a title scene, the label, the picture and the prompt; tests
 * add the hub themselves, since the splash has to work without one too.
 */
#include "foundation/core/CheckAnyInput.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/tween/TweenUtilities.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

struct LabelCase {
    float progress;
    const char* shown;
};

class CheckAnyInputLabelTest : public ::testing::TestWithParam<LabelCase> {};

// The fraction is cut, not rounded: 0.456 gives 45 and 0.899 gives 89. Above 0.9 the label stays
// at 90, and negative or NaN progress reads as 0.
TEST_P(CheckAnyInputLabelTest, ShowsWholePercentagesNeverAboveNinety) {
    EXPECT_EQ(CheckAnyInput::LoadingLabel(GetParam().progress), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Fractions, CheckAnyInputLabelTest,
                         ::testing::Values(LabelCase{0.0f, "Loading: 0%"}, LabelCase{0.456f, "Loading: 45%"},
                                           LabelCase{0.899f, "Loading: 89%"}, LabelCase{0.9f, "Loading: 90%"},
                                           LabelCase{1.0f, "Loading: 90%"}, LabelCase{-0.2f, "Loading: 0%"},
                                           LabelCase{std::numeric_limits<float>::quiet_NaN(),
                                                     "Loading: 0%"}));

class CheckAnyInputTest : public ::testing::Test {
protected:
    // The picture starts inactive so that a test can see the splash turn it on. The marker object
    // proves that the title scene was really built.
    CheckAnyInputTest() {
        world.runtime.Scenes().RegisterScene(CheckAnyInput::TitleScene,
                                             [](engine::Scene& scene) { scene.CreateObject("TitleMarker"); });
        textObject = &world.CreateObject("LoadingText");
        loadingText = &textObject->AddComponent<engine::ui::Text>();
        picture = &world.CreateObject("ZadLoading");
        picture->SetActive(false);
        pressAnyKey = &world.CreateObject("PressAnyKey").AddComponent<TweenUtilities>();
    }

    // Call this before SpawnSplash: the canvas is set inside the build, so the hub already holds
    // it when the splash comes to hide it.
    void AddHub() {
        engine::Object& hubObject = world.CreateObject("Hub");
        mainCanvas = &world.CreateObject("MainCanves");
        world.runtime.BeginBuild(&world.TestScene());
        GameController& hub = hubObject.AddComponent<GameController>();
        hub.MainCanves = mainCanvas;
        world.runtime.EndBuild();
    }

    // The references are filled in before EndBuild, ahead of the splash's first frame.
    CheckAnyInput& SpawnSplash() {
        world.runtime.BeginBuild(&world.TestScene());
        CheckAnyInput& splash = world.CreateObject("Splash").AddComponent<CheckAnyInput>();
        splash.loadingText = loadingText;
        splash.zadLoading = picture;
        splash.textPressAnyKey = pressAnyKey;
        world.runtime.EndBuild();
        return splash;
    }

    std::string ActiveSceneName() { return world.runtime.Scenes().ActiveScene()->Name(); }

    TestWorld world;
    engine::Object* textObject = nullptr;
    engine::ui::Text* loadingText = nullptr;
    engine::Object* picture = nullptr;
    engine::Object* mainCanvas = nullptr;
    TweenUtilities* pressAnyKey = nullptr;
};

TEST_F(CheckAnyInputTest, HidesTheHubCanvasAndThePromptAndShowsThePicture) {
    AddHub();
    SpawnSplash();
    world.StepFrames(1);
    EXPECT_FALSE(mainCanvas->ActiveSelf());
    EXPECT_FALSE(pressAnyKey->GetObject().ActiveSelf());
    EXPECT_TRUE(picture->ActiveSelf());
}

TEST_F(CheckAnyInputTest, WaitsASecondThenShowsRisingPercentagesUntilTheTitleReplacesIt) {
    AddHub();
    SpawnSplash();
    // Just short of the one-second wait, so no label may be there yet.
    world.StepSeconds(0.95f);
    EXPECT_EQ(loadingText->text, "") << "the load starts after a second";
    // The label of the last frame goes with the splash, so the shown values are read while the
    // splash is in place and the full sequence from the log.
    std::vector<std::string> shown;
    // The bound of 120 frames turns a load that does not finish into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 120 && ActiveSceneName() != CheckAnyInput::TitleScene; ++frame) {
        // Records a label once while it stays unchanged over several frames, as the rising check
        // below rejects repeats.
        if (!loadingText->text.empty() && (shown.empty() || shown.back() != loadingText->text))
            shown.push_back(loadingText->text);
        world.StepFrames(1);
    }
    EXPECT_EQ(ActiveSceneName(), CheckAnyInput::TitleScene);
    EXPECT_NE(world.runtime.Find("TitleMarker"), nullptr);
    std::vector<std::string> logged;
    // rfind with position 0 can match at the start alone, so this is a prefix test.
    for (const engine::LogEntry& entry : world.log.Entries())
        if (entry.message.rfind("Loading: ", 0) == 0) logged.push_back(entry.message);
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back(), "Loading: 90%");
    for (const std::vector<std::string>* labels : {&shown, &logged}) {
        // Starts below 0 so that a first label of 0% counts as rising.
        int last = -1;
        for (const std::string& text : *labels) {
            ASSERT_EQ(text.rfind("Loading: ", 0), 0u) << text;
            // Skips the nine characters of "Loading: "; stoi then stops at the percent sign, so
            // "Loading: 45%" gives 45.
            const int percent = std::stoi(text.substr(9));
            EXPECT_LE(percent, 90) << text;
            EXPECT_GT(percent, last) << text;
            last = percent;
        }
    }
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CheckAnyInputTest, WithoutAHubWarnsAndStillLoadsTheTitle) {
    SpawnSplash();
    world.StepSeconds(2.0f);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "found no GameController"));
    EXPECT_EQ(ActiveSceneName(), CheckAnyInput::TitleScene);
}

TEST_F(CheckAnyInputTest, ChangeSceneLoadsTheTitleNextToTheLoadedScenes) {
    AddHub();
    CheckAnyInput& splash = SpawnSplash();
    // Called directly, this adds the title and keeps the test scene, unlike the splash's own timed
    // load, which replaces it.
    splash.ChangeScene();
    world.StepFrames(5);
    EXPECT_NE(world.runtime.Scenes().GetSceneByName(CheckAnyInput::TitleScene), nullptr);
    EXPECT_NE(world.runtime.Scenes().GetSceneByName("Test"), nullptr);
}

} // namespace
