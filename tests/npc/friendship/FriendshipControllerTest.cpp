/*
 * Checks how a villager's friendship hearts are stored, raised and lowered, and how three of them
 * unlock a selfie. After its start delay the controller registers a record in the save if the
 * journal lists the villager; later changes go to that record and, for gained hearts, to the
 * shared total. The side stories window and the selfies controller are reached through the hub.
 * Tests write levels straight into the save and then call the controller.
 */
#include "npc/friendship/FriendshipController.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "foundation/core/GameController.h"
#include "foundation/platform/Achievements.h"
#include "foundation/save/SaveData.h"
#include "quests/sidestories/SideStoriesWindowController.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/journal/SelfiesController.h"
#include "screens/journal/SelfiesData.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

class FriendshipControllerTest : public ::testing::Test {
protected:
    void Build(HubRig& built) {
        engine::Object& villager = built.CreateObject("Owl");
        // The controller sits on a child, while the record bears the name of the villager above
        // it, which is also the name in the journal.
        friendship = &villager.CreateChild("Friendship").AddComponent<FriendshipController>();
        friendship->canUnlockSelfie = true;
        friendship->selfieIndexToUnlock = 4;
        window = &built.CreateObject("SideStories").AddComponent<SideStoriesWindowController>();
        window->panel = &built.CreateObject("Panel");
        window->panel->SetActive(false);
        built.hub->sideStoriesWindowController = window;
        selfies = &built.CreateObject("Selfies").AddComponent<SelfiesController>();
        selfies->selfiesData = catalogue;
        built.hub->selfiesController = selfies;
    }
    void SetUp() override {
        // The journal has to list the villager before the start delay runs out, because
        // registration depends on it. The step goes 0.1 s beyond the delay.
        rig.journal->friends.frinedsJornal = {{"Owl", nullptr}};
        catalogue->selfies = {{4, picture, false}, {9, nullptr, false}};
        world.StepSeconds(FriendshipController::StartDelay + 0.1f);
    }
    // Looks the record up afresh on each call, since a pointer kept from earlier would dangle once
    // the list grew. Null means that the villager has no record.
    FriendshipLevel* Record() {
        auto& records = SaveData::current().FriendshipLevels;
        auto found = std::find_if(records.begin(), records.end(),
                                  [](const FriendshipLevel& r) { return r.NPCName == "Owl"; });
        return found == records.end() ? nullptr : &*found;
    }

    TestWorld world{1.0f / 20.0f};
    FriendshipController* friendship = nullptr;
    SideStoriesWindowController* window = nullptr;
    SelfiesController* selfies = nullptr;
    std::shared_ptr<SelfiesData> catalogue = std::make_shared<SelfiesData>();
    std::shared_ptr<engine::Sprite> picture = engine::Sprite::Create("owl selfie", 8, 8);
    // Has to be the last member: building the rig runs Build, which uses the world and the
    // catalogue and fills the three pointers. Were those declared after it, their initialisers
    // would set them back to null.
    HubRig rig{world, {true}, [this](HubRig& built) { Build(built); }};
};

TEST_F(FriendshipControllerTest, AJournalFriendIsRegisteredOnceAtStart) {
    ASSERT_NE(Record(), nullptr);
    EXPECT_EQ(Record()->level, 0);
    // Registering again must find the existing record and not add a second one.
    friendship->TryCreateSaveData();
    EXPECT_EQ(SaveData::current().FriendshipLevels.size(), 1u);

    engine::Object& stranger = world.CreateObject("Stranger");
    FriendshipController& unknown = stranger.CreateChild("Friendship").AddComponent<FriendshipController>();
    world.StepSeconds(FriendshipController::StartDelay + 0.1f);
    unknown.IncreaseFriendship(2, false);
    EXPECT_EQ(SaveData::current().FriendshipLevels.size(), 1u) << "not in the journal: no record";
    EXPECT_EQ(SaveData::current().HeartsCollected, 0);
}

TEST_F(FriendshipControllerTest, HeartsGrowTheLevelAndTheTotalUpToTheFirstStepPastTheMaximum) {
    struct Case {
        int level, amount, expected, totalGain;
    };
    // The limit is tested before the hearts are added. A level of 100 therefore still takes one
    // and ends at 101, while at 101 neither the level nor the total moves. From 2, two hearts give
    // 4 and the total goes from 10 to 12.
    const Case cases[] = {{0, 1, 1, 1}, {2, 2, 4, 2}, {100, 1, 101, 1}, {101, 1, 101, 0}};
    for (const Case& c : cases) {
        Record()->level = c.level;
        SaveData::current().HeartsCollected = 10;
        friendship->IncreaseFriendship(c.amount, false);
        EXPECT_EQ(Record()->level, c.expected) << c.level;
        EXPECT_EQ(SaveData::current().HeartsCollected, 10 + c.totalGain) << c.level;
    }
}

TEST_F(FriendshipControllerTest, LoweringHeartsStopsAtZeroAndLeavesTheTotal) {
    Record()->level = 3;
    SaveData::current().HeartsCollected = 3;
    // 3 less 5 is held at 0. The total keeps its 3, so it is not the sum of the current levels.
    friendship->DereaseFriendship(5);
    EXPECT_EQ(Record()->level, 0);
    EXPECT_EQ(SaveData::current().HeartsCollected, 3);
}

TEST_F(FriendshipControllerTest, ThreeHeartsShowTheSelfieAndUnlockIt) {
    SaveData::current().SelfiesSaveData = {{4, 0}, {9, 0}};
    Record()->level = 2;
    // The third heart sets off the selfie. This controller unlocks id 4, so id 9 stays locked. The
    // hero is held at once, while the panel is checked after 4.1 s.
    friendship->IncreaseFriendship(1);
    EXPECT_TRUE(window->IsHeroHeld()) << "the selfie frame is on its way";
    EXPECT_EQ(SaveData::current().SelfiesSaveData[0].isUnlocked, 1);
    EXPECT_EQ(SaveData::current().SelfiesSaveData[1].isUnlocked, 0);
    world.StepSeconds(4.1f);
    EXPECT_TRUE(window->panel->ActiveSelf());
}

TEST_F(FriendshipControllerTest, TheSelfiesAreCompleteOnlyWhenTheWholeCatalogueIsUnlocked) {
    struct Case {
        std::vector<SelfiesSaveData> saved;
        bool complete;
    };
    // A save list shorter than the catalogue is not a full collection.
    const Case cases[] = {
        {{}, false}, {{{4, 0}}, false}, {{{4, 0}, {9, 0}}, false}, {{{4, 0}, {9, 1}}, true}};
    // Id 4 is unlocked before completeness is judged, so with 9 already unlocked the catalogue's
    // two entries are both there. With a lone 4 the whole save list is unlocked, yet that is one
    // entry of two and the section stays open.
    for (const Case& c : cases) {
        SaveData::current().SelfiesSaveData = c.saved;
        SaveData::current().JournalSectionsCompleted.clear();
        Record()->level = 3;
        // The level was written past the controller, so it loads the record again to see the three
        // hearts the selfie needs.
        ASSERT_TRUE(friendship->TryLoadFriendshipData());
        friendship->TryToUnlockSelfie();
        const auto& sections = SaveData::current().JournalSectionsCompleted;
        EXPECT_EQ(std::find(sections.begin(), sections.end(), "Selfies") != sections.end(), c.complete)
            << c.saved.size() << " saved";
        // Switching the window off and on lets the next case start with a freshly enabled one.
        window->GetObject().SetActive(false);
        window->GetObject().SetActive(true);
    }
}

} // namespace
