#pragma once
#include "engine/core/CoreFwd.h"
#include "foundation/core/Enums.h"

namespace content {

struct Zone;

// The area by a zone's balloon stop whose first visit unlocks the zone on the map and shows its
// clouds go.
void AddUnlockZoneTrigger(engine::Scene& scene, const Zone& zone, Enums::MapZones which);

} // namespace content
