#include "content/scenes/overworld/ScenesForest.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/content/PackRoadTest.h"
#include "world/houses/PassTheTimeController.h"
#include <gtest/gtest.h>

namespace {

class RestWindowTest : public PackRoadTest {};

// The bed's offer to rest shows the bed, by day ("Rest until night?", the hour a new game starts at)
// as by night.
TEST_F(RestWindowTest, TheBedsOfferShowsTheBed) {
    hub->currentSaveFileIndex = 1;
    EnterScene(content::ForestScene, 1.0f);
    PassTheTimeController* rest = hub->passTimeWindow.Get();
    ASSERT_NE(rest, nullptr);
    rest->openWindow();
    world.StepFrames(2);
    ASSERT_TRUE(rest->zadImageHolder && rest->zadImageHolder->sprite);
    EXPECT_EQ(rest->zadImageHolder->sprite->name, "Bed");
    rest->HideWindow();
    world.StepFrames(2);
}

} // namespace
