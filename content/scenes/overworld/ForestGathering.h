#pragma once

#include "content/names/Templates.h"
#include "engine/core/CoreFwd.h"

namespace content {

inline constexpr int WoodItemId = 111;
inline constexpr int StoneItemId = 128;
inline constexpr const char* ForestTreeZoneId = "000_Forest_TreeZone_01";
inline constexpr const char* ForestRockZoneId = "000_Forest_RockZone_01";

// The forest's gathering: a shakeable tree, a tree zone for the axe and a rock zone for the pickaxe,
// with the axe and the pickaxe lying nearby. Also gives the hero his gathering skills.
void AddForestGathering(engine::Scene& scene);
// The tools' looks in the hero's hand, their pickups, the instruments and the glass's lens.
void RegisterGatheringTemplates(engine::Runtime& runtime);

} // namespace content
