/*
 * Checks that loading one particular scene clears the UI selection half a second later, while
 * another scene leaves it alone. Each test starts with an object selected, so a reset shows as a
 * null selection.
 */
#include "foundation/ui/InputModuleReseter.h"
#include "engine/core/Scene.h"
#include "tests/foundation/ui/WindowRig.h"
#include <gtest/gtest.h>

namespace {

class InputModuleReseterTest : public ::testing::Test {
protected:
    WindowRig rig;
    engine::Object& focus = rig.world.CreateObject("Focus");

    void SetUp() override {
        // Both scenes are built empty, so nothing in them can move the selection.
        rig.world.runtime.Scenes().RegisterScene("000_Stage", [](engine::Scene&) {});
        rig.world.runtime.Scenes().RegisterScene("000_Forest", [](engine::Scene&) {});
        engine::Object& keeper = rig.world.CreateObject("Reseter");
        keeper.AddComponent<InputModuleReseter>();
        rig.world.StepFrames(1);
        rig.eventSystem->SetSelectedGameObject(&focus);
    }
};

TEST_F(InputModuleReseterTest, LakeSceneResetsTheModuleHalfASecondAfterItLoads) {
    // Additive loading keeps the scene that holds the component and the focus object.
    rig.world.runtime.Scenes().LoadScene("000_Stage", engine::LoadSceneMode::Additive);
    rig.world.StepSeconds(0.4f);
    EXPECT_EQ(rig.Selected(), &focus);
    EXPECT_FALSE(rig.world.log.Contains("Lake scene loaded"));
    // Brings the total to 0.55 s, just past the half second; the check at 0.4 s came before it.
    rig.world.StepSeconds(0.15f);
    EXPECT_TRUE(rig.world.log.Contains("Lake scene loaded"));
    EXPECT_EQ(rig.Selected(), nullptr);
}

TEST_F(InputModuleReseterTest, OtherScenesLeaveTheModuleAlone) {
    rig.world.runtime.Scenes().LoadScene("000_Forest", engine::LoadSceneMode::Additive);
    rig.world.StepSeconds(1.0f);
    EXPECT_EQ(rig.Selected(), &focus);
    EXPECT_FALSE(rig.world.log.Contains("Lake scene loaded"));
}

} // namespace
