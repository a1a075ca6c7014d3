#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "player/interaction/ICollectable.h"
#include <memory>

class ItemData;

// A world item: interacting in front of it puts it into the collector's bag.
class ItemSource final : public engine::Component, public ICollectable {
public:
    std::shared_ptr<ItemData> item; // set by the scene
    int quantity = 1;
    int indexInListOfDrop = -1; // index in the hub's dropped-items table, -1 when not dropped

    engine::Event<> ItemCollected; // the hero picked the item up

    void Collect(ICollector& collector) override;
    engine::Object& GetObject() const override { return Component::GetObject(); }
};
