#include "npc/older/BehavioursHandler.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "npc/villagers/NPCBehaviourData.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class BehavioursHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        handler.houseDoor = engine::Ref<engine::Object>(&door);
        opened = handler.OpenDoorImmediately.Subscribe([this] { ++opens; });
        closed = handler.CloseDoorImmediately.Subscribe([this] { ++closes; });
    }

    TestWorld world;
    engine::Object& door = world.CreateObject("Door");
    BehavioursHandler& handler = world.Spawn<BehavioursHandler>();
    const NPCBehaviour house{"home", 19, true};
    const NPCBehaviour outside{"market", 8, false};
    int opens = 0;
    int closes = 0;
    engine::Subscription opened;
    engine::Subscription closed;
};

TEST_F(BehavioursHandlerTest, AClosedDoorOpensOnTheWayInAndClosesOnTheWayOut) {
    handler.ReachBehaviour(outside);
    EXPECT_EQ(closes, 0); // never went in
    handler.ReachBehaviour(house);
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(handler.IsInsideHouse());
    handler.ReachBehaviour(house); // a second house step: already inside
    EXPECT_EQ(opens, 1);
    handler.ReachBehaviour(outside);
    EXPECT_EQ(closes, 1);
    handler.ReachBehaviour(outside);
    EXPECT_EQ(closes, 1);
}

TEST_F(BehavioursHandlerTest, AnOpenDoorOrNoDoorIsNotOpenedAgain) {
    door.transform.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    handler.ReachBehaviour(house);
    EXPECT_EQ(opens, 0);
    handler.ReachBehaviour(outside);
    EXPECT_EQ(closes, 1);

    handler.houseDoor = {};
    handler.ReachBehaviour(house);
    EXPECT_EQ(opens, 0);
}

} // namespace
