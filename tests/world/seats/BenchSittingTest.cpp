/*
 * Checks that sitting on a bench holds the hero, places him at the bench and shows its camera, and
 * that each tested way out undoes the hold. The fixture puts a bench at (-2, 1) with an inactive
 * child camera, and the tests then send inputs through the hero rig at chosen moments.
 */
#include "world/seats/BenchSitting.h"
#include "engine/core/Object.h"
#include "tests/support/HeroRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

constexpr float Frame = 1.0f / 20.0f;
constexpr const char* SitKey = "sitplayercontroller";

class BenchSittingTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the world exists before the rig
    // that needs it and outlasts it.
    TestWorld world{Frame};
    HeroRig rig{world};
    BenchSitting* bench = nullptr;
    engine::Object* camera = nullptr;

    void SetUp() override {
        engine::Object& object = world.CreateObject("Bench");
        object.transform.SetPosition({-2.0f, 1.0f, 0.0f});
        bench = &object.AddComponent<BenchSitting>();
        bench->gameData = rig.gameData;
        camera = &object.CreateChild("BenchCamera");
        camera->SetActive(false);
        bench->benchCamera = camera;
        world.StepFrames(1);
    }
    // The current save is global state, so it is cleared to keep one test from leaking into the
    // next.
    void TearDown() override { SaveData::current(nullptr); }

    bool Held() const { return rig.hero->IsHeld(SitKey); }
};

TEST_F(BenchSittingTest, TheBenchCameraShowsTheSitterUntilTheFirstLateInput) {
    bench->PlayerSit();
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_TRUE(Held());
    // At 0.45 s the input comes too early and is ignored; at 0.55 s the same call ends the
    // sitting.
    world.StepSeconds(0.45f);
    rig.input->AnyInputReceived.Invoke();
    EXPECT_TRUE(camera->ActiveSelf());
    world.StepSeconds(0.1f);
    const engine::Vector3 at = rig.hero->Body().Position();
    EXPECT_NEAR(at.x, -2.0f, 1e-4f);
    EXPECT_NEAR(at.y, 1.0f, 1e-4f);

    rig.input->AnyInputReceived.Invoke();
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(rig.input->AnyInputReceived.HasListeners());
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Held());
}

TEST_F(BenchSittingTest, ABenchThatGoesAwayUnderTheHeroStandsHimUp) {
    bench->PlayerSit();
    world.StepSeconds(0.6f);
    engine::Destroy(bench->GetObject());
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(rig.input->AnyInputReceived.HasListeners());

    // Gone before its input listener came: he stands up too.
    engine::Object& other = world.CreateObject("OtherBench");
    BenchSitting& second = other.AddComponent<BenchSitting>();
    second.gameData = rig.gameData;
    second.PlayerSit();
    world.StepSeconds(0.2f);
    other.SetActive(false);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(rig.input->AnyInputReceived.HasListeners());
}

} // namespace
