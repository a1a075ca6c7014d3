#pragma once

namespace content::art {

class SpriteSheet;

// The carpenter's things: the workbench the hero crafts at and the bench kit made there.
inline constexpr const char* WorkbenchArt = "Workbench";
inline constexpr const char* BenchKitIcon = "Item.BenchKit";
void AddCraftingArt(SpriteSheet& sheet);

} // namespace content::art
