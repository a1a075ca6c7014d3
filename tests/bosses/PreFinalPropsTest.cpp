#include "bosses/prefinal/OnParticlesCollision.h"
#include "bosses/prefinal/ZadDadClone.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr float Frame = 1.0f / 20.0f;

TEST(PreFinalPropsTest, ParticleHitsBecomeEventsByTheTagOfWhatWasHit) {
    TestWorld world{Frame};
    engine::Object& effect = world.CreateObject("Lightning");
    engine::ParticleSystem& particles = effect.AddComponent<engine::ParticleSystem>();
    OnParticlesCollision& relay = effect.AddComponent<OnParticlesCollision>();
    std::vector<std::string> told;
    relay.eventWhenParticleCollisionZadDad.AddListener([&told] { told.push_back("clone"); });
    relay.eventWhenParticleCollisionZad.AddListener([&told] { told.push_back("zad"); });
    relay.eventWhenHitZadDadFinalPhase.AddListener([&told] { told.push_back("father"); });
    const std::pair<const char*, const char*> hits[] = {
        {"Token", "clone"}, {"Player", "zad"}, {"Finish", "father"}, {"Untagged", ""}, {"ZadDad", ""}};
    for (const auto& [tag, expected] : hits) {
        SCOPED_TRACE(tag);
        told.clear();
        engine::Object& target = world.CreateObject(std::string("Hit") + tag);
        target.tag = tag;
        particles.ReportCollision(target);
        EXPECT_EQ(told, expected[0] ? std::vector<std::string>{expected} : std::vector<std::string>{});
        EXPECT_TRUE(world.log.Contains(std::string("Hit") + tag));
    }
}

class ZadDadCloneTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    ZadDadClone* clone = nullptr;
    engine::Object* zad = nullptr;

    void SetUp() override {
        engine::Object& cloneObject = world.CreateObject("Clone");
        cloneObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        engine::BoxCollider2D& reach = cloneObject.AddComponent<engine::BoxCollider2D>();
        reach.size = {3.0f, 3.0f};
        reach.isTrigger = true;
        clone = &cloneObject.AddComponent<ZadDadClone>();
        clone->timeToShootLaser = 1.0f;
        zad = &world.CreateObject("Zad");
        zad->tag = "Player";
        zad->transform.SetPosition({10.0f, 0.0f, 0.0f});
        zad->AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        zad->AddComponent<engine::BoxCollider2D>().size = {0.5f, 0.5f};
        world.StepFrames(2);
    }
    void Walk(float x) {
        zad->transform.SetPosition({x, 0.0f, 0.0f});
        world.StepFrames(3);
    }
};

TEST_F(ZadDadCloneTest, LeavingBeforeTheAimEndsCancelsTheShotButAFiredShotLastsItsTime) {
    Walk(0.5f);
    EXPECT_TRUE(clone->canShoot);
    EXPECT_TRUE(clone->IsAiming());
    world.StepSeconds(0.4f);
    Walk(10.0f);
    EXPECT_FALSE(clone->canShoot);
    EXPECT_FALSE(clone->IsAiming());
    world.StepSeconds(1.5f);
    EXPECT_FALSE(clone->IsFiring());

    Walk(0.5f);
    world.StepSeconds(1.2f);
    EXPECT_TRUE(clone->IsFiring());
    Walk(10.0f);
    world.StepSeconds(1.0f);
    EXPECT_TRUE(clone->IsFiring()); // leaving does not stop a shot under way
    world.StepSeconds(2.0f);
    EXPECT_FALSE(clone->IsFiring());
}

} // namespace
