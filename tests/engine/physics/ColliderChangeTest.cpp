/*
 * Checks that contact and trigger calls follow the shapes as they are at each step, however a
 * collider, its transform, its layer or its body was changed in between. Two tables drive
 * parameterised tests: one pairs each change with each kind of hero, the other places shapes just
 * inside or just outside each other. The remaining tests play out single scenarios.
 * ContactRecorder components log the calls while the world advances one physics step per frame,
 * and the logs are compared by content, order or length, so a missed, doubled or late call shows
 * up.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "tests/engine/physics/ContactRecorder.h"
#include "tests/support/TestWorld.h"
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

// Changes made to colliders, their transforms and their bodies between steps, and the trigger calls
// they must lead to at the very next step, whichever side of the pair the simulation moves.

namespace {

constexpr float kStep = 0.02f; // one frame of exactly one physics step
constexpr int kIgnoredLayer = 8;

// Static means no Rigidbody2D at all. DynamicAsleep is built exactly like Dynamic; what differs is
// that the test runs long enough for the body to fall asleep before anything changes.
enum class HeroKind { Static, Kinematic, Dynamic, DynamicAsleep };

const char* KindName(HeroKind kind) {
    switch (kind) {
    case HeroKind::Static:
        return "Static";
    case HeroKind::Kinematic:
        return "Kinematic";
    case HeroKind::Dynamic:
        return "Dynamic";
    case HeroKind::DynamicAsleep:
        return "DynamicAsleep";
    }
    return "";
}

// Hands out the live log, not a copy, so it can be read again after each step. The object must
// already have a ContactRecorder.
std::vector<std::string>& Calls(Object& o) {
    return o.GetComponent<ContactRecorder>()->calls;
}

void Steps(TestWorld& world, int n) {
    for (int i = 0; i < n; ++i)
        world.Step(kStep);
}

// A 1 x 1 box at (3, 0), of the given kind.
Object& MakeHero(TestWorld& world, HeroKind kind, Vector2 at = {3.0f, 0.0f}) {
    // The body comes before the collider, and the recorder last. The collider keeps its default 1
    // x 1 size, so the hero spans 0.5 to each side of its place.
    Object& hero = world.CreateObject("Hero");
    hero.transform.SetPosition({at.x, at.y, 0.0f});
    if (kind != HeroKind::Static)
        hero.AddComponent<Rigidbody2D>().SetBodyType(kind == HeroKind::Kinematic ? RigidbodyType2D::Kinematic
                                                                                 : RigidbodyType2D::Dynamic);
    hero.AddComponent<BoxCollider2D>();
    hero.AddComponent<ContactRecorder>();
    return hero;
}

// A trigger near the origin, its change that makes it reach the hero's box at x 2.5..3.5, and the
// change back.
struct ChangeCase {
    const char* name;
    // Makes the zone's trigger in a state that gives no calls with the hero. It runs before the
    // zone gets its recorder.
    std::function<void(TestWorld&, Object& zone)> build;
    std::function<void(TestWorld&, Object& zone)> reach;
    // Undoes reach, so that the pair must end at the next step.
    std::function<void(TestWorld&, Object& zone)> back;
};

// Finds the helper object by name or makes it, so the separate build, reach and back functions can
// share one without captured state. The position counts only on creation: a later call with {}
// returns the object where it stands and does not move it.
Object& Other(TestWorld& world, const std::string& name, Vector3 at) {
    if (Object* found = world.runtime.Find(name)) return *found;
    Object& o = world.CreateObject(name);
    o.transform.SetPosition(at);
    return o;
}

template <class C> C& Trigger(Object& zone) {
    C& c = zone.AddComponent<C>();
    c.isTrigger = true;
    return c;
}

// Sizes are chosen against the hero's left edge at x = 2.5. A 2 x 2 box at the origin ends at x =
// 1 and misses it; the reach functions bring the trigger past 2.5. The layer case alone starts out
// overlapping and is held apart by the layer rule.
const ChangeCase kChanges[] = {
    {"BoxResized",
     [](TestWorld&, Object& z) {
         Trigger<BoxCollider2D>(z).size = {2.0f, 2.0f};
     },
     [](TestWorld&, Object& z) {
         z.GetComponent<BoxCollider2D>()->size = {7.0f, 2.0f};
     },
     [](TestWorld&, Object& z) {
         z.GetComponent<BoxCollider2D>()->size = {2.0f, 2.0f};
     }},
    {"BoxOffsetMoved",
     [](TestWorld&, Object& z) {
         Trigger<BoxCollider2D>(z).size = {2.0f, 2.0f};
     },
     [](TestWorld&, Object& z) {
         // The size stays; the shape alone moves to x 2 to 4 while the object remains at the
         // origin.
         z.GetComponent<BoxCollider2D>()->offset = {3.0f, 0.0f};
     },
     [](TestWorld&, Object& z) { z.GetComponent<BoxCollider2D>()->offset = {}; }},
    // One collider's field written from another's: the write is a change like any other.
    {"BoxSizeTakenFromAnotherBox",
     [](TestWorld& w, Object& z) {
         Trigger<BoxCollider2D>(z).size = {2.0f, 2.0f};
         // Kept at y = 20, out of the way of zone and hero. Its two boxes serve as sources: index
         // 0 the wide one, index 1 the narrow one, so the order in which they are added matters.
         Object& wide = Other(w, "Wide", {0.0f, 20.0f, 0.0f});
         wide.AddComponent<BoxCollider2D>().size = {7.0f, 2.0f};
         wide.AddComponent<BoxCollider2D>().size = {2.0f, 2.0f};
     },
     [](TestWorld& w, Object& z) {
         z.GetComponent<BoxCollider2D>()->size = Other(w, "Wide", {}).GetComponents<BoxCollider2D>()[0]->size;
     },
     [](TestWorld& w, Object& z) {
         z.GetComponent<BoxCollider2D>()->size = Other(w, "Wide", {}).GetComponents<BoxCollider2D>()[1]->size;
     }},
    {"CircleResized", [](TestWorld&, Object& z) { Trigger<CircleCollider2D>(z).radius = 1.0f; },
     [](TestWorld&, Object& z) { z.GetComponent<CircleCollider2D>()->radius = 3.0f; },
     [](TestWorld&, Object& z) { z.GetComponent<CircleCollider2D>()->radius = 1.0f; }},
    {"CapsuleResized",
     [](TestWorld&, Object& z) {
         Trigger<CapsuleCollider2D>(z).size = {1.0f, 2.0f};
     },
     [](TestWorld&, Object& z) {
         // Equal width and height leave a capsule no straight part: it becomes a circle of radius
         // 3.
         z.GetComponent<CapsuleCollider2D>()->size = {6.0f, 6.0f};
     },
     [](TestWorld&, Object& z) {
         z.GetComponent<CapsuleCollider2D>()->size = {1.0f, 2.0f};
     }},
    {"CapsuleTurned",
     [](TestWorld&, Object& z) {
         Trigger<CapsuleCollider2D>(z).size = {1.0f, 6.0f};
     },
     [](TestWorld&, Object& z) {
         auto& c = *z.GetComponent<CapsuleCollider2D>();
         // Two fields change before a single step, and the step must see both: lying down, the
         // capsule reaches x = 3 instead of 0.5.
         c.size = {6.0f, 1.0f};
         c.direction = CapsuleCollider2D::Direction::Horizontal;
     },
     [](TestWorld&, Object& z) {
         auto& c = *z.GetComponent<CapsuleCollider2D>();
         c.size = {1.0f, 6.0f};
         c.direction = CapsuleCollider2D::Direction::Vertical;
     }},
    {"PolygonReshaped",
     [](TestWorld&, Object& z) {
         Trigger<PolygonCollider2D>(z).SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
     },
     [](TestWorld&, Object& z) {
         z.GetComponent<PolygonCollider2D>()->SetPath(0, {{-1, -1}, {4, -1}, {4, 1}, {-1, 1}});
     },
     [](TestWorld&, Object& z) {
         z.GetComponent<PolygonCollider2D>()->SetPath(0, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
     }},
    {"EdgeLengthened",
     [](TestWorld&, Object& z) {
         Trigger<EdgeCollider2D>(z).points = {{-1, 0}, {1, 0}};
     },
     [](TestWorld&, Object& z) {
         // The added point draws a second segment from x = 1 to 4, which runs through the hero's
         // box. The number of points changes too, not just their places.
         z.GetComponent<EdgeCollider2D>()->points = {{-1, 0}, {1, 0}, {4, 0}};
     },
     [](TestWorld&, Object& z) {
         z.GetComponent<EdgeCollider2D>()->points = {{-1, 0}, {1, 0}};
     }},
    {"MovedByItsTransform",
     [](TestWorld&, Object& z) {
         Trigger<BoxCollider2D>(z).size = {2.0f, 2.0f};
     },
     [](TestWorld&, Object& z) {
         z.transform.SetPosition({3.0f, 0.0f, 0.0f});
     },
     [](TestWorld&, Object& z) { z.transform.SetPosition({}); }},
    {"ScaledByItsTransform",
     [](TestWorld&, Object& z) {
         Trigger<BoxCollider2D>(z).size = {2.0f, 2.0f};
     },
     [](TestWorld&, Object& z) {
         z.transform.SetLocalScale({4.0f, 1.0f, 1.0f});
     },
     [](TestWorld&, Object& z) {
         z.transform.SetLocalScale({1.0f, 1.0f, 1.0f});
     }},
    {"TurnedByItsTransform",
     [](TestWorld&, Object& z) {
         Trigger<BoxCollider2D>(z).size = {0.4f, 6.0f};
     },
     [](TestWorld&, Object& z) {
         // A quarter turn lays the 6 long side along x, so the reach grows from 0.2 to 3.
         z.transform.SetEulerAngles({0.0f, 0.0f, 90.0f});
     },
     [](TestWorld&, Object& z) { z.transform.SetEulerAngles({}); }},
    {"MovedByItsParent",
     [](TestWorld& w, Object& z) {
         z.transform.SetParent(&Other(w, "Parent", {}).transform);
         Trigger<BoxCollider2D>(z).size = {2.0f, 2.0f};
     },
     [](TestWorld& w, Object&) {
         // The zone's own transform is not written at all, so the change has to be found through
         // its parent.
         Other(w, "Parent", {}).transform.SetPosition({3.0f, 0.0f, 0.0f});
     },
     [](TestWorld& w, Object&) { Other(w, "Parent", {}).transform.SetPosition({}); }},
    {"MovedByItsGrandparent",
     [](TestWorld& w, Object& z) {
         Object& parent = Other(w, "Parent", {});
         parent.transform.SetParent(&Other(w, "Grandparent", {}).transform);
         z.transform.SetParent(&parent.transform);
         Trigger<BoxCollider2D>(z).size = {2.0f, 2.0f};
     },
     [](TestWorld& w, Object&) {
         Other(w, "Grandparent", {}).transform.SetPosition({3.0f, 0.0f, 0.0f});
     },
     [](TestWorld& w, Object&) { Other(w, "Grandparent", {}).transform.SetPosition({}); }},
    {"ReparentedElsewhere",
     [](TestWorld& w, Object& z) {
         z.transform.SetParent(&Other(w, "Here", {}).transform);
         // Made here so that it stands at x = 3 before reach looks it up with {}. Passing false to
         // SetParent keeps the zone's local place, which puts it wherever the new parent stands.
         Other(w, "There", {3.0f, 0.0f, 0.0f});
         Trigger<BoxCollider2D>(z).size = {2.0f, 2.0f};
     },
     [](TestWorld& w, Object& z) { z.transform.SetParent(&Other(w, "There", {}).transform, false); },
     [](TestWorld& w, Object& z) { z.transform.SetParent(&Other(w, "Here", {}).transform, false); }},
    {"LayerNoLongerIgnored",
     [](TestWorld&, Object& z) {
         z.transform.SetPosition({3.0f, 0.0f, 0.0f});
         z.layer = kIgnoredLayer;
         // The zone overlaps the hero from the start; this rule alone keeps the pair silent, until
         // reach puts the zone on layer 0, where the hero is.
         Physics2D::IgnoreLayerCollision(kIgnoredLayer, 0, true);
         Trigger<BoxCollider2D>(z).size = {2.0f, 2.0f};
     },
     [](TestWorld&, Object& z) { z.layer = 0; }, [](TestWorld&, Object& z) { z.layer = kIgnoredLayer; }},
};

struct ChangeParam {
    const ChangeCase* change;
    HeroKind hero;
};

class ColliderChangeTest : public ::testing::TestWithParam<ChangeParam> {};

TEST_P(ColliderChangeTest, TheNextStepReportsTheOverlapItMakesAndUndoes) {
    TestWorld world{kStep};
    const ChangeCase& change = *GetParam().change;
    Object& zone = world.CreateObject("Zone");
    change.build(world, zone);
    zone.AddComponent<ContactRecorder>();
    Object& hero = MakeHero(world, GetParam().hero);
    // 40 steps are 0.8 s without motion, enough for the body to fall asleep; two steps are enough
    // to settle the other kinds.
    Steps(world, GetParam().hero == HeroKind::DynamicAsleep ? 40 : 2);
    if (GetParam().hero == HeroKind::DynamicAsleep) {
        ASSERT_FALSE(hero.GetComponent<Rigidbody2D>()->IsAwake());
    }
    ASSERT_TRUE(Calls(hero).empty());

    // Only the zone's side is changed, so a sleeping or static hero gives the step no reason of
    // its own to look at the pair.
    change.reach(world, zone);
    Steps(world, 1);
    EXPECT_EQ(Calls(hero), (std::vector<std::string>{"TriggerEnter Zone"}));
    EXPECT_EQ(Calls(zone), (std::vector<std::string>{"TriggerEnter Hero"}));
    Steps(world, 1);
    EXPECT_EQ(Calls(hero).back(), "TriggerStay Zone");

    change.back(world, zone);
    Steps(world, 1);
    EXPECT_EQ(Calls(hero),
              (std::vector<std::string>{"TriggerEnter Zone", "TriggerStay Zone", "TriggerExit Zone"}));
    EXPECT_EQ(Calls(zone).back(), "TriggerExit Hero");
    Steps(world, 2);
    EXPECT_EQ(Calls(hero).size(), 3u);
    EXPECT_EQ(world.log.Count(LogLevel::Error), 0);
}

std::vector<ChangeParam> AllChanges() {
    // 15 changes times 4 kinds of hero make 60 tests.
    std::vector<ChangeParam> out;
    for (const ChangeCase& change : kChanges)
        for (HeroKind kind :
             {HeroKind::Static, HeroKind::Kinematic, HeroKind::Dynamic, HeroKind::DynamicAsleep})
            out.push_back({&change, kind});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Changes, ColliderChangeTest, ::testing::ValuesIn(AllChanges()),
                         [](const ::testing::TestParamInfo<ChangeParam>& info) {
                             return std::string(info.param.change->name) + "_" + KindName(info.param.hero);
                         });

// Shapes a hair apart or a hair into each other: the trigger test counts circles' radii but not the
// thin skin Box2D keeps around polygons, on whichever path the pair is found.
struct NearCase {
    const char* name;
    bool circle; // the moving side: a circle of radius 0.5, else a 1 x 1 box
    Vector2 at;  // its centre, beside a 1 x 1 trigger box at the origin
    bool overlaps;
};

const NearCase kNear[] = {
    {"CircleClearOfAFace", true, {1.02f, 0.0f}, false},    {"CircleIntoAFace", true, {0.98f, 0.2f}, true},
    {"CircleClearOfACorner", true, {0.86f, 0.86f}, false}, // nearer than its radius to both edge lines
    {"CircleIntoACorner", true, {0.84f, 0.84f}, true},     {"CircleInside", true, {0.1f, 0.0f}, true},
    {"BoxWithinBox2DsSkin", false, {1.005f, 0.0f}, false}, {"BoxIntoBox", false, {0.995f, 0.3f}, true},
};

struct NearParam {
    const NearCase* near;
    HeroKind hero;
    bool heroIsTheTrigger;
};

class NearMissTest : public ::testing::TestWithParam<NearParam> {};

TEST_P(NearMissTest, OverlapIsJudgedOnTheShapesThemselves) {
    TestWorld world{kStep};
    const NearCase& near = *GetParam().near;
    Object& zone = world.CreateObject("Zone");
    // The two flags are set to opposite values, here and on the hero below, so exactly one of the
    // pair is a trigger.
    zone.AddComponent<BoxCollider2D>().isTrigger = !GetParam().heroIsTheTrigger;
    zone.AddComponent<ContactRecorder>();
    Object& hero = world.CreateObject("Hero");
    hero.transform.SetPosition({near.at.x, near.at.y, 0.0f});
    if (GetParam().hero != HeroKind::Static)
        hero.AddComponent<Rigidbody2D>().SetBodyType(
            GetParam().hero == HeroKind::Kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    if (near.circle)
        hero.AddComponent<CircleCollider2D>().radius = 0.5f;
    else
        hero.AddComponent<BoxCollider2D>();
    hero.GetComponent<Collider2D>()->isTrigger = GetParam().heroIsTheTrigger;
    Steps(world, 2);
    // Two steps inside give an enter and a stay. The zone's log alone is enough, as both sides of
    // a pair are called, whichever is the trigger.
    EXPECT_EQ(Calls(zone).size(), near.overlaps ? 2u : 0u);
}

std::vector<NearParam> AllNear() {
    // 7 shapes, 3 kinds and 2 sides make 42 tests. DynamicAsleep is left out, since a body only
    // gets two steps here.
    std::vector<NearParam> out;
    for (const NearCase& near : kNear)
        for (HeroKind kind : {HeroKind::Static, HeroKind::Kinematic, HeroKind::Dynamic})
            for (bool heroIsTheTrigger : {false, true})
                out.push_back({&near, kind, heroIsTheTrigger});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shapes, NearMissTest, ::testing::ValuesIn(AllNear()),
                         [](const ::testing::TestParamInfo<NearParam>& info) {
                             return std::string(info.param.near->name) + "_" + KindName(info.param.hero) +
                                    (info.param.heroIsTheTrigger ? "_HeroTrigger" : "_ZoneTrigger");
                         });

class TriggerPathTest : public ::testing::Test {
protected:
    TestWorld world{kStep};

    // A static 2 x 2 trigger at the origin.
    Object& MakeZone(const std::string& name = "Zone", Vector2 at = {}) {
        Object& zone = world.CreateObject(name);
        zone.transform.SetPosition({at.x, at.y, 0.0f});
        Trigger<BoxCollider2D>(zone).size = {2.0f, 2.0f};
        zone.AddComponent<ContactRecorder>();
        return zone;
    }
};

struct CrossingCase {
    const char* name;
    HeroKind hero;
    bool heroIsTheTrigger;
};

class CrossingTest : public TriggerPathTest, public ::testing::WithParamInterface<CrossingCase> {};

// A 1 x 1 box from x = -3 at 10 units a second overlaps the 2 x 2 zone once its edge passes x = -1,
// after step 8, and leaves it after step 23: the same steps whichever side moves it.
TEST_P(CrossingTest, EntersAndLeavesOnTheStepsTheShapesOverlap) {
    Object& zone = world.CreateObject("Zone");
    zone.AddComponent<BoxCollider2D>().size = {2.0f, 2.0f};
    zone.GetComponent<BoxCollider2D>()->isTrigger = !GetParam().heroIsTheTrigger;
    zone.AddComponent<ContactRecorder>();
    Object& hero = MakeHero(world, GetParam().hero, {-3.0f, 0.0f});
    hero.GetComponent<BoxCollider2D>()->isTrigger = GetParam().heroIsTheTrigger;
    hero.GetComponent<Rigidbody2D>()->SetVelocity({10.0f, 0.0f});
    std::vector<std::string> seen;
    // Stamps each call with the step count at the moment it is made, so the test can check the
    // step and not just the order.
    hero.GetComponent<ContactRecorder>()->onCall = [&](const std::string& call) {
        seen.push_back(call + " @" + std::to_string(world.runtime.GetTime().physicsStepCount));
    };
    // The right edge, -2.5 + 0.2 * 8 = -0.9, is first past -1 after step 8. The left edge, -3.5 +
    // 0.2 * 23 = 1.1, is first past 1 after step 23. That leaves 15 steps inside, one enter and 14
    // stays.
    Steps(world, 30);
    ASSERT_GE(seen.size(), 2u);
    // The step count goes up after the step's contact calls.
    EXPECT_EQ(seen.front(), "TriggerEnter Zone @7");
    EXPECT_EQ(seen.back(), "TriggerExit Zone @22");
    EXPECT_EQ(seen.size(), 16u); // enter, 14 stays, exit
}

INSTANTIATE_TEST_SUITE_P(Sides, CrossingTest,
                         ::testing::Values(CrossingCase{"KinematicIntoTrigger", HeroKind::Kinematic, false},
                                           CrossingCase{"DynamicIntoTrigger", HeroKind::Dynamic, false},
                                           CrossingCase{"KinematicTriggerOverWall", HeroKind::Kinematic,
                                                        true},
                                           CrossingCase{"DynamicTriggerOverWall", HeroKind::Dynamic, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerPathTest, BodyTypeSwitchedWhileInsideKeepsThePairWithoutAnExit) {
    Object& zone = MakeZone();
    Object& hero = MakeHero(world, HeroKind::Dynamic, {0.5f, 0.0f});
    Rigidbody2D& body = *hero.GetComponent<Rigidbody2D>();
    Steps(world, 2);
    for (RigidbodyType2D type :
         {RigidbodyType2D::Kinematic, RigidbodyType2D::Static, RigidbodyType2D::Dynamic}) {
        // Whatever a type switch does to the body inside the simulation, the pair must carry on: 2
        // + 3 * 2 = 8 steps give one enter and 7 stays.
        body.SetBodyType(type);
        Steps(world, 2);
    }
    EXPECT_EQ(Calls(hero).front(), "TriggerEnter Zone");
    EXPECT_EQ(Calls(hero).size(), 8u);
    EXPECT_EQ(std::count(Calls(hero).begin(), Calls(hero).end(), "TriggerStay Zone"), 7);
    EXPECT_EQ(Calls(zone).size(), 8u);
}

TEST_F(TriggerPathTest, SleepingBodyInsideKeepsStaying) {
    MakeZone();
    Object& hero = MakeHero(world, HeroKind::Dynamic, {0.5f, 0.0f});
    // 60 steps are 1.2 s, long enough to sleep. The count of 60 calls means one for each step,
    // awake or asleep.
    Steps(world, 60);
    EXPECT_FALSE(hero.GetComponent<Rigidbody2D>()->IsAwake());
    EXPECT_EQ(Calls(hero).size(), 60u);
    EXPECT_EQ(Calls(hero).back(), "TriggerStay Zone");
}

// A box flush against a zone's edge is in it, and one a hair off is not, however far from the
// origin the two stand (where a float's last bit is wider than the touching distance).
TEST_F(TriggerPathTest, ShapesThatOnlyTouchAreInsideWhereverTheyStand) {
    // Near 3000 neighbouring floats lie about 0.00024 apart, so positions there are rounded; the
    // gap of 0.01 is still some 40 times as wide.
    for (float far : {0.0f, 120.0f, 3000.0f}) {
        for (HeroKind kind : {HeroKind::Static, HeroKind::Dynamic}) {
            TestWorld w{kStep};
            Object& zone = w.CreateObject("Zone");
            zone.transform.SetPosition({far, far, 0.0f});
            Trigger<BoxCollider2D>(zone).size = {2.0f, 2.0f};
            zone.AddComponent<ContactRecorder>();
            // Half widths 1 and 0.5 add up to 1.5, so the edges coincide. The other hero stands on
            // the opposite side, 0.01 further out.
            Object& flush = MakeHero(w, kind, {far + 1.5f, far + 0.25f});
            Object& apart = MakeHero(w, kind, {far - 1.5f - 0.01f, far});
            Steps(w, 2);
            EXPECT_EQ(Calls(flush).size(), 2u) << "flush at " << far;
            EXPECT_TRUE(Calls(apart).empty()) << "apart at " << far;
        }
    }
}

// A trigger switched solid under a box resting in it pushes the box out and nothing more: what the
// trigger's contact kept of its last look must not reach the solver.
TEST_F(TriggerPathTest, ATriggerTurnedSolidPushesOutWithoutASideDrift) {
    Object& floor = world.CreateObject("Floor");
    Trigger<BoxCollider2D>(floor).size = {10.0f, 1.0f};
    floor.AddComponent<ContactRecorder>();
    // The box's bottom is at 0.4 and the floor's top at 0.5, so it starts 0.1 deep in the trigger.
    Object& box = MakeHero(world, HeroKind::Dynamic, {0.0f, 0.9f});
    box.GetComponent<Rigidbody2D>()->SetGravityScale(1.0f); // pressed on the floor, so friction acts
    Steps(world, 3);
    ASSERT_EQ(Calls(box).size(), 3u);
    floor.GetComponent<BoxCollider2D>()->isTrigger = false;
    Steps(world, 30);
    EXPECT_GT(box.transform.Position().y, 0.9f) << "pushed out of the floor";
    EXPECT_NEAR(box.transform.Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(box.GetComponent<Rigidbody2D>()->Velocity().x, 0.0f, 1e-3f);
}

TEST_F(TriggerPathTest, BodiesJoinedWithoutCollisionStillReportTheirTriggers) {
    // Box2D makes no contact between bodies joined this way; the pair is found all the same, and it
    // goes on when the joint lets them collide.
    Object& a = MakeHero(world, HeroKind::Dynamic, {0.0f, 0.0f});
    // MakeHero names both Hero; they are renamed so that the logs can tell them apart.
    a.name = "A";
    a.GetComponent<BoxCollider2D>()->isTrigger = true;
    Object& b = MakeHero(world, HeroKind::Dynamic, {0.5f, 0.0f});
    b.name = "B";
    SpringJoint2D& joint = b.AddComponent<SpringJoint2D>();
    joint.connectedBody = a.GetComponent<Rigidbody2D>();
    joint.distance = 0.5f;
    // No frequency makes the joint a rod, and its length equals the present distance, so it does
    // not pull the two.
    joint.frequency = 0.0f;
    Steps(world, 3);
    EXPECT_EQ(Calls(a), (std::vector<std::string>{"TriggerEnter B", "TriggerStay B", "TriggerStay B"}));
    // Box2D may now make a contact for the pair, yet the log must go on with stays: 3 + 2 = 5
    // calls with no exit and no second enter.
    joint.enableCollision = true;
    Steps(world, 2);
    EXPECT_EQ(Calls(a).size(), 5u);
    EXPECT_EQ(Calls(a).back(), "TriggerStay B");
    b.GetComponent<Rigidbody2D>()->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    // Switched off together with the jump, or the rod would pull the bodies together again.
    joint.SetEnabled(false);
    Steps(world, 1);
    EXPECT_EQ(Calls(a).back(), "TriggerExit B");
}

TEST_F(TriggerPathTest, ChildColliderReparentedOntoAMovingBodyMovesAndReportsWithIt) {
    MakeZone();
    Object& cart = world.CreateObject("Cart");
    cart.transform.SetPosition({6.0f, 0.0f, 0.0f});
    Rigidbody2D& body = cart.AddComponent<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Kinematic);
    // The cart has no collider of its own, so whatever it records comes through the feet.
    cart.AddComponent<ContactRecorder>();
    Object& feet = world.CreateObject("Feet");
    feet.transform.SetPosition({6.0f, 8.0f, 0.0f});
    feet.AddComponent<CircleCollider2D>().radius = 0.25f;
    feet.AddComponent<ContactRecorder>();
    Steps(world, 2);
    EXPECT_EQ(feet.GetComponent<CircleCollider2D>()->AttachedRigidbody(), nullptr);

    feet.transform.SetParent(&cart.transform, false);
    // SetParent with false keeps the local place, which is then set to zero: the feet sit at the
    // cart's centre and no longer at y = 8.
    feet.transform.SetLocalPosition({});
    body.SetVelocity({-10.0f, 0.0f}); // through the zone between steps 24 and 37
    // The cart goes from x = 6 to -2. The feet's front edge, from 5.75, passes 1 in step 24, and
    // their back edge, from 6.25, passes -1 in step 37.
    Steps(world, 40);
    EXPECT_EQ(feet.GetComponent<CircleCollider2D>()->AttachedRigidbody(), &body);
    ASSERT_FALSE(Calls(feet).empty());
    EXPECT_EQ(Calls(feet).front(), "TriggerEnter Zone");
    EXPECT_EQ(Calls(feet).back(), "TriggerExit Zone");
    EXPECT_EQ(Calls(cart), Calls(feet)); // the body's object hears its child collider too

    // Taken off the cart, it stays where it is and the cart goes on alone.
    feet.transform.SetParent(nullptr);
    const Vector3 left = feet.transform.Position();
    Steps(world, 5);
    EXPECT_EQ(feet.transform.Position(), left);
    EXPECT_EQ(feet.GetComponent<CircleCollider2D>()->AttachedRigidbody(), nullptr);
}

TEST_F(TriggerPathTest, BodyUnderAMovedParentIsCarriedIntoTheZone) {
    MakeZone();
    Object& parent = world.CreateObject("Parent");
    parent.transform.SetPosition({5.0f, 0.0f, 0.0f});
    Object& rider = parent.CreateChild("Rider");
    rider.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    // Body and collider are on the child, and only the parent's transform is written at first. The
    // rider has to follow it from x = 5 to 0 at the very next step.
    rider.AddComponent<BoxCollider2D>();
    rider.AddComponent<ContactRecorder>();
    Steps(world, 2);
    parent.transform.SetPosition({0.0f, 0.0f, 0.0f});
    Steps(world, 1);
    EXPECT_EQ(Calls(rider), (std::vector<std::string>{"TriggerEnter Zone"}));
    parent.transform.SetPosition({5.0f, 0.0f, 0.0f});
    Steps(world, 1);
    EXPECT_EQ(Calls(rider).back(), "TriggerExit Zone");

    // Re-parented under an object standing in the zone, keeping its local place.
    Object& post = world.CreateObject("Post");
    rider.transform.SetParent(&post.transform, false);
    Steps(world, 1);
    EXPECT_EQ(Calls(rider),
              (std::vector<std::string>{"TriggerEnter Zone", "TriggerExit Zone", "TriggerEnter Zone"}));
}

TEST_F(TriggerPathTest, MovingFromOneZoneIntoTheNextReadsAsLeavingThenEntering) {
    for (HeroKind kind : {HeroKind::Static, HeroKind::Kinematic, HeroKind::Dynamic}) {
        TestWorld w{kStep};
        Object& a = w.CreateObject("A");
        Trigger<BoxCollider2D>(a).size = {2.0f, 2.0f};
        Object& b = w.CreateObject("B");
        b.transform.SetPosition({10.0f, 0.0f, 0.0f});
        Trigger<BoxCollider2D>(b).size = {2.0f, 2.0f};
        Object& hero = MakeHero(w, kind, {0.0f, 0.0f});
        Steps(w, 1);
        // One jump ends one overlap and starts another in a single step. The exit must be heard
        // first, so that a listener keeping track is not in both zones at once.
        hero.transform.SetPosition({10.0f, 0.0f, 0.0f});
        Steps(w, 1);
        EXPECT_EQ(Calls(hero),
                  (std::vector<std::string>{"TriggerEnter A", "TriggerExit A", "TriggerEnter B"}))
            << KindName(kind);
    }
}

TEST_F(TriggerPathTest, ZonesEnteredTogetherAreHeardInCreationOrderEvenAfterOneWasSwitchedOffAndOn) {
    Object& first = MakeZone("First", {0.0f, 0.0f});
    MakeZone("Second", {0.5f, 0.0f});
    MakeZone("Third", {-0.5f, 0.0f});
    Object& hero = MakeHero(world, HeroKind::Kinematic, {20.0f, 0.0f});
    Steps(world, 1);
    // Switched off and on again before the hero arrives. An order taken from when a collider last
    // entered the simulation would put First at the end of the list.
    first.GetComponent<BoxCollider2D>()->SetEnabled(false);
    Steps(world, 1);
    first.GetComponent<BoxCollider2D>()->SetEnabled(true);
    hero.transform.SetPosition({0.0f, 0.0f, 0.0f});
    Steps(world, 1);
    EXPECT_EQ(Calls(hero),
              (std::vector<std::string>{"TriggerEnter First", "TriggerEnter Second", "TriggerEnter Third"}));

    world.runtime.Destroy(first);
    world.runtime.Find("Second")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    // The disabled Second is left in the first step. The destroyed First still gives a stay there,
    // as destruction waits for the end of the frame, and its exit comes in the second. Within a
    // step exits come before stays.
    Steps(world, 2);
    EXPECT_EQ(Calls(hero),
              (std::vector<std::string>{"TriggerEnter First", "TriggerEnter Second", "TriggerEnter Third",
                                        "TriggerExit Second", "TriggerStay First", "TriggerStay Third",
                                        "TriggerExit First", "TriggerStay Third"}));
}

// Moves its object into the zone's place and destroys it, in the same frame call.
class Vanisher final : public Component {
protected:
    void OnFrame() override {
        GetObject().transform.SetPosition({0.0f, 0.0f, 0.0f});
        engine::Destroy(GetObject());
    }
};

TEST_F(TriggerPathTest, ObjectMovedAndDestroyedInOneFrameLeavesCleanly) {
    MakeZone();
    Object& hero = MakeHero(world, HeroKind::Kinematic, {0.5f, 0.0f});
    Object& ghost = MakeHero(world, HeroKind::Static, {9.0f, 0.0f});
    ghost.name = "Ghost";
    Steps(world, 1);
    ghost.AddComponent<Vanisher>();
    Steps(world, 3);
    EXPECT_EQ(world.runtime.Find("Ghost"), nullptr);
    // Four steps, four calls from the zone, and none from the ghost that was moved onto the hero.
    EXPECT_EQ(Calls(hero), (std::vector<std::string>{"TriggerEnter Zone", "TriggerStay Zone",
                                                     "TriggerStay Zone", "TriggerStay Zone"}));
    EXPECT_EQ(world.log.Count(LogLevel::Error), 0);
}

// The calls reach a body's object for its child's collider from the step after a listener is added
// there, though neither the body nor the collider moved or changed.
TEST_F(TriggerPathTest, ListenerAddedToAStillBodysObjectHearsItsChildCollider) {
    MakeZone();
    Object& cart = world.CreateObject("Cart");
    cart.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    Object& feet = cart.CreateChild("Feet");
    feet.AddComponent<CircleCollider2D>().radius = 0.25f;
    // The enter goes by here with nobody on the cart to hear it, which is why the list below holds
    // stays alone.
    Steps(world, 3);
    cart.AddComponent<ContactRecorder>();
    Steps(world, 2);
    EXPECT_EQ(Calls(cart), (std::vector<std::string>{"TriggerStay Zone", "TriggerStay Zone"}));
}

// Adds a stay listener to another object from its own stay call.
class ListenerAdder final : public Component {
public:
    Object* target = nullptr;
    // Runs in the midst of a round of calls. The check for an existing recorder keeps later calls
    // from adding a second one.
    void OnCollisionStay2D(const Collision2D&) override {
        if (target && !target->GetComponent<ContactRecorder>()) target->AddComponent<ContactRecorder>();
    }
};

TEST_F(TriggerPathTest, ListenerAddedDuringTheCallsGetsTheContactPointsOfLaterPairs) {
    Object& wall = world.CreateObject("Wall");
    wall.AddComponent<BoxCollider2D>().size = {1.0f, 10.0f};
    auto ball = [&](const std::string& name, float y) -> Object& {
        Object& o = world.CreateObject(name);
        // The wall's left face is at -0.5 and the ball's edge at -0.49, so both balls touch from
        // the start, and the velocity keeps them against the wall.
        o.transform.SetPosition({-0.99f, y, 0.0f});
        o.AddComponent<Rigidbody2D>().SetVelocity({1.0f, 0.0f});
        o.AddComponent<CircleCollider2D>().radius = 0.5f;
        return o;
    };
    Object& first = ball("First", 2.0f);
    Object& second = ball("Second", -2.0f); // no component of its own hears collisions yet
    first.AddComponent<ListenerAdder>().target = &second;
    Steps(world, 5);
    ContactRecorder* late = second.GetComponent<ContactRecorder>();
    ASSERT_NE(late, nullptr);
    ASSERT_FALSE(late->collisions.empty());
    EXPECT_FALSE(late->collisions.front().contacts.empty());
    EXPECT_NEAR(late->collisions.front().contacts.front().normal.x, -1.0f, 1e-3f); // from the wall
    for (const Collision2D& c : late->collisions)
        EXPECT_FALSE(c.contacts.empty());
}

} // namespace
