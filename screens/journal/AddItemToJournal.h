#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ItemSource;

// A scene's way to put its item into the journal's collections, from a scene event.
class AddItemToJournal final : public engine::Component {
public:
    bool isTreasure = false;
    bool isPlant = false;
    bool isFish = false;
    engine::Ref<ItemSource> item;

    void RegisterItem();
};
