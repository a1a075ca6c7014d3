#pragma once

namespace content::art {

class SpriteSheet;

// The carpenter's things: the workbench the hero crafts at, the bench kit made there and the sawhorse
// that turns wood into a stool; and the
// marks of an older villager's head bubble (a quest, nothing to ask, a heart).
inline constexpr const char* WorkbenchArt = "Workbench";
inline constexpr const char* SawhorseArt = "Sawhorse"; // the stool-maker by the workbench
inline constexpr const char* BenchKitIcon = "Item.BenchKit";
inline constexpr const char* QuestMarkArt = "Mark.Quest";
inline constexpr const char* ThinkingMarkArt = "Mark.Thinking";
inline constexpr const char* HeartMarkArt = "Mark.Heart";
void AddCraftingArt(SpriteSheet& sheet);

} // namespace content::art
