/*
 * Takes the Owl through its animations, its daily round and the evening change of lamps and music.
 * The clock is stopped before the scene is entered, so the hour moves only when a test strikes
 * one; seconds are then stepped for the walking and switching that follow. The animations are read
 * as state names from the animator on the Owl's graphics, which is a separate object from the Owl
 * that walks.
 */
#include "content/scenes/overworld/VillageOwl.h"
#include "content/scenes/overworld/ScenesVillage.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/MusicPlayer.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "npc/events/E_ActivateElement.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/BehavioursHandler.h"
#include "npc/older/NPCController.h"
#include "npc/speech/DialogController.h"
#include "player/PlayerController.h"
#include "tests/content/PackRoadTest.h"
#include "world/hours/HouseTimeController.h"
#include "world/hours/TimeController.h"
#include <gtest/gtest.h>

namespace {

// The village entered at eight in the morning, with the Owl out by its house.
class VillageOwlTest : public PackRoadTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackRoadTest::SetUp());
        clock = hub->GetTimeController();
        ASSERT_NE(clock, nullptr);
        // At zero minutes per second the hour stays where it is put, however long a test steps the
        // world. This and the hour are set before the scene is entered, so the village starts at
        // eight.
        clock->minutesPerSecond = 0.0f;
        clock->SetTime(8);
        EnterScene(content::VillageScene, 0.5f);
        owl = world.runtime.Find(content::OwlName);
        ASSERT_NE(owl, nullptr);
        npc = owl->GetComponent<NPCController>();
        day = owl->GetComponent<BehavioursHandler>();
        ASSERT_TRUE(npc && day);
        animator = npc->GetAnimator();
        ASSERT_NE(animator, nullptr);
    }
    // Raises HourChanged by hand after setting the time, because the stopped clock would not reach
    // the hour by running.
    void Strike(int hour) {
        clock->SetTime(hour);
        clock->HourChanged.Invoke(hour);
    }
    // Steps two frames before reading, so that a request just made can reach the animator. Each
    // call therefore moves time on a little.
    std::string State() {
        world.StepFrames(2);
        return animator->CurrentStateName();
    }

    TimeController* clock = nullptr;
    engine::Object* owl = nullptr;
    NPCController* npc = nullptr;
    BehavioursHandler* day = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(VillageOwlTest, ACutsceneDrivesTheOwlAsAPuppet) {
    EXPECT_EQ(State(), "Idle");
    npc->StartTalking();
    EXPECT_EQ(State(), "Talk");
    npc->StopTalking();
    npc->HappyAnimation(1.0f);
    EXPECT_EQ(State(), "Glad");
    // Outlasts the one second asked for above, so the glad state must end by itself. The scared
    // one below is asked for five seconds and has to be cut short by ForceIdle.
    world.StepSeconds(1.2f);
    EXPECT_EQ(State(), "Idle");
    npc->ScaredAnimation(5.0f);
    EXPECT_EQ(State(), "Low");
    npc->ForceIdle();
    EXPECT_EQ(State(), "Idle");
    npc->GiveThanks();
    EXPECT_EQ(State(), "Thanks");
    ASSERT_TRUE(npc->EmotionsBubble);
    ASSERT_TRUE(npc->EmotionsBubble->dialogueContainer);
    // The bubble must open even with null for its content, since only its container is checked.
    npc->ShowDialog(nullptr);
    EXPECT_TRUE(npc->EmotionsBubble->dialogueContainer->ActiveInHierarchy());
    npc->HideDialog();
    EXPECT_FALSE(npc->EmotionsBubble->dialogueContainer->ActiveInHierarchy());
    // Its picture speech holds the hero while it is up, and lets him go.
    ASSERT_TRUE(npc->dialogNPC);
    npc->dialogNPC->StartSpeech(0.0f);
    world.StepFrames(1);
    EXPECT_TRUE(npc->dialogNPC->dialogue->ActiveInHierarchy());
    EXPECT_TRUE(hero->IsHeld(DialogController::HoldKey));
    world.StepSeconds(3.0f);
    EXPECT_FALSE(hero->IsHeld(DialogController::HoldKey));
    EXPECT_FALSE(npc->dialogNPC->dialogue->ActiveInHierarchy());
    // Walk and Activity are not reached by the calls above, so the controller is only asked
    // whether it has these states.
    for (const char* drawn : {"Idle", "Talk", "Glad", "Low", "Thanks", "Walk", "Activity"})
        EXPECT_NE(animator->controller->FindState(drawn), nullptr) << drawn;
}

TEST_F(VillageOwlTest, TheOwlsDayRunsFromItsDoorToTheBenchAndBackInside) {
    EXPECT_EQ(day->currentActiveBehaviour, BehaviourType::IdleAnimation);
    // The round is struck hour by hour: from idling at eight to the activity spot at 12, inside at
    // 20 and out again at 6. The five or six seconds after each strike leave time for the way
    // there.
    Strike(12);
    world.StepSeconds(5.0f);
    EXPECT_EQ(State(), "Activity");
    const engine::Vector3 noon = owl->transform.Position();
    EXPECT_NEAR(noon.x, content::OwlActivitySpot.x, 0.5f);
    Strike(20);
    world.StepSeconds(6.0f);
    // An animator without a parent would sit on the root, and hiding it would hide the whole Owl.
    // That case becomes null here and fails on the next line.
    engine::Object* graphics = animator->GetObject().Parent() ? &animator->GetObject() : nullptr;
    ASSERT_NE(graphics, nullptr);
    EXPECT_FALSE(graphics->ActiveSelf()) << "gone inside";
    const TweenUtilities* door = day->houseTimeController->door.Get();
    ASSERT_NE(door, nullptr);
    // The dot product of two rotations is the cosine of half the angle between them, so 0.999999
    // lets the door stand open by no more than about 0.16 degrees.
    EXPECT_GT(engine::Quaternion::Dot(door->GetTransform().LocalRotation(), engine::Quaternion::Identity()),
              0.999999f)
        << "its door is shut behind it";
    Strike(6);
    world.StepSeconds(6.0f);
    EXPECT_TRUE(graphics->ActiveSelf());
    EXPECT_NEAR(owl->transform.Position().x, content::OwlIdleSpot.x, 0.5f);
}

TEST_F(VillageOwlTest, TheLampsAndTheMusicFollowTheEveningWindow) {
    engine::Object* lamps = world.runtime.Find("OwlLamps");
    engine::Object* music = world.runtime.Find("VillageMusic");
    ASSERT_TRUE(lamps && music);
    const E_ActivateElement* light = lamps->GetComponent<E_ActivateElement>();
    // Checks both lists before their first entries are read below; the two entries must always
    // show opposite states, lit at night and dark by day.
    ASSERT_TRUE(light && light->Elements.size() == 2 && light->ElementsToAlternate.size() == 2);
    engine::Object* lit = light->Elements[0].Get();
    engine::Object* dark = light->ElementsToAlternate[0].Get();
    ASSERT_TRUE(lit && dark);
    MusicPlayer* player = music->GetComponent<MusicPlayer>();
    EXPECT_FALSE(lit->ActiveSelf());
    EXPECT_TRUE(dark->ActiveSelf());
    EXPECT_EQ(player->musicKey, content::VillageDayMusic);
    // Eight in the evening falls inside the lamps' window and six in the morning outside it, so
    // the two strikes cross it once each way.
    Strike(20);
    world.StepSeconds(0.1f);
    EXPECT_TRUE(lit->ActiveSelf());
    EXPECT_FALSE(dark->ActiveSelf());
    EXPECT_EQ(player->musicKey, content::VillageNightMusic);
    Strike(6);
    world.StepSeconds(0.6f);
    EXPECT_FALSE(lit->ActiveSelf());
    EXPECT_EQ(player->musicKey, content::VillageDayMusic);
}

} // namespace
