/*
 * Runs small scenes through whole physics steps and compares, in order, the contact callbacks that
 * each object heard. The fixture builds a static trigger zone and a kinematic hero, a test changes
 * a position, flag or layer, Steps advances the world, and Calls reads the log kept by the
 * object's recorder. Ways of ending an overlap share one parameterized test, while solid
 * collisions use a moving ball and a wall.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/ContactRecorder.h"
#include "tests/support/TestWorld.h"
#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kStep = 0.02f; // one frame of exactly one physics step

class ContactTest : public ::testing::Test {
protected:
    TestWorld world{kStep};

    // A static trigger area at the origin.
    Object& MakeZone(const std::string& name = "Zone", Vector2 size = {2.0f, 2.0f}) {
        // At the default size the area spans -1 to 1 on both axes, and the tests choose their
        // positions against those edges.
        Object& zone = world.CreateObject(name);
        auto& box = zone.AddComponent<BoxCollider2D>();
        box.size = size;
        box.isTrigger = true;
        zone.AddComponent<ContactRecorder>();
        return zone;
    }
    // A kinematic hero far from the zone.
    Object& MakeHero(Vector2 at = {10.0f, 0.0f}) {
        Object& hero = world.CreateObject("Hero");
        hero.transform.SetPosition({at.x, at.y, 0.0f});
        // Kinematic, so gravity and contacts do not move it: it goes only where a test puts it or
        // as fast as a test tells it to.
        hero.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        hero.AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
        hero.AddComponent<ContactRecorder>();
        return hero;
    }
    // Returns the live log, not a copy, so a test can also clear it. The object must have a
    // ContactRecorder.
    static std::vector<std::string>& Calls(Object& o) { return o.GetComponent<ContactRecorder>()->calls; }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kStep);
    }
};

TEST_F(ContactTest, TriggerEntersStaysEveryStepAndExits) {
    Object& zone = MakeZone();
    Object& hero = MakeHero();
    Steps(2);
    EXPECT_TRUE(Calls(hero).empty());

    hero.transform.SetPosition({0.5f, 0.0f, 0.0f});
    // The first overlapping step gives an enter and no stay, so three steps make one enter and two
    // stays.
    Steps(3);
    EXPECT_EQ(Calls(hero),
              (std::vector<std::string>{"TriggerEnter Zone", "TriggerStay Zone", "TriggerStay Zone"}));
    EXPECT_EQ(Calls(zone),
              (std::vector<std::string>{"TriggerEnter Hero", "TriggerStay Hero", "TriggerStay Hero"}));

    hero.transform.SetPosition({10.0f, 0.0f, 0.0f});
    // The exit comes once: three earlier calls plus one make the four expected below, and the
    // second step apart adds nothing.
    Steps(2);
    EXPECT_EQ(Calls(hero).back(), "TriggerExit Zone");
    EXPECT_EQ(Calls(hero).size(), 4u);
    EXPECT_EQ(Calls(zone).back(), "TriggerExit Hero");
}

TEST_F(ContactTest, BodyMovedByVelocityEntersTheZone) {
    Object& zone = MakeZone();
    Object& hero = MakeHero({-3.0f, 0.0f});
    // The hero's right edge starts at -2.75 and moves 0.2 a step, so it passes -1 on the ninth
    // step and ends at -0.75.
    hero.GetComponent<Rigidbody2D>()->SetVelocity({10.0f, 0.0f});
    Steps(10); // 2 units: the hero's edge crosses the zone's at x = -1
    EXPECT_EQ(Calls(zone).front(), "TriggerEnter Hero");
    EXPECT_EQ(Calls(zone).size(), Calls(hero).size());
}

TEST_F(ContactTest, TwoStaticCollidersWithATriggerReport) {
    // Neither object has a Rigidbody2D and only the zone's collider is a trigger, yet both sides
    // must hear the pair.
    Object& zone = MakeZone();
    Object& wall = world.CreateObject("Wall");
    wall.AddComponent<BoxCollider2D>();
    wall.AddComponent<ContactRecorder>();
    wall.transform.SetPosition({0.5f, 0.0f, 0.0f});
    Steps(2);
    EXPECT_EQ(Calls(zone), (std::vector<std::string>{"TriggerEnter Wall", "TriggerStay Wall"}));
    EXPECT_EQ(Calls(wall), (std::vector<std::string>{"TriggerEnter Zone", "TriggerStay Zone"}));
}

// One way to end an overlap. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct EndCase {
    const char* name;
    std::function<void(TestWorld&, Object& hero, Object& zone)> end;
    bool heroHearsExit; // the hero's own object stays active
};

class ContactEndTest : public ContactTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ContactEndTest, OverlapEndingRaisesOneExit) {
    // The bar covers x from -1 to 1 and the hero 0.55 to 1.05, so they overlap. After the turn the
    // bar reaches only 0.2 along x.
    Object& zone = MakeZone("Zone", {2.0f, 0.4f}); // a bar along x, so a quarter turn takes it off the hero
    Object& hero = MakeHero({0.8f, 0.0f});
    Steps(2);
    ASSERT_EQ(Calls(hero).front(), "TriggerEnter Zone");
    // Drops the enter and stay heard so far, so the checks below see only what follows the end of
    // the overlap.
    Calls(hero).clear();
    Calls(zone).clear();

    GetParam().end(world, hero, zone);
    Steps(3);
    // A destroyed object goes at the end of the frame, so that frame's step may still report a stay.
    auto endsWithOneExit = [](const std::vector<std::string>& calls, const std::string& exit) {
        return !calls.empty() && calls.back() == exit && std::count(calls.begin(), calls.end(), exit) == 1 &&
               calls.size() <= 2;
    };
    // Looked up again by name because the zone reference is no longer valid once a case has
    // destroyed the zone. An inactive zone is skipped too.
    if (Object* z = world.runtime.Find("Zone"); z && z->ActiveInHierarchy()) {
        EXPECT_TRUE(endsWithOneExit(Calls(*z), "TriggerExit Hero"));
    }
    // The flag also guards the hero reference, which must not be read after the case that destroys
    // the hero.
    if (GetParam().heroHearsExit) {
        EXPECT_TRUE(endsWithOneExit(Calls(hero), "TriggerExit Zone"));
    }
    EXPECT_EQ(world.log.Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, ContactEndTest,
    ::testing::Values(
        EndCase{
            "HeroColliderDisabled",
            [](TestWorld&, Object& hero, Object&) { hero.GetComponent<BoxCollider2D>()->SetEnabled(false); },
            true},
        EndCase{"HeroDeactivated", [](TestWorld&, Object& hero, Object&) { hero.SetActive(false); }, false},
        EndCase{"HeroDestroyed", [](TestWorld& w, Object& hero, Object&) { w.runtime.Destroy(hero); }, false},
        EndCase{"HeroMovedAway",
                [](TestWorld&, Object& hero, Object&) {
                    hero.transform.SetPosition({5.0f, 5.0f, 0.0f});
                },
                true},
        EndCase{"ZoneRotatedAway",
                [](TestWorld&, Object&, Object& zone) {
                    // Neither position changes here, so the exit depends on the collider following
                    // the rotation alone.
                    zone.transform.SetEulerAngles({0.0f, 0.0f, 90.0f});
                },
                true},
        EndCase{
            "ZoneColliderDisabled",
            [](TestWorld&, Object&, Object& zone) { zone.GetComponent<BoxCollider2D>()->SetEnabled(false); },
            true},
        EndCase{"ZoneDestroyed", [](TestWorld& w, Object&, Object& zone) { w.runtime.Destroy(zone); }, true}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST_F(ContactTest, DisabledComponentsStillHearContactsButInactiveObjectsDoNot) {
    Object& zone = MakeZone();
    Object& hero = MakeHero();
    ContactRecorder& heroRecorder = *hero.GetComponent<ContactRecorder>();
    heroRecorder.SetEnabled(false); // as the hero's controller during a scripted walk
    hero.transform.SetPosition({0.0f, 0.0f, 0.0f});
    Steps(2);
    EXPECT_EQ(heroRecorder.calls, (std::vector<std::string>{"TriggerEnter Zone", "TriggerStay Zone"}));

    hero.transform.SetPosition({10.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(heroRecorder.calls.back(), "TriggerExit Zone");

    // An inactive object's colliders are gone: neither side hears anything.
    zone.GetComponent<ContactRecorder>()->calls.clear();
    // Done while the two are apart and after the exit was heard, so no open pair could send the
    // zone a late call.
    hero.SetActive(false);
    hero.transform.SetPosition({0.0f, 0.0f, 0.0f});
    Steps(2);
    EXPECT_TRUE(zone.GetComponent<ContactRecorder>()->calls.empty());
}

TEST_F(ContactTest, TriggerFlagAndEnabledFlagChangeAtRunTime) {
    Object& zone = MakeZone();
    BoxCollider2D& box = *zone.GetComponent<BoxCollider2D>();
    box.SetEnabled(false);
    Object& hero = MakeHero({0.0f, 0.0f});
    Steps(2);
    EXPECT_TRUE(Calls(hero).empty());

    // Nothing moves here: enabling the collider over a hero already inside is enough to raise an
    // enter.
    box.SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Calls(hero), (std::vector<std::string>{"TriggerEnter Zone"}));

    // Solid against a kinematic body: no trigger pair any more, and no collision (kinematic vs static).
    box.isTrigger = false;
    // The first step ends the trigger pair and the second must stay silent, which leaves two
    // calls, the enter and the exit.
    Steps(2);
    EXPECT_EQ(Calls(hero).back(), "TriggerExit Zone");
    EXPECT_EQ(Calls(hero).size(), 2u);
}

TEST_F(ContactTest, ChildColliderReportsToItsObjectAndTheBodysObject) {
    Object& zone = MakeZone();
    Object& hero = world.CreateObject("Hero");
    hero.transform.SetPosition({10.0f, 0.0f, 0.0f});
    hero.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    hero.AddComponent<ContactRecorder>();
    Object& feet = hero.CreateChild("Feet");
    feet.transform.SetLocalPosition({0.0f, -1.0f, 0.0f});
    feet.AddComponent<CircleCollider2D>().radius = 0.25f;
    feet.AddComponent<ContactRecorder>();

    // Puts the feet's centre at y = 0.5, so the circle spans 0.25 to 0.75, below the zone's top
    // edge at 1.
    hero.transform.SetPosition({0.0f, 1.5f, 0.0f}); // the feet reach into the zone, the root does not
    Steps(1);
    EXPECT_EQ(Calls(feet), (std::vector<std::string>{"TriggerEnter Zone"}));
    EXPECT_EQ(Calls(hero), (std::vector<std::string>{"TriggerEnter Zone"}));
    // The zone hears one call, named after the collider's object and not after the body's.
    EXPECT_EQ(Calls(zone), (std::vector<std::string>{"TriggerEnter Feet"}));
}

TEST_F(ContactTest, LayerMatrixSilencesIgnoredPairs) {
    Object& zone = MakeZone();
    zone.layer = 8;
    Object& hero = MakeHero({0.0f, 0.0f});
    hero.layer = 9;
    Physics2D::IgnoreLayerCollision(8, 9, true);
    // Set as (8, 9) but read as (9, 8): the order of the layers must not matter.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    Steps(2);
    EXPECT_TRUE(Calls(hero).empty());

    // Lifting the ban raises the enter on the next step, although both objects have stayed where
    // they were.
    Physics2D::IgnoreLayerCollision(8, 9, false);
    Steps(1);
    EXPECT_EQ(Calls(hero), (std::vector<std::string>{"TriggerEnter Zone"}));
}

TEST_F(ContactTest, CollisionEnterStayExitCarryContacts) {
    Object& wall = world.CreateObject("Wall");
    wall.AddComponent<BoxCollider2D>().size = {1.0f, 4.0f};
    wall.AddComponent<ContactRecorder>();
    Object& ball = world.CreateObject("Ball");
    ball.transform.SetPosition({-3.0f, 0.0f, 0.0f});
    Rigidbody2D& body = ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>().radius = 0.5f;
    ContactRecorder& recorder = ball.AddComponent<ContactRecorder>();
    body.SetVelocity({5.0f, 0.0f});

    // The wall's near face is at x = -0.5, so the ball touches it with its centre at -1. That is 2
    // units at 0.1 a step, about 20 steps, and the rest show that it stays stopped.
    Steps(40);
    ASSERT_GE(recorder.Count("CollisionEnter Wall"), 1);
    EXPECT_EQ(recorder.calls.front(), "CollisionEnter Wall");
    // Refers into the recorder's vector, so it must be used before more steps append to that
    // vector.
    const Collision2D& enter = recorder.collisions.front();
    ASSERT_FALSE(enter.contacts.empty());
    EXPECT_NEAR(enter.contacts[0].point.x, -0.5f, 0.05f);
    EXPECT_NEAR(enter.contacts[0].normal.x, -1.0f, 1e-4f); // from the wall towards the ball
    EXPECT_NEAR(enter.relativeVelocity.x, -5.0f, 1e-3f);   // the wall's velocity minus the ball's
    EXPECT_EQ(enter.otherCollider, ball.GetComponent<CircleCollider2D>());
    EXPECT_EQ(wall.GetComponent<ContactRecorder>()->calls.front(), "CollisionEnter Ball");
    EXPECT_LT(ball.transform.Position().x, -0.9f); // stopped by the wall

    body.SetVelocity({-5.0f, 0.0f});
    Steps(10);
    EXPECT_EQ(recorder.Count("CollisionExit Wall"), 1);
    // An exit still names the other collider, but it carries no contact points.
    EXPECT_TRUE(recorder.collisions.back().contacts.empty());
}

TEST_F(ContactTest, HandlerThatSwitchesTheOtherSideOffIsSafe) {
    Object& zone = MakeZone();
    Object& hero = MakeHero();
    // Deactivating inside the call ends the pair at once; the zone hears enter, then exit.
    hero.GetComponent<ContactRecorder>()->onCall = [&](const std::string& call) {
        if (call == "TriggerEnter Zone") zone.SetActive(false);
    };
    // No step has run yet, so both overlaps begin in the same step and the hero's is reported
    // first. Both bodies are kinematic, and their own overlap adds no calls.
    Object& other = MakeHero({0.0f, 0.0f});
    other.name = "Other";
    hero.transform.SetPosition({0.0f, 0.0f, 0.0f});
    Steps(3);
    EXPECT_EQ(Calls(hero), (std::vector<std::string>{"TriggerEnter Zone", "TriggerExit Zone"}));
    // Other's enter was still to come when the zone went: it hears neither.
    EXPECT_TRUE(Calls(other).empty());
}

} // namespace
