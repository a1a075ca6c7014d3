/*
 * Checks how a running interaction is broken off and who may give the hero his movement back. The
 * tests press the action key, stop the interaction by the direct call or by a held key, and
 * compare the interacting flag with the mover's switch. The last test shows an armed pickaxe
 * taking the press before the interaction does.
 */
#include "player/tools/PickaxeSkill.h"
#include "tests/support/HeroRig.h"
#include <gtest/gtest.h>

namespace {

class PlayerInteractionStopTest : public ::testing::Test {
protected:
    TestWorld world{0.02f};
    HeroRig rig{world};
    PlayerInteraction& interaction = *rig.interaction;

    // Sends the key down and up again, one full press.
    void Press() {
        rig.hero->ActionTry(true);
        rig.hero->ActionTry(false);
    }
};

TEST_F(PlayerInteractionStopTest, StopInteractingFreesAHeroWhoseAnimationNeverEnded) {
    Press();
    ASSERT_TRUE(interaction.interacting);
    ASSERT_FALSE(rig.movement->movementEnabled);
    rig.hero->StopInteracting(); // the action animation lacked its end event
    EXPECT_FALSE(interaction.interacting);
    EXPECT_TRUE(rig.movement->movementEnabled);
    // A second press must be accepted, which shows that no state of the broken-off one remains.
    Press();
    EXPECT_TRUE(interaction.interacting);
}

TEST_F(PlayerInteractionStopTest, StopInteractingLeavesAHeldHeroHeld) {
    Press();
    rig.hero->DisablePlayerMovement(); // a puzzle roots him by the direct switch
    rig.hero->StopInteracting();
    // The interaction ends, but movement stays off because another caller switched it off in the
    // meantime.
    EXPECT_FALSE(interaction.interacting);
    EXPECT_FALSE(rig.movement->movementEnabled);

    // Undoes the first hold; otherwise movement would still be off and the check after the keyed
    // stop would prove nothing.
    rig.hero->EnablePlayerMovement();
    Press();
    rig.hero->StopPlayerActions("npccontrol_dialogue");
    EXPECT_FALSE(interaction.interacting);
    EXPECT_FALSE(rig.movement->movementEnabled);
    // The release must name the same key as the stop.
    rig.hero->ResumePlayerActions("npccontrol_dialogue");
    EXPECT_TRUE(rig.movement->movementEnabled);
}

TEST_F(PlayerInteractionStopTest, StopWithoutAnInteractionDoesNotTouchTheMover) {
    rig.movement->movementEnabled = false; // someone else's choice
    rig.hero->StopInteracting();
    EXPECT_FALSE(rig.movement->movementEnabled);
}

TEST_F(PlayerInteractionStopTest, AnArmedPickaxeAnswersThePressInstead) {
    PickaxeSkill& pickaxe = rig.object->AddComponent<PickaxeSkill>();
    rig.hero->pickaxeSkill = engine::Ref<PickaxeSkill>(&pickaxe);
    int performed = 0;
    engine::Subscription seen = interaction.InteractionPerformed.Subscribe([&] { ++performed; });

    Press(); // a pickaxe that no rock zone armed changes nothing
    EXPECT_TRUE(interaction.interacting);
    // Ends the first action, since a press during a running one is ignored.
    rig.object->SendMessage("FinishInteraction");

    rig.hero->EnablePickaxeSkill();
    Press();
    EXPECT_TRUE(rig.animator->IsTriggerSet("actionTriggered"));
    // The pickaxe uses the same animation trigger, so the difference shows here: no interaction
    // starts, the hero stays free to move, and the performed count remains 1.
    EXPECT_FALSE(interaction.interacting);
    EXPECT_TRUE(rig.movement->movementEnabled);
    EXPECT_EQ(performed, 1);

    rig.hero->DisablePickaxeSkill();
    Press();
    EXPECT_TRUE(interaction.interacting);
    EXPECT_EQ(performed, 2);
}

} // namespace
