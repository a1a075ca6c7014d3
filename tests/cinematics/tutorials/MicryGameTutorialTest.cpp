/*
 * Takes the hide-and-seek tutorial from its three spoken lines through the search to the find, on
 * simulated time. A helper builds a fresh chameleon, with or without a dialogue system and a
 * schedule, and hands it to a new tutorial, which the test then starts. One test follows the
 * bubble picture line by line; the other runs the whole course for both kinds of chameleon and
 * checks the save record, the hero's controls and the hub's bag button.
 */
#include "cinematics/tutorials/MicryGameTutorial.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/WayPoint.h"
#include "tests/support/HubRig.h"
#include "tests/support/RecordingDialogue.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

class MicryGameTutorialTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    HubRig rig{world, HubRig::Parts{.menus = true, .walking = true}};
    engine::InputInjector inject{world.runtime};
    RecordingDialogue box{1};
    // The two sprites stay blank: the test compares the pointers, so being two separate objects is
    // enough to tell the pictures apart.
    std::shared_ptr<engine::Sprite> first = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> second = std::make_shared<engine::Sprite>();
    NPCMainController* micry = nullptr;
    // Set only when Tutorial is called with hasDay, as bubble is only with talks. Otherwise they
    // keep their former value, so read them only after a call that asked for them.
    NPC_Behaviours* schedule = nullptr;
    engine::SpriteRenderer* bubble = nullptr;

    MicryGameTutorial& Tutorial(bool talks, bool hasDay) {
        engine::Object& micryObject = world.CreateObject("Micry");
        // Kept inactive until the optional parts are attached and referenced, so the controller
        // does not become active half wired.
        micryObject.SetActive(false);
        micry = &micryObject.AddComponent<NPCMainController>();
        micry->idName = "NPC_CHAMELEON_01";
        if (talks) {
            NPC_DialogsSystem& talk = micryObject.AddComponent<NPC_DialogsSystem>();
            bubble = &micryObject.CreateChild("Picture").AddComponent<engine::SpriteRenderer>();
            talk.ConversationGraphicRenderer = engine::Ref<engine::SpriteRenderer>(bubble);
            micry->dialog = engine::Ref<NPC_DialogsSystem>(&talk);
        }
        if (hasDay) {
            schedule = &micryObject.AddComponent<NPC_Behaviours>();
            micry->behaviours = engine::Ref<NPC_Behaviours>(schedule);
        }
        micryObject.SetActive(true);
        MicryGameTutorial& tutorial = world.Spawn<MicryGameTutorial>();
        tutorial.micryController = engine::Ref<NPCMainController>(micry);
        tutorial.dialogue_01 = first;
        tutorial.dialogue_02 = second;
        for (int i = 0; i < 2; ++i)
            tutorial.ZadPaths.emplace_back(&world.CreateObject("Path").AddComponent<WayPoint>());
        return tutorial;
    }

    // Takes about 1.25 s at 0.05 s a frame: 1.1 s for the line to be ready, one frame with Enter
    // down and two after its release.
    void PressThroughLine() {
        world.StepSeconds(1.1f);
        inject.PressKey(engine::Key::Enter);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Enter);
        world.StepFrames(2);
    }
};

// Lines 1 and 2 show the first bubble picture, line 3 the second.
TEST_F(MicryGameTutorialTest, TheFirstTwoLinesShareABubbleAndTheThirdHasItsOwn) {
    MicryGameTutorial& tutorial = Tutorial(true, true);
    tutorial.StartTutorial();
    world.StepSeconds(3.1f);
    EXPECT_TRUE(schedule->areBehavioursPaused);
    EXPECT_FALSE(rig.hero->Enabled());
    const std::shared_ptr<engine::Sprite> expected[] = {first, first, second};
    for (const std::shared_ptr<engine::Sprite>& picture : expected) {
        // Lets the next line open before its picture is read. With 3.1 s before the loop and about
        // 1.45 s a round, the checks fall near 3.3, 4.75 and 6.2 s.
        world.StepSeconds(0.2f);
        EXPECT_EQ(bubble->sprite, picture);
        PressThroughLine();
    }
    EXPECT_EQ(box.trace, "open:Chameleon_HideAndSeekTutorial_01 arrow close "
                         "open:Chameleon_HideAndSeekTutorial_02 arrow close "
                         "open:Chameleon_HideAndSeekTutorial_03 arrow close");
}

// With or without a dialogue system and a schedule, the tutorial runs to its end; the find is
// recorded at once, and the end gives back the controls, pause and bag and the chameleon's day.
TEST_F(MicryGameTutorialTest, TheFindIsRecordedAtOnceAndTheEndGivesEverythingBack) {
    // Both passes share one world, rig and save, so whatever the first leaves behind is still
    // there for the second.
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "a chameleon who talks and has a day" : "a bare chameleon");
        // Without this the second pass would find the 1 written by the first, and the check after
        // the find would prove nothing.
        SaveData::current().tutorialCameleonComplete = 0;
        MicryGameTutorial& tutorial = Tutorial(full, full);
        tutorial.StartTutorial();
        world.StepSeconds(3.1f);
        for (int line = 0; line < 3; ++line)
            PressThroughLine();
        world.StepSeconds(4.0f);
        EXPECT_FALSE(rig.hero->Enabled()) << "the search walks hold him";
        EXPECT_FALSE(rig.hub->BackpackButon->ActiveSelf());
        tutorial.FollowPath(1);
        world.StepSeconds(4.5f);
        tutorial.FoundCameleon();
        // Read before any step, so the record has to be written inside FoundCameleon and not at
        // the end of the closing that follows.
        EXPECT_EQ(SaveData::current().tutorialCameleonComplete, 1) << "before any wait";
        world.StepSeconds(4.5f);
        EXPECT_FALSE(tutorial.IsRunning());
        EXPECT_TRUE(rig.hero->Enabled());
        EXPECT_TRUE(rig.hero->playerInteraction->Enabled());
        EXPECT_FALSE(rig.hero->IsHeld(MicryGameTutorial::HoldKey));
        EXPECT_TRUE(rig.hub->BackpackButon->ActiveSelf()) << "pause and bag come back";
        // The bare chameleon has no schedule, and the pointer would still refer to the one
        // destroyed after the first pass.
        if (full) {
            EXPECT_FALSE(schedule->areBehavioursPaused) << "the chameleon's day goes on";
        }
        // Clears away this pass's tutorial and chameleon, with a frame to carry it out, so that
        // the next pass does not run beside them.
        engine::Destroy(tutorial.GetObject());
        engine::Destroy(micry->GetObject());
        world.StepFrames(1);
    }
}

} // namespace
