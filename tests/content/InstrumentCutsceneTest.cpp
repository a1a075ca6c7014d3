/*
 * Plays the instrument cutscene against a small hub and checks what it leaves behind: the save's
 * cinematic records, the hub's flag, the hold on the hero and the pause object. One test reads
 * both lines to the end and the other switches the cutscene off partway. The save has to be filled
 * before the cutscene is spawned and stepped.
 */
#include "quests/story/InstrumentCutscene.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

class InstrumentCutsceneTest : public ::testing::Test {
protected:
    // The world must stay the first member: the injector and the rig are built from it, and
    // members are constructed in the order they are declared.
    TestWorld world{1.0f / 20.0f};
    engine::InputInjector inject{world.runtime};
    HubRig rig{world, HubRig::Parts{.menus = true}};

    // Gives a new cutscene on each call, with two lines, so a full play takes two calls of
    // ReadLine.
    InstrumentCutscene& Cutscene() {
        InstrumentCutscene& cutscene = world.Spawn<InstrumentCutscene>();
        cutscene.lineKeys = {"Line_01", "Line_02"};
        return cutscene;
    }
    // Waits for the line, holds Enter for one frame so that the press and the release fall in
    // different frames, then leaves 0.6 seconds for the cutscene to move on.
    void ReadLine() {
        world.StepSeconds(1.2f);
        inject.PressKey(engine::Key::Enter);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Enter);
        world.StepSeconds(0.6f);
    }
};

TEST_F(InstrumentCutsceneTest, PlayedOnceItRecordsItselfClearsItsFlagAndLetsTheHeroGo) {
    const struct {
        const char* name;
        std::vector<CinematicSaveData> before;
        // The number of records expected afterwards. An empty list must grow to 1, while a list
        // that already has DorothyCinematic keeps its size, 1 or 2, because the existing record is
        // updated and not doubled.
        std::size_t records;
    } cases[] = {
        {"its record possible", {{"DorothyCinematic", 1, 0}}, 1},
        {"no record yet", {}, 1},
        {"another cinematic beside it", {{"EarlMap_TowerEntrance", 1, 0}, {"DorothyCinematic", 1, 0}}, 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // All cases share one world and one rig, so the records and the flag are set afresh each
        // time; the case before has left the flag false.
        SaveData::current().CinematicsSavedData = test.before;
        rig.hub->showInstrumnetCutscene = true;
        InstrumentCutscene& cutscene = Cutscene();
        world.StepFrames(1);
        EXPECT_TRUE(rig.hero->IsHeld(InstrumentCutscene::HeroKey));
        EXPECT_FALSE(rig.pause->GetObject().ActiveSelf());
        world.StepSeconds(1.0f); // the first line comes a second in
        ReadLine();
        EXPECT_TRUE(rig.hero->IsHeld(InstrumentCutscene::HeroKey)) << "one line is left";
        ReadLine();
        // The cutscene switches its object off but does not destroy it, which is why the reference
        // can still be read.
        EXPECT_FALSE(cutscene.GetObject().ActiveSelf());
        EXPECT_FALSE(rig.hub->showInstrumnetCutscene);
        EXPECT_TRUE(rig.hero->allowOpenUI());
        EXPECT_TRUE(rig.pause->GetObject().ActiveSelf());
        const std::vector<CinematicSaveData>& after = SaveData::current().CinematicsSavedData;
        ASSERT_EQ(after.size(), test.records);
        for (const CinematicSaveData& record : after)
            if (record.CinematicID == "DorothyCinematic")
                EXPECT_EQ(record.CinematicAlreadyDone, 1);
            else
                EXPECT_EQ(record.CinematicAlreadyDone, 0) << "another record is left alone";
    }
}

TEST_F(InstrumentCutsceneTest, SwitchedOffMidLineItGivesTheHeroBackAndStaysUnplayed) {
    SaveData::current().CinematicsSavedData = {{"DorothyCinematic", 1, 0}};
    InstrumentCutscene& cutscene = Cutscene();
    // The first line comes after a second, so at 1.5 seconds it has been up for about half a
    // second.
    world.StepSeconds(1.5f);
    // Switching the object off must undo the hold on the hero and bring the pause object back just
    // as a full play does, but without marking the record as done.
    cutscene.GetObject().SetActive(false);
    EXPECT_TRUE(rig.hero->allowOpenUI());
    EXPECT_TRUE(rig.pause->GetObject().ActiveSelf());
    EXPECT_EQ(SaveData::current().CinematicsSavedData[0].CinematicAlreadyDone, 0);
}

} // namespace
