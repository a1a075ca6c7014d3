/*
 * Tests the hero's selected item on each stay callback and, when it fits the zone's material, arms
 * the zone and raises the enter event. Working from stay rather than entry lets a tool picked
 * while already inside take effect. The alreadyInside flag limits the event to once until an
 * unfitting item or an exit resets it.
 */
#include "player/gathering/GatheringZoneTrigger.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HeroBody.h"
#include "items/bag/InventoryItem.h"
#include "items/catalogue/ItemData.h"
#include "player/gathering/GatheringZoneController.h"
#include <string>

void GatheringZoneTrigger::OnTriggerStay2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    HeroBody* hero = HeroBody::Current();
    const ItemData* item =
        hero && hero->GetCurrentSelectedItem() ? hero->GetCurrentSelectedItem()->Item() : nullptr;
    if (!item) return;
    GatheringZoneController* zone = gatheringZone.Get();
    if (!zone) return;
    // Stone accepts items 127 and 471; any other type accepts 110 alone.
    if (zone->type == GatheringZoneController::TypeOfMaterial::Stone) {
        if (item->id != GatheringZoneController::PickaxeId &&
            item->id != GatheringZoneController::StrongPickaxeId) {
            engine::Log::Info("Not item, currentItem: " + std::to_string(item->id), &GetObject());
            alreadyInside = false;
            return;
        }
    } else if (item->id != GatheringZoneController::AxeId) {
        alreadyInside = false;
        return;
    }
    // Repeated on every accepted stay, ahead of the alreadyInside test that holds back only the
    // event.
    zone->SetGatheringZone();
    if (alreadyInside) return;
    alreadyInside = true;
    OnAreaEnterEvent.Invoke();
}

// Runs whatever he holds, so the exit event can come without an enter event before it.
void GatheringZoneTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("Player")) return;
    alreadyInside = false;
    if (GatheringZoneController* zone = gatheringZone.Get()) zone->ClearGatheringZone();
    OnAreaExitEvent.Invoke();
}
