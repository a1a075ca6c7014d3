/*
 * Checks that a blocker stops the hero once, when it starts, and resumes it when its object is
 * deactivated or destroyed.
 */
#include "foundation/ui/ZadMenuBlocker.h"
#include "tests/foundation/ui/FakeWindowLinks.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Keys = std::vector<std::string>;

class ZadMenuBlockerTest : public ::testing::Test {
protected:
    // Declared before the world so that it is destroyed after it and can still record a release
    // made while the world goes down.
    FakeWindowLinks links;
    TestWorld world;
    ZadMenuBlocker& blocker = world.Spawn<ZadMenuBlocker>();
};

TEST_F(ZadMenuBlockerTest, HoldsFromStartAndReleasesOnEveryDeactivationWithoutHoldingAgain) {
    EXPECT_TRUE(links.stops.empty()) << "the hold comes with the start, not the creation";
    world.StepFrames(1);
    EXPECT_EQ(links.stops, Keys{"MenuStop"});

    blocker.GetObject().SetActive(false);
    EXPECT_EQ(links.resumes, Keys{"MenuStop"});
    // Reactivation does not run the start again, so stops keeps its single entry.
    blocker.GetObject().SetActive(true);
    world.StepFrames(1);
    EXPECT_EQ(links.stops, Keys{"MenuStop"});
}

TEST_F(ZadMenuBlockerTest, DestructionReleasesTheHero) {
    world.StepFrames(1);
    engine::Destroy(blocker.GetObject());
    world.StepFrames(1);
    EXPECT_EQ(links.resumes, Keys{"MenuStop"});
}

} // namespace
