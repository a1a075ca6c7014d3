#pragma once
#include "engine/core/Component.h"
#include <memory>

class ItemData;

// A treasure digging spot, as far as the hero's shovel uses it: it lends him the shovel while he stands
// on it and gives its reward when the hole is finished.
class TreasureHuntSpot final : public engine::Component {
public:
    std::shared_ptr<ItemData> reward; // may be none
    bool used = false;

    // Gives the reward, records the spot as collected and takes the shovel away.
    void HoleFinished();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
