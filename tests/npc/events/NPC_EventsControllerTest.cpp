/*
 * Checks behaviour tied to hours and stored keys: the window that chooses between action and
 * reset, the lamps and the song that respond to it, and the villagers shown by a key. The window
 * controller listens to the clock's HourChanged and calls OnAction on the response beside it in
 * open hours and OnResetAction in closed ones. The lamp and song tests call these methods directly
 * and need no clock. The save is global, so the tests that set one also clear it.
 */
#include "npc/events/NPC_EventsController.h"
#include "engine/core/Object.h"
#include "engine/platform/KeyValueStore.h"
#include "foundation/audio/MusicPlayer.h"
#include "foundation/save/SaveData.h"
#include "npc/events/E_ActivateElement.h"
#include "npc/events/E_ChangeSong.h"
#include "npc/events/IEventResponse.h"
#include "npc/events/NPC_ActivationController.h"
#include "tests/support/HourRig.h"
#include "tests/support/TestWorld.h"
#include "world/hours/TimeController.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(NPC_EventsControllerWindowTest, AWindowOpensFromItsStartToItsResetAcrossMidnightToo) {
    struct Case {
        int start;
        int reset;
        std::vector<int> open;
    };
    // The start hour belongs to the window and the reset hour does not: 8 to 12 is open at 11 and
    // closed at 12. A start later than the reset wraps past midnight, so 22 to 6 holds both 23 and
    // 5. Equal hours mean open all day, and a start of 24 acts as 0, which gives 0 to 4.
    const Case cases[] = {
        {22, 6, {22, 23, 0, 1, 2, 3, 4, 5}},
        {8, 12, {8, 9, 10, 11}},
        {7, 7, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
        {24, 5, {0, 1, 2, 3, 4}},
    };
    // Trying all 24 hours finds hours that are wrongly open as well as hours that are missing.
    for (const Case& c : cases)
        for (int hour = 0; hour < 24; ++hour) {
            const bool expected = std::find(c.open.begin(), c.open.end(), hour) != c.open.end();
            EXPECT_EQ(NPC_EventsController::IsOpen(c.start, c.reset, hour), expected)
                << c.start << " to " << c.reset << " at " << hour;
        }
}

// Records the calls it gets, in order.
class RecordingResponse final : public engine::Component, public IEventResponse {
public:
    // One letter per call keeps order and number together, so a single comparison also shows that
    // no unexpected call came in, such as an i.
    std::string calls;
    void setInitialState(bool) override { calls += "i"; }
    void OnAction() override { calls += "a"; }
    void OnResetAction() override { calls += "r"; }
};

class NPC_EventsControllerTest : public ::testing::Test {
protected:
    void SetUp() override { SaveData::current(std::make_shared<SaveData>()); }
    void TearDown() override { SaveData::current(nullptr); }

    void Build(int hour) {
        // The clock has to exist before the window wakes up and follows it. The holder stays
        // inactive until the hours are set, or the window would wake with its default times.
        rig = std::make_unique<HourRig>(world, hour, 0.0f);
        engine::Object& holder = world.CreateObject("Window");
        holder.SetActive(false);
        response = &holder.AddComponent<RecordingResponse>();
        window = &holder.AddComponent<NPC_EventsController>();
        window->_startTime = 20;
        window->_resetTime = 6;
        holder.SetActive(true);
        // The first call to the response comes during these frames, without an hour being struck.
        world.StepFrames(2);
    }
    void Strike(int hour) {
        rig->clock->SetTime(hour);
        rig->clock->HourChanged.Invoke(hour);
    }

    TestWorld world;
    std::unique_ptr<HourRig> rig;
    RecordingResponse* response = nullptr;
    NPC_EventsController* window = nullptr;
};

TEST_F(NPC_EventsControllerTest, ASceneLoadedInsideTheWindowActsAtOnceAndEveryHourCallsAgain) {
    Build(22);
    EXPECT_EQ(response->calls, "a");
    Strike(23);
    // 6 is the reset hour and already counts as closed. 7 brings another reset although the window
    // was closed before, so a response has to cope with repeated calls.
    Strike(6);
    Strike(7);
    EXPECT_EQ(response->calls, "aarr");
}

TEST_F(NPC_EventsControllerTest, ADeactivatedWindowNoLongerFollowsTheClock) {
    Build(12);
    EXPECT_EQ(response->calls, "r");
    window->GetObject().SetActive(false);
    Strike(20);
    // Switching the window on again does not subscribe it again. 21 lies between 20 and 6 and
    // would add an a if it did.
    window->GetObject().SetActive(true);
    Strike(21);
    EXPECT_EQ(response->calls, "r");
    EXPECT_EQ(rig->clock->HourChanged.ListenerCount(), 0);
}

TEST(E_ActivateElementTest, TheLampsFlipOnlyBetweenTheirTwoStates) {
    TestWorld world;
    engine::Object& on = world.CreateObject("LampOn");
    engine::Object& off = world.CreateObject("LampOff");
    E_ActivateElement& lamps = world.Spawn<E_ActivateElement>();
    lamps.Elements = {engine::Ref<engine::Object>(&on)};
    lamps.ElementsToAlternate = {engine::Ref<engine::Object>(&off)};
    lamps.OnResetAction(); // the first closed hour finds it in its first state: nothing to do
    EXPECT_TRUE(on.ActiveSelf());
    lamps.OnAction();
    EXPECT_TRUE(on.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());
    on.SetActive(false); // a scene script put one out; a second open hour leaves it be
    lamps.OnAction();
    EXPECT_FALSE(on.ActiveSelf());
    // The state changes here, so both lists are set again: Elements off, where the lamp was
    // already out, and the alternates on.
    lamps.OnResetAction();
    EXPECT_FALSE(on.ActiveSelf());
    EXPECT_TRUE(off.ActiveSelf());
    // Inverted, a false switches Elements on. The alternates were already on and stay so, and
    // inInitialState ends up false.
    lamps.invertElemernts = true;
    lamps.setInitialState(false);
    EXPECT_TRUE(on.ActiveSelf());
    EXPECT_TRUE(off.ActiveSelf());
    EXPECT_FALSE(lamps.inInitialState);
}

TEST(E_ChangeSongTest, TheSpecialKeyPlaysInTheWindowAndTheNormalOneAfterHalfASecond) {
    SaveData::current(std::make_shared<SaveData>());
    TestWorld world;
    MusicPlayer& player = world.Spawn<MusicPlayer>();
    player.musicKey = "day";
    E_ChangeSong& song = world.Spawn<E_ChangeSong>();
    song.musicPlayer = engine::Ref<MusicPlayer>(&player);
    song.normalMusicID = "day";
    song.specialMusicID = "night";
    song.OnAction();
    // The special key is in place within 0.05 s, but the way back is delayed: 0.3 s after the
    // reset it is still night, after 0.6 s it is day.
    world.StepSeconds(0.05f);
    EXPECT_EQ(player.musicKey, "night");
    song.OnResetAction();
    world.StepSeconds(0.3f);
    EXPECT_EQ(player.musicKey, "night");
    world.StepSeconds(0.3f);
    EXPECT_EQ(player.musicKey, "day");
    EXPECT_TRUE(player.GetObject().ActiveSelf());
    // There is no fixture here to tidy up, so the test takes the global save away itself.
    SaveData::current(nullptr);
}

TEST(E_ChangeSongTest, WithoutAPlayerItSaysSoAndDoesNothing) {
    TestWorld world;
    E_ChangeSong& song = world.Spawn<E_ChangeSong>();
    song.OnAction();
    world.StepSeconds(0.1f);
    EXPECT_TRUE(world.log.Contains("has no music player"));
}

TEST(NPC_ActivationControllerTest, OnlyAVillagerWhoseKeyHoldsANonZeroIntegerIsShown) {
    TestWorld world;
    engine::KeyValueStore::SetInt("OwlArrived", 1);
    engine::KeyValueStore::SetInt("BearArrived", 0);
    std::vector<engine::Object*> villagers;
    engine::Object& holder = world.CreateObject("Activation");
    // The list is filled while the holder is inactive, because the villagers are shown or hidden
    // once it wakes up.
    holder.SetActive(false);
    NPC_ActivationController& activation = holder.AddComponent<NPC_ActivationController>();
    // The last key is not in the store and counts like a stored 0: its villager is hidden.
    for (const char* key : {"OwlArrived", "BearArrived", "NeverWritten"}) {
        engine::Object& villager = world.CreateObject(key);
        villagers.push_back(&villager);
        activation.npcInScene.push_back({engine::Ref<engine::Object>(&villager), key});
    }
    holder.SetActive(true);
    world.StepFrames(1);
    EXPECT_TRUE(villagers[0]->ActiveSelf());
    EXPECT_FALSE(villagers[1]->ActiveSelf());
    EXPECT_FALSE(villagers[2]->ActiveSelf());
    EXPECT_FALSE(engine::KeyValueStore::HasKey("NeverWritten")) << "the store is only read";
}

} // namespace
