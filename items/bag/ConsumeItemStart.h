#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>

class ItemData;
class PlayerController;

// Takes every one of an item (usually a key) out of the bag whenever a scene has loaded, or when the
// scene asks.
class ConsumeItemStart final : public engine::Component {
public:
    engine::Ref<PlayerController> player;
    std::shared_ptr<ItemData> itemData;

    void DeleteItems();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void TakeItems();

    engine::Subscription sceneLoaded;
};
