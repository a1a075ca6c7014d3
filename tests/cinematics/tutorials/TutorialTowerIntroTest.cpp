#include "cinematics/tutorials/TutorialTowerIntro.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "tests/support/HubRig.h"
#include "tests/support/RecordingDialogue.h"
#include "tests/support/TestWorld.h"
#include "tower/rooms/SavePuzzleController.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr float Frame = 1.0f / 20.0f;

class TutorialTowerIntroTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    engine::InputInjector inject{world.runtime};
    HubRig rig{world, HubRig::Parts{true, true}};
    RecordingDialogue box{1};
    TutorialTowerIntro* intro = nullptr;
    SavePuzzleController* record = nullptr;
    engine::Object* trigger = nullptr;
    engine::Object* light = nullptr;
    engine::Object* guide = nullptr;
    engine::Object* blocker = nullptr;
    std::vector<engine::Object*> torches;
    std::vector<engine::SpriteRenderer*> pictures;
    engine::SpriteRenderer* eye = nullptr;
    int restored = 0;

    // The room as the scene builds it; its record's own index differs from the floor's on purpose.
    void Build(bool glassArmed, int pictureCount = 0) {
        rig.hub->isTutorialGlassActive = glassArmed;
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& room = world.CreateObject("Room");
        record = &room.AddComponent<SavePuzzleController>();
        record->RoomIndex = 3;
        record->questName = "Tower0";
        trigger = &world.CreateObject("LightTrigger");
        light = &world.CreateObject("Light");
        light->SetActive(false);
        guide = &world.CreateObject("Coronya");
        guide->SetActive(false);
        blocker = &world.CreateObject("ExitBlocker");
        blocker->SetActive(false);
        engine::Object& eyeObject = world.CreateObject("Eye");
        eye = &eyeObject.AddComponent<engine::SpriteRenderer>();
        eye->sortingLayerName = "Hidden";
        eye->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
        for (int index = 0; index < 2; ++index) {
            torches.push_back(&world.CreateObject("Torch" + std::to_string(index)));
            torches.back()->SetActive(false);
        }
        for (int index = 0; index < pictureCount; ++index) {
            pictures.push_back(&world.CreateObject("Picture" + std::to_string(index))
                                    .AddComponent<engine::SpriteRenderer>());
            pictures.back()->color.a = 0.0f;
        }
        engine::Object& holder = world.CreateObject("TutorialTowerIntro");
        holder.SetActive(false);
        intro = &holder.AddComponent<TutorialTowerIntro>();
        intro->puzzleController = engine::Ref<SavePuzzleController>(record);
        intro->triggerSequenceLight = engine::Ref<engine::Object>(trigger);
        intro->light = engine::Ref<engine::Object>(light);
        intro->coronya = engine::Ref<NPCController>(&guide->AddComponent<NPCController>());
        intro->exitBlocker = engine::Ref<engine::Object>(blocker);
        intro->eyeRenderer = engine::Ref<engine::SpriteRenderer>(eye);
        for (engine::Object* torch : torches)
            intro->torches.emplace_back(torch);
        for (engine::SpriteRenderer* picture : pictures)
            intro->renderersToFade.emplace_back(picture);
        intro->eventEyeDiscoveredOnStart.AddListener([this] {
            ++restored;
            intro->RevealEye();
        });
        holder.SetActive(true);
        world.runtime.EndBuild();
        world.StepFrames(1);
    }

    void Press() {
        inject.PressKey(engine::Key::Enter);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Enter);
        world.StepFrames(1);
    }

    // Four confirmed lines: each shows with its arrow after 0.2 s and one press ends it.
    void PassFourLines() {
        for (int line = 0; line < 4; ++line) {
            world.StepSeconds(TutorialTowerIntro::LineBefore + 0.1f);
            Press();
            world.StepSeconds(line == 3 ? TutorialTowerIntro::LastLineAfter : TutorialTowerIntro::LineAfter);
        }
    }

    const std::vector<std::string>& Holds() const { return rig.hero->currentPlayerActionsCalls; }
    int Floor() const { return rig.hub->RoomSaveIndex; }
    bool ItemFlag() const {
        for (const TowerQuestSaveData& entry : SaveData::current().Dungeonquest)
            if (entry.ID == 3) return entry.ItemColected != 0;
        return false;
    }
};

struct ShownCase {
    const char* name;
    std::vector<CutsenesSaveData> records;
    bool shown;
};

class IntroShownTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(IntroShownTest, OnlyAPlayedRecordZeroCountsAsShown) {
    SaveData::current(nullptr);
    SaveData::current().CutsenesSaveData = GetParam().records;
    EXPECT_EQ(TutorialTowerIntro::IsTowerIntroShowed(), GetParam().shown);
    SaveData::current(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Records, IntroShownTest,
                         ::testing::Values(ShownCase{"Empty", {}, false},
                                           ShownCase{"ZeroUnplayed", {{0, 0}}, false},
                                           ShownCase{"ZeroPlayed", {{0, 1}}, true},
                                           ShownCase{"OtherPlayed", {{1, 1}}, false},
                                           ShownCase{"ZeroPlayedAfterOthers", {{2, 1}, {0, 1}}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The glass tutorial from the guide's flight to the opened door: the floor stays the entrance's
// throughout (the room's record has another index), the eye stays revealed in the record, and every
// hold is given back.
TEST_F(TutorialTowerIntroTest, TheGlassTutorialLeadsToTheOpenDoorOnTheEntranceFloor) {
    Build(true);
    EXPECT_TRUE(guide->ActiveSelf());
    EXPECT_TRUE(blocker->ActiveSelf());
    EXPECT_EQ(Holds(), std::vector<std::string>{std::string(TutorialTowerIntro::SelectItemHoldKey)});
    world.StepSeconds(0.6f);
    EXPECT_EQ(Floor(), TutorialTowerIntro::FloorIndex);
    world.StepSeconds(4.5f);
    PassFourLines();
    world.StepSeconds(2.1f);
    EXPECT_EQ(box.trace,
              "open:Coronya_Info_Dialogue_01 arrow close open:Coronya_Info_Dialogue_02 arrow close "
              "open:Coronya_Info_Dialogue_03 arrow close open:Coronya_Info_Dialogue_04 arrow close");
    EXPECT_TRUE(Holds().empty());
    EXPECT_TRUE(rig.hero->Enabled());
    ASSERT_TRUE(intro->IsListeningForTheEye());

    box.trace.clear();
    rig.hub->eventWhenNormalGlassHits.Invoke();
    rig.hub->eventWhenNormalGlassHits.Invoke(); // a second hit while the door opens changes nothing
    EXPECT_TRUE(ItemFlag());
    EXPECT_EQ(Holds(), std::vector<std::string>{std::string(TutorialTowerIntro::HoldKey)});
    world.StepSeconds(1.1f);
    EXPECT_EQ(eye->sortingLayerName, "Ground");
    EXPECT_EQ(eye->maskInteraction, engine::SpriteMaskInteraction::None);
    world.StepSeconds(6.0f);
    EXPECT_TRUE(torches[0]->ActiveSelf());
    EXPECT_TRUE(torches[1]->ActiveSelf());
    world.StepSeconds(6.0f);
    PassFourLines();
    EXPECT_FALSE(rig.hub->isTutorialGlassActive);
    world.StepSeconds(5.1f);
    EXPECT_EQ(box.trace,
              "open:Coronya_GlassTutorial_End_01 arrow close open:Coronya_GlassTutorial_End_02 arrow "
              "close open:Coronya_GlassTutorial_End_03 arrow close open:Coronya_GlassTutorial_End_04 "
              "arrow close");
    EXPECT_FALSE(intro->IsRunning());
    EXPECT_FALSE(intro->IsListeningForTheEye());
    EXPECT_TRUE(Holds().empty());
    EXPECT_TRUE(rig.hero->Enabled());
    EXPECT_EQ(Floor(), TutorialTowerIntro::FloorIndex);
}

// Called by a scene binding with the tutorial flag clear, the door sequence skips the guide and
// still frees the hero.
TEST_F(TutorialTowerIntroTest, TheDoorSequenceWithoutTheTutorialSkipsTheGuide) {
    Build(false);
    world.StepSeconds(0.6f);
    EXPECT_FALSE(intro->IsListeningForTheEye());
    intro->EyeRevealed();
    world.StepSeconds(12.0f);
    EXPECT_TRUE(box.trace.empty());
    EXPECT_TRUE(torches[1]->ActiveSelf());
    EXPECT_TRUE(ItemFlag());
    EXPECT_FALSE(intro->IsRunning());
    EXPECT_TRUE(Holds().empty());
    EXPECT_TRUE(rig.hero->Enabled());
}

// A later visit: the record's flag restores the revealed eye at start; the light's trigger is
// hidden once the glass cutscene is recorded, and calling it anyway only frees the hero.
TEST_F(TutorialTowerIntroTest, ALaterVisitRestoresTheEyeAndTheLightOnlyFreesTheHero) {
    SaveData::current().CutsenesSaveData.push_back({0, 1});
    SaveData::current().Dungeonquest.push_back({});
    SaveData::current().Dungeonquest.back().ID = 3;
    SaveData::current().Dungeonquest.back().ItemColected = 1;
    Build(false);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(eye->sortingLayerName, "Ground");
    EXPECT_FALSE(trigger->ActiveSelf());
    rig.hero->StopPlayerActions("somethingElse");
    intro->StartLightSequence();
    world.StepSeconds(7.0f);
    EXPECT_TRUE(Holds().empty());
    EXPECT_FALSE(light->ActiveSelf());
    EXPECT_EQ(Floor(), TutorialTowerIntro::FloorIndex);
}

// The light sequence: the pictures fade in turn, one renderer per frame, over about 2 s; the light
// comes on; the hold is given back at the end.
TEST_F(TutorialTowerIntroTest, TheLightSequenceFadesThePicturesInTurnAndFreesTheHero) {
    Build(false, 3);
    world.StepSeconds(0.6f);
    ASSERT_TRUE(trigger->ActiveSelf());
    intro->StartLightSequence();
    EXPECT_FALSE(trigger->ActiveSelf());
    EXPECT_EQ(Holds(), std::vector<std::string>{std::string(TutorialTowerIntro::LightHoldKey)});
    int frames = 0;
    while (pictures[0]->color.a == 0.0f && frames++ < 40)
        world.StepFrames(1);
    // The first renderer is visited; the others wait their turn, one per frame.
    EXPECT_FLOAT_EQ(pictures[1]->color.a, 0.0f);
    world.StepFrames(1);
    EXPECT_GT(pictures[1]->color.a, 0.0f);
    EXPECT_FLOAT_EQ(pictures[2]->color.a, 0.0f);
    const float first = pictures[0]->color.a;
    world.StepFrames(1);
    EXPECT_GT(pictures[2]->color.a, 0.0f);
    EXPECT_FLOAT_EQ(pictures[0]->color.a, first);
    world.StepSeconds(1.0f);
    EXPECT_LT(pictures[2]->color.a, 0.8f); // about 2 s in all: not yet at its end
    world.StepSeconds(1.1f);
    EXPECT_GE(pictures[2]->color.a, 0.99f);
    EXPECT_TRUE(light->ActiveSelf());
    world.StepSeconds(3.0f);
    EXPECT_TRUE(Holds().empty());
    EXPECT_FALSE(intro->IsRunning());
}

// Leaving during the glass tutorial: the glass no longer reaches the room, the hero is free and the
// flag stays, so the next entry starts the tutorial again.
TEST_F(TutorialTowerIntroTest, LeavingDuringTheGlassTutorialUnsubscribesAndKeepsTheFlag) {
    Build(true);
    world.StepSeconds(5.1f);
    PassFourLines();
    world.StepSeconds(2.1f);
    ASSERT_TRUE(intro->IsListeningForTheEye());
    intro->GetObject().SetActive(false);
    EXPECT_FALSE(intro->IsListeningForTheEye());
    EXPECT_FALSE(rig.hub->eventWhenNormalGlassHits.HasListeners());
    EXPECT_TRUE(rig.hub->isTutorialGlassActive);
    EXPECT_TRUE(Holds().empty());
}

// Cut off while the guide speaks, the room gives the hero and the box back.
TEST_F(TutorialTowerIntroTest, LeavingWhileTheGuideSpeaksGivesEverythingBack) {
    Build(true);
    world.StepSeconds(5.0f + TutorialTowerIntro::LineBefore + 0.1f);
    ASSERT_TRUE(box.shown);
    intro->GetObject().SetActive(false);
    EXPECT_FALSE(box.shown);
    EXPECT_TRUE(Holds().empty());
    EXPECT_TRUE(rig.hero->Enabled());
}

} // namespace
