#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>

namespace engine {
class Collider2D;
}
class CollisionListener;
class ItemData;
class QuestData;

// A crafter standing in a scene: touched by the hero carrying what its request asks, it takes those
// items and gives one crafted item, when the bag has room for it.
class ItemCrafter final : public engine::Component {
public:
    std::shared_ptr<QuestData> requiredItems;
    std::shared_ptr<ItemData> craftedItem;
    engine::Ref<CollisionListener> collisionListener;

    void OnContact(engine::Collider2D& other);

protected:
    void OnStart() override;

private:
    engine::Subscription contacts;
};
