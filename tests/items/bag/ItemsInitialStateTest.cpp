/*
 * Activates an object that carries a collider and an ItemsInitialState, lets a set time pass, and
 * checks whether the collider is enabled.
 */
#include "items/bag/ItemsInitialState.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

struct SpawnCase {
    bool fromTheBag;
    float after;
    bool collectable;
};

class ItemsInitialStateTest : public ::testing::TestWithParam<SpawnCase> {};

TEST_P(ItemsInitialStateTest, AnItemJustPlacedFromTheBagCannotBeTakenForASecond) {
    TestWorld world{0.02f};
    engine::Object& object = world.CreateObject("Stool");
    // Kept inactive while the component is added and filled in, so that activation comes with the
    // collider reference and the flag already set.
    object.SetActive(false);
    engine::BoxCollider2D& collider = object.AddComponent<engine::BoxCollider2D>();
    ItemsInitialState& state = object.AddComponent<ItemsInitialState>();
    state.Colider = engine::Ref<engine::BoxCollider2D>(&collider);
    state.isItSpawnFromInventory = GetParam().fromTheBag;
    object.SetActive(true);
    world.StepSeconds(GetParam().after);
    EXPECT_EQ(collider.Enabled(), GetParam().collectable);
}

// With the flag set, 0.9 s is still too early and 1.1 s is late enough, which pins the switch near
// one second.
INSTANTIATE_TEST_SUITE_P(Cases, ItemsInitialStateTest,
                         ::testing::Values(SpawnCase{true, 0.1f, false}, SpawnCase{true, 0.9f, false},
                                           SpawnCase{true, 1.1f, true}, SpawnCase{false, 0.1f, true}));

} // namespace
