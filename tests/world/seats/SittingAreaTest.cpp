/*
 * Checks the life of a seat: the hero is held and moved to the sit point, inputs count after a
 * short delay, and standing up frees him and restores the cameras. The fixture places a seat with
 * a raised sit point and a tagged main camera. Tests drive it through PlayerSit, StandUp and the
 * input event, then look at the hold, the cameras, the log and whether listeners remain.
 */
#include "world/seats/SittingArea.h"
#include "engine/core/Object.h"
#include "tests/support/HeroRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

constexpr float Frame = 1.0f / 20.0f;
constexpr const char* SitKey = "sitplayercontroller";

class SittingAreaTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    HeroRig rig{world};
    SittingArea* seat = nullptr;
    engine::Object* mainCamera = nullptr;
    int mainCameraRestarts = 0;

    void SetUp() override {
        engine::Object& object = world.CreateObject("Seat");
        object.transform.SetPosition({3.0f, 2.0f, 0.0f});
        engine::Object& point = object.CreateChild("SitPoint");
        // The local offset adds to the seat's position of (3, 2), so the hero is expected at (3,
        // 2.5).
        point.transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
        seat = &object.AddComponent<SittingArea>();
        seat->gameData = rig.gameData;
        seat->sitPoint = &point.transform;
        mainCamera = &world.CreateObject("Follow");
        mainCamera->tag = "PrincipalVCam";
        world.StepFrames(1);
    }
    void TearDown() override { SaveData::current(nullptr); }

    void AnyInput() { rig.input->AnyInputReceived.Invoke(); }
    bool Held() const { return rig.hero->IsHeld(SitKey); }
};

TEST_F(SittingAreaTest, TheHeroSlidesOntoTheSeatAndStandsOnTheFirstInputAfterHalfASecond) {
    seat->PlayerSit();
    EXPECT_TRUE(seat->isPlayerSeated);
    EXPECT_TRUE(Held());
    world.StepSeconds(0.3f);
    AnyInput();
    EXPECT_TRUE(seat->isPlayerSeated) << "the input that made him sit must not make him stand";
    world.StepSeconds(0.3f);
    const engine::Vector3 at = rig.hero->Body().Position();
    EXPECT_NEAR(at.x, 3.0f, 1e-4f);
    EXPECT_NEAR(at.y, 2.5f, 1e-4f);

    AnyInput();
    EXPECT_FALSE(seat->isPlayerSeated);
    EXPECT_TRUE(mainCamera->ActiveSelf()) << "the main camera is back on";
    // The hold is checked after a further half second, because the release is allowed to come
    // later than the change of isPlayerSeated.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(rig.input->AnyInputReceived.HasListeners()) << "a later input finds no listener";
}

TEST_F(SittingAreaTest, ASecondSitWhileOccupiedAndAStandWhileFreeAreIgnored) {
    seat->PlayerSit();
    world.StepSeconds(0.6f);
    // If this second call restarted the half-second wait, the input right after it would be
    // ignored and the hero would stay seated.
    seat->PlayerSit();
    AnyInput();
    EXPECT_FALSE(seat->isPlayerSeated);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Held());
    // Standing up from a free seat must do nothing at all; the empty log shows it.
    seat->StandUp();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Held());
    EXPECT_EQ(world.log.Count("vCam is null"), 0);
}

TEST_F(SittingAreaTest, TheCloseUpCameraIsShownWhileSeatedAndAMissingMainCameraIsLogged) {
    engine::Object& closeUp = world.CreateObject("CloseUp");
    closeUp.SetActive(false);
    seat->closeUpCamera = &closeUp;
    engine::Destroy(*mainCamera);
    // The frame lets the destruction take effect before the seat looks for its main camera.
    world.StepFrames(1);

    seat->PlayerSit();
    EXPECT_TRUE(closeUp.ActiveSelf());
    world.StepSeconds(0.6f);
    AnyInput();
    EXPECT_FALSE(closeUp.ActiveSelf());
    EXPECT_EQ(world.log.Count("vCam is null"), 1);
}

TEST_F(SittingAreaTest, WithoutWaitingForInputOnlyTheSceneStandsTheHeroUp) {
    // With this off no input ends the sitting, even a full second in; a direct StandUp call still
    // does.
    seat->waitPlayerInput = false;
    seat->PlayerSit();
    world.StepSeconds(1.0f);
    AnyInput();
    EXPECT_TRUE(seat->isPlayerSeated);
    seat->StandUp();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Held());
}

TEST_F(SittingAreaTest, EveryWayOutReleasesTheHero) {
    // The seat switched off right after sitting, before the input listener came.
    seat->PlayerSit();
    world.StepSeconds(0.2f);
    // At 0.2 s the listener is not in place yet, so the seat has to cancel the pending wait as
    // well as release the hero.
    seat->GetObject().SetActive(false);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(seat->isPlayerSeated);
    EXPECT_FALSE(rig.input->AnyInputReceived.HasListeners());

    // The seat destroyed while the listener waits for input.
    seat->GetObject().SetActive(true);
    seat->PlayerSit();
    world.StepSeconds(0.6f);
    ASSERT_TRUE(rig.input->AnyInputReceived.HasListeners());
    engine::Destroy(seat->GetObject());
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(rig.input->AnyInputReceived.HasListeners());
    // Firing the event once more shows that nothing still calls into the destroyed seat.
    AnyInput();
}

} // namespace
