#pragma once
#include <utility>
#include <vector>

class ItemData;
class ItemsInventory;

// Whether a bag takes what a hand-over gives once it has taken what it asks: asked for stacks
// lose their share first (a stack used up frees its entry once), then every gift joins its own
// stack or takes a free entry, by the bag's stack and entry limits.
class HandInRoom {
public:
    using Amounts = std::vector<std::pair<const ItemData*, int>>;

    static bool Fits(const ItemsInventory& bag, const Amounts& taken, const Amounts& given);
};
