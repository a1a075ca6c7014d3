#pragma once
#include <memory>

namespace engine {
class Object;
}
class ItemData;

// A one-time gift of a story cutscene. The scene never plays again, so a full bag must not lose it:
// what the bag refuses goes to the house chest, and the log says so.
class StoryGift {
public:
    enum class Where { Bag, HouseChest, Nowhere };

    static Where Give(const std::shared_ptr<ItemData>& item, const engine::Object* context = nullptr);
};
