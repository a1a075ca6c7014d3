#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}
class DevWindowController;

// An item button of the developer window: one of its item into the bag.
class ItemDevButton final : public engine::Component {
public:
    engine::Ref<DevWindowController> controller;
    int index = 0; // the item's place in the hub's item database
    engine::Ref<engine::ui::Image> ObjectImaje;

    void GiveItem();
};
