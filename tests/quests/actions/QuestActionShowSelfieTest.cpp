/*
 * Runs the selfie and side-story actions through an NPC_QuestSystem and checks the window they
 * open, the hold on the hero and the save. The fixture builds the window and a two-entry selfie
 * catalogue while the hub rig is being constructed. Tests then queue actions with Run and sample
 * the state at chosen moments as world time passes.
 */
#include "quests/actions/QuestActionShowSelfie.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "quests/actions/QuestActionShowSideStory.h"
#include "quests/actions/QuestActionWaitForSeconds.h"
#include "quests/runner/NPC_QuestSystem.h"
#include "quests/sidestories/SideStoriesWindowController.h"
#include "screens/journal/SelfiesController.h"
#include "screens/journal/SelfiesData.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The quest actions that show their picture through the hub's side-story window.
class QuestActionPictureTest : public ::testing::Test {
protected:
    // Parts start switched off, so a part found active later was switched on by the window.
    engine::Object& Part(const char* name, engine::Object& parent) {
        engine::Object& part = parent.CreateChild(name);
        part.SetActive(false);
        return part;
    }
    // Called from the HubRig constructor, before the fixture is fully built. It may use just the
    // members declared ahead of rig.
    void Build(HubRig& built) {
        runner = &built.CreateObject("Dog").AddComponent<NPC_QuestSystem>();
        runner->npcName = "NPC_DOG_01";
        window = &built.CreateObject("SideStories").AddComponent<SideStoriesWindowController>();
        engine::Object& panel = built.CreateObject("Panel");
        panel.SetActive(false);
        window->panel = &panel;
        window->illustrationImageFullScreen = &Part("FullScreen", panel).AddComponent<engine::ui::Image>();
        window->exitButton = &Part("Exit", panel);
        window->frame = &Part("Frame", panel);
        window->exitButtonFrame = &Part("FrameExit", panel);
        engine::Object& selfies = Part("Selfies", panel);
        window->frameSelfies = &selfies;
        window->selfiePicture = &Part("SelfiePicture", selfies).AddComponent<engine::ui::Image>();
        built.hub->sideStoriesWindowController = window;
        catalogue = &built.CreateObject("Catalogue").AddComponent<SelfiesController>();
        catalogue->selfiesData = std::make_shared<SelfiesData>();
        // Two ids that differ from their positions in the list, so a lookup by position instead of
        // by id would not find them.
        catalogue->selfiesData->selfies = {{4, dog, false}, {9, pig, false}};
        built.hub->selfiesController = catalogue;
    }
    void Run(std::vector<std::shared_ptr<QuestAction>> actions) {
        runner->StartRoutine(runner->RunActionsRoutine(std::move(actions)));
    }
    bool Held() const { return rig.hero->IsHeld(SideStoriesWindowController::HoldKey); }

    TestWorld world{1.0f / 20.0f};
    NPC_QuestSystem* runner = nullptr;
    SideStoriesWindowController* window = nullptr;
    SelfiesController* catalogue = nullptr;
    // Both sprites have to be declared before rig, because Build copies them into the catalogue
    // while rig is being constructed.
    std::shared_ptr<engine::Sprite> dog = engine::Sprite::Create("dog selfie", 8, 8);
    std::shared_ptr<engine::Sprite> pig = engine::Sprite::Create("pig selfie", 8, 8);
    HubRig rig{world, {}, [this](HubRig& built) { Build(built); }};
};

// The picture is the catalogue's entry of the id; only a selfie with a save record is unlocked.
TEST_F(QuestActionPictureTest, ASelfieIsUnlockedByIdShownForFiveSecondsThenClosed) {
    struct Case {
        const char* name;
        int selfie;
        bool saved; // the save holds a record of the id
        bool unlocked_after;
        bool dog_picture;
    };
    const Case cases[] = {
        {"saved selfie", 4, true, true, true},
        {"selfie without a save record", 4, false, false, true},
        {"a later id", 9, true, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SaveData& save = SaveData::current();
        // The unsaved case stores id 7, which no catalogue entry or case uses. Record 0 therefore
        // exists to be read below and must stay locked.
        save.SelfiesSaveData = {{test.saved ? test.selfie : 7, 0}};
        for (SelfiesData::Selfie& selfie : catalogue->selfiesData->selfies)
            selfie.isUnlocked = false;
        // Clears the picture of the previous case, which could otherwise pass for this one.
        window->selfiePicture->sprite = nullptr;
        auto show = std::make_shared<QuestActionShowSelfie>();
        show->selfieIndex = test.selfie;
        auto after = std::make_shared<QuestActionWaitForSeconds>();
        // A long wait behind the selfie keeps the run going, so the window cannot have been closed
        // by the end of the run.
        after->waitTime = 30;
        Run({show, after});

        world.StepSeconds(1.2f);
        EXPECT_TRUE(Held());
        EXPECT_EQ(save.SelfiesSaveData[0].isUnlocked, test.unlocked_after ? 1 : 0);
        EXPECT_TRUE(window->frameSelfies->ActiveSelf());
        EXPECT_EQ(window->selfiePicture->sprite, test.dog_picture ? dog : pig);
        // The checks fall at about 1.2, 6.2 and 12.2 seconds: picture up, picture still up, window
        // closed.
        world.StepSeconds(5.0f);
        EXPECT_TRUE(window->frameSelfies->ActiveSelf()) << "five seconds of picture";
        world.StepSeconds(6.0f);
        EXPECT_FALSE(window->panel->ActiveSelf()) << "the action closes the window itself";
        EXPECT_FALSE(Held());
        // The 30-second wait is still running at this point and must not carry over into the next
        // case.
        runner->StopAllRoutines();
    }
}

TEST_F(QuestActionPictureTest, ASideStoryHoldsTheHeroUntilItHasPassed) {
    auto story = std::make_shared<QuestActionShowSideStory>();
    story->sideStorySprite = dog;
    Run({story});
    // Sampled at 2.5 seconds while the story is up, and again at 7.5 when window and hold must
    // both be gone.
    world.StepSeconds(2.5f);
    EXPECT_TRUE(Held());
    EXPECT_EQ(window->illustrationImageFullScreen->sprite, dog);
    EXPECT_TRUE(window->panel->ActiveSelf());
    world.StepSeconds(5.0f);
    EXPECT_FALSE(window->panel->ActiveSelf());
    EXPECT_FALSE(Held());
}

} // namespace
