/*
 * Tests the camp where the hero picks a companion: its figures and fire mirror the save, and a
 * choice swaps a standing figure for the follower. CampRig adds the camp to the follower rig, and
 * TutorialRig adds records, a built follower and speaking figures to that. The choices run over
 * time, so the tests start one, step the world and then compare records, figures, puppets and the
 * hold on the hero. The save must be filled after the rig is constructed, because the constructor
 * installs an empty one.
 */
#include "npc/camp/CompanionsSelector.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "foundation/tween/Toggle.h"
#include "npc/older/NPCController.h"
#include "tests/npc/companion/FollowerRig.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// The follower rig with a camp of three figures and its fire.
struct CampRig : FollowerRig {
    CampRig() {
        engine::Object& camp = world.CreateObject("CompanionsSelector");
        // The camp stays off until the fire and all the figures are attached, so the selector
        // first wakes with a complete list.
        camp.SetActive(false);
        selector = &camp.AddComponent<CompanionsSelector>();
        fire = &camp.CreateChild("FirePit").AddComponent<Toggle>();
        fire->initialState = fire->currentState = Enums::OnOffStates::Off;
        selector->firePitToggle = engine::Ref<Toggle>(fire);
        for (int i = 0; i < PuppetCount; ++i) {
            engine::Object& figure = camp.CreateChild("Figure" + std::to_string(i));
            // The figures stand at x -4, -1 and 2, all at y 5. The swap test relies on this when
            // it expects the follower at (2, 5).
            figure.transform.SetPosition({-4.0f + 3.0f * static_cast<float>(i), 5.0f, 0.0f});
            selector->companions.push_back(engine::Ref<engine::Object>(&figure));
        }
        camp.SetActive(true);
    }

    bool FigureShown(int id) const {
        return selector->companions[static_cast<std::size_t>(id)]->ActiveSelf();
    }
    // Looks up by place in the list, not by the id inside the record, so it is right only while
    // the records are stored in id order from 0 and the list is long enough.
    const CompanionSaveData& Record(int id) const {
        return SaveData::current().CompanionSaveData[static_cast<std::size_t>(id)];
    }
    bool HeroHeld() const { return hero->IsHeld(CompanionsSelector::BlockerKey); }

    CompanionsSelector* selector = nullptr;
    Toggle* fire = nullptr;
};

TEST(CompanionsSelectorTest, TheCampMirrorsTheRecords) {
    struct Case {
        const char* name;
        std::vector<CompanionSaveData> records;
        std::vector<bool> shown;
        bool fireOn;
        int following;
    };
    // A record reads id, unlocked, isFollowing. A figure stands at the camp if it is unlocked and
    // not out, and the fire burns if at least one figure stands there. With {2, 1, 1} alone nobody
    // is left, so the fire is off while following is 1.
    const Case cases[] = {
        {"no records yet", {}, {false, false, false}, false, 0},
        {"all unlocked, none out", {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, {true, true, true}, true, 0},
        {"one out", {{0, 1, 0}, {1, 1, 1}, {2, 1, 0}}, {true, false, true}, true, 1},
        {"one locked", {{0, 0, 0}, {1, 1, 0}}, {false, true, false}, true, 0},
        {"the only one out", {{2, 1, 1}}, {false, false, false}, false, 1},
        {"a record without a figure", {{5, 1, 0}, {0, 1, 0}}, {true, false, false}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CampRig rig;
        // Set after the rig but before the first step, so the camp reads these records when it
        // starts.
        SaveData::current().CompanionSaveData = c.records;
        rig.world.StepSeconds(0.3f);
        for (int id = 0; id < FollowerRig::PuppetCount; ++id)
            EXPECT_EQ(rig.FigureShown(id), c.shown[static_cast<std::size_t>(id)]) << id;
        EXPECT_EQ(rig.fire->currentState == Enums::OnOffStates::On, c.fireOn);
        EXPECT_EQ(rig.selector->followingCompanions, c.following);
    }
}

TEST(CompanionsSelectorTest, UnlockingAddsOneRecordPerFigureOnlyOnce) {
    CampRig rig;
    rig.selector->UnlockAllCompanions();
    ASSERT_EQ(SaveData::current().CompanionSaveData.size(), 3u);
    for (int id = 0; id < 3; ++id) {
        EXPECT_EQ(rig.Record(id).id, id);
        EXPECT_EQ(rig.Record(id).unlocked, 1);
        EXPECT_EQ(rig.Record(id).isFollowing, 0);
    }
    // A list that already has a record is left alone: no second record for figure 1, and none
    // added for figures 0 and 2.
    SaveData::current().CompanionSaveData = {{1, 1, 1}};
    rig.selector->UnlockAllCompanions();
    EXPECT_EQ(SaveData::current().CompanionSaveData.size(), 1u);
}

TEST(CompanionsSelectorTest, ChoosingTwoWhileZeroIsOutSwapsThem) {
    CampRig rig;
    // The follower takes its companion from the save when it is switched on, so the save has to
    // name figure 0 before Build.
    FollowerRig::SaveOut(0);
    rig.Build();
    rig.world.StepSeconds(0.3f);
    ASSERT_FALSE(rig.FigureShown(0));

    rig.hero->GetTransform().SetPosition({2.0f, 3.0f, 0.0f}); // near figure 2, so the companion stays put
    rig.selector->SwitchCompanion(2);
    rig.world.StepFrames(1);
    EXPECT_TRUE(rig.HeroHeld());
    // The swap itself is done by now, but the hold on the hero lasts longer and is gone only after
    // the further 1.1 s below.
    rig.world.StepSeconds(1.6f);
    EXPECT_EQ(rig.Record(0).isFollowing, 0);
    EXPECT_EQ(rig.Record(2).isFollowing, 1);
    EXPECT_EQ(SaveData::current().currentActiveCompanionID, 2);
    EXPECT_EQ(SaveData::current().isCompanionFollowingPlayer, 1);
    EXPECT_TRUE(rig.FigureShown(0));
    EXPECT_FALSE(rig.FigureShown(2));
    EXPECT_TRUE(rig.PuppetShown(2));
    EXPECT_FALSE(rig.PuppetShown(0));
    EXPECT_NEAR(rig.follower->GetTransform().Position().x, 2.0f, 0.05f); // where figure 2 stood
    EXPECT_NEAR(rig.follower->GetTransform().Position().y, 5.0f, 0.05f);
    EXPECT_TRUE(rig.world.log.Contains("Companion ID: 2"));
    rig.world.StepSeconds(1.1f);
    EXPECT_FALSE(rig.HeroHeld());
}

TEST(CompanionsSelectorTest, AChoiceWithoutRecordsStillShowsTheCompanion) {
    CampRig rig;
    rig.Build();
    rig.selector->SwitchCompanion(1);
    // Outlasts a full choice, which the swap test shows to be finished after about 2.7 s, hold
    // included.
    rig.world.StepSeconds(3.0f);
    EXPECT_TRUE(rig.follower->GetObject().ActiveSelf());
    EXPECT_TRUE(rig.PuppetShown(1));
    EXPECT_FALSE(rig.HeroHeld());
}

TEST(CompanionsSelectorTest, SendingBackOnlyWhenSomeoneIsOut) {
    CampRig rig;
    SaveData::current().CompanionSaveData = {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
    rig.Build();
    rig.selector->MakeCompanionsStayInPlace();
    // With nobody out the call starts nothing, so one frame later there is neither a running
    // choice nor a hold.
    rig.world.StepFrames(1);
    EXPECT_FALSE(rig.selector->IsBusy());
    EXPECT_FALSE(rig.HeroHeld());

    rig.selector->SwitchCompanion(1);
    rig.world.StepSeconds(3.0f);
    rig.selector->MakeCompanionsStayInPlace();
    // Sending back is not immediate: right after the call the count still says 1, and the record
    // and the figures follow within 0.2 s.
    EXPECT_EQ(rig.selector->followingCompanions, 1);
    rig.world.StepSeconds(0.2f);
    EXPECT_EQ(rig.Record(1).isFollowing, 0);
    EXPECT_EQ(SaveData::current().isCompanionFollowingPlayer, 0);
    EXPECT_FALSE(rig.follower->GetObject().ActiveSelf());
    for (int id = 0; id < 3; ++id)
        EXPECT_TRUE(rig.FigureShown(id));
    rig.world.StepSeconds(1.0f);
    EXPECT_FALSE(rig.HeroHeld());
}

TEST(CompanionsSelectorTest, ACampSwitchedOffMidChoiceLetsTheHeroGo) {
    CampRig rig;
    rig.Build();
    rig.selector->SwitchCompanion(1);
    rig.world.StepSeconds(0.5f);
    ASSERT_TRUE(rig.HeroHeld());
    // Switching the camp off cuts the running choice short, so the release cannot wait for its
    // end. It must happen in this very call, as no frame is stepped before the check.
    rig.selector->GetObject().SetActive(false);
    EXPECT_FALSE(rig.HeroHeld());
}

// The tutorial with its seven lines, each answered with a key press.
struct TutorialRig : CampRig {
    TutorialRig() {
        // The base constructor has already put in an empty save, and Build should find the
        // records, so they are written between the two.
        SaveData::current().CompanionSaveData = {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
        Build();
        for (int id : {0, 1, 2}) {
            engine::Object& figure = *selector->companions[static_cast<std::size_t>(id)];
            NPCController& controller = figure.AddComponent<NPCController>();
            controller.npcName = "Figure" + std::to_string(id);
            // The list compis gets the same figures in the same order as companions, so one index
            // means the same figure in both.
            selector->compis.push_back(engine::Ref<engine::Object>(&figure));
        }
        world.StepSeconds(0.3f);
    }

    // A round presses Space for one frame of 0.02 s and then waits 0.08 s, which matches the 0.1
    // that t grows by. The release between presses makes each one a new key press, so
    // PlayThrough(30) gives about 300 of them.
    void PlayThrough(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.1f) {
            inject.PressKey(engine::Key::Space);
            world.StepFrames(1);
            inject.ReleaseKey(engine::Key::Space);
            world.StepSeconds(0.08f);
        }
    }

    engine::InputInjector inject{world.runtime};
};

TEST(CompanionsSelectorTest, TheTutorialPlaysOnceWithTheLastActiveFigure) {
    TutorialRig rig;
    rig.selector->companions[2]->SetActive(false); // figures 0 and 1 stand at the camp
    // Remembered before the start, because the tutorial slows the agent to 1.8 and has to put this
    // value back.
    const float speed = rig.agent->speed;
    rig.selector->StartTutorial();
    // The flag is set at the start and not at the end, so it is already in the save while the
    // lines are playing.
    EXPECT_EQ(SaveData::current().tutorialCompanionShowed, 1);
    rig.world.StepSeconds(2.8f);
    EXPECT_FALSE(rig.hero->Enabled());
    EXPECT_FLOAT_EQ(rig.agent->speed, 1.8f);
    EXPECT_EQ(rig.Record(1).isFollowing, 1);
    rig.PlayThrough(30.0f);
    EXPECT_FALSE(rig.selector->IsBusy());
    EXPECT_TRUE(rig.hero->Enabled());
    EXPECT_FALSE(rig.HeroHeld());
    EXPECT_FLOAT_EQ(rig.agent->speed, speed);
    EXPECT_FLOAT_EQ(rig.mover->Velocity(), rig.hero->iniSpeed);
    EXPECT_EQ(SaveData::current().currentActiveCompanionID, 1);
    EXPECT_TRUE(rig.PuppetShown(1));
    EXPECT_FALSE(rig.FigureShown(1));

    rig.selector->StartTutorial(); // played: nothing
    rig.world.StepFrames(1);
    EXPECT_FALSE(rig.selector->IsBusy());
}

TEST(CompanionsSelectorTest, NoActiveFigureNoTutorial) {
    TutorialRig rig;
    for (int id : {0, 1, 2})
        rig.selector->companions[static_cast<std::size_t>(id)]->SetActive(false);
    rig.selector->StartTutorial();
    // The flag stays 0, so a tutorial that could not start is not counted as shown.
    EXPECT_EQ(SaveData::current().tutorialCompanionShowed, 0);
    EXPECT_FALSE(rig.selector->IsBusy());
}

TEST(CompanionsSelectorTest, ATutorialCutShortGivesEverythingBack) {
    TutorialRig rig;
    const float speed = rig.agent->speed;
    rig.selector->StartTutorial();
    rig.world.StepSeconds(3.0f);
    ASSERT_FALSE(rig.hero->Enabled());
    // Cuts the tutorial off while the hero is disabled and the agent slowed. Everything borrowed
    // must be back when this call returns, as no frame follows it.
    rig.selector->GetObject().SetActive(false);
    EXPECT_TRUE(rig.hero->Enabled());
    EXPECT_FALSE(rig.HeroHeld());
    EXPECT_FLOAT_EQ(rig.agent->speed, speed);
    EXPECT_FLOAT_EQ(rig.mover->Velocity(), rig.hero->iniSpeed);
}

} // namespace
