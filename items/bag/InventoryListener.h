#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include <memory>

class ItemData;
class ItemsInventory;

// Tells the scene whether the bag holds enough of one item, once shortly after start and again on
// every change of the bag.
class InventoryListener final : public engine::Component {
public:
    static constexpr float StartDelay = 0.1f;

    std::shared_ptr<ItemsInventory> inventory;
    std::shared_ptr<ItemData> listenedItem;
    int countTarget = 1;
    engine::Event<> ConditionCompleted;
    engine::Event<> ConditionFailed;

    void Verify();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine ListenLater();

    engine::Subscription inventoryChanged;
};
