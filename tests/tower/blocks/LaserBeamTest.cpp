#include "tower/blocks/LaserBeam.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Targets are the addresses of these.
int Mirror = 1, Wall = 2, EyeA = 3, EyeB = 4, Stone = 5;

// A corridor of vertical surfaces across the beam's way, at x = 2, 4, 6, …: each entry is what
// stands at that x; every surface faces the beam, so it reflects it straight back.
struct Corridor {
    std::vector<laser::RayHit> surfaces;
    int casts = 0;
    laser::RayHit operator()(engine::Vector2 origin, engine::Vector2, float) {
        ++casts;
        const std::size_t at = static_cast<std::size_t>(casts - 1);
        if (at >= surfaces.size()) return {};
        laser::RayHit hit = surfaces[at];
        hit.point = {origin.x + 2.0f, origin.y};
        return hit;
    }
};

laser::RayHit Surface(laser::Target target, bool stops = false) {
    laser::RayHit hit;
    hit.hit = true;
    hit.normal = {-1.0f, 0.0f};
    hit.target = target;
    hit.stopsBeam = stops;
    return hit;
}

TEST(LaserBeamTest, TheBeamEndsWhereItsRulesSay) {
    const struct {
        const char* name;
        int maxReflections;
        std::vector<laser::RayHit> surfaces;
        std::size_t points;
        std::size_t hits;
    } cases[] = {
        {"a beam-stopping wall ends it at once: two points",
         3,
         {Surface(&Wall, true), Surface(&Mirror)},
         2,
         1},
        {"mirrors that would reflect forever: the third hit ends it",
         3,
         {Surface(&Mirror), Surface(&Mirror), Surface(&Mirror), Surface(&Mirror)},
         4,
         3},
        {"a stopping wall after a mirror ends it there", 5, {Surface(&Mirror), Surface(&Wall, true)}, 3, 2},
        {"empty space: one free end", 3, {}, 2, 0},
        {"one mirror, then empty space: the free end follows the reflection", 3, {Surface(&Mirror)}, 3, 1},
        {"a limit below one still allows one hit", 0, {Surface(&Mirror), Surface(&Mirror)}, 2, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Corridor corridor{test.surfaces};
        const laser::Path path =
            laser::Trace({0.0f, 0.0f}, {1.0f, 0.0f}, test.maxReflections, 10.0f, std::ref(corridor));
        EXPECT_EQ(path.line.size(), test.points);
        ASSERT_EQ(path.hits.size(), test.hits);
        // Only the hit that ends the beam is its last; a beam that runs on into space has none.
        const bool endsOnHit = path.line.size() == path.hits.size() + 1;
        for (std::size_t k = 0; k < path.hits.size(); ++k)
            EXPECT_EQ(path.hits[k].last, endsOnHit && k + 1 == path.hits.size());
    }
}

TEST(LaserBeamTest, AReflectionTurnsTheBeamAndRestartsOneUnitOut) {
    std::vector<engine::Vector2> origins, directions;
    int casts = 0;
    const laser::Path path =
        laser::Trace({0.0f, 0.0f}, {1.0f, 0.0f}, 2, 10.0f,
                     [&](engine::Vector2 origin, engine::Vector2 direction, float length) {
                         EXPECT_FLOAT_EQ(length, 10.0f);
                         origins.push_back(origin);
                         directions.push_back(direction);
                         if (casts++ > 0) return laser::RayHit{};
                         // A mirror at 45 degrees at x = 3 sends the beam up.
                         laser::RayHit hit = Surface(&Mirror);
                         hit.point = {3.0f, 0.0f};
                         hit.normal = {-0.70710678f, 0.70710678f};
                         return hit;
                     });
    ASSERT_EQ(origins.size(), 2u);
    EXPECT_NEAR(directions[1].x, 0.0f, 1e-5f);
    EXPECT_NEAR(directions[1].y, 1.0f, 1e-5f);
    EXPECT_NEAR(origins[1].x, 3.0f, 1e-5f);
    EXPECT_NEAR(origins[1].y, 1.0f, 1e-5f); // nothing inside the first unit is looked at
    ASSERT_EQ(path.line.size(), 3u);
    EXPECT_NEAR(path.line[2].y, 11.0f, 1e-4f); // the free end, a full length from the restart point
}

// What the eye rule does over one frame's hits, from an eye kept open or not.
TEST(LaserBeamTest, AnEyeStaysOpenUntilTheBeamEndsOnSomethingElse) {
    struct HitCase {
        laser::Target target;
        bool eye;
        bool last;
    };
    const struct {
        const char* name;
        std::vector<HitCase> hits;
        bool keptOpenBefore;
        laser::Target opens;
        laser::Target closes;
        laser::Target keptAfter;
    } cases[] = {
        {"the beam's end reaches a closed eye: it opens",
         {{&EyeA, true, true}},
         false,
         &EyeA,
         nullptr,
         &EyeA},
        {"the beam stays on the open eye: nothing new", {{&EyeA, true, true}}, true, nullptr, nullptr, &EyeA},
        {"the beam ends on a wall instead: the eye closes",
         {{&Stone, false, true}},
         true,
         nullptr,
         &EyeA,
         nullptr},
        {"the beam runs into empty space: the eye stays lit", {}, true, nullptr, nullptr, &EyeA},
        {"a middle segment on a wall leaves it; the end decides",
         {{&Stone, false, false}},
         true,
         nullptr,
         nullptr,
         &EyeA},
        {"another eye at the end: the new one is kept and opened",
         {{&EyeB, true, true}},
         true,
         &EyeB,
         nullptr,
         &EyeB},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        laser::EyeKeeper keeper;
        // Open the first eye with a beam of its own, as an earlier frame would have.
        keeper.AtHit({{}, &EyeA, true}, true, false, false);
        laser::Target opened = nullptr, closed = nullptr;
        for (const HitCase& hit : test.hits) {
            const bool keptOn = keeper.Kept() != nullptr && test.keptOpenBefore && closed == nullptr;
            const laser::EyeKeeper::Change change = keeper.AtHit({{}, hit.target, hit.last}, hit.eye, keptOn,
                                                                 hit.target == &EyeA && test.keptOpenBefore);
            if (change.open) opened = change.open;
            if (change.close) closed = change.close;
        }
        EXPECT_EQ(opened, test.opens);
        EXPECT_EQ(closed, test.closes);
        EXPECT_EQ(keeper.Kept(), test.keptAfter);
    }
}

TEST(LaserBeamTest, AnEyeOnAMiddleSegmentOpensAndClosesInTheSameFrame) {
    laser::EyeKeeper keeper;
    const laser::EyeKeeper::Change first = keeper.AtHit({{}, &EyeA, false}, true, false, false);
    EXPECT_EQ(first.open, &EyeA);
    const laser::EyeKeeper::Change second = keeper.AtHit({{}, &Stone, true}, false, true, false);
    EXPECT_EQ(second.close, &EyeA);
    EXPECT_EQ(keeper.Kept(), nullptr);
}

} // namespace
