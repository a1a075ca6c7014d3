/*
 * Runs the camera pan that the hub's showBrokenBridgeMountains event starts, and samples the
 * camera's position on its way to the bridge and the cascade. The pan is given two points but no
 * camera; that is set up through the hero's quest scene controller.
 */
#include "quests/lakes/FocusBrokenBridgeEvent.h"
#include "screens/reward/QuestRewardSceneContoller.h"
#include "tests/quests/lakes/LakesRig.h"
#include <gtest/gtest.h>

namespace {

TEST(FocusBrokenBridgeEventTest, ThePanLooksAtTheBridgeAndTheCascadeAndComesBack) {
    LakesRig rig(false);
    engine::Object& camera = rig.world.CreateObject("QuestCamera");
    camera.transform.SetPosition({1.0f, 1.0f, -10.0f});
    QuestRewardSceneContoller& scene = rig.world.Spawn<QuestRewardSceneContoller>();
    scene.cameraScene = &camera;
    rig.hero->questSceneController = &scene;
    FocusBrokenBridgeEvent& pan = rig.world.Spawn<FocusBrokenBridgeEvent>();
    // The bridge differs from the camera's start in x alone, and the cascade from the bridge in y
    // alone, so one coordinate tells how far each leg has come.
    pan.pointCameraToLook = {11.0f, 1.0f, -10.0f};
    pan.pointCascade = {11.0f, 21.0f, -10.0f};
    rig.world.StepFrames(1);

    rig.hub->showBrokenBridgeMountains.Invoke();
    rig.world.StepSeconds(1.0f);
    // Half of the way from x = 1 to x = 11 is 6; the 0.5 leaves room for frame steps.
    EXPECT_NEAR(camera.transform.Position().x, 6.0f, 0.5f); // half way to the bridge
    EXPECT_TRUE(rig.hero->IsHeld(FocusBrokenBridgeEvent::HeroKey));
    rig.world.StepSeconds(4.0f);
    // Five seconds in, the camera is between y = 1 and y = 21, so the middle is 11.
    EXPECT_NEAR(camera.transform.Position().y, 11.0f, 0.5f); // half way to the cascade
    rig.world.StepSeconds(7.5f);
    EXPECT_FALSE(pan.IsPanning());
    EXPECT_FALSE(camera.ActiveSelf());
    // The camera object is switched off but also put back at its starting x, ready for the next
    // use.
    EXPECT_FLOAT_EQ(camera.transform.Position().x, 1.0f);
    EXPECT_TRUE(rig.HeroFree());
}

TEST(FocusBrokenBridgeEventTest, AnInactivePanIgnoresTheEventAndACutShortOneFreesTheHero) {
    LakesRig rig(false);
    engine::Object& camera = rig.world.CreateObject("QuestCamera");
    QuestRewardSceneContoller& scene = rig.world.Spawn<QuestRewardSceneContoller>();
    scene.cameraScene = &camera;
    rig.hero->questSceneController = &scene;
    // The two points keep their defaults, since this test looks at the hold and the panning state
    // and not at positions.
    FocusBrokenBridgeEvent& pan = rig.world.Spawn<FocusBrokenBridgeEvent>();
    rig.world.StepFrames(1);
    rig.hub->showBrokenBridgeMountains.Invoke();
    rig.world.StepSeconds(1.0f);
    ASSERT_TRUE(pan.IsPanning());
    pan.GetObject().SetActive(false);
    EXPECT_TRUE(rig.HeroFree());
    // The object is inactive now, so a second event must neither start a pan nor hold the hero
    // again.
    rig.hub->showBrokenBridgeMountains.Invoke();
    EXPECT_FALSE(pan.IsPanning());
    EXPECT_TRUE(rig.HeroFree());
}

} // namespace
