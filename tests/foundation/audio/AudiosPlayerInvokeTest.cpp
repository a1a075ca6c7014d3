/*
 * Checks how footsteps choose their sound: trigger areas set the current floor type by their tag,
 * and a message from the walking animation plays the id belonging to that type. The tests feed
 * area notices by hand, then through real physics, and also cover the delayed reset when a tower
 * floor is loaded. The current floor type is the state they share, and the tests write it directly
 * where the areas do not matter.
 */
#include "foundation/audio/AudiosPlayerInvoke.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/core/GameController.h"
#include "foundation/core/SceneController.h"
#include "tests/foundation/audio/SoundRig.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Floor = AudiosPlayerInvoke::FloorType;

class AudiosPlayerInvokeTest : public ::testing::Test {
protected:
    SoundRig rig;
    // Spawned from the rig's world, so it must stay declared after the rig.
    AudiosPlayerInvoke& steps = rig.world.Spawn<AudiosPlayerInvoke>();

    // The floor is told by the tag on the area's object; the collider is a trigger, so it sends
    // notices without blocking movement.
    engine::Collider2D& Area(const std::string& tag) {
        engine::Object& area = rig.world.CreateObject(tag + "Area");
        area.tag = tag;
        engine::BoxCollider2D& box = area.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        return box;
    }
};

struct Notice {
    enum Kind { Enter, Stay, Exit } kind;
    const char* tag;
};
struct FloorCase {
    const char* name;
    std::vector<Notice> notices;
    Floor expected;
};

// Joins the rig fixture with a case parameter, so each case runs on a new component.
class FloorChoice : public AudiosPlayerInvokeTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(FloorChoice, TheLastHandledNoticeDecides) {
    for (const Notice& notice : GetParam().notices) {
        // A new area is made for every notice, so an exit comes from a different object than the
        // enter of the same tag. The outcome thus rests on tags and order, not on which collider
        // it was.
        engine::Collider2D& area = Area(notice.tag);
        if (notice.kind == Notice::Enter) steps.OnTriggerEnter2D(area);
        if (notice.kind == Notice::Stay) steps.OnTriggerStay2D(area);
        if (notice.kind == Notice::Exit) steps.OnTriggerExit2D(area);
    }
    EXPECT_EQ(steps.currentFloorType, GetParam().expected);
}

// Leaving grass gives concrete, leaving water gives wet sand, and leaving wet sand changes
// nothing. No list of overlapping areas is kept: after entering grass and then wood, leaving grass
// gives concrete although wood was the current floor. A stay notice can set the floor again, as
// sand does after dirt. The case names become test names, so they must be unique and without
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Areas, FloorChoice,
    ::testing::Values(
        FloorCase{
            "GrassOntoAnUntaggedPath", {{Notice::Enter, "Grass"}, {Notice::Exit, "Grass"}}, Floor::Concrete},
        FloorCase{
            "OutOfTheWaterOntoTheBeach", {{Notice::Enter, "Water"}, {Notice::Exit, "Water"}}, Floor::WetSand},
        FloorCase{"WetSandStaysWetOnLeaving",
                  {{Notice::Enter, "WetSand"}, {Notice::Exit, "WetSand"}},
                  Floor::WetSand},
        FloorCase{"OverlapLeavingTheFirstForgetsTheSecond",
                  {{Notice::Enter, "Grass"}, {Notice::Enter, "Wood"}, {Notice::Exit, "Grass"}},
                  Floor::Concrete},
        FloorCase{"OverlapStayOfTheInnerAreaWinsBack",
                  {{Notice::Enter, "Sand"},
                   {Notice::Enter, "Dirt"},
                   {Notice::Exit, "Dirt"},
                   {Notice::Stay, "Sand"}},
                  Floor::Sand},
        FloorCase{"OtherTagsChangeNothing",
                  {{Notice::Enter, "Wood"}, {Notice::Enter, "Player"}, {Notice::Exit, "Untagged"}},
                  Floor::Wood}),
    [](const ::testing::TestParamInfo<FloorCase>& info) { return std::string(info.param.name); });

TEST_F(AudiosPlayerInvokeTest, EachFloorPlaysItsStepThroughTheService) {
    const std::pair<Floor, const char*> table[] = {
        {Floor::Grass, "LV_00_ZAD_FS_GRASS_01"}, {Floor::Concrete, "LV_00_ZAD_FS_CONCRETE_01"},
        {Floor::Wood, "LV_00_ZAD_FS_WOOD_01"},   {Floor::Dirt, "LV_00_ZAD_FS_DIRT_01"},
        {Floor::Sand, "LV_02_ZAD_FS_SAND_01"},   {Floor::WetSand, "LV_02_ZAD_FS_SAND_WATER_01"},
        {Floor::Water, "LV_03_ZAD_FS_WATER_01"},
    };
    for (const auto& [floor, id] : table)
        rig.AddEntry(id, {0.1f});
    for (const auto& [floor, id] : table) {
        steps.currentFloorType = floor;
        // One message serves all seven floors despite its name; the current floor type selects the
        // id.
        steps.GetObject().SendMessage("PlayStepsCement"); // as the walking animation calls it
        // The 0.1 s clip is released at 0.6 s, so a full second returns slot 0 before the next
        // floor. The slot keeps its last id after release, which is why it can still be read
        // below.
        rig.world.StepSeconds(1.0f);                      // free the source again
        EXPECT_EQ(rig.Slot(0).GetComponent<AudioSourceController>()->CurrentId(), id);
    }
    EXPECT_FALSE(rig.world.log.Contains("There is no audio with id: "));
}

TEST_F(AudiosPlayerInvokeTest, RealTriggerAreasReachTheFootsteps) {
    engine::Object& hero = steps.GetObject();
    hero.AddComponent<engine::Rigidbody2D>();
    hero.AddComponent<engine::BoxCollider2D>();
    engine::Collider2D& grass = Area("Grass");
    (void)grass;
    rig.world.StepSeconds(0.1f);
    EXPECT_EQ(steps.currentFloorType, Floor::Grass);
    // The areas start at the same default position and overlap; moving the grass away makes
    // physics send the exit notice.
    grass.GetObject().transform.SetPosition({10.0f, 0.0f, 0.0f});
    rig.world.StepSeconds(0.1f);
    EXPECT_EQ(steps.currentFloorType, Floor::Concrete);
}

TEST_F(AudiosPlayerInvokeTest, TowerFloorsResetToConcreteASecondAfterEachLoad) {
    GameController& hub = rig.world.Spawn<GameController>();
    SceneController& scenes = rig.world.Spawn<SceneController>();
    // Linked before time is stepped, so the scene controller is in place when the footsteps begin
    // to listen.
    hub.sceneController = &scenes;
    engine::SceneManager& manager = rig.world.runtime.Scenes();
    manager.RegisterScene("101_TowerFloor", [](engine::Scene&) {});
    rig.world.StepSeconds(0.6f); // the footsteps listen from 0.5 s after their start

    // Grass serves as a marker: the reset writes concrete, so the value shows whether it has
    // happened.
    steps.currentFloorType = Floor::Grass;
    scenes.SceneLoaded.Invoke(); // still in the test scene: no tower
    rig.world.StepSeconds(1.2f);
    EXPECT_EQ(steps.currentFloorType, Floor::Grass);

    manager.LoadScene("101_TowerFloor", engine::LoadSceneMode::Additive);
    // The reset depends on the active scene, and an additive load leaves the test scene in place,
    // so the tower is made active before the notice goes out.
    ASSERT_TRUE(manager.SetActiveScene(*manager.GetSceneByName("101_TowerFloor")));
    scenes.SceneLoaded.Invoke();
    // The reset is due 1.0 s after the notice: grass still at 0.9 s, concrete at 1.1 s.
    rig.world.StepSeconds(0.9f);
    EXPECT_EQ(steps.currentFloorType, Floor::Grass);
    rig.world.StepSeconds(0.2f);
    EXPECT_EQ(steps.currentFloorType, Floor::Concrete);
}

} // namespace
