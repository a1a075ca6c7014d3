#pragma once
#include <memory>

class ItemData;

// One prize of a treasure spot's roulette; the probabilities of a spot's prizes are meant to add up to 1.
struct Reward {
    std::shared_ptr<ItemData> itemToGive; // none: the hole holds nothing
    int quantity = 1;
    float probability = 0.0f;
};
