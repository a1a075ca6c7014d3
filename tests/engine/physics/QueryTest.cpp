/*
 * Places colliders in a fresh world and puts questions to the static physics queries: rays, circle
 * and box casts, and overlaps with points, boxes and circles. Most of the tests ask without
 * stepping the world, so an answer has to follow from the objects as they stand at that moment.
 * One helper builds an object with a single collider, another turns the collider in an answer into
 * its object's name. A miss shows as a hit that tests false, a null pointer or an empty list,
 * depending on the query.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace engine;

namespace {

class QueryTest : public ::testing::Test {
protected:
    TestWorld world{0.02f};

    template <class C> C& Place(const std::string& name, Vector2 at) {
        Object& o = world.CreateObject(name);
        o.transform.SetPosition({at.x, at.y, 0.0f});
        return o.AddComponent<C>();
    }
    // A null collider reads as "none", so a miss fails the comparison with a readable name instead
    // of following a null pointer.
    static std::string NameOf(const Collider2D* c) { return c ? c->GetObject().name : "none"; }
};

TEST_F(QueryTest, RaycastReportsTheNearestHitWithPointNormalAndDistance) {
    // The far box is made first, so an answer in order of creation would fail here.
    Place<BoxCollider2D>("Far", {6.0f, 0.0f});
    Place<BoxCollider2D>("Near", {3.0f, 0.0f});
    // The direction has length 2 and must not scale the result: the box at 3 begins at 2.5, and
    // the distance is to be 2.5, not 1.25.
    RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {2.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit.collider), "Near");
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);

    std::vector<RaycastHit2D> all = Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(NameOf(all[0].collider), "Near");
    EXPECT_EQ(NameOf(all[1].collider), "Far");

    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 2.0f)); // too short
    // Both boxes lie behind this ray; it does not look backwards.
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}, 10.0f));
}

TEST_F(QueryTest, RayStartingInsideAColliderReportsItAtDistanceZero) {
    Place<BoxCollider2D>("Self", {0.0f, 0.0f});
    Place<BoxCollider2D>("Wall", {3.0f, 0.0f});
    // The box reaches from -0.5 to 0.5, so a start at 0.2 is inside it.
    RaycastHit2D hit = Physics2D::Raycast({0.2f, 0.0f}, {1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit.collider), "Self");
    EXPECT_EQ(hit.distance, 0.0f);
    std::vector<RaycastHit2D> all = Physics2D::RaycastAll({0.2f, 0.0f}, {1.0f, 0.0f}, 10.0f);
    // The collider around the start does not end the search. A caller that wants to pass over its
    // own collider finds the wall in second place.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(NameOf(all[1].collider), "Wall");
}

struct PointRayCase {
    const char* name;
    Vector2 direction;
    float distance;
};

class ZeroRayTest : public QueryTest, public ::testing::WithParamInterface<PointRayCase> {};

TEST_P(ZeroRayTest, GivesTheColliderUnderTheOrigin) {
    Place<BoxCollider2D>("Lens", {5.0f, 5.0f});
    Place<BoxCollider2D>("Beside", {7.0f, 5.0f});
    // A direction of zero cannot be brought to length 1, as that divides by zero, so such a ray
    // has to act as a test of its origin. The point lies within the first box, which spans 4.5 to
    // 5.5 both ways, and the second begins at 6.5.
    RaycastHit2D hit = Physics2D::Raycast({5.2f, 4.9f}, GetParam().direction, GetParam().distance);
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit.collider), "Lens");
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, GetParam().direction, GetParam().distance));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ZeroRayTest,
                         ::testing::Values(PointRayCase{"ZeroDirection", {0.0f, 0.0f}, 100.0f},
                                           PointRayCase{"ZeroLength", {1.0f, 0.0f}, 0.0f},
                                           PointRayCase{"ZeroBoth", {0.0f, 0.0f}, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, MasksSkipIgnoreRaycastByDefaultAndTriggersAreHit) {
    BoxCollider2D& hidden = Place<BoxCollider2D>("Hidden", {2.0f, 0.0f});
    // Layer 2 is the one named "Ignore Raycast", as the layer test below confirms.
    hidden.GetObject().layer = 2;
    BoxCollider2D& trigger = Place<BoxCollider2D>("Trigger", {4.0f, 0.0f});
    trigger.isTrigger = true;
    BoxCollider2D& water = Place<BoxCollider2D>("Water", {6.0f, 0.0f});
    water.GetObject().layer = LayerMask::NameToLayer("Water");

    // The three boxes stand in one row, so the mask alone decides which comes first: the default
    // passes over the box at 2 and meets the trigger at 4, while a mask of all layers stops at 2.
    EXPECT_EQ(NameOf(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).collider), "Trigger");
    EXPECT_EQ(NameOf(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, Physics2D::AllLayers).collider),
              "Hidden");
    // A mask of one layer looks past the two nearer boxes to the one at 6.
    EXPECT_EQ(
        NameOf(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, LayerMask::GetMask({"Water"})).collider),
        "Water");
    // The hidden box covers this point, so the default mask of overlaps leaves out layer 2 as
    // well.
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f}), nullptr);
}

TEST_F(QueryTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // Layer names outlive the call that sets them, so the test resets them before it ends;
    // otherwise later tests would find this one.
    LayerMask::SetLayerName(8, "Furniture");
    // A name that is not known adds no bit and gives a warning: bit 0 and bit 8 make 1 + 256 =
    // 257.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Furniture", "Nope"}), 1 | (1 << 8));
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "Nope"));
    // A layer is one bit of an int mask, so 40 has no bit to stand for it.
    LayerMask::SetLayerName(40, "Bad");
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "40"));
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Furniture"), -1);
}

TEST_F(QueryTest, QueriesSeeChangesMadeEarlierInTheFrame) {
    // Made, then asked about, with no step between.
    BoxCollider2D& box = Place<BoxCollider2D>("Base", {1.0f, 1.0f});
    EXPECT_EQ(NameOf(Physics2D::OverlapBox({1.0f, 1.0f}, {0.4f, 0.4f}, 0.0f, Physics2D::AllLayers)), "Base");

    // The shape has to leave the old place as well as appear at the new one, so both are asked
    // about.
    box.GetObject().transform.SetPosition({20.0f, 0.0f, 0.0f}); // teleport
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 1.0f}), nullptr);
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({20.0f, 0.0f})), "Base");

    box.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({20.0f, 0.0f}), nullptr);
    box.SetEnabled(true);
    // With a width of 4 the box reaches to 20 + 2 = 22, so 21.5 is inside; with the former width
    // of 1 it ended at 20.5.
    box.size = {4.0f, 1.0f};
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({21.5f, 0.0f})), "Base");

    // A body's collider teleports with its object too.
    Object& crate = world.CreateObject("Crate");
    crate.AddComponent<Rigidbody2D>();
    crate.AddComponent<CircleCollider2D>();
    // After this step the body has a position of its own in the simulation, which the move of the
    // transform below must override.
    world.Step(0.02f);
    crate.transform.SetPosition({-8.0f, 3.0f, 0.0f});
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({-8.0f, 3.0f}, 0.1f)), "Crate");
    // An answer here would come from a shape left behind at the old place.
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 0.1f), nullptr);
}

TEST_F(QueryTest, CircleCastWithNoDirectionGivesEveryOverlapInCreationOrder) {
    Place<BoxCollider2D>("First", {0.5f, 0.0f});
    Place<CircleCollider2D>("Second", {-0.5f, 0.0f});
    Place<BoxCollider2D>("Away", {9.0f, 0.0f});
    Place<BoxCollider2D>("Third", {0.0f, 0.8f});
    // The circle covers -0.5 to 0.5 and touches three of the shapes. With no direction there is no
    // distance to sort by, which leaves the order of creation. The box at 9 lies within the length
    // of 10 and would turn up if some direction were made up.
    std::vector<RaycastHit2D> hits = Physics2D::CircleCastAll({0.0f, 0.0f}, 0.5f, {0.0f, 0.0f}, 10.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(NameOf(hits[0].collider), "First");
    EXPECT_EQ(NameOf(hits[1].collider), "Second");
    EXPECT_EQ(NameOf(hits[2].collider), "Third");
}

TEST_F(QueryTest, CastsStopAtTheFirstSurface) {
    // The floor's top is at -3 + 0.5 = -2.5, so the sideways casts, which reach down to -0.5, pass
    // above it.
    Place<BoxCollider2D>("Floor", {0.0f, -3.0f}).size = {10.0f, 1.0f};
    Place<BoxCollider2D>("Wall", {5.0f, 0.0f});
    Place<BoxCollider2D>("Wall2", {8.0f, 0.0f});

    RaycastHit2D circle = Physics2D::CircleCast({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(circle);
    EXPECT_EQ(NameOf(circle.collider), "Wall");
    EXPECT_NEAR(circle.distance, 4.0f, 0.01f); // the circle's edge meets the wall at x = 4.5
    // The centroid is where the centre of the moving circle stands at the moment of contact, half
    // a unit short of the touching point.
    EXPECT_NEAR(circle.centroid.x, 4.0f, 0.01f);

    // The lower side of the box starts at -0.5 and meets the floor's top at -2.5, after 2 units.
    RaycastHit2D box = Physics2D::BoxCast({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {0.0f, -1.0f}, 10.0f);
    ASSERT_TRUE(box);
    EXPECT_EQ(NameOf(box.collider), "Floor");
    EXPECT_NEAR(box.distance, 2.0f, 0.01f);
    EXPECT_NEAR(box.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(box.point.y, -2.5f, 0.02f);

    EXPECT_FALSE(Physics2D::CircleCast({0.0f, 0.0f}, 0.5f, {0.0f, 1.0f}, 10.0f));
    std::vector<RaycastHit2D> all = Physics2D::CircleCastAll({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 20.0f);
    // The cast goes on past the first wall to the one behind it, and the floor below the path
    // stays out of the list.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(NameOf(all[1].collider), "Wall2");
}

TEST_F(QueryTest, OverlapsFirstAndAll) {
    Place<BoxCollider2D>("A", {0.0f, 0.0f});
    Place<BoxCollider2D>("B", {0.6f, 0.0f});
    Place<BoxCollider2D>("C", {3.0f, 0.0f});
    // The asking box spans 0.1 to 0.5 and overlaps both A and B; the one made first is given.
    EXPECT_EQ(NameOf(Physics2D::OverlapBox({0.3f, 0.0f}, {0.4f, 0.4f}, 0.0f, Physics2D::AllLayers)), "A");
    EXPECT_EQ(Physics2D::OverlapBoxAll({0.3f, 0.0f}, {0.4f, 0.4f}, 0.0f, Physics2D::AllLayers).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.3f, 0.0f}).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.8f, 0.0f}, 0.75f).size(), 2u); // B's edge at 1.1, C's at 2.5
    // From 1.2 to 2.4 the circle lies in the gap between B and C and reaches neither.
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.8f, 0.0f}, 0.6f).size(), 0u);
    // A box turned 45 degrees reaches further along its diagonal.
    EXPECT_EQ(Physics2D::OverlapBoxAll({1.9f, 1.0f}, {1.0f, 1.0f}, 45.0f).size(), 0u);
    // Turned by 45 degrees, the unit box reaches about 0.71 to each side: 2.71 is past C's edge at
    // 2.5, while 1.29 stays clear of B's edge at 1.1.
    EXPECT_EQ(Physics2D::OverlapBoxAll({2.0f, 0.0f}, {1.0f, 1.0f}, 45.0f).size(), 1u);
}

TEST_F(QueryTest, ShapesFollowOffsetsScaleMirroringAndRotation) {
    BoxCollider2D& box = Place<BoxCollider2D>("Box", {0.0f, 0.0f});
    box.offset = {2.0f, 0.0f};
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({2.0f, 0.0f})), "Box");

    box.GetObject().transform.SetLocalScale({-1.0f, 1.0f, 1.0f}); // mirrored: the offset flips side
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({-2.0f, 0.0f})), "Box");
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f}), nullptr);

    // The scale goes back to 1 before the turn, since two mirrorings at once would cancel and put
    // the offset back on its first side.
    box.GetObject().transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    box.GetObject().transform.SetEulerAngles({0.0f, 180.0f, 0.0f}); // the other way to mirror
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({-2.0f, 0.0f})), "Box");

    // A quarter turn about z carries the offset from (2, 0) to (0, 2).
    box.GetObject().transform.SetEulerAngles({0.0f, 0.0f, 90.0f});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0.0f, 2.0f})), "Box");

    CircleCollider2D& circle = Place<CircleCollider2D>("Circle", {10.0f, 0.0f});
    // The radius becomes 0.5 * 3 = 1.5 in every direction, so a point 1.4 above the centre is
    // inside. An ellipse, or the smaller axis, would end at 0.5.
    circle.GetObject().transform.SetLocalScale({3.0f, 1.0f, 1.0f}); // the larger axis sets the radius
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({10.0f, 1.4f})), "Circle");
}

TEST_F(QueryTest, CapsulePolygonAndEdgeShapes) {
    CapsuleCollider2D& capsule = Place<CapsuleCollider2D>("Capsule", {0.0f, 0.0f});
    // The round ends have radius 0.5 and their centres at y = 1 and -1. The point (0.45, 1.4) is
    // about 0.6 away from the upper centre and so outside, though a box of this size would hold
    // it.
    capsule.size = {1.0f, 3.0f};
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0.0f, 1.4f})), "Capsule");
    EXPECT_EQ(Physics2D::OverlapPoint({0.45f, 1.4f}), nullptr); // outside the round end

    // An L: the notch at its upper right is empty.
    PolygonCollider2D& polygon = Place<PolygonCollider2D>("L", {10.0f, 0.0f});
    // The points are relative to the object at x = 10, so the notch covers 11 to 12 across and 1
    // to 2 up.
    polygon.SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({10.5f, 1.5f})), "L");
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({11.5f, 0.5f})), "L");
    EXPECT_EQ(Physics2D::OverlapPoint({11.5f, 1.5f}), nullptr);

    EdgeCollider2D& edge = Place<EdgeCollider2D>("Edge", {0.0f, 10.0f});
    edge.points = {{-1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 2.0f}};
    RaycastHit2D down = Physics2D::Raycast({0.0f, 15.0f}, {0.0f, -1.0f}, 10.0f);
    ASSERT_TRUE(down);
    EXPECT_EQ(NameOf(down.collider), "Edge");
    // The chain of points is left open. A line from its last point back to the first would cross x
    // = 0 at y = 11, and the ray would stop there instead.
    EXPECT_NEAR(down.point.y, 10.0f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 10.5f}), nullptr); // an edge has no inside
}

TEST_F(QueryTest, BadShapesAndBadInputAreReportedNotFatal) {
    BoxCollider2D& flat = Place<BoxCollider2D>("Flat", {0.0f, 0.0f});
    // No width, and three points on one line: neither encloses an area, so neither can become a
    // shape.
    flat.size = {0.0f, 1.0f};
    PolygonCollider2D& line = Place<PolygonCollider2D>("Line", {0.0f, 0.0f});
    line.SetPoints({{0, 0}, {1, 1}, {2, 2}});
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}, Physics2D::AllLayers), nullptr);
    world.StepFrames(3);
    // One message for each of the two bad colliders, although a query and three frames have passed
    // over them.
    EXPECT_EQ(world.log.Count("makes no solid shape"), 2); // once each, not every step

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with every number, so a plain range check can let it through; here it
    // must end as a miss or an empty list, with a warning.
    EXPECT_FALSE(Physics2D::Raycast({nan, 0.0f}, {1.0f, 0.0f}));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0.0f, 0.0f}, nan).empty());
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "not made of finite numbers"));
}

} // namespace
