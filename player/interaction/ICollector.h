#pragma once

class ItemsInventory;

// The one who collects world items; they go into its inventory.
class ICollector {
public:
    virtual ~ICollector() = default;
    // None when the collector has no inventory set.
    virtual ItemsInventory* GetInventory() = 0;
};
