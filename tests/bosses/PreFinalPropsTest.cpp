/*
 * Checks the moving parts of the fight before the final one: a relay that turns particle hits into
 * events, a clone that aims and then fires at whoever stands in its reach, and the controller that
 * draws shadow paths, fire rows and the real father. Time moves only when a test steps the world,
 * so several calls can be made within one frame. The controller's object starts switched off so
 * that its lists can be filled before it wakes, and the random generator is seeded so that its
 * draws repeat from run to run.
 */
#include "bosses/prefinal/OnParticlesCollision.h"
#include "bosses/prefinal/PreFinalBattleController.h"
#include "bosses/prefinal/ZadDadClone.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Tilemap.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <set>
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
    // Each hit pairs the target's tag with the event expected from it. Token stands for a clone,
    // Player for Zad and Finish for the real father; an empty string means that no event may fire,
    // which includes the tag ZadDad.
    const std::pair<const char*, const char*> hits[] = {
        {"Token", "clone"}, {"Player", "zad"}, {"Finish", "father"}, {"Untagged", ""}, {"ZadDad", ""}};
    for (const auto& [tag, expected] : hits) {
        SCOPED_TRACE(tag);
        told.clear();
        engine::Object& target = world.CreateObject(std::string("Hit") + tag);
        target.tag = tag;
        particles.ReportCollision(target);
        // An empty expected string starts with the terminating zero, so expected[0] is false and
        // the list must be empty. Comparing whole lists also catches a second event fired by the
        // same hit.
        EXPECT_EQ(told, expected[0] ? std::vector<std::string>{expected} : std::vector<std::string>{});
        // The name of the object is logged even when its tag fires no event.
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
        // Kinematic bodies do not fall, so the clone and Zad stay where the test puts them.
        cloneObject.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        engine::BoxCollider2D& reach = cloneObject.AddComponent<engine::BoxCollider2D>();
        // The reach extends 1.5 to each side and Zad's box adds 0.25, so they overlap while he is
        // within 1.75 of the clone: x = 0.5 is inside, x = 10 is outside.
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
    // Sets the position directly, then steps three frames so that physics can report the entry or
    // exit. Those 0.15 s also count towards the clone's aim.
    void Walk(float x) {
        zad->transform.SetPosition({x, 0.0f, 0.0f});
        world.StepFrames(3);
    }
};

// The aim lasts 1 s. The first visit ends after 0.15 + 0.4 = 0.55 s, too early for a shot, and the
// wait afterwards runs past the moment it would have come. The second lasts 0.15 + 1.2 = 1.35 s,
// so the laser is already firing when Zad leaves.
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

namespace {

class PreFinalBattleTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    PreFinalBattleController* battle = nullptr;

    void SetUp() override {
        engine::Random::Seed(5);
        engine::Object& root = world.CreateObject("PreFinalBattle");
        root.SetActive(false);
        battle = &root.AddComponent<PreFinalBattleController>();
        // The warning tiles and the fire of a row share one index, so both lists must grow
        // together.
        for (int row = 0; row < 4; ++row) {
            engine::Object& tiles = world.CreateObject("FireWarning" + std::to_string(row));
            battle->tilesFireWarning.emplace_back(&tiles.AddComponent<engine::Tilemap>());
            battle->fireObjs.emplace_back(&world.CreateObject("Fire" + std::to_string(row)));
        }
    }
    // Clearing drops only the references; the path objects of an earlier call stay in the world,
    // unused by the controller.
    void Paths(int count) {
        battle->pathsShadow.clear();
        for (int p = 0; p < count; ++p)
            battle->pathsShadow.emplace_back(&world.CreateObject("Path").AddComponent<WayPoint>());
    }
};

TEST_F(PreFinalBattleTest, TheShadowNeverTakesTheLastPathNorThePathItIsOn) {
    Paths(3);
    battle->GetObject().SetActive(true);
    // The first draw after the room loads never gives path 0; then paths 0 and 1 alternate.
    EXPECT_EQ(battle->DrawShadowPath(), 1);
    // Ruling out path 2 as the last and the current path leaves one choice for each draw. The test
    // stores the result as the current path itself, so the next draw has to move off it.
    for (int turn = 0; turn < 20; ++turn) {
        const int next = battle->DrawShadowPath();
        EXPECT_NE(next, 2);
        EXPECT_NE(next, battle->currentActivePathIndex);
        battle->currentActivePathIndex = next;
    }
    // Too few paths for the rule: logged at start, and a draw still comes out.
    for (int count : {1, 2}) {
        SCOPED_TRACE(count);
        Paths(count);
        battle->currentActivePathIndex = 0;
        // With one path neither rule can be kept, so only the range is checked. With two, path 1
        // is the last one but also the only one off path 0, so leaving the current path wins over
        // avoiding the last.
        const int next = battle->DrawShadowPath();
        EXPECT_GE(next, 0);
        EXPECT_LT(next, count);
        if (count == 2) {
            EXPECT_EQ(next, 1);
        }
    }
    // The battle started with three paths and the later cuts are not reported, so the log has no
    // complaint yet.
    EXPECT_FALSE(world.log.Contains("needs at least three shadow paths"));
    // The list still holds two paths from the last pass. It is assigned after the component is
    // added, so the count has to be checked when the first frame runs.
    PreFinalBattleController& thin = world.CreateObject("ThinRoom").AddComponent<PreFinalBattleController>();
    thin.pathsShadow = battle->pathsShadow;
    world.StepFrames(1);
    EXPECT_TRUE(world.log.Contains("needs at least three shadow paths and has 2"));
}

TEST_F(PreFinalBattleTest, FireRowsTheRandomFlagAndTheIndexChoose) {
    struct Case {
        int index;
        bool random;
        std::set<int> rows;
    };
    // With the random flag, indexes 0 to 2 draw row 0 or 1; index 3, or the flag down, gives row
    // 2. Row 3 exists in the fixture but is never chosen in these cases.
    const Case cases[] = {{0, true, {0, 1}}, {1, true, {0, 1}}, {2, true, {0, 1}},
                          {1, false, {2}},   {3, true, {2}},    {0, false, {2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.random ? " random" : " fixed"));
        std::set<int> seen;
        // Sixty draws make it very unlikely that one of two rows stays unseen, and comparing sets
        // also fails on a row that does not belong to the case.
        for (int draw = 0; draw < 60; ++draw)
            seen.insert(battle->ChooseFireRow(c.index, c.random));
        EXPECT_EQ(seen, c.rows);
    }
}

TEST_F(PreFinalBattleTest, OneCloneIsTheRealFatherAndASecondResetOrAFinishDuringOneIsIgnored) {
    Paths(3);
    for (int i = 0; i < 4; ++i) {
        engine::Object& clone = world.CreateObject("Clone" + std::to_string(i));
        // Clones start switched off, so finding them active later shows that the draw switched
        // them on.
        clone.SetActive(false);
        battle->zadDadClones.emplace_back(&clone.AddComponent<NPCController>());
    }
    battle->GetObject().SetActive(true);
    battle->RandomPosZadDadFinalPhase();
    world.StepSeconds(3.0f);
    int real = 0, tokens = 0;
    for (const engine::Ref<NPCController>& clone : battle->zadDadClones) {
        EXPECT_TRUE(clone->GetObject().ActiveSelf());
        real += clone->GetObject().CompareTag("Finish") ? 1 : 0;
        tokens += clone->GetObject().CompareTag("Token") ? 1 : 0;
    }
    // One and three add up to the four clones, so no clone is left with some other tag.
    EXPECT_EQ(real, 1);
    EXPECT_EQ(tokens, 3);

    // No step separates these three calls: the first reset is still under way when the second
    // reset and the finish arrive, and both must be dropped.
    battle->ResetBattle();
    battle->ResetBattle();
    battle->FinishBattle();
    world.StepSeconds(6.0f);
    EXPECT_EQ(world.log.Count("Pre-final battle: Zad is hit, the fight starts again"), 1);
    EXPECT_FALSE(world.log.Contains("Pre-final battle: the real father is hit"));
    // Once the six seconds have passed the reset must have lowered its own flag, hidden the clones
    // and made the warning tiles fully transparent.
    EXPECT_FALSE(battle->isReseting);
    for (const engine::Ref<NPCController>& clone : battle->zadDadClones)
        EXPECT_FALSE(clone->GetObject().ActiveSelf());
    for (const engine::Ref<engine::Tilemap>& tiles : battle->tilesFireWarning)
        EXPECT_FLOAT_EQ(tiles->color.a, 0.0f);
}

} // namespace
