#pragma once
#include <memory>
#include <vector>

class ItemData;

// One material of a recipe and how many of it the recipe takes.
struct craftsMaterials {
    std::shared_ptr<ItemData> requiredMaterials;
    int requiredQnt = 0;
};

// The crafting side of an item definition: its recipe and its fee in coins.
struct CraftableMaterials {
    std::vector<craftsMaterials> materials;
    int price = 0;
};
