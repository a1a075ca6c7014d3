#pragma once
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "player/PlayerController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>

// The hub with its menus and a hero who walks and interacts, as a scripted scene finds them; and
// the check that a scene gave everything back.
struct StoryRig {
    static constexpr float WalkSpeed = 4.0f;

    TestWorld& world;
    // Set while the rig is built, so they come before it.
    Movement* mover = nullptr;
    PlayerInteraction* interaction = nullptr;
    HubRig rig;

    explicit StoryRig(TestWorld& world)
        : world(world), rig(world, HubRig::Parts{true}, [this](HubRig& built) {
              engine::Object& hero = built.hero->GetObject();
              mover = &hero.AddComponent<Movement>();
              interaction = &hero.AddComponent<PlayerInteraction>();
          }) {
        mover->velocity = WalkSpeed;
        rig.hero->normalSpeed = WalkSpeed;
        rig.hero->movement = engine::Ref<Movement>(mover);
        rig.hero->playerInteraction = engine::Ref<PlayerInteraction>(interaction);
        world.StepFrames(2);
        rig.hub->ActivatePauseWindowAndBag();
    }

    PlayerController& Hero() const { return *rig.hero; }
    bool MenusShown() const {
        return rig.pause->GetObject().ActiveSelf() && rig.hub->BackpackButon->ActiveSelf();
    }
    bool HeroFree() const { return rig.hero->Enabled() && interaction->Enabled() && rig.hero->allowOpenUI(); }

    void ExpectAllGivenBack(const std::string& after) const {
        SCOPED_TRACE(after);
        EXPECT_TRUE(rig.hero->Enabled()) << "the hero's controller";
        EXPECT_TRUE(interaction->Enabled()) << "the hero's interaction";
        EXPECT_TRUE(rig.hero->allowOpenUI()) << "no blocker key held";
        EXPECT_TRUE(MenusShown()) << "pause window and bag";
        EXPECT_FLOAT_EQ(mover->Velocity(), WalkSpeed) << "the hero's speed";
        EXPECT_FLOAT_EQ(rig.hero->normalSpeed, WalkSpeed);
    }
};
