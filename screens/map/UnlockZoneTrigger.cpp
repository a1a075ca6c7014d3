/*
 * Passes the entry of a collider tagged Player on to the current hub as an unlock call for this
 * trigger's zone. No visit is remembered here, so every entry calls the hub again; without a hub
 * the entry is ignored.
 */
#include "screens/map/UnlockZoneTrigger.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HubWorld.h"

void UnlockZoneTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    HubWorld* hub = HubWorld::Current();
    if (!hub) return;
    switch (zone) {
    case Enums::MapZones::Beach:
        hub->UnlockBeachZone();
        break;
    case Enums::MapZones::Desert:
        hub->UnlockDesertZone();
        break;
    case Enums::MapZones::Mountains:
        hub->UnlockMountainsZone();
        break;
    case Enums::MapZones::Swamp:
        hub->UnlockSwampZone();
        break;
    case Enums::MapZones::Jungle:
        hub->UnlockJungleZone();
        break;
    default: // the other zones are never locked
        break;
    }
}
