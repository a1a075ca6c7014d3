#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
}

// On an item's world object: one the hero has just placed from the bag cannot be picked up for a
// moment.
class ItemsInitialState final : public engine::Component {
public:
    static constexpr float CollectDelay = 1.0f;

    engine::Ref<engine::BoxCollider2D> Colider;
    bool isItSpawnFromInventory = false; // set by the bag slot that spawns the object

protected:
    void OnStart() override;

private:
    engine::Routine EnableLater();
};
