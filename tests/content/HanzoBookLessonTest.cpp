/*
 * Plays the treasure lesson at the lake from start to end. The hub's event starts it, the puppet
 * appears, key presses carry the lines on, and afterwards the first book spot is revealed and the
 * hero is free again. The hero is placed near the spot before the event is fired, and a flag in
 * SaveData keeps a second event from starting the lesson again.
 */
#include "cinematics/tutorials/HanzoTutorialTreasures.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "tests/content/PackRoadTest.h"
#include <gtest/gtest.h>

namespace {

class HanzoBookLessonTest : public PackRoadTest {
protected:
    engine::InputInjector inject{world.runtime};

    // Plays on with a press now and then, as a player reads the lines.
    void PlaySeconds(float seconds) {
        // One round is a frame with the key down and then 0.45 seconds with it up, counted as half
        // a second; 40 seconds therefore make 80 presses.
        for (float played = 0.0f; played < seconds; played += 0.5f) {
            inject.PressKey(engine::Key::Space);
            world.StepFrames(1);
            inject.ReleaseKey(engine::Key::Space);
            world.StepSeconds(0.45f);
        }
    }
};

TEST_F(HanzoBookLessonTest, TheHubsTreasureLessonAtTheLakeRevealsTheFirstBookAndGivesTheHeroBack) {
    EnterScene(content::LakeScene, 1.0f);
    StartPlay();
    engine::Object* spot = world.runtime.Find("LostBookSpot0");
    const auto lessons = world.runtime.FindObjectsOfType<HanzoTutorialTreasures>(false);
    // Exactly one lesson may be listening, since the checks below follow the puppet of the first
    // one found.
    ASSERT_EQ(lessons.size(), 1u);
    engine::Object* puppet = lessons[0]->HanzoPuppetNPC.Get();
    ASSERT_NE(spot, nullptr);
    ASSERT_NE(puppet, nullptr);
    const engine::Vector3 at = spot->transform.Position();
    hero->GetObject().transform.SetPosition({at.x - 3.0f, at.y, 0.0f});
    world.StepSeconds(0.3f);

    hub->tutorialTreasureHunt.Invoke();
    // The flag is set as soon as the event fires, before any frame is stepped, so the lesson
    // counts as given even while it is still playing.
    EXPECT_EQ(SaveData::current().HanzoBooksTutorial, 1);
    world.StepSeconds(4.0f);
    EXPECT_TRUE(puppet->ActiveSelf());
    PlaySeconds(40.0f);
    EXPECT_TRUE(world.log.Contains("Lost book spot 0 revealed"));
    EXPECT_TRUE(world.log.Contains("Hanzo's book lesson ended"));
    EXPECT_FALSE(puppet->ActiveSelf());
    // Both holds have to be gone, as the lesson uses separate keys for its start and its
    // explanation; one left behind would keep the hero held.
    EXPECT_FALSE(hero->IsHeld(HanzoTutorialTreasures::StartKey));
    EXPECT_FALSE(hero->IsHeld(HanzoTutorialTreasures::ExplainKey));
    EXPECT_TRUE(hero->Enabled());

    // Once per game: the hub's event again starts nothing.
    hub->tutorialTreasureHunt.Invoke();
    EXPECT_FALSE(hero->IsHeld(HanzoTutorialTreasures::StartKey));
}

} // namespace
