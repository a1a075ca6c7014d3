/*
 * Checks that a HeroSwitchOff token disables the hero's movement or interaction component while
 * taken, and enables it again on Give or when the token is destroyed. The first test runs the same
 * steps over both switches; the second covers a null hero and a hero destroyed while the token is
 * still taken.
 */
#include "player/HeroSwitchOff.h"
#include "engine/core/Object.h"
#include "tests/support/HeroRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class HeroSwitchOffTest : public ::testing::Test {
protected:
    TestWorld world;
    HeroRig rig{world};

    struct Case {
        const char* name;
        HeroSwitchOff::Switch which;
    };
    static constexpr Case Cases[] = {{"movement", HeroSwitchOff::Switch::Movement},
                                     {"interaction", HeroSwitchOff::Switch::Interaction}};

    bool SwitchOn(HeroSwitchOff::Switch which) const {
        return which == HeroSwitchOff::Switch::Movement ? rig.movement->Enabled()
                                                        : rig.interaction->Enabled();
    }
};

TEST_F(HeroSwitchOffTest, TheSwitchComesBackOnceWhenGivenBackOrWhenItsOwnerGoes) {
    world.StepFrames(1);
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        {
            HeroSwitchOff off(c.which);
            off.Take(rig.hero);
            EXPECT_FALSE(SwitchOn(c.which));
            off.Give();
            EXPECT_TRUE(SwitchOn(c.which));
            off.Give();
            EXPECT_TRUE(SwitchOn(c.which)) << "a second give changes nothing";

            // Taken again and left without a Give, so the closing brace destroys the token and
            // only its destructor can bring the switch back.
            off.Take(rig.hero);
            EXPECT_TRUE(off.IsTaken());
        }
        EXPECT_TRUE(SwitchOn(c.which)) << "its owner's end gives it back";
    }
}

TEST_F(HeroSwitchOffTest, NothingIsTakenWithoutAHeroAndAGoneHeroIsHarmless) {
    HeroSwitchOff off(HeroSwitchOff::Switch::Movement);
    off.Take(nullptr);
    EXPECT_FALSE(off.IsTaken());
    off.Take(rig.hero);
    engine::Destroy(rig.hero->GetObject());
    // The frame lets the destruction take effect before the token is asked about its hero.
    world.StepFrames(1);
    EXPECT_FALSE(off.IsTaken());
    off.Give();
}

} // namespace
