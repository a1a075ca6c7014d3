/*
 * Checks how a villager's zone, talk, quick bubble and daily schedule work together in simulated
 * time. Most tests place the hero in the zone, which sets the name a talk depends on and pauses
 * the schedule, then start the talk and step the world to known moments. The hero's hold key, the
 * camera and the interaction flag are followed through normal endings, interruptions and switching
 * off, since one left behind would leave the hero stuck. The last test builds its own rig, with a
 * villager that has no ideologies.
 */
#include "npc/villagers/NPCMainController.h"
#include "foundation/save/SaveData.h"
#include "tests/npc/villagers/VillagerRig.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Type = EmotionGraphics::EmotionType;

// The world steps 0.05 s at a time, so the 0.06 s tolerances on timings allow for one step of
// rounding. The villager starts at x = 4; the hero counts as inside its zone at x = 2 and as
// outside at 1.5.
class NPCMainControllerTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    VillagerRig rig{world};
    NPCMainController& npc = *rig.npc;
    PlayerController& hero = rig.hero;

    // Looks only for the key of this villager's talk; a hold taken by something else does not
    // count.
    bool Held() const { return hero.IsHeld(NPCMainController::HoldKey); }
    float VillagerX() const { return rig.villager->transform.Position().x; }
    // Reads a line to its end: the typing done, one press ends the wait.
    void ReadLine() {
        // The rig's lines are short enough to be typed out in this second. A longer line would
        // need a longer wait before the press.
        world.StepSeconds(1.0f);
        rig.Press();
    }
};

TEST_F(NPCMainControllerTest, EnteringTheZoneNamesTheVillagerPausesItAndShowsItsQuickBubble) {
    rig.PlaceHero(2.0f);
    rig.StrikeHour(12); // it would be off to its noon spot
    EXPECT_EQ(hero.npcNameToInteract, VillagerRig::Id);
    EXPECT_TRUE(npc.playerAlreadyOnZone);
    EXPECT_TRUE(rig.behaviours->areBehavioursPaused);
    EXPECT_TRUE(rig.quickGlobe->Enabled());
    EXPECT_EQ(rig.quickPicture->sprite, rig.Emotion(Type::None)) << "no quest waits";
    // Two seconds would be enough for a visible move towards the noon spot, so an unchanged height
    // shows that the pause held.
    world.StepSeconds(2.0f);
    EXPECT_NEAR(rig.villager->transform.Position().y, 0.0f, 0.01f) << "a paused villager stays";
    // Standing in the zone, it keeps facing the hero on its left.
    EXPECT_NEAR(std::fabs(rig.anim->graphicsTransform->transform.LocalEulerAngles().y), 180.0f, 0.01f);

    rig.PlaceHero(-6.0f);
    EXPECT_EQ(hero.npcNameToInteract, "");
    EXPECT_FALSE(rig.quickGlobe->Enabled());
    // Leaving does not resume the schedule at once but after NPC_Behaviours::ResumeDelay, so the
    // flag is read half a second later.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(rig.behaviours->areBehavioursPaused);
    rig.StrikeHour(13); // the day goes on when he leaves: the noon spot once the clock moves on
    world.StepSeconds(3.0f);
    EXPECT_GT(rig.villager->transform.Position().y, 1.0f) << "its day goes on when he leaves";
}

TEST_F(NPCMainControllerTest, WithoutAnIdeologySetNoBubbleShowsAndTheNightChangesNothingWithoutAQuest) {
    // The chapter is set before the hero enters, and he leaves at the end of each pass, so the
    // second chapter gets an entry of its own and not a bubble kept from the first.
    for (const int chapter : {1, 4}) {
        SaveData::current().currentChapter = chapter;
        rig.PlaceHero(2.0f);
        EXPECT_EQ(rig.quickPicture->sprite, rig.Emotion(Type::None)) << "chapter " << chapter;
        rig.PlaceHero(-6.0f);
    }
    // Without a set the zone still names the villager; only the bubble is held back.
    rig.dialog->ideologySet = nullptr;
    rig.PlaceHero(2.0f);
    EXPECT_EQ(hero.npcNameToInteract, VillagerRig::Id);
    EXPECT_FALSE(rig.quickGlobe->Enabled());
}

TEST_F(NPCMainControllerTest, ATalkHoldsTheHeroWalksToHisSideSpeaksAndLetsHimGo) {
    rig.PlaceHero(2.0f);
    // The hero must already be in the zone, because entering it sets the name that Interact
    // compares with its own.
    npc.Interact();
    EXPECT_TRUE(Held());
    EXPECT_TRUE(hero.isInteractingWithNPC);
    EXPECT_TRUE(npc.isOnInteractionRoutine);
    EXPECT_TRUE(rig.cameraScene->ActiveSelf());
    EXPECT_FALSE(rig.quickGlobe->Enabled());
    EXPECT_FALSE(hero.playerInteraction->Enabled());

    // 0.2 s to turn, 1 s to walk to his side, 1 s facing him: 2.2 s to the first line.
    const float waited = rig.SecondsUntilDialogue(3.0f);
    EXPECT_NEAR(waited, 2.2f, 0.06f);
    EXPECT_NEAR(VillagerX(), 2.0f + NPCMainController::SideOffset, 0.05f) << "beside the hero, on his right";
    EXPECT_TRUE(rig.talkGlobe->Enabled());
    EXPECT_EQ(rig.talkPicture->sprite, rig.bone);
    EXPECT_EQ(rig.line->text, "Hi, you!");

    ReadLine();
    EXPECT_FALSE(rig.DialogueShown());
    EXPECT_FALSE(rig.talkGlobe->Enabled());
    // The bubble goes off between two lines and comes back with the next line's picture, the bone
    // giving way to the sun.
    world.StepSeconds(0.45f);
    EXPECT_TRUE(rig.DialogueShown());
    EXPECT_EQ(rig.line->text, "Bye now.");
    EXPECT_EQ(rig.talkPicture->sprite, rig.sun);
    ReadLine();

    world.StepSeconds(0.45f); // the gap after the last line: the camera goes off
    EXPECT_FALSE(rig.cameraScene->ActiveSelf());
    EXPECT_TRUE(Held()) << "the hero waits 0.8 s more";
    // The 0.8 s wait plus one step of 0.05 s. The camera goes first and the hero is released after
    // it, so the two are checked at separate moments.
    world.StepSeconds(0.85f);
    EXPECT_FALSE(Held());
    EXPECT_TRUE(hero.allowOpenUI());
    EXPECT_FALSE(hero.isInteractingWithNPC);
    EXPECT_FALSE(npc.isOnInteractionRoutine);
    EXPECT_TRUE(hero.playerInteraction->Enabled());
    // The schedule resumes only after the talk has ended and its own delay has passed; the extra
    // 0.05 s is one step.
    world.StepSeconds(NPC_Behaviours::ResumeDelay + 0.05f);
    EXPECT_FALSE(rig.behaviours->areBehavioursPaused);
    EXPECT_TRUE(world.log.Contains("keys still held: none"));
}

TEST_F(NPCMainControllerTest, AVillagerThatStaysTalksAfterASecondAndAFifth) {
    // The walk is left out, so the first line comes after 0.2 s of turning and 1 s of facing him,
    // 1.2 s in all, and the villager is still at its starting x.
    npc.willStayOnInteraction = true;
    rig.PlaceHero(2.0f);
    npc.Interact();
    EXPECT_NEAR(rig.SecondsUntilDialogue(3.0f), 1.2f, 0.06f);
    EXPECT_NEAR(VillagerX(), 4.0f, 0.01f);
}

TEST_F(NPCMainControllerTest, AnotherVillagersNameMakesTheTalkRefuse) {
    rig.PlaceHero(2.0f);
    // Written after the hero has entered, since entering would overwrite it. He still stands in
    // the right zone, so the refusal rests on the name alone, and it comes before anything is
    // held.
    hero.npcNameToInteract = "NPC_OTHER_01";
    npc.Interact();
    EXPECT_FALSE(Held());
    EXPECT_FALSE(npc.isOnInteractionRoutine);
    EXPECT_FALSE(hero.isInteractingWithNPC);
}

TEST_F(NPCMainControllerTest, InTheNightChaptersATalkIsAScaredBubbleForTwoSeconds) {
    SaveData::current().currentChapter = 4;
    npc.willStayOnInteraction = true;
    rig.PlaceHero(2.0f);
    npc.Interact();
    // The staying villager opens its bubble at 1.2 s and keeps it for 2 s, until 3.2 s. The checks
    // fall at 1.3 s and 3.1 s, when it shows, and at 3.4 s, when it is gone. By 4.4 s the hero is
    // free, with no line spoken.
    world.StepSeconds(1.3f);
    EXPECT_TRUE(rig.quickGlobe->Enabled());
    EXPECT_EQ(rig.quickPicture->sprite, rig.Emotion(Type::Scared));
    world.StepSeconds(1.8f);
    EXPECT_TRUE(rig.quickGlobe->Enabled());
    world.StepSeconds(0.3f);
    EXPECT_FALSE(rig.quickGlobe->Enabled());
    world.StepSeconds(1.0f);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(rig.DialogueShown());
    EXPECT_FALSE(world.log.Contains(std::string(VillagerRig::Id) + " says"));
}

TEST_F(NPCMainControllerTest, TheZoneEnteredLastNamesTheTalkAndLeavingTheOtherKeepsIt) {
    engine::Object& other = world.CreateObject("Other");
    // This zone covers x from 0 to 2 and overlaps the villager's own at its edge. The hero moves
    // leftwards through the first alone, both, the second alone and neither.
    other.transform.SetPosition({1.0f, 0.0f, 0.0f});
    engine::CircleCollider2D& otherZone = other.AddComponent<engine::CircleCollider2D>();
    otherZone.isTrigger = true;
    otherZone.radius = 1.0f;
    NPCMainController& second = other.AddComponent<NPCMainController>();
    second.idName = "NPC_OTHER_01";
    rig.PlaceHero(2.6f); // in the first zone only
    EXPECT_EQ(hero.npcNameToInteract, VillagerRig::Id);
    rig.PlaceHero(2.0f); // in both: the second was entered last
    EXPECT_EQ(hero.npcNameToInteract, "NPC_OTHER_01");
    // Leaving a zone may clear the name only if it is still that villager's own. Otherwise leaving
    // the first zone here would wipe the second's name while the hero stands beside it.
    rig.PlaceHero(1.5f); // out of the first only
    EXPECT_EQ(hero.npcNameToInteract, "NPC_OTHER_01");
    rig.PlaceHero(-4.0f);
    EXPECT_EQ(hero.npcNameToInteract, "");
}

TEST_F(NPCMainControllerTest, ACutsceneHidesTheBubbleUntilTheHeroComesBackAfterIt) {
    rig.PlaceHero(2.0f);
    ASSERT_TRUE(rig.quickGlobe->Enabled());
    npc.IsOnCinematicRoutine(true);
    EXPECT_FALSE(rig.quickGlobe->Enabled());
    world.StepSeconds(0.5f);
    npc.IsOnCinematicRoutine(false);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(rig.quickGlobe->Enabled()) << "staying in the zone brings no bubble back";
    // The bubble is raised by entering, not by standing in the zone, so the hero has to go out and
    // come in again.
    rig.PlaceHero(-6.0f);
    rig.PlaceHero(2.0f);
    EXPECT_TRUE(rig.quickGlobe->Enabled());
}

TEST_F(NPCMainControllerTest, ACutsceneKeepsAPausedScheduleWhenTheHeroLeaves) {
    rig.PlaceHero(2.0f);
    // Leaving during a cutscene still clears the name and the zone flag, but it must not lift the
    // pause, or the villager could walk off in the middle of the scene.
    npc.IsOnCinematicRoutine(true);
    rig.PlaceHero(-6.0f);
    EXPECT_EQ(hero.npcNameToInteract, "");
    EXPECT_FALSE(npc.playerAlreadyOnZone);
    EXPECT_TRUE(rig.behaviours->areBehavioursPaused);
}

TEST_F(NPCMainControllerTest, AnInterruptedTalkGivesBackTheKeyAndTheCamera) {
    rig.PlaceHero(2.0f);
    npc.Interact();
    // The first line appears at 2.2 s, so at 2.5 s the talk is cut off while the line is showing.
    world.StepSeconds(2.5f);
    ASSERT_TRUE(rig.DialogueShown());
    npc.InterruptInteraction();
    EXPECT_FALSE(Held());
    EXPECT_FALSE(rig.cameraScene->ActiveSelf());
    EXPECT_FALSE(npc.isOnInteractionRoutine);
    EXPECT_FALSE(hero.isInteractingWithNPC);
    // Longer than the whole lead-in to a line, so a routine that had survived the interruption
    // would have time to hold the hero again.
    world.StepSeconds(3.0f);
    EXPECT_FALSE(Held());
    npc.InterruptInteraction(); // nothing runs: nothing happens
}

TEST_F(NPCMainControllerTest, ASecondInteractStartsOverAndOneReleaseFreesTheHero) {
    npc.willStayOnInteraction = true;
    rig.PlaceHero(2.0f);
    npc.Interact();
    world.StepSeconds(0.5f);
    npc.Interact();
    // The key must be in the list once only. With two entries, the single release at the end of
    // the talk would leave one behind and the hero would stay held.
    EXPECT_EQ(std::count(hero.currentPlayerActionsCalls.begin(), hero.currentPlayerActionsCalls.end(),
                         NPCMainController::HoldKey),
              1);
    // The wait starts again from zero: the half second spent on the first call does not count
    // towards the 1.2 s.
    EXPECT_NEAR(rig.SecondsUntilDialogue(3.0f), 1.2f, 0.06f) << "from the second call";
    ReadLine();
    world.StepSeconds(0.45f);
    ReadLine();
    world.StepSeconds(1.5f);
    EXPECT_FALSE(Held());
    EXPECT_TRUE(hero.allowOpenUI());
}

TEST_F(NPCMainControllerTest, AVillagerSwitchedOffMidTalkGivesEverythingBack) {
    rig.PlaceHero(2.0f);
    npc.Interact();
    world.StepSeconds(2.5f);
    // The checks follow with no step between them, so everything has to be given back during the
    // switch-off itself. The name is cleared too, although the hero has not moved.
    rig.villager->SetActive(false);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(rig.cameraScene->ActiveSelf());
    EXPECT_FALSE(hero.isInteractingWithNPC);
    EXPECT_TRUE(hero.playerInteraction->Enabled());
    EXPECT_EQ(hero.npcNameToInteract, "");
}

TEST_F(NPCMainControllerTest, AVillagerSwitchedOffBesideTheHeroStrollsOnWhenBack) {
    rig.PlaceHero(2.0f);
    ASSERT_TRUE(rig.behaviours->areBehavioursPaused);
    // While the villager is off, the hero walks away without a zone exit reaching it. The pause
    // from his entry must therefore be lifted by the switching off and on, or the schedule would
    // stand still for good.
    rig.villager->SetActive(false);
    rig.PlaceHero(-6.0f); // no zone to leave while it is away
    rig.villager->SetActive(true);
    world.StepSeconds(0.5f);
    rig.StrikeHour(12); // switched on again, it still follows the clock
    world.StepSeconds(3.0f);
    EXPECT_FALSE(rig.behaviours->areBehavioursPaused);
    EXPECT_GT(rig.villager->transform.Position().y, 1.0f);
    EXPECT_FALSE(world.log.Contains("A routine could not be started"));
}

// Holds only the world, because the rig has to be built inside the test with its second argument
// set to false.
class NPCMainControllerWithoutIdeologiesTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
};

TEST_F(NPCMainControllerWithoutIdeologiesTest, SetUpEndsWithAnEmptyRecordAndATalkSaysNothing) {
    VillagerRig rig(world, false); // would never finish starting if the read looped until found
    NPC_DialogsSystem& dialog = *rig.dialog;
    EXPECT_TRUE(dialog.hasFoundSaveData);
    // A reference to the live list, so the size check at the end also sees a record added by the
    // talk.
    const auto& records = SaveData::current().NPCDialogSaveData;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].npcName, VillagerRig::Id);
    EXPECT_EQ(records[0].idelogyID, "");
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "has no ideologies"));

    rig.PlaceHero(2.0f);
    rig.npc->Interact();
    // Well past the 2.2 s at which a first line would appear, and long enough for a talk with
    // nothing to say to end and release the hero by itself.
    world.StepSeconds(4.0f);
    EXPECT_FALSE(rig.DialogueShown());
    EXPECT_FALSE(rig.hero.IsHeld(NPCMainController::HoldKey));
    EXPECT_EQ(records.size(), 1u) << "a talk makes no second record";
}

} // namespace
