#include "player/HeroHold.h"
#include "engine/core/Object.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class HeroHoldTest : public ::testing::Test {
protected:
    TestWorld world;
    PlayerController& hero = world.Spawn<PlayerController>();
};

TEST_F(HeroHoldTest, TheHoldsEndGivesTheKeyBack) {
    {
        HeroHold hold("forestsign");
        hold.Hold();
        EXPECT_TRUE(hero.IsHeld("forestsign"));
    }
    EXPECT_FALSE(hero.IsHeld("forestsign"));
    EXPECT_TRUE(hero.allowOpenUI());
}

TEST_F(HeroHoldTest, AComponentGoneMidHoldFreesTheHero) {
    struct Holder final : engine::Component {
        HeroHold hold{"librarycontroller"};
    };
    Holder& holder = world.CreateObject("Library").AddComponent<Holder>();
    holder.hold.Hold(&hero);
    engine::Destroy(holder.GetObject());
    world.StepFrames(1);
    EXPECT_FALSE(hero.IsHeld("librarycontroller"));
}

TEST_F(HeroHoldTest, ReleasingLeavesOtherKeysAndIsHarmlessTwice) {
    hero.StopPlayerActions("mapwindow");
    HeroHold hold("savepoint");
    hold.Hold(&hero);
    hold.Release();
    hold.Release();
    EXPECT_TRUE(hero.IsHeld("mapwindow"));
    EXPECT_FALSE(hold.IsHeld());
}

TEST_F(HeroHoldTest, ANewKeyGivesTheOldOneBack) {
    HeroHold hold;
    hold.Hold(&hero, "asmrtowercontroller");
    hold.Hold(&hero, "asmrbeachcontroller");
    EXPECT_FALSE(hero.IsHeld("asmrtowercontroller"));
    EXPECT_TRUE(hero.IsHeld("asmrbeachcontroller"));
}

TEST_F(HeroHoldTest, AHoldOutlivingItsHeroIsHarmless) {
    HeroHold hold("npccontrol");
    hold.Hold(&hero);
    engine::Destroy(hero.GetObject());
    world.StepFrames(1);
    EXPECT_FALSE(hold.IsHeld());
    hold.Release();
}

} // namespace
