/*
 * Drives the scene switcher through whole scene changes on simulated time and checks the order of
 * its three events, the scene it ends on and the calls it must refuse. The fixture registers small
 * scenes whose objects reveal which scene was built, then logs each event with its game time. A
 * change raises "changed" inside the call itself, while "loaded" and "done" come as the world is
 * stepped. Tests therefore call first, step the clock, and then read the log.
 */
#include "foundation/core/SceneController.h"
#include "engine/core/Runtime.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::LogLevel;

namespace {

class SceneControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene builders run later, when a scene is loaded, so name is captured by value. It
        // points to a string literal, which outlives the loop.
        for (const char* name : {"A", "B"})
            scenes().RegisterScene(name,
                                   [name](engine::Scene& s) { s.CreateObject(std::string("In") + name); });
        scenes().RegisterScene("WithRig",
                               [](engine::Scene& s) { s.CreateObject("Rig").tag = "PrincipalVCam"; });
        engine::Object& hub = world.CreateObject("Hub");
        // The switcher sits on this object and has to survive the scene it is leaving. Without
        // this, unloading the old scene would take the switcher along in the middle of a change.
        world.runtime.MakePersistent(hub);
        controller = &hub.AddComponent<SceneController>();
        subs.push_back(controller->SceneChanged.Subscribe([this] { Record("changed"); }));
        subs.push_back(controller->SceneLoaded.Subscribe([this] { Record("loaded"); }));
        subs.push_back(controller->NeSceneLoaded.Subscribe([this] { Record("done"); }));
    }

    // The two lists grow together, so times[i] is the moment of events[i]. The order test uses
    // times[1] as the time of "loaded".
    void Record(const std::string& what) {
        events.push_back(what);
        times.push_back(engine::Time::GameTime());
    }

    engine::SceneManager& scenes() { return world.runtime.Scenes(); }
    std::string Active() { return controller->GetCurrentSceneName(); }

    TestWorld world{0.05f};
    SceneController* controller = nullptr;
    std::vector<engine::Subscription> subs;
    std::vector<std::string> events;
    std::vector<float> times;
};

} // namespace

TEST_F(SceneControllerTest, ChangeRaisesItsEventsInOrderAndEndsOnTheNewScene) {
    const float start = engine::Time::GameTime();
    controller->ChangeScene("A");
    EXPECT_TRUE(controller->isLoading);
    EXPECT_EQ(events, (std::vector<std::string>{"changed"}));
    world.StepSeconds(0.25f);
    EXPECT_EQ(events.size(), 1u);
    world.StepSeconds(1.0f);

    ASSERT_EQ(events, (std::vector<std::string>{"changed", "loaded", "done"}));
    // "loaded" may not come sooner than 0.3 seconds after the call, which is why nothing new was
    // logged at 0.25. The small tolerance absorbs rounding from adding up float steps.
    EXPECT_GE(times[1] - start, 0.3f - 1e-4f);
    EXPECT_FALSE(controller->isLoading);
    EXPECT_EQ(Active(), "A");
    EXPECT_EQ(scenes().LoadedSceneCount(), 1);
    EXPECT_TRUE(world.log.Contains("vCam is null"));
}

TEST_F(SceneControllerTest, CallsWhileLoadingAndToTheActiveSceneAreIgnored) {
    // "Test" is the scene the world starts in, so this asks for the scene that is already active.
    controller->ChangeScene("Test");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(controller->isLoading);

    controller->ChangeScene("A");
    // Both calls arrive while "A" is loading. They are dropped, not queued: one set of three
    // events is logged and "B" is never built.
    controller->ChangeScene("B");
    controller->ReloadScene();
    world.StepSeconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "loaded", "done"}));
    EXPECT_EQ(Active(), "A");
    EXPECT_EQ(world.runtime.Find("InB"), nullptr);
}

TEST_F(SceneControllerTest, UnknownSceneIsRefusedWithoutLockingTheSwitcher) {
    controller->ChangeScene("NoSuchScene", 1.0f, 2.0f);
    EXPECT_FALSE(controller->isLoading);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "NoSuchScene"));

    // A refused name must leave the switcher free, so the next valid change has to run to its end.
    controller->ChangeScene("B");
    world.StepSeconds(1.0f);
    EXPECT_EQ(Active(), "B");
}

TEST_F(SceneControllerTest, ChangeStallsWhileTimeScaleIsZero) {
    world.runtime.GetTime().timeScale = 0.0f;
    controller->ChangeScene("A");
    // Two seconds would be ample at normal speed, but with the scale at zero the change halts
    // after its first event and stays marked as loading. Restoring the scale lets the same change
    // finish without a new call.
    world.StepSeconds(2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"changed"}));
    EXPECT_TRUE(controller->isLoading);
    world.runtime.GetTime().timeScale = 1.0f;
    world.StepSeconds(1.0f);
    EXPECT_EQ(events.back(), "done");
}

TEST_F(SceneControllerTest, HeroIsInPlaceWhenTheTargetAnnouncesItself) {
    PlayerController& hero = world.Spawn<PlayerController>();
    engine::Vector3 atLoad;
    // The position is sampled inside the event, not after stepping, so placing the hero later than
    // "loaded" would fail here.
    engine::Subscription s =
        controller->SceneLoaded.Subscribe([&] { atLoad = hero.GetTransform().Position(); });
    controller->ChangeScene("A", 3.5f, -2.0f);
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(atLoad.x, 3.5f);
    EXPECT_FLOAT_EQ(atLoad.y, -2.0f);
    EXPECT_FLOAT_EQ(atLoad.z, 0.0f);
}

TEST_F(SceneControllerTest, ReloadReplacesTheOlderCopyOfTheActiveScene) {
    engine::Scene* original = scenes().ActiveScene();
    world.TestScene().CreateObject("Marker");
    controller->ReloadScene();
    world.StepSeconds(1.0f);

    EXPECT_EQ(events, (std::vector<std::string>{"changed", "loaded", "done"}));
    ASSERT_EQ(scenes().LoadedSceneCount(), 1);
    EXPECT_EQ(Active(), "Test");
    // Old and new copy share the name "Test", so the pointer and the lost marker tell them apart.
    // The old pointer is compared, never followed.
    EXPECT_NE(scenes().ActiveScene(), original);
    EXPECT_EQ(world.runtime.Find("Marker"), nullptr);
}

TEST_F(SceneControllerTest, CameraRigIsSwitchedOffAndOnAfterTheUnload) {
    std::vector<bool> rigStates;
    engine::Subscription s = controller->NeSceneLoaded.Subscribe([&] {
        if (engine::Object* rig = world.runtime.Find("Rig")) rigStates.push_back(rig->ActiveSelf());
    });
    controller->ChangeScene("WithRig");
    world.StepSeconds(1.0f);
    // One true means the event came once with the rig found and active. A missing rig would leave
    // the list empty and fail too.
    EXPECT_EQ(rigStates, (std::vector<bool>{true}));
    EXPECT_FALSE(world.log.Contains("vCam is null"));
}

TEST_F(SceneControllerTest, DestroyedSwitcherStopsItsChange) {
    controller->ChangeScene("A");
    // "changed" was already raised by the call above. Destroying the object must keep the other
    // two events from coming.
    world.runtime.Destroy(controller->GetObject());
    world.StepSeconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"changed"}));
}
