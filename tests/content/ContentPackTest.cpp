#include "content/ContentPack.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;

// Every scene of the content pack builds and runs a few frames without an error line.
TEST(ContentPackTest, EveryRegisteredSceneBuildsCleanly) {
    TestWorld world;
    content::RegisterContent(world.runtime);
    SceneManager& scenes = world.runtime.Scenes();
    for (int i = 0; i < scenes.SceneCountInBuild(); ++i) {
        std::string name = scenes.NameOfBuildIndex(i);
        if (name == "Test") continue;
        scenes.LoadScene(name);
        world.StepFrames(3);
        EXPECT_EQ(world.log.Count(LogLevel::Error), 0) << "scene " << name;
    }
}
