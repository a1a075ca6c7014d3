/*
 * Steps two pieces of the last boss fight through simulated frames of a twentieth of a second and
 * checks what they leave behind. The room tests add the room component to a hub world, put a
 * recording dialogue box in place of the real one, and follow the hero's hold key from the start
 * of a talk or battle to its release. The thunder tests wire the light and its controller while
 * their object is off, switch it on, and then sample the light after each step.
 */
#include "bosses/final/BossRoomLightController.h"
#include "bosses/final/FinalBossUtility.h"
#include "engine/core/Object.h"
#include "engine/render/Light2D.h"
#include "foundation/faces/HubDialogue.h"
#include "tests/support/HubRig.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr float Frame = 1.0f / 20.0f;

// A dialogue box that notes when each line opens and is confirmed the moment its arrow shows.
class TimedDialogue final : public HubDialogue {
public:
    // Key and time are pushed together, so lines[i] and opened[i] belong to the same line. The
    // test reads arrows and closed with the same index, which works only while each opening is
    // followed by one arrow and one close.
    void OpenNPCDialog(std::shared_ptr<engine::Sprite>, const std::string&, const std::string& key) override {
        lines.push_back(key);
        opened.push_back(engine::Time::GameTime());
    }
    void ForceShowFullDialog() override {}
    void NPCDialogShowNextArrow() override { arrows.push_back(engine::Time::GameTime()); }
    // Finishes without waiting for a key, so the gaps measured between lines come from the room's
    // own pauses.
    engine::Routine WaitForInputAndCheckDialogue() override { co_return; }
    void CloseNPCDialog() override { closed.push_back(engine::Time::GameTime()); }

    std::vector<std::string> lines;
    std::vector<float> opened, arrows, closed;
};

class PreBattleRoomTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    HubRig rig{world, HubRig::Parts{.walking = true}};
    TimedDialogue dialogue;

    void SetUp() override {
        HubDialogue::Install(&dialogue);
        SaveData::current(std::make_shared<SaveData>());
    }
    // The box is a member of the fixture and dies with it; uninstalling it here keeps HubDialogue
    // from holding a pointer to a destroyed object.
    void TearDown() override { HubDialogue::Install(nullptr); }

    FinalBossUtility& Room() {
        engine::Object& object = world.CreateObject("PreBattleRoom");
        return object.AddComponent<FinalBossUtility>();
    }
};

TEST_F(PreBattleRoomTest, TheTalkWaitsForFiveLinesThenCarriesTheHeroIntoTheArena) {
    FinalBossUtility& room = Room();
    world.StepFrames(1);
    room.GoToFinalBattleScene();
    EXPECT_TRUE(rig.hero->IsHeld(FinalBossUtility::HeroKey));
    world.StepSeconds(15.0f);
    ASSERT_EQ(dialogue.lines.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dialogue.lines[i], "CoyoteDad_preBossBattle_0" + std::to_string(i + 1));
        // The times are float sums of 0.05 s steps, so a pause of exactly four frames can come out
        // a hair under 0.2; the 1e-4 absorbs that.
        EXPECT_GE(dialogue.arrows[i] - dialogue.opened[i], 0.2f - 1e-4f);
        if (i > 0) {
            EXPECT_GE(dialogue.opened[i] - dialogue.closed[i - 1], 0.4f - 1e-4f);
        }
    }
    EXPECT_TRUE(world.log.Contains("Pre-battle room: into the arena"));
    EXPECT_FALSE(rig.hero->IsHeld(FinalBossUtility::HeroKey));
}

TEST_F(PreBattleRoomTest, AWonBattleIsToldOnceWhenTheRoomStarts) {
    for (int chapter : {5, 6}) {
        SCOPED_TRACE(chapter);
        SaveData::current().currentChapter = chapter;
        int told = 0;
        FinalBossUtility& room = Room();
        // Subscribed before the first step, so a report made while the room starts is counted.
        engine::Subscription token = room.OnBattleFinished.Subscribe([&told] { ++told; });
        world.StepSeconds(1.0f);
        EXPECT_EQ(told, chapter == 6 ? 1 : 0);
        EXPECT_FALSE(rig.hero->IsHeld(FinalBossUtility::HeroKey));
        // The old room is switched off so that it cannot act in the next pass, when the chapter is
        // 6.
        room.GetObject().SetActive(false);
    }
}

TEST_F(PreBattleRoomTest, ALostWindowBattleGivesTheHeroBack) {
    FinalBossUtility& room = Room();
    world.StepFrames(1);
    room.StartFinalBattle();
    world.StepSeconds(5.0f);
    // Still held five seconds into the battle, so the release checked below has to come from the
    // loss.
    ASSERT_TRUE(rig.hero->IsHeld(FinalBossUtility::HeroKey));
    // No video table: the loss's video ends at once and the room resets.
    room.EvilDadWins();
    world.StepSeconds(3.0f);
    EXPECT_FALSE(rig.hero->IsHeld(FinalBossUtility::HeroKey));
    EXPECT_FLOAT_EQ(rig.hero->GetTransform().Position().x, 58.58f);
}

class ThunderTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    engine::Object& object = world.CreateObject("Thunder");
    engine::Light2D& light = object.AddComponent<engine::Light2D>();
    BossRoomLightController* thunder = nullptr;

    void SetUp() override {
        object.SetActive(false);
        thunder = &object.AddComponent<BossRoomLightController>();
        thunder->thunderLight = &light;
        // Equal bounds leave the random pause a single possible value, one second, which makes the
        // flashes predictable.
        thunder->minTime = thunder->maxTime = 1.0f;
        light.intensity = 0.7f;
        object.SetActive(true);
    }
    // Steps until the light flashes or the time runs out; whether it flashed.
    bool FlashesWithin(float seconds) {
        for (float t = 0.0f; t < seconds; t += Frame) {
            world.StepFrames(1);
            // Brightness alone is not enough: before the first thunder the light already stands at
            // its scene value of 0.7, above the 0.5 limit.
            if (light.intensity > 0.5f && thunder->IsFlashing()) return true;
        }
        return false;
    }
};

TEST_F(ThunderTest, TheLightKeepsItsSceneValueUntilTheFirstThunderAndIsDarkBetweenThunders) {
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(light.intensity, 0.7f);
    ASSERT_TRUE(FlashesWithin(2.0f));
    world.StepSeconds(1.5f);
    EXPECT_FALSE(thunder->IsFlashing());
    EXPECT_FLOAT_EQ(light.intensity, 0.0f);
    EXPECT_TRUE(FlashesWithin(2.0f)) << "a fixed pause gives a fixed rhythm";
}

TEST_F(ThunderTest, ARoomSwitchedOffDuringAThunderThundersAgainWhenBack) {
    ASSERT_TRUE(FlashesWithin(2.0f));
    object.SetActive(false);
    // Read with no step in between, so switching the object off must itself put the light out.
    EXPECT_FLOAT_EQ(light.intensity, 0.0f) << "the light does not stay lit";
    object.SetActive(true);
    EXPECT_TRUE(FlashesWithin(3.0f));
}

} // namespace
