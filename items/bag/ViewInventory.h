#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}
class ViewInventoryItem;

// The bag window's view, as far as the slot loader clears it: the entry objects it shows.
class ViewInventory final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> itemsUI;      // one object per shown entry
    std::vector<engine::Ref<ViewInventoryItem>> itemsView; // their slot components

    // Destroys every entry object and empties both lists; the bag itself is untouched.
    void erraseUIObjects();
};
