#pragma once

// Names of the prefab templates that more than one scene instances.
namespace content {

// The tools as the hero holds them, and the lens the magnifying glass opens.
inline constexpr const char* AxeVisualTemplate = "AxeVisual";
inline constexpr const char* PickaxeVisualTemplate = "PickaxeVisual";
inline constexpr const char* ShovelVisualTemplate = "ShovelVisual";
inline constexpr const char* WateringCanVisualTemplate = "WateringCanVisual";
inline constexpr const char* MagnifyingLensTemplate = "MagnifyingLens";
inline constexpr const char* GoldenLensTemplate = "GoldenMagnifyingLens";

} // namespace content
