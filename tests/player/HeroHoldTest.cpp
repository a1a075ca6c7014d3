#include "player/HeroHold.h"
#include "engine/core/Object.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <utility>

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

// A hold moved to another token goes on under its own key and is given back once, by the new owner.
TEST_F(HeroHoldTest, AMovedHoldIsGivenBackByItsNewOwnerOnly) {
    HeroHold taker;
    {
        HeroHold room("Hanzodead");
        room.Hold(&hero);
        taker = std::move(room);
        EXPECT_FALSE(room.IsHeld()) << "the old token holds nothing";
        EXPECT_EQ(room.Key(), "Hanzodead") << "and can hold again under its key";
    }
    EXPECT_TRUE(hero.IsHeld("Hanzodead")) << "the old token's end gives nothing back";
    EXPECT_EQ(taker.Key(), "Hanzodead");
    EXPECT_TRUE(taker.IsHeld());
    taker.Release();
    EXPECT_TRUE(hero.allowOpenUI());
}

// Moving onto a token that holds: its own hold goes first, unless it is the very same key on the same hero.
TEST_F(HeroHoldTest, MovingOntoAHoldingTokenGivesItsOwnKeyBackFirst) {
    struct Case {
        const char* name;
        const char* takerKey;
        bool takerKeyHeldAfter;
    };
    for (const Case& c :
         {Case{"another key", "gcontroller_video", false}, Case{"the same key", "Hanzodead", true}}) {
        SCOPED_TRACE(c.name);
        HeroHold taker(c.takerKey);
        taker.Hold(&hero);
        HeroHold giver("Hanzodead");
        giver.Hold(&hero);
        taker = std::move(giver);
        EXPECT_EQ(hero.IsHeld(c.takerKey), c.takerKeyHeldAfter);
        EXPECT_TRUE(hero.IsHeld("Hanzodead")) << "the handed key stays held";
        taker.Release();
        EXPECT_TRUE(hero.allowOpenUI());
    }
}

// Taking over adopts only a key the hero carries; the adopted key then goes with its new token.
TEST_F(HeroHoldTest, TakingOverAdoptsOnlyAKeyTheHeroCarries) {
    HeroHold notCarried("towerheartsdoor");
    notCarried.TakeOver(&hero);
    EXPECT_FALSE(notCarried.IsHeld());
    EXPECT_TRUE(hero.allowOpenUI()) << "taking over never holds the hero anew";

    hero.StopPlayerActions("npccontrol_giverewardnpc");
    {
        HeroHold trip("npccontrol_giverewardnpc");
        trip.TakeOver(&hero);
        EXPECT_TRUE(trip.IsHeld());
    }
    EXPECT_FALSE(hero.IsHeld("npccontrol_giverewardnpc"));
}

// A handed-over key stays on the hero when the token that took it goes.
TEST_F(HeroHoldTest, AHandedOverKeyOutlivesItsToken) {
    {
        HeroHold intro("wessleepcutscene");
        intro.Hold(&hero);
        intro.HandOver();
        EXPECT_FALSE(intro.IsHeld());
    }
    EXPECT_TRUE(hero.IsHeld("wessleepcutscene"));
}

} // namespace
