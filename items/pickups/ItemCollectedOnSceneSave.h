#pragma once
#include "engine/core/Component.h"
#include <string>

// Marks a world pickup that is taken once per game: its key's record in the save says whether it is
// gone, so it stays gone after every reload.
class ItemCollectedOnSceneSave final : public engine::Component {
public:
    std::string itemID; // unique per pickup

    // Wired to the pickup's collection.
    void PickItem();

protected:
    void OnStart() override;
};
