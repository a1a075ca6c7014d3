/*
 * Walks two characters into a maze exit's trigger area and records what its event reports. The
 * exit passes on its authored side and the point where Zad comes in, once for each entry and for
 * the hero alone.
 */
#include "puzzles/rooms/duck/DuckTriggerDoors.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/support/TriggerZonesFixture.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

using zones::Inside;
using zones::Outside;

// One entry per event, so the length of the list shows how often the exit fired.
struct Taken {
    engine::Vector2 to;
    SidesDuckPuzzle side;
};

TEST_F(TriggerZonesTest, AnExitTellsWhereZadComesInOnlyWhenHeWalksThrough) {
    engine::Object& area = Area("DuckExit");
    area.GetComponent<engine::BoxCollider2D>()->isTrigger = true;
    DuckTriggerDoors& door = area.AddComponent<DuckTriggerDoors>();
    door.sideTrigger = SidesDuckPuzzle::UP;
    door.zadNewPos = {0.0f, -4.0f};
    std::vector<Taken> taken;
    door.exitEvent.AddListener([&taken](engine::Vector2 to, SidesDuckPuzzle side) {
        taken.push_back({to, side});
    });
    engine::Object& villager = Walker("Villager", "NPC");
    engine::Object& hero = Walker("Zad", "Player");

    // The villager goes in first, while the list is still empty, so an event from him could not be
    // mistaken for Zad's.
    MoveTo(villager, Inside);
    EXPECT_TRUE(taken.empty()) << "only Zad takes the maze's exits";
    MoveTo(hero, Inside);
    world.StepFrames(5); // standing in the passage
    // An assertion that stops the test, because the lines below index the first entry.
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].side, SidesDuckPuzzle::UP);
    EXPECT_EQ(taken[0].to, (engine::Vector2{0.0f, -4.0f}));
    // Walking out must add nothing, otherwise one passage would count as two exits in the maze.
    MoveTo(hero, Outside);
    EXPECT_EQ(taken.size(), 1u);
}

} // namespace
