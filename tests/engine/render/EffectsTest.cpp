/*
 * Drives particle systems, particle collisions and line renderers in a small test world and checks
 * what they show afterwards. The particle tests share a fixture with a parent system and a child
 * system one object below it, so that play, stop and deactivation can be seen passing down the
 * tree. A test calls a system, steps the world's time where needed, then counts particles or looks
 * in the world's log.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleCollisionReceiver.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    TestWorld world{0.1f};
    Object& root = world.CreateObject("Puff");
    ParticleSystem& parent = root.AddComponent<ParticleSystem>();
    ParticleSystem& child = root.CreateChild("Sparks").AddComponent<ParticleSystem>();
    void SetUp() override {
        for (ParticleSystem* p : {&parent, &child}) {
            p->startLifetime = 1.0f;
            p->rateOverTime = 10.0f;
        }
    }
};

TEST_F(ParticleSystemTest, PlayAndStopReachChildren) {
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    world.StepSeconds(0.5f);
    EXPECT_GT(child.ParticleCount(), 0);
    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_EQ(child.ParticleCount(), 0);
    // The child was stopped along with its parent above, so it stays stopped when the parent plays
    // alone.
    parent.Play(false);
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleSystemTest, StopEmittingLetsLiveParticlesFinish) {
    parent.Play();
    world.StepSeconds(0.5f);
    parent.Stop(true, ParticleSystemStopBehavior::StopEmitting);
    // Counted after the stop, so it is an upper limit: with nothing new emitted the number can
    // only fall.
    int live = parent.ParticleCount();
    EXPECT_GT(live, 0);
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_TRUE(parent.IsAlive());
    world.StepSeconds(0.2f);
    EXPECT_LE(parent.ParticleCount(), live);
    // By now 0.2 + 1.0 seconds have passed since the stop, longer than the 1 second lifetime of
    // the youngest particle.
    world.StepSeconds(1.0f);
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(ParticleSystemTest, EmissionOffEmitsNothingWhilePlaying) {
    parent.emissionEnabled = false;
    parent.Play(false);
    world.StepSeconds(0.5f);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_EQ(parent.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, SameSeedRepeatsAndSeedIsRefusedWhilePlaying) {
    auto run = [&] {
        // The run before leaves the system playing, and a playing system refuses a new seed.
        // Stopping also removes its particles, so both runs start empty.
        parent.Stop();
        parent.SetRandomSeed(42);
        parent.Play(false);
        world.StepSeconds(0.3f);
        std::vector<float> xs;
        for (const auto& p : parent.Particles())
            xs.push_back(p.velocity.x);
        return xs;
    };
    std::vector<float> first = run();
    EXPECT_EQ(run(), first);
    // The system still plays from the second run, so seed 7 is refused with a warning and 42
    // stays.
    parent.SetRandomSeed(7);
    EXPECT_EQ(parent.RandomSeed(), 42u);
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "random seed"));
}

TEST_F(ParticleSystemTest, StartColourAndClear) {
    parent.startColor = Color::Red();
    parent.Emit(3);
    ASSERT_EQ(parent.ParticleCount(), 3);
    EXPECT_EQ(parent.Particles()[0].color, Color::Red());
    parent.Clear();
    EXPECT_EQ(parent.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, DeactivationStopsAndClears) {
    parent.Play();
    world.StepSeconds(0.3f);
    root.SetActive(false);
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_EQ(child.ParticleCount(), 0);
}

// Records the objects its particle hits or that hit it.
class HitRecorder : public Component, public ParticleCollisionReceiver {
public:
    std::vector<std::string> hits;
    void OnParticleCollision(Object& other) override { hits.push_back(other.name); }
};

TEST_F(ParticleSystemTest, CollisionReachesBothSides) {
    HitRecorder& shooter = root.AddComponent<HitRecorder>();
    Object& target = world.CreateObject("Torch");
    HitRecorder& hit = target.AddComponent<HitRecorder>();
    // One report calls the receivers on both objects, and each is given the other object.
    parent.ReportCollision(target);
    EXPECT_EQ(shooter.hits, (std::vector<std::string>{"Torch"}));
    EXPECT_EQ(hit.hits, (std::vector<std::string>{"Puff"}));
}

TEST(LineRendererTest, PointsInLocalAndWorldSpace) {
    TestWorld world;
    LineRenderer& line = world.Spawn<LineRenderer>();
    line.GetTransform().SetPosition({5, 0, 0});
    line.SetPositionCount(2);
    line.SetPosition(1, {1, 1, 0});
    EXPECT_EQ(line.WorldPosition(1), (Vector3{1, 1, 0}));
    line.useWorldSpace = false;
    EXPECT_EQ(line.WorldPosition(1), (Vector3{6, 1, 0}));
    // Point 0 was never set and rests at the local origin, so it gives the least x: 5 + 0.
    EXPECT_FLOAT_EQ(line.WorldBounds().Min().x, 5.0f);
    // Valid indices are 0 and 1; writing to 2 logs a warning and does not grow the line.
    line.SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line.PositionCount(), 2);
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "out of bounds"));
    line.SetPositionCount(-3);
    EXPECT_EQ(line.PositionCount(), 0);
}

} // namespace
