/*
 * Turns a touch on its trigger into a trade: the request's items leave the toucher's bag and one
 * crafted item enters it. Every check comes before the first change to the bag, and a refusal for
 * lack of room shakes the hero's full-bag dialog.
 */
#include "items/crafting/ItemCrafter.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HeroHint.h"
#include "foundation/util/CollisionListener.h"
#include "items/bag/ItemsInventory.h"
#include "items/catalogue/ItemData.h"
#include "player/interaction/ICollector.h"
#include "quests/oldest/HandInRoom.h"
#include "quests/oldest/QuestData.h"
#include "quests/oldest/RequestData.h"

void ItemCrafter::OnStart() {
    CollisionListener* listener = collisionListener.Get();
    if (!listener) {
        engine::Log::Warning("ItemCrafter on " + GetObject().name + " has no collision listener",
                             &GetObject());
        return;
    }
    listener->SetAsTrigger(true);
    contacts = listener->TriggerEnter.Subscribe([this](engine::Collider2D& other) { OnContact(other); });
}

void ItemCrafter::OnContact(engine::Collider2D& other) {
    // The search goes up through the parents, so the touching collider may sit on a child of the
    // collector.
    ICollector* collector = other.GetObject().GetComponentInParent<ICollector>();
    ItemsInventory* bag = collector ? collector->GetInventory() : nullptr;
    if (!bag || !requiredItems || !craftedItem || !requiredItems->CanBeCompleted(*bag)) return;

    // The request is done the moment its items are taken, so the crafted item must fit first.
    HandInRoom::Amounts taken;
    for (const std::shared_ptr<RequestData>& request : requiredItems->Requests())
        taken.emplace_back(request->requestedItem.get(), request->requestedQuantity);
    // The check gets both the amounts that will leave and the one item that will arrive, while the
    // bag is still untouched.
    if (!HandInRoom::Fits(*bag, taken, {{craftedItem.get(), 1}})) {
        engine::Log::Info("ItemCrafter: the bag has no room for " + craftedItem->name +
                          "; nothing was taken");
        if (HeroHint* hero = HeroHint::Current()) hero->ShakeFullBagDialog();
        return;
    }
    // Payment comes first: if it fails, nothing is given.
    if (!requiredItems->CompleteQuest(*bag)) return;
    if (!bag->AddItem(craftedItem, 1, false, true))
        engine::Log::Info("Backpack is full, you can not take chest item");
    else
        engine::Log::Info("ItemCrafter gave 1 " + craftedItem->name);
}
