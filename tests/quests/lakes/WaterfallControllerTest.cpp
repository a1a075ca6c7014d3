/*
 * Plays the song at the waterfall and follows the breaking of the rocks to its end, checking the
 * hero, the camera, the save record and the guide's call. The rig starts with the lake hidden and
 * the stones shown. Most steps are timed against WholeBreak: a test stops just before it, just
 * after it or in the middle. The later tests look at what the break leaves in the bears' saved
 * dialogue, their behaviours and the lakes quest.
 */
#include "quests/lakes/WaterfallController.h"
#include "foundation/save/NpcBehaviourSetSaveData.h"
#include "foundation/save/NpcDialogSave.h"
#include "npc/older/NPCController.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "quests/older/NpcQuestController.h"
#include "quests/older/QuestSaveData.h"
#include "tests/quests/lakes/LakesRig.h"
#include <gtest/gtest.h>
#include <tuple>

namespace {

constexpr float WholeBreak = 14.5f; // 4 + 2 + 0.5 + 3 + 3 + 2 seconds

struct WaterfallRig : LakesRig {
    engine::Animator* rocks = nullptr;
    engine::Object* lake = nullptr;
    engine::Object* stones = nullptr;
    engine::Object* camera = nullptr;
    WaterfallController* waterfall = nullptr;

    explicit WaterfallRig(bool lakesOpen) : LakesRig(lakesOpen) {
        rocks = &AnimatorWith("Rocks");
        lake = &Flag("LakeWater", false);
        stones = &Flag("Stones", true);
        camera = &Flag("RocksCamera", false);
        waterfall = &world.Spawn<WaterfallController>();
        waterfall->rocksAnimator = rocks;
        waterfall->rocksCameraObject = camera;
        waterfall->objectsToEnable = {engine::Ref<engine::Object>(lake)};
        waterfall->objectsToDisable = {engine::Ref<engine::Object>(stones)};
        // With the lakes open, this one frame is enough for the rocks to take on their broken
        // look.
        world.StepFrames(1);
    }
};

TEST(WaterfallControllerTest, WithTheLakesOpenTheRocksShowBrokenAndNoSongIsHeard) {
    WaterfallRig rig(true);
    EXPECT_TRUE(rig.rocks->GetBool("AlreadyExploded"));
    EXPECT_TRUE(rig.lake->ActiveSelf());
    EXPECT_FALSE(rig.stones->ActiveSelf());
    const int listeners = LakesRig::EarthquakeListeners();
    rig.waterfall->OnPlayerEnterZone();
    // With the lakes already open, entering the zone must not subscribe, so the song that follows
    // has nobody here to start a break.
    EXPECT_EQ(LakesRig::EarthquakeListeners(), listeners);
    LakesRig::PlayEarthquake();
    rig.world.StepSeconds(1.0f);
    EXPECT_FALSE(rig.waterfall->IsBreaking());
    EXPECT_TRUE(rig.HeroFree());
}

TEST(WaterfallControllerTest, TheSongInTheZoneBreaksTheRocksAndOpensTheLakesOnce) {
    WaterfallRig rig(false);
    rig.waterfall->OnPlayerEnterZone();
    rig.waterfall->OnPlayerEnterZone(); // a second entry listens no twice
    LakesRig::PlayEarthquake();
    // The hold and the camera are checked with no time stepped, so both must come during the event
    // call.
    EXPECT_TRUE(rig.hero->IsHeld(WaterfallController::HeroKey));
    EXPECT_TRUE(rig.camera->ActiveSelf());
    // 14.0 s in, half a second before the end: the lake is already shown and the camera off, but
    // the save still says closed.
    rig.world.StepSeconds(WholeBreak - 0.5f);
    EXPECT_EQ(SaveData::current().areLakesUnlocked, 0);
    EXPECT_TRUE(rig.lake->ActiveSelf());
    EXPECT_FALSE(rig.camera->ActiveSelf());
    // 15.0 s in, past the end at 14.5 s: now the save is written and the guide called. Until then
    // an interrupted break leaves no trace in the lakes flag.
    rig.world.StepSeconds(1.0f);
    EXPECT_EQ(SaveData::current().areLakesUnlocked, 1);
    EXPECT_EQ(rig.guideCalls, std::vector<std::string>{"21"});
    EXPECT_FALSE(rig.hero->IsHeld(WaterfallController::HeroKey));

    LakesRig::PlayEarthquake(); // again in the same visit: nothing more
    rig.world.StepSeconds(1.0f);
    EXPECT_FALSE(rig.waterfall->IsBreaking());
    // The guide must still have one call, so the second song neither breaks the rocks nor calls
    // her again.
    EXPECT_EQ(rig.guideCalls.size(), 1u);
}

TEST(WaterfallControllerTest, OutsideTheZoneOrAfterLeavingItTheSongDoesNothing) {
    for (const bool enteredAndLeft : {false, true}) {
        SCOPED_TRACE(enteredAndLeft);
        WaterfallRig rig(false);
        const int listeners = LakesRig::EarthquakeListeners();
        if (enteredAndLeft) {
            rig.waterfall->OnPlayerEnterZone();
            rig.waterfall->OnPlayerExitZone();
        }
        // Leaving takes the listener away again, so both cases end at the count read before
        // entering.
        EXPECT_EQ(LakesRig::EarthquakeListeners(), listeners);
        LakesRig::PlayEarthquake();
        rig.world.StepSeconds(1.0f);
        EXPECT_FALSE(rig.waterfall->IsBreaking());
        EXPECT_TRUE(rig.HeroFree());
    }
}

TEST(WaterfallControllerTest, OnlyTheBearsSavedRecordsChange) {
    WaterfallRig rig(false);
    SaveData& save = SaveData::current();
    // Two bears with different moods and one dog: both bears must end as "Generic", while the dog
    // keeps "Happy".
    save.NPCDialogSaveData = {{"NPC_BEAR_02", "Angry"}, {"NPC_BEAR_04", "Sad"}, {"NPC_DOG_01", "Happy"}};
    // NPC_BEAR_03 has a behaviour record and no dialogue record, and the other two bears the
    // reverse, so the two lists are checked apart from each other.
    save.NPCBehavioursSavedata = {{"NPC_BEAR_03", 1, 0, 4}, {"NPC_DOG_01", 1, 0, 4}};
    std::vector<std::tuple<int, std::string, bool>> updates;
    // OnUpdateBehaviour is static and the callback holds a reference to `updates`. The token is
    // declared after the vector, so it goes first when the test ends.
    engine::Subscription listening = NPC_Behaviours::OnUpdateBehaviour.Subscribe(
        [&](int set, const std::string& key, bool random) { updates.emplace_back(set, key, random); });
    rig.waterfall->OnPlayerEnterZone();
    LakesRig::PlayEarthquake();
    rig.world.StepSeconds(WholeBreak + 0.5f);

    const struct {
        std::size_t index;
        const char* ideology;
    } talks[] = {{0, "Generic"}, {1, "Generic"}, {2, "Happy"}};
    for (const auto& talk : talks)
        EXPECT_EQ(save.NPCDialogSaveData[talk.index].idelogyID, talk.ideology) << talk.index;
    ASSERT_EQ(save.NPCBehavioursSavedata.size(), 2u); // no record made for the bears without one
    // The bear's set index goes from 0 to 1 and its other two numbers drop to 0, while the dog's
    // set index stays 0.
    EXPECT_EQ(save.NPCBehavioursSavedata[0].behaviourSetIndex, 1);
    EXPECT_EQ(save.NPCBehavioursSavedata[0].currentBehaviour, 0);
    EXPECT_EQ(save.NPCBehavioursSavedata[0].isOnRandomBehaviourSet, 0);
    EXPECT_EQ(save.NPCBehavioursSavedata[1].behaviourSetIndex, 0);
    ASSERT_EQ(updates.size(), 1u);
    // One update, for the bear whose record was changed, with the new set index 1 and random off.
    EXPECT_EQ(updates[0], std::make_tuple(1, std::string("NPC_BEAR_03"), false));
}

TEST(WaterfallControllerTest, CutShortMidBreakItGivesBackTheHeroTheScreenAndAnotherTry) {
    // 1.0 s falls in the first step of 4 s. 7.0 s falls after 4 + 2 + 0.5 = 6.5 s, inside the
    // first step of 3 s.
    for (const float seconds : {1.0f, 7.0f}) { // the rocks shaking, then under the fader
        SCOPED_TRACE(seconds);
        WaterfallRig rig(false);
        rig.waterfall->OnPlayerEnterZone();
        LakesRig::PlayEarthquake();
        rig.world.StepSeconds(seconds);
        ASSERT_TRUE(rig.waterfall->IsBreaking());
        rig.waterfall->GetObject().SetActive(false);
        rig.world.StepFrames(1);
        EXPECT_TRUE(rig.HeroFree());
        EXPECT_FALSE(rig.camera->ActiveSelf());
        EXPECT_EQ(SaveData::current().areLakesUnlocked, 0);
        // Both flags must be back at their starting values, or a later entry could not listen for
        // another song.
        EXPECT_TRUE(rig.waterfall->canActivate);
        EXPECT_FALSE(rig.waterfall->isEventSuscribed);
    }
}

} // namespace

namespace {

// The lakes quest is not paid by the falls, so it can never be paid twice: it stays open, now met, for
// the bear's next talk, which pays it with his lines.
TEST(WaterfallControllerTest, TheBearsLakesQuestIsLeftMetForHisNextTalk) {
    WaterfallRig rig(false);
    auto lakes = std::make_shared<QuestSaveData>();
    lakes->IdKey = "PETE_LAKES";
    lakes->quest.type = Enums::TypeOfQuest::UnlockWaterMountains;
    lakes->rewards.money = 30;
    auto list = std::make_shared<NpcQuestController>();
    list->_quest = {lakes};
    // The saved quest entry has the same key as the quest's IdKey and starts as not done.
    SaveData::current().NPCQuestData = {{"PETE_LAKES", 0}};
    NPCController& pete = rig.world.Spawn<NPCController>();
    pete.npcName = "BearPete";
    pete.questList = list;
    rig.waterfall->bearPeteController = &pete;
    // Read before the break, so that a payment of the 30 coins would show as a difference.
    const int coins = rig.hero->coins();
    EXPECT_FALSE(lakes->CheckQuest());

    rig.waterfall->OnPlayerEnterZone();
    LakesRig::PlayEarthquake();
    rig.world.StepSeconds(WholeBreak + 0.5f);
    // The quest's condition is now met, yet the entry stays not done and the coins are unchanged:
    // the falls fulfil the quest without closing it.
    EXPECT_TRUE(lakes->CheckQuest());
    EXPECT_EQ(SaveData::current().NPCQuestData[0].IsItDone, 0);
    EXPECT_EQ(rig.hero->coins(), coins);
    // The log line carries both the bear's npcName and the quest's key, so it shows that the right
    // pair was found through bearPeteController.
    EXPECT_TRUE(rig.world.log.Contains(engine::LogLevel::Info, "BearPete pays quest PETE_LAKES"));
}

} // namespace
