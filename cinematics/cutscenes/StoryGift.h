#pragma once
#include <memory>

class ItemData;

// A cutscene's one-time gift. The cutscene never plays again, so a gift the bag refuses goes to the
// house chest instead of being lost; the log says where it went.
class StoryGift {
public:
    enum class Where { Bag, Chest, Nowhere };

    static Where Give(const std::shared_ptr<ItemData>& item);
};
