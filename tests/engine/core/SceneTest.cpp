/*
 * Loads, unloads and replaces scenes through a world's SceneManager and checks which objects,
 * scenes and clocks survive. SetUp registers two scenes, A and B, whose builders create one object
 * named InA or InB with a Marker on it, so loaded content can be found by name or type and its
 * teardown counted. An additive LoadScene made between frames can be used straight away, whereas
 * unloads, background loads and loads requested within a frame are checked after frames have been
 * stepped.
 */
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

class Marker : public Component {
public:
    // Shared by all markers and so by all tests in the process, which is why SetUp must reset it.
    static inline int destroyed = 0;

protected:
    void OnDestroy() override { ++destroyed; }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Marker::destroyed = 0;
        // The builders may run long after this loop. Each captures a copy of its pointer to a
        // string literal, which stays valid for the whole program.
        for (const char* name : {"A", "B"})
            world.runtime.Scenes().RegisterScene(
                name, [name](Scene& s) { s.CreateObject(std::string("In") + name).AddComponent<Marker>(); });
    }
    SceneManager& scenes() { return world.runtime.Scenes(); }
    TestWorld world;
};

} // namespace

TEST_F(SceneTest, BackgroundLoadStopsAtNinetyPercentWhileActivationIsHeld) {
    std::shared_ptr<AsyncOperation> op;
    std::vector<float> progress;
    world.StepFrames(1);
    op = scenes().LoadSceneAsync("A", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    // Set before any frame is stepped, so the load cannot activate while the loop below watches
    // it.
    op->allowSceneActivation = false;
    for (int i = 0; i < 6; ++i) {
        world.StepFrames(1);
        progress.push_back(op->Progress());
    }
    // The load waits at 0.9 for as long as activation is held; the last tenth stands for
    // activation itself.
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_LT(progress.front(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    // The scene's builder has not run yet, so none of its objects can be found.
    EXPECT_EQ(world.runtime.Find("InA"), nullptr);
    op->allowSceneActivation = true;
    world.StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_NE(world.runtime.Find("InA"), nullptr);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveSceneAndRaisesLoadedWithTheMode) {
    Scene* before = scenes().ActiveScene();
    std::vector<std::string> loaded;
    Subscription s = scenes().sceneLoaded.Subscribe([&](Scene& sc, LoadSceneMode m) {
        // "+" marks an additive load and "!" any other, so the single entry "A+" proves the mode
        // and that the event came once.
        loaded.push_back(sc.Name() + (m == LoadSceneMode::Additive ? "+" : "!"));
    });
    scenes().LoadSceneAsync("A", LoadSceneMode::Additive);
    world.StepFrames(5);
    EXPECT_EQ(scenes().ActiveScene(), before);
    EXPECT_EQ(loaded, (std::vector<std::string>{"A+"}));
}

TEST_F(SceneTest, UnloadingTheActiveSceneHandsActiveToTheRemainingOneInTheSameFrame) {
    scenes().LoadScene("A", LoadSceneMode::Additive);
    // The additive load leaves "Test" active. The pointer is read again after the unload, so the
    // Scene object must still answer then.
    Scene* test = scenes().ActiveScene();
    ASSERT_EQ(test->Name(), "Test");
    world.StepFrames(1);
    auto op = scenes().UnloadSceneAsync(*test);
    ASSERT_TRUE(op);
    world.StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(scenes().ActiveScene()->Name(), "A");
    EXPECT_FALSE(test->IsLoaded());
}

TEST_F(SceneTest, ReloadHasTwoCopiesAndUnloadingTheOlderKeepsTheNewer) {
    scenes().LoadScene("A", LoadSceneMode::Additive);
    // Looked up while only one copy exists; after the second load the name alone would not tell
    // them apart.
    Scene* older = scenes().GetSceneByName("A");
    scenes().LoadScene("A", LoadSceneMode::Additive);
    // "Test" and two copies of A; the newest is last, at index 2.
    ASSERT_EQ(scenes().LoadedSceneCount(), 3);
    Scene* newer = scenes().GetLoadedScene(2);
    EXPECT_NE(older->Handle(), newer->Handle());
    scenes().UnloadSceneAsync(*older);
    world.StepFrames(1);
    EXPECT_TRUE(newer->IsLoaded());
    EXPECT_FALSE(older->IsLoaded());
    // Each copy brought one Marker, so one left and one destroyed means that only the older copy
    // was torn down.
    EXPECT_EQ(world.runtime.FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(Marker::destroyed, 1);
}

TEST_F(SceneTest, SingleLoadReplacesScenesButPersistentObjectsSurvive) {
    Object& keeper = world.CreateObject("Keeper");
    Object& child = world.CreateObject("Carried");
    // Only the parent is made persistent below; the child survives because it hangs under it.
    child.transform.SetParent(&keeper.transform);
    world.runtime.MakePersistent(keeper);
    Object& doomed = world.CreateObject("Doomed");
    // A Ref turns false once its object is destroyed, so d can be tested after the load where the
    // plain reference doomed could not be used.
    Ref<Object> k(keeper), d(doomed), c(child);
    scenes().LoadScene("B");
    world.StepFrames(1);
    EXPECT_TRUE(k);
    EXPECT_TRUE(c);
    EXPECT_TRUE(keeper.IsPersistent());
    EXPECT_FALSE(d);
    EXPECT_EQ(scenes().ActiveScene()->Name(), "B");
    // Taken off its persistent parent, the child belongs to the scene in play again.
    child.transform.SetParent(nullptr);
    EXPECT_EQ(child.GetScene(), scenes().ActiveScene());
}

TEST_F(SceneTest, LoadsRequestedDuringAFrameFinishByItsEnd) {
    class Loader : public Component {
    protected:
        void OnFrame() override {
            // The loader sits in the scene being replaced and still writes done after this call,
            // so the replacement has to wait until its OnFrame is over.
            if (!done) GetRuntime().Scenes().LoadScene("B", LoadSceneMode::Single);
            done = true;
        }
        bool done = false;
    };
    Ref<Loader> loader(world.Spawn<Loader>());
    world.StepFrames(1);
    EXPECT_FALSE(loader);
    EXPECT_EQ(scenes().ActiveScene()->Name(), "B");
}

TEST_F(SceneTest, UnknownNamesAndTheLastSceneAreRefusedWithAnError) {
    EXPECT_FALSE(scenes().LoadScene("Nowhere"));
    EXPECT_EQ(scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_FALSE(scenes().Exists("Nowhere"));
    EXPECT_EQ(scenes().UnloadSceneAsync(*scenes().ActiveScene()), nullptr);
    // One error each for the two loads and the unload; asking Exists about an unknown name logs
    // none.
    EXPECT_EQ(world.log.Count(LogLevel::Error), 3);
    // Build indices follow the order of registration in SetUp: A at 1, B at 2.
    EXPECT_EQ(scenes().BuildIndexOf("A"), 1);
    EXPECT_EQ(scenes().NameOfBuildIndex(2), "B");
}

TEST_F(SceneTest, SingleLoadRestartsTimeSinceLevelLoad) {
    world.StepSeconds(1.0f);
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 1.0f, 1e-4f);
    scenes().LoadScene("A", LoadSceneMode::Additive);
    world.StepSeconds(0.5f);
    // An additive load does not restart the clock: 1.0 + 0.5 s.
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 1.5f, 1e-4f);
    scenes().LoadScene("B");
    world.StepSeconds(0.5f);
    // The single load does, so only the half second after it counts.
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.5f, 1e-4f);
}
