/*
 * Switches an object's collider off when it was spawned from the bag, then a routine switches it
 * back on after the delay.
 */
#include "items/bag/ItemsInitialState.h"
#include "engine/physics/BoxCollider2D.h"

void ItemsInitialState::OnStart() {
    if (!isItSpawnFromInventory) return;
    if (engine::BoxCollider2D* collider = Colider.Get()) collider->SetEnabled(false);
    StartRoutine(EnableLater());
}

engine::Routine ItemsInitialState::EnableLater() {
    co_await engine::WaitForSeconds{CollectDelay};
    if (engine::BoxCollider2D* collider = Colider.Get()) collider->SetEnabled(true);
}
