/*
 * Plays the hotel tutorial in a small built scene and checks what it swaps in and gives back.
 * Build wires a parrot, its puppet, a side camera and an exit path to the tutorial, with the flag
 * chosen by the test. One test shows that a clear flag leaves the scene alone; the other steps
 * through the waits, confirms four lines with Enter and then reports the end of the walk.
 */
#include "cinematics/tutorials/HotelTutorial.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tests/support/HubRig.h"
#include "tests/support/RecordingDialogue.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

// One step is 0.05 s, so the 0.1 s added to the waits below is a margin of two frames.
constexpr float Frame = 1.0f / 20.0f;

class HotelTutorialTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    engine::InputInjector inject{world.runtime};
    HubRig rig{world, HubRig::Parts{true, true}};
    RecordingDialogue box{1000};
    HotelTutorial* tutorial = nullptr;
    engine::Object* original = nullptr;
    engine::Object* puppet = nullptr;
    engine::Object* side = nullptr;
    int ended = 0;

    // The flag is set first and the holder stays inactive while its references are filled, so the
    // tutorial becomes active only when all of them are in place. Call it once per test, before
    // any step.
    void Build(bool flag) {
        rig.hub->showHotelTutorialScene = flag;
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& holder = world.CreateObject("HotelTutorial");
        holder.SetActive(false);
        tutorial = &holder.AddComponent<HotelTutorial>();
        original = &world.CreateObject("Parrot");
        puppet = &world.CreateObject("ParrotPuppet");
        puppet->SetActive(false);
        side = &world.CreateObject("SideCamera");
        side->SetActive(false);
        tutorial->parrotOriginal = engine::Ref<NPCController>(&original->AddComponent<NPCController>());
        tutorial->parrotCinematic = engine::Ref<NPCController>(&puppet->AddComponent<NPCController>());
        tutorial->leftSideCamera = engine::Ref<engine::Object>(side);
        engine::Object& path = world.CreateObject("ZadExit");
        WayPoint& exit = path.AddComponent<WayPoint>();
        engine::Object& point = path.CreateChild("End");
        point.transform.SetPosition({0.5f, 0.0f, 0.0f});
        exit.waypoints.emplace_back(&point);
        // Ties the end of the path to the tutorial, so finishing the walk and calling ZadArrives
        // directly lead to the same method.
        exit.WayPointFinished.AddListener([this] { tutorial->ZadArrives(); });
        tutorial->zadExitPath = engine::Ref<WayPoint>(&exit);
        tutorial->eventWhenTutorialEnds.AddListener([this] { ++ended; });
        holder.SetActive(true);
        world.runtime.EndBuild();
    }

    void Press() {
        inject.PressKey(engine::Key::Enter);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Enter);
        world.StepFrames(1);
    }
};

TEST_F(HotelTutorialTest, SwitchedOnWithTheFlagClearItRunsNothing) {
    Build(false);
    // Longer than the 0.2 + 2.0 + 1.5 = 3.7 s that come before the first line's own delay in the
    // other test.
    world.StepSeconds(5.0f);
    EXPECT_TRUE(box.trace.empty());
    EXPECT_TRUE(original->ActiveSelf());
    EXPECT_FALSE(puppet->ActiveSelf());
}

// Four lines in two pairs, the second of each opening over the first and only the last closing
// the box; a press while a line types ends it at once. At the end the hero can talk again and the
// side view no longer holds the camera.
TEST_F(HotelTutorialTest, FourLinesInPairsThenTheHeroIsGivenBackWhole) {
    Build(true);
    world.StepSeconds(0.2f + 2.0f + 1.5f + HotelTutorial::LineBefore + 0.1f);
    EXPECT_TRUE(puppet->ActiveSelf());
    EXPECT_FALSE(original->ActiveSelf());
    EXPECT_TRUE(side->ActiveSelf());
    // Switched off here on purpose: the check at the end then proves that the tutorial turns it on
    // again, not that it was never off.
    rig.hero->GetComponent<PlayerInteraction>()->SetEnabled(false);
    Press();
    world.StepSeconds(HotelTutorial::LineBefore + 0.1f);
    Press();
    // The second pair comes after a further 1.5 s; within a pair only the line's own delay has to
    // pass.
    world.StepSeconds(1.5f + HotelTutorial::LineBefore + 0.1f);
    Press();
    world.StepSeconds(HotelTutorial::LineBefore + 0.1f);
    Press();
    EXPECT_EQ(box.trace, "open:Parrot_HotelTutorial_01 arrow open:Parrot_HotelTutorial_02 arrow "
                         "open:Parrot_HotelTutorial_03 arrow open:Parrot_HotelTutorial_04 arrow close");
    world.StepSeconds(1.5f);
    tutorial->ZadArrives(); // the end of his walk out, as the scene wires it
    // The path's listener calls ZadArrives too, so exactly one also means that an arrival reported
    // twice would not raise the end event twice.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(rig.hub->showHotelTutorialScene);
    EXPECT_TRUE(original->ActiveSelf());
    EXPECT_FALSE(puppet->ActiveSelf());
    EXPECT_FALSE(side->ActiveSelf());
    EXPECT_TRUE(rig.hero->GetComponent<PlayerInteraction>()->Enabled());
    EXPECT_TRUE(rig.hero->Enabled());
}

} // namespace
