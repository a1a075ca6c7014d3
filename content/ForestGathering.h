#pragma once

namespace engine {
class Runtime;
class Scene;
} // namespace engine

namespace content {

inline constexpr int WoodItemId = 111;
inline constexpr int StoneItemId = 128;
// The tools as the hero holds them, and the lens the magnifying glass opens.
inline constexpr const char* AxeVisualTemplate = "AxeVisual";
inline constexpr const char* PickaxeVisualTemplate = "PickaxeVisual";
inline constexpr const char* ShovelVisualTemplate = "ShovelVisual";
inline constexpr const char* WateringCanVisualTemplate = "WateringCanVisual";
inline constexpr const char* MagnifyingLensTemplate = "MagnifyingLens";
inline constexpr const char* GoldenLensTemplate = "GoldenMagnifyingLens";
inline constexpr const char* ForestTreeZoneId = "000_Forest_TreeZone_01";
inline constexpr const char* ForestRockZoneId = "000_Forest_RockZone_01";

// The forest's gathering: a shakeable tree, a tree zone for the axe and a rock zone for the pickaxe,
// with the axe and the pickaxe lying nearby. Also gives the hero his gathering skills.
void AddForestGathering(engine::Scene& scene);
// The tools' looks in the hero's hand, their pickups, the instruments and the glass's lens.
void RegisterGatheringTemplates(engine::Runtime& runtime);

} // namespace content
