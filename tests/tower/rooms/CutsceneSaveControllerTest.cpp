/*
 * Loads a scene with an intro under different save records and checks whether the intro is shown
 * or skipped. IntroScene puts the records in place, builds the controller with one object to
 * switch off and one to switch on, and steps a frame. A second visit is played by handing the
 * records of one IntroScene to the next.
 */
#include "tower/rooms/CutsceneSaveController.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// A scene with an intro: the intro's objects, switched off once it has played, and the scene's
// after-intro objects, switched on then.
struct IntroScene {
    explicit IntroScene(std::vector<TowerQuestSaveData> records)
        : rig(world, [&](TowerRig& r) {
              SaveData::current().Dungeonquest = std::move(records);
              intro = &r.CreateObject("Intro");
              after = &r.CreateHidden("AfterIntro");
              cutscene = &r.CreateObject("CutsceneSave").AddComponent<CutsceneSaveController>();
              cutscene->RoomIndex = 1101;
              cutscene->elementsToDeactivate = {engine::Ref<engine::Object>(intro)};
              cutscene->elementsToActivate = {engine::Ref<engine::Object>(after)};
          }) {
        world.StepFrames(1);
    }

    TestWorld world;
    engine::Object* intro = nullptr;
    engine::Object* after = nullptr;
    CutsceneSaveController* cutscene = nullptr;
    // Declared last because its constructor runs the lambda that sets the pointers above; their
    // nullptr initialisers would wipe those values if they ran afterwards.
    TowerRig rig;
};

} // namespace

TEST(CutsceneSaveControllerTest, TheIntroPlaysOnTheFirstVisitAndIsSkippedAfter) {
    std::vector<TowerQuestSaveData> saved;
    {
        IntroScene first({});
        EXPECT_FALSE(first.cutscene->introScenePlayed);
        EXPECT_TRUE(first.intro->ActiveSelf());
        EXPECT_FALSE(first.after->ActiveSelf());
        ASSERT_EQ(first.rig.Records().size(), 1u);
        EXPECT_EQ(first.cutscene->tSaveData.QuestName, "Cutscene1101");
        saved = first.rig.Records(); // written as played before the intro has run
    }
    IntroScene second(saved);
    EXPECT_TRUE(second.cutscene->introScenePlayed);
    EXPECT_FALSE(second.intro->ActiveSelf());
    EXPECT_TRUE(second.after->ActiveSelf());
    EXPECT_EQ(second.rig.Records().size(), 1u);
}

TEST(CutsceneSaveControllerTest, AFloorRecordWithTheSameIdDoesNotCountAsPlayed) {
    // Has ID 1101 and is marked done, but its name is not Cutscene1101. The look-up has to compare
    // the name as well, and a second record is added.
    IntroScene scene({TowerRig::Record(1101, "CutsceneHub", 1, 1, 1)});
    EXPECT_FALSE(scene.cutscene->introScenePlayed);
    EXPECT_TRUE(scene.intro->ActiveSelf());
    EXPECT_EQ(scene.rig.Records().size(), 2u);
}
