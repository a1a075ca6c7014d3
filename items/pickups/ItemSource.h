#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include "player/interaction/ICollectable.h"
#include <memory>
#include <string_view>

class FlowerController;
class InventoryItem;
class ItemData;
class ItemsInventory;
class QuantityItemVisualizer;

// A world item: interacting in front of it puts its stack into the collector's bag, or coins into
// the purse. Items that may be left on the ground register in the hub's dropped-items table and
// vanish after its lifetime.
class ItemSource final : public engine::Component, public ICollectable {
public:
    static constexpr int CoinsId = 68;
    static constexpr std::string_view HeroKey = "itemsource";
    static constexpr float CelebrationSeconds = 3.0f;

    // The stack lying here. A dropped stack is the same object as its slot in the dropped-items
    // table, so taking part of it lowers the stored quantity too.
    std::shared_ptr<InventoryItem> item;
    bool disableOnCollect = true;
    bool destroyOnCollect = false;
    bool IsItFarmingObject = false; // a grown plant: collectable only when fully grown
    bool IsItFishingObject = false;
    bool isItQuestItem = false; // never registered as a dropped item
    bool isItCoin = false;      // no free-slot test, never registered as a dropped item
    bool isItPuzzleItem = false;
    engine::Ref<FlowerController> flower;
    engine::Ref<QuantityItemVisualizer> qntTextController; // the number over the stack; optional
    int indexInListOfDrop = -1; // the slot in the dropped-items table; -1 before registering
    engine::Vector3 posTopObjIfStackable;
    engine::Event<> ItemCollected;
    // Left by the hero or brought back by the dropped-items table, not placed by its scene: only such
    // a stack is created again when its scene loads, as the scene brings back its own.
    bool droppedInWorld = false;

    // A fresh stack of `quantity` of the item.
    void SetItem(std::shared_ptr<ItemData> data, int quantity = 1);
    ItemData* Item() const;
    int Quantity() const;
    void SetQuantity(int quantity);
    bool IsRegistered() const { return registered; }
    // Part of the stack was taken (the quantity picker): what is left stays, refreshed; taking the
    // whole of it collects the source as a pick-up does.
    void TakeFromStack(int taken);

    void Collect(ICollector& collector) override;
    engine::Object& GetObject() const override { return Component::GetObject(); }

protected:
    void OnActivate() override;
    void OnStart() override;

private:
    void ShowQuantity();
    void CollectCoins();
    void CollectCoinFlagged(ItemsInventory& bag);
    // Furniture stacked on another piece hands over its top piece first.
    void CollectStack(ItemsInventory& bag);
    void StartCollection(ItemSource& source, ItemsInventory& bag, bool puzzle);
    engine::Routine Collection(engine::Ref<ItemSource> source, ItemsInventory* bag, bool puzzle);
    // Frees the dropped-items slot, then switches off or destroys the object by the flags.
    void FinishCollected();
    void FreeDropSlot();
    engine::Routine Expire();

    bool registered = false; // holds a slot of the dropped-items table
    bool collecting = false; // a collection runs, so a second press takes nothing twice
    engine::RoutineSlot expiry;
    engine::RoutineSlot collection;
    HeroHold celebration{HeroKey};
};
