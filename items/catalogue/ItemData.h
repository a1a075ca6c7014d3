#pragma once
#include "engine/core/Resources.h"
#include "items/catalogue/ToolType.h"
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// The definition of one kind of item, shared for the whole run. Bag entries point at it, and two
// entries are the same item only when they point at the same definition.
class ItemData final : public engine::DataAsset {
public:
    int id = 0; // the save stores it as IDItem = id - 1
    std::string name;
    std::shared_ptr<engine::Sprite> sprite; // shown by the hero's item bubble
    ToolType tool;
    bool isClothing = false;
    std::string instanceTemplate; // the world object spawned when the item is used; may be empty
};
