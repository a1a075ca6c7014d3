/*
 * Checks both halves of the bridge against the saved lakes state, then plays the song with and
 * without the player in the zone.
 */
#include "quests/lakes/BridgeBearActivation.h"
#include "tests/quests/lakes/LakesRig.h"
#include <gtest/gtest.h>

namespace {

TEST(BridgeBearActivationTest, TheBridgeShowsTheLakesStateAndTheSongCompletesIt) {
    const struct {
        bool open;
        bool entered;
        bool completeAfterSong;
    } cases[] = {{true, true, true}, {false, true, true}, {false, false, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.open << test.entered);
        LakesRig rig(test.open);
        // Both parts start as they look with the lakes closed, so the open row needs the bridge to
        // flip them.
        engine::Object& below = rig.Flag("Below", true);
        engine::Object& part = rig.Flag("Part", false);
        BridgeBearActivation& bridge = rig.world.Spawn<BridgeBearActivation>();
        bridge.bridgePartBelowWater = &below;
        bridge.bridgePartToComplete = &part;
        rig.world.StepSeconds(0.6f);
        EXPECT_EQ(part.ActiveSelf(), test.open);
        EXPECT_EQ(below.ActiveSelf(), !test.open);
        if (test.entered) bridge.OnPlayerEntered();
        EXPECT_EQ(bridge.IsListening(), test.entered && !test.open);
        LakesRig::PlayEarthquake();
        // No time is stepped after the song: the part must appear during the event call itself.
        EXPECT_EQ(part.ActiveSelf(), test.completeAfterSong);
        EXPECT_FALSE(bridge.IsListening());
        EXPECT_EQ(SaveData::current().areLakesUnlocked, test.open ? 1 : 0); // the bridge opens nothing
    }
}

} // namespace
