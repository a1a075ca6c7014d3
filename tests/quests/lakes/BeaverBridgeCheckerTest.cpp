/*
 * Checks that the beaver objects follow the saved BeaverForestBridgeBuilt flag once the checker
 * has started.
 */
#include "quests/lakes/BeaverBridgeChecker.h"
#include "tests/quests/lakes/LakesRig.h"
#include <gtest/gtest.h>

namespace {

TEST(BeaverBridgeCheckerTest, TheBeaversStandThereOnlyOnceTheirBridgeIsBuilt) {
    for (const int built : {0, 1}) {
        SCOPED_TRACE(built);
        LakesRig rig(false);
        SaveData::current().BeaverForestBridgeBuilt = built;
        // The beaver starts out shown, so the 0 case passes only if the checker hides it.
        engine::Object& beaver = rig.Flag("Beaver", true);
        BeaverBridgeChecker& checker = rig.world.Spawn<BeaverBridgeChecker>();
        checker.npcBeaver = {engine::Ref<engine::Object>(&beaver)};
        rig.world.StepFrames(2);
        EXPECT_EQ(beaver.ActiveSelf(), built == 1);
    }
}

} // namespace
