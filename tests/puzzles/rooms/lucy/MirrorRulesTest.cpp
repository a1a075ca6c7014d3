/*
 * Checks the rules for a hero and a double who walks against him: the mirrored velocity, the short
 * rays that look for walls round each body, and the slowness shared through pulled blocks. A check
 * goes from the hero's direction to the probes that count for the walker in question, from each
 * probe to its rays, and from each ray's hits to whether one of them blocks. The rules never touch
 * a physics world; they receive a function that casts a ray, and FakeWorld supplies one that
 * answers from a list and records the calls. Nothing is shared between the tests except the three
 * sample hits.
 */
#include "puzzles/rooms/lucy/MirrorRules.h"
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Probe = MirrorRules::Probe;
using Hit = MirrorRules::Hit;
using Ray = MirrorRules::Ray;

// The flags say, in order, that something was met, that it is a walker, and that it is a trigger.
constexpr Hit Wall{true, false, false};
constexpr Hit Walker{true, true, false};
constexpr Hit Switch{true, false, true};

TEST(MirrorRulesTest, TheDoubleWalksAgainstTheHeroAtHisSpeed) {
    struct Case {
        std::string behaviour;
        engine::Vector2 hero;
        engine::Vector2 twin;
    };
    const Case cases[] = {
        {"hero walks right: the double walks left", {5.0f, 0.0f}, {-5.0f, 0.0f}},
        {"hero walks up: the double walks down", {0.0f, 5.0f}, {0.0f, -5.0f}},
        {"hero walks up-left: the double walks down-right", {-3.0f, 4.0f}, {3.0f, -4.0f}},
        {"hero stands: the double stands", {0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        // Both parts are negated with the length unchanged, so (-3, 4) at speed 5 becomes (3, -4),
        // also at speed 5. Negating a zero may give -0, which still compares equal to 0.
        const engine::Vector2 got = MirrorRules::Mirrored(c.hero);
        EXPECT_FLOAT_EQ(got.x, c.twin.x) << c.behaviour;
        EXPECT_FLOAT_EQ(got.y, c.twin.y) << c.behaviour;
    }
}

// The default shape can be read from the numbers: the centre is lifted by 0.06, upper and lower
// rays start 0.15 from it with side rays 0.2 to either side, and the side probes start 0.25 out.
// From (1, 2) the upper rays thus start at y 2 + 0.06 + 0.15 = 2.21.
TEST(MirrorRulesTest, EachProbeStartsWhereThePatternPutsItAndLooksItsWay) {
    struct Case {
        std::string behaviour;
        Probe probe;
        std::vector<Ray> rays;
    };
    // From (1, 2) the probes are centred at y 2.06.
    const Case cases[] = {
        {"upper: above the centre, then to the right, then to the left, looking up",
         Probe::Upper,
         {{{1.0f, 2.21f}, {0.0f, 1.0f}}, {{1.2f, 2.21f}, {0.0f, 1.0f}}, {{0.8f, 2.21f}, {0.0f, 1.0f}}}},
        {"lower: below the centre, then to the right, then to the left, looking down",
         Probe::Lower,
         {{{1.0f, 1.91f}, {0.0f, -1.0f}}, {{1.2f, 1.91f}, {0.0f, -1.0f}}, {{0.8f, 1.91f}, {0.0f, -1.0f}}}},
        {"right side: out on the right, looking back left", Probe::Right, {{{1.25f, 2.06f}, {-1.0f, 0.0f}}}},
        {"left side: out on the left, looking back right", Probe::Left, {{{0.75f, 2.06f}, {1.0f, 0.0f}}}},
    };
    for (const Case& c : cases) {
        const std::vector<Ray> got = MirrorRules::Rays(c.probe, {1.0f, 2.0f});
        // Checked first with an assert, because the loop reads both lists by the same index.
        ASSERT_EQ(got.size(), c.rays.size()) << c.behaviour;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].origin.x, c.rays[i].origin.x, 1e-5f) << c.behaviour << " ray " << i;
            EXPECT_NEAR(got[i].origin.y, c.rays[i].origin.y, 1e-5f) << c.behaviour << " ray " << i;
            EXPECT_FLOAT_EQ(got[i].direction.x, c.rays[i].direction.x) << c.behaviour << " ray " << i;
            EXPECT_FLOAT_EQ(got[i].direction.y, c.rays[i].direction.y) << c.behaviour << " ray " << i;
            EXPECT_FLOAT_EQ(got[i].length, 0.1f) << c.behaviour << " ray " << i;
        }
    }
}

TEST(MirrorRulesTest, AProbeShapedForABiggerBodyStartsBeyondIt) {
    MirrorRules::Shape shape;
    // Without the lift the distances below can be read straight from the body's position.
    shape.lift = 0.0f;
    shape.vertical = 0.55f;
    shape.side = 0.35f;
    shape.length = 0.15f;
    const std::vector<Ray> up = MirrorRules::Rays(Probe::Upper, {0.0f, 0.0f}, shape);
    ASSERT_EQ(up.size(), 3u);
    EXPECT_FLOAT_EQ(up[0].origin.y, 0.55f);
    EXPECT_FLOAT_EQ(up[0].length, 0.15f);
    const std::vector<Ray> left = MirrorRules::Rays(Probe::Left, {0.0f, 0.0f}, shape);
    // With the default sideSpread a side probe is a single ray; setting it below turns it into
    // three.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_FLOAT_EQ(left[0].origin.x, -0.35f);
    // A tall body is probed beside its head and its feet too.
    shape.sideSpread = 0.4f;
    const std::vector<Ray> right = MirrorRules::Rays(Probe::Right, {0.0f, 0.0f}, shape);
    ASSERT_EQ(right.size(), 3u);
    // The order is middle, above, below. The spread changes only the height, so all three keep the
    // side distance of 0.35.
    EXPECT_FLOAT_EQ(right[1].origin.y, 0.4f);
    EXPECT_FLOAT_EQ(right[2].origin.y, -0.4f);
    EXPECT_FLOAT_EQ(right[2].origin.x, 0.35f);
}

// For the double the hero's direction is reversed before the probe is chosen: while the hero walks
// up, the double walks down and his lower probe counts. A diagonal makes two probes count, one for
// each axis, and standing still makes none count.
TEST(MirrorRulesTest, OnlyTheProbeAheadOfTheWalkerCounts) {
    struct Case {
        std::string behaviour;
        engine::Vector2 heroDirection;
        bool onDouble;
        bool upper, lower, right, left;
    };
    const Case cases[] = {
        {"hero walking up: his upper probe", {0.0f, 1.0f}, false, true, false, false, false},
        {"hero walking up: the double's lower probe", {0.0f, 1.0f}, true, false, true, false, false},
        {"hero walking right: his right probe", {1.0f, 0.0f}, false, false, false, true, false},
        {"hero walking right: the double's left probe", {1.0f, 0.0f}, true, false, false, false, true},
        {"hero walking down-left: his lower and left probes",
         {-1.0f, -1.0f},
         false,
         false,
         true,
         false,
         true},
        {"hero walking down-left: the double's upper and right probes",
         {-1.0f, -1.0f},
         true,
         true,
         false,
         true,
         false},
        {"hero standing: no probe", {0.0f, 0.0f}, false, false, false, false, false},
        {"hero standing: no probe of the double", {0.0f, 0.0f}, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MirrorRules::Counts(Probe::Upper, c.heroDirection, c.onDouble), c.upper) << c.behaviour;
        EXPECT_EQ(MirrorRules::Counts(Probe::Lower, c.heroDirection, c.onDouble), c.lower) << c.behaviour;
        EXPECT_EQ(MirrorRules::Counts(Probe::Right, c.heroDirection, c.onDouble), c.right) << c.behaviour;
        EXPECT_EQ(MirrorRules::Counts(Probe::Left, c.heroDirection, c.onDouble), c.left) << c.behaviour;
    }
}

// All three conditions are needed: something was met, it is not a walker and it is not a trigger.
// The empty Hit stands for a ray that met nothing and must not block.
TEST(MirrorRulesTest, OnlyASolidColliderThatIsNotAWalkerBlocks) {
    struct Case {
        std::string behaviour;
        Hit hit;
        bool blocks;
    };
    const Case cases[] = {
        {"nothing met", Hit{}, false},
        {"a wall", Wall, true},
        {"the hero or his double", Walker, false},
        {"a floor switch's trigger", Switch, false},
        {"a walker's trigger", Hit{true, true, true}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MirrorRules::Blocks(c.hit), c.blocks) << c.behaviour;
}

// A world of hits keyed by the ray's start: each entry lists what that ray meets, nearest first.
struct FakeWorld {
    struct Entry {
        engine::Vector2 from;
        std::vector<Hit> hits;
    };
    std::vector<Entry> entries;
    // Mutable because Caster is const, yet its function has to note the start of each ray it is
    // asked for; the length of this list shows how many rays were tried.
    mutable std::vector<engine::Vector2> cast;

    MirrorRules::Cast Caster() const {
        // The function holds a pointer to this object, so it may be used only while the FakeWorld
        // lives.
        return [this](const Ray& ray) {
            cast.push_back(ray.origin);
            for (const Entry& entry : entries)
                if (std::abs(entry.from.x - ray.origin.x) < 1e-4f &&
                    std::abs(entry.from.y - ray.origin.y) < 1e-4f)
                    return entry.hits;
            // A ray whose start is not listed meets nothing, so a case names only the rays that
            // matter to it.
            return std::vector<Hit>{};
        };
    }
};

// The number of rays cast is part of the rule: a probe stops asking at the first ray that finds a
// wall. With a wall only at x 0.2, the middle ray finds nothing, the right one stops the hero, and
// the left one is never cast.
TEST(MirrorRulesTest, AProbeTriesItsRaysInOrderUntilOneMeetsAWall) {
    struct Case {
        std::string behaviour;
        std::vector<FakeWorld::Entry> world;
        bool blocks;
        std::size_t raysCast;
    };
    // The lower probe from the origin: rays at x 0, 0.2 and -0.2, all from y -0.09.
    const Case cases[] = {
        {"open floor: all three rays, no stop", {}, false, 3},
        {"a wall under the middle: one ray, a stop", {{{0.0f, -0.09f}, {Wall}}}, true, 1},
        {"a wall only under the right ray: two rays, a stop", {{{0.2f, -0.09f}, {Wall}}}, true, 2},
        {"a wall only under the left ray: three rays, a stop", {{{-0.2f, -0.09f}, {Wall}}}, true, 3},
        {"a switch over a wall on the middle ray: the wall still stops",
         {{{0.0f, -0.09f}, {Switch, Wall}}},
         true,
         1},
        {"the double's own body on the middle ray, a wall under the right one: a stop",
         {{{0.0f, -0.09f}, {Walker}}, {{0.2f, -0.09f}, {Wall}}},
         true,
         2},
        {"only switches and walkers: no stop",
         {{{0.0f, -0.09f}, {Switch}}, {{0.2f, -0.09f}, {Walker}}},
         false,
         3},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, with an empty record, so the count below belongs to this
        // case alone.
        FakeWorld world{c.world, {}};
        EXPECT_EQ(MirrorRules::ProbeBlocks(Probe::Lower, {0.0f, 0.0f}, world.Caster()), c.blocks)
            << c.behaviour;
        EXPECT_EQ(world.cast.size(), c.raysCast) << c.behaviour;
    }
}

// Joins the choice of probes to the rays: only a wall met by a probe ahead of the given walker
// stops the hero. The wall stays where it is between cases, and the direction and the walker
// decide whether it matters.
TEST(MirrorRulesTest, AWallAheadOfEitherWalkerStopsTheHero) {
    struct Case {
        std::string behaviour;
        engine::Vector2 heroDirection;
        bool onDouble;
        std::vector<FakeWorld::Entry> world;
        bool stopped;
    };
    // This is the start of the middle ray of the lower probe from the origin: 0.06 - 0.15 = -0.09.
    const std::vector<FakeWorld::Entry> wallBelow{{{0.0f, -0.09f}, {Wall}}};
    // This is the start of the right probe's only ray: 0.25 out, at the lifted height of 0.06.
    const std::vector<FakeWorld::Entry> wallRight{{{0.25f, 0.06f}, {Wall}}};
    const Case cases[] = {
        {"a wall below the double while the hero walks up: stopped", {0.0f, 1.0f}, true, wallBelow, true},
        {"a wall below the double while the hero walks down: the double walks away from it",
         {0.0f, -1.0f},
         true,
         wallBelow,
         false},
        {"a wall below the hero while he walks down: stopped", {0.0f, -1.0f}, false, wallBelow, true},
        {"a wall right of the double while the hero walks left: stopped",
         {-1.0f, 0.0f},
         true,
         wallRight,
         true},
        {"a wall right of the double while the hero walks right: free", {1.0f, 0.0f}, true, wallRight, false},
        {"a wall beside a standing hero: nothing to stop", {0.0f, 0.0f}, false, wallRight, false},
    };
    for (const Case& c : cases) {
        FakeWorld world{c.world, {}};
        // While the hero walks up, the double walks down, so his lower probe is cast at y -0.09
        // and meets wallBelow. While the hero walks down, the double's upper probe is cast instead
        // and the same wall is never asked about.
        EXPECT_EQ(MirrorRules::Stopped({0.0f, 0.0f}, c.heroDirection, c.onDouble, world.Caster()), c.stopped)
            << c.behaviour;
    }
}

// The block held by the other side wins: the hero takes the double's friction if the double pulls,
// otherwise his own block's, otherwise 1. The double is given a friction only when the hero pulls.
// The hero may push as long as the double holds nothing.
TEST(MirrorRulesTest, APulledBlockSlowsThePairAlike) {
    struct Case {
        std::string behaviour;
        MirrorRules::Held hero;
        MirrorRules::Held twin;
        float heroFriction;
        bool heroPush;
        bool twinSet;
        float twinFriction;
    };
    // In the last case the hero holds 0.7 and the double 0.4, and they end up crossed: the hero
    // walks at 0.4, the double at 0.7, and the hero may not push.
    const Case cases[] = {
        {"no block: both walk freely, the hero may push", {}, {}, 1.0f, true, false, 1.0f},
        {"the hero pulls a block: he keeps its slowness and the double takes it",
         {true, 0.7f},
         {},
         0.7f,
         true,
         true,
         0.7f},
        {"the double pulls a block: the hero takes its slowness and may not grab",
         {},
         {true, 0.4f},
         0.4f,
         false,
         false,
         1.0f},
        {"both pull: each takes the other's block", {true, 0.7f}, {true, 0.4f}, 0.4f, false, true, 0.7f},
    };
    for (const Case& c : cases) {
        const MirrorRules::Coupling got = MirrorRules::Couple(c.hero, c.twin);
        EXPECT_FLOAT_EQ(got.heroFriction, c.heroFriction) << c.behaviour;
        EXPECT_EQ(got.heroPushEnabled, c.heroPush) << c.behaviour;
        EXPECT_EQ(got.doubleFrictionSet, c.twinSet) << c.behaviour;
        // The double's friction has a meaning only when it is marked as set, so it is not compared
        // in the other cases.
        if (c.twinSet) {
            EXPECT_FLOAT_EQ(got.doubleFriction, c.twinFriction) << c.behaviour;
        }
    }
}

} // namespace
