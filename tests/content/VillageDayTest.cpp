/*
 * Plays the village from save records written by hand and checks what each one switches on, hides
 * or pays out. A test fills SaveData first and enters the scene afterwards, so that the entry
 * itself has to read the record. Tests with a table of cases drop the save and enter again for
 * each row, which keeps one row's records out of the next. Finds and readings are then set off
 * either by moving the hero or by raising the event directly, and time is stepped by hand until
 * the result is due.
 */
#include "content/scenes/overworld/VillageDay.h"
#include "content/art/ArtLibrary.h"
#include "content/art/SelfieArt.h"
#include "content/art/VillageDayArt.h"
#include "content/scenes/overworld/ScenesVillage.h"
#include "content/scenes/overworld/VillagersVillage.h"
#include "content/kit/SharedPieces.h"
#include "content/names/DataPaths.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/CompletedQuestsData.h"
#include "npc/friendship/FriendshipController.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "quests/events/WorldEvent.h"
#include "quests/sidestories/SideStoriesWindowController.h"
#include "tests/content/PackRoadTest.h"
#include "tests/support/TestWorld.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The village entered as on the road, after each test has written the record it plays from.
class VillageDayTest : public PackRoadTest {
protected:
    // The bone is looked up anew on each entry, because a pointer kept from an earlier load would
    // belong to the scene that was left. A fatal assertion in here ends only this helper, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void EnterVillage(float seconds = 0.5f) {
        EnterScene(content::VillageScene, seconds);
        bone = Named("DogBone");
        ASSERT_NE(bone, nullptr);
    }

    // Switched off or not.
    engine::Object* Named(const char* name) {
        // The first match wins, so a name shared by two objects gives whichever the runtime lists
        // first.
        for (engine::Object* object : world.runtime.AllObjects(true))
            if (object->name == name) return object;
        return nullptr;
    }

    // Writes the quest record straight into the save without playing the quest. It appends, so it
    // belongs after any reset of the save and before the village is entered.
    static void DogWoodBrought() { SaveData::current().NPCQuestData.push_back({"DOG_Q1", 1}); }

    // Counts the marker records instead of just looking for one, so that a find recorded twice
    // would show up as 2.
    static int MarkerRecords() {
        const auto& records = SaveData::current().Dungeonquest;
        return static_cast<int>(
            std::count_if(records.begin(), records.end(),
                          [](const TowerQuestSaveData& r) { return r.ID == content::DogBoneMarker; }));
    }

    // Gives -1 when the dog has no friendship record at all, which keeps that case apart from a
    // record at level 0.
    static int DogHearts() {
        for (const FriendshipLevel& record : SaveData::current().FriendshipLevels)
            if (record.NPCName == content::DogId) return record.level;
        return -1;
    }

    // Sets the hero's position outright, then steps 0.2 seconds so that the world has frames in
    // which to notice him there.
    void StepOntoTheBone() {
        hero->GetTransform().SetPosition({content::DogBoneX, content::DogBoneY, 0.0f});
        world.StepSeconds(0.2f);
    }

    engine::Object* bone = nullptr;
};

// The last row carries both records and expects the bone hidden, so the marker of the find has to
// outweigh the wood that would otherwise show it.
TEST_F(VillageDayTest, TheBoneLiesOnTheSquareOnlyBetweenTheDogsWoodAndItsFinding) {
    struct Case {
        const char* what;
        bool woodBrought;
        bool found;
        bool shown;
    };
    const Case cases[] = {
        {"before the dog's wood", false, false, false},
        {"once the wood has come", true, false, true},
        {"found on an earlier visit", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops what the previous row wrote. It must come before the two pushes below, or they
        // would be lost with the old save.
        SaveData::current(nullptr);
        if (c.woodBrought) DogWoodBrought();
        if (c.found) SaveData::current().Dungeonquest.push_back({content::DogBoneMarker, "", 1, 1, 1});
        ASSERT_NO_FATAL_FAILURE(EnterVillage());
        EXPECT_EQ(bone->ActiveInHierarchy(), c.shown);
    }
}

// The glint about the bell hangs there until the bell's cinematic is recorded as played; the first
// visit writes the record, unplayed, under its own id, and leaves the current floor alone.
TEST_F(VillageDayTest, TheBellsGlintShowsOnlyWhileItsCinematicIsUnplayed) {
    const struct {
        const char* what;
        // Doubles as the value written into the record; a negative number skips the push, so the
        // first row enters with no record for the bell.
        int played; // -1: no record yet
        bool shown;
    } cases[] = {{"first visit", -1, true}, {"recorded, not played", 0, true}, {"played", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData::current(nullptr);
        if (c.played >= 0)
            SaveData::current().Dungeonquest.push_back({1102, "BellCinematic", c.played, 0, 0});
        // Read before the entry, so the later check compares with whatever floor the hub held and
        // not with a fixed number.
        const int floor = hub->RoomSaveIndex;
        ASSERT_NO_FATAL_FAILURE(EnterVillage());
        engine::Object* glint = Named("BellCinematicGlint");
        ASSERT_NE(glint, nullptr);
        EXPECT_EQ(glint->ActiveInHierarchy(), c.shown);
        const auto& records = SaveData::current().Dungeonquest;
        // In the first row the single record can only come from the entry; in the other two, where
        // the test wrote one itself, a count of 1 shows that the entry added no second.
        EXPECT_EQ(std::count_if(records.begin(), records.end(),
                                [](const TowerQuestSaveData& r) { return r.ID == 1102; }),
                  1);
        EXPECT_EQ(hub->RoomSaveIndex, floor);
    }
}

TEST_F(VillageDayTest, FindingTheBoneIsTheThirdHeartAndItsSelfieOnce) {
    DogWoodBrought();
    // Starting from level 2 with two hearts collected, one find must bring both numbers to 3; the
    // selfie starts locked at 0 and must end at 1.
    SaveData::current().FriendshipLevels.push_back({content::DogId, 2, 0});
    SaveData::current().HeartsCollected = 2;
    SaveData::current().SelfiesSaveData = {{content::DogSelfieId, 0}};
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    // Lets the friendship controller's start delay run out first, so this test covers a find made
    // after it. The next test covers one made before.
    world.StepSeconds(FriendshipController::StartDelay);
    ASSERT_TRUE(bone->ActiveInHierarchy());

    StepOntoTheBone();
    EXPECT_FALSE(bone->ActiveInHierarchy()) << "picked up";
    EXPECT_EQ(DogHearts(), 3);
    EXPECT_EQ(SaveData::current().HeartsCollected, 3);
    EXPECT_EQ(SaveData::current().SelfiesSaveData[0].isUnlocked, 1);
    EXPECT_EQ(MarkerRecords(), 1);
    auto completed = engine::Resources::Load<CompletedQuestsData>(content::CompletedQuestsDataPath);
    ASSERT_NE(completed, nullptr);
    EXPECT_TRUE(completed->IsQuestCompleted(content::DogBoneQuest));
    SideStoriesWindowController* window = hub->sideStoriesWindowController.Get();
    ASSERT_NE(window, nullptr);
    // The selfie does not have to be up at once: the window gets 4.2 seconds to show, and the same
    // again after hiding before the hero's hold is expected to be gone.
    world.StepSeconds(4.2f);
    ASSERT_TRUE(window->IsShowing());
    EXPECT_EQ(window->selfiePicture->sprite, content::art::Art(content::art::DogSelfie));
    window->HideSideStory();
    world.StepSeconds(4.2f);
    EXPECT_FALSE(hero->IsHeld(SideStoriesWindowController::HoldKey));

    // The zone raises its event on every entry; the find still counts once.
    engine::Resources::Load<WorldEvent>(content::DogBoneEventPath)->RaiseEvent();
    world.StepSeconds(1.5f);
    EXPECT_EQ(DogHearts(), 3);
    EXPECT_EQ(MarkerRecords(), 1);
    EXPECT_FALSE(window->IsHeroHeld()) << "no second selfie";
}

// The entry settles for only 0.05 seconds and stepping onto the bone adds 0.2, which must together
// stay below StartDelay. The ASSERT_LT guards this: if the delay were shortened, the test would
// stop there and not pass for the wrong reason.
TEST_F(VillageDayTest, ABoneFoundTheMomentTheHeroArrivesStillCountsItsHeart) {
    DogWoodBrought();
    ASSERT_NO_FATAL_FAILURE(EnterVillage(0.05f));
    ASSERT_EQ(DogHearts(), -1) << "not yet a friend of the journal";
    StepOntoTheBone();
    ASSERT_LT(world.runtime.GetTime().timeSinceLevelLoad, FriendshipController::StartDelay);
    EXPECT_FALSE(bone->ActiveInHierarchy());
    // There was no record before, so the find has to create one and give it the first heart: -1
    // becomes 1.
    EXPECT_EQ(DogHearts(), 1) << "the find is kept, so its heart must not be lost";
}

// The village is entered without the dog's wood and the hero never goes near the bone. The quest
// is reported straight to the completed quests data, which shows that the dog listens there and
// not to the zone.
TEST_F(VillageDayTest, TheDogIsGladOfItsBoneWhereverTheFindIsReported) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    engine::Object* dog = world.runtime.Find(content::DogId);
    ASSERT_NE(dog, nullptr);
    engine::Animator* animator = dog->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    auto completed = engine::Resources::Load<CompletedQuestsData>(content::CompletedQuestsDataPath);
    ASSERT_NE(completed, nullptr);
    // Another quest goes first, to prove that the trigger answers to the bone's id and not to just
    // any completed quest. No time is stepped before either check, so the animator gets no frame
    // in which to use the trigger up.
    completed->AddCompletedQuest("DOG_Other");
    EXPECT_FALSE(animator->IsTriggerSet("Happy"));
    completed->AddCompletedQuest(content::DogBoneQuest);
    EXPECT_TRUE(animator->IsTriggerSet("Happy"));
}

TEST_F(VillageDayTest, ThePennantOnTheDogsDoorWavesOnceItsWoodHasCome) {
    for (const bool brought : {false, true}) {
        SCOPED_TRACE(brought ? "wood brought" : "no wood yet");
        SaveData::current(nullptr);
        if (brought) DogWoodBrought();
        ASSERT_NO_FATAL_FAILURE(EnterVillage());
        engine::Object* pennant = Named("DogPennant");
        ASSERT_NE(pennant, nullptr);
        engine::Animator* animator = pennant->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        // The pennant must exist in both rows; what the wood changes is whether its animator runs.
        EXPECT_EQ(animator->Enabled(), brought);
    }
}

TEST_F(VillageDayTest, TheNoticeBoardShowsTheDogsDrawingFramed) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    // Stays null if the board or its readable child is missing, and the assertion after the loop
    // catches both. The loop does not break, so with several such children the last would be
    // taken.
    engine::Object* reading = nullptr;
    if (engine::Object* board = Named("NoticeBoard"))
        for (engine::Transform* child : board->transform.Children())
            if (child->GetObject().GetComponent<InteractionSource>()) reading = &child->GetObject();
    ASSERT_NE(reading, nullptr);
    // Raises the interaction directly, so the hero need not walk to the board.
    reading->GetComponent<InteractionSource>()->InteractionReceived.Invoke();
    world.StepSeconds(2.5f);
    SideStoriesWindowController* window = hub->sideStoriesWindowController.Get();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->frame && window->frame->ActiveInHierarchy());
    EXPECT_EQ(window->illustrationImageFrame->sprite, content::art::Art(content::art::DogDrawingArt));
    EXPECT_TRUE(window->IsHeroHeld());
    window->HideSideStory();
    world.StepSeconds(4.2f);
    EXPECT_FALSE(hero->IsHeld(SideStoriesWindowController::HoldKey));
}

// The note needs both conditions: the owl gone (1) and a chapter in which it is still away. The
// last row keeps the 1 but moves to chapter 6, and the note must be hidden again.
TEST_F(VillageDayTest, TheOwlsFarewellStandsByTheBoardWhileItIsAway) {
    struct Case {
        const char* what;
        int left;
        int chapter;
        bool shown;
    };
    const Case cases[] = {
        {"the owl at home", 0, 1, false},
        {"the owl gone", 1, 1, true},
        {"the owl back in its chapter", 1, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData::current(nullptr);
        SaveData::current().earlLeaveVillage = c.left;
        SaveData::current().currentChapter = c.chapter;
        ASSERT_NO_FATAL_FAILURE(EnterVillage());
        engine::Object* note = Named("OwlFarewellSign");
        ASSERT_NE(note, nullptr);
        // Asks for the note's own switch, so the state of its parents does not count.
        EXPECT_EQ(note->ActiveSelf(), c.shown);
    }
}

} // namespace
