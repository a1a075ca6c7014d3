#pragma once

namespace content::art {

class SpriteSheet;

// The chests: Zad's storage chest at home, the reward chest of the woods closed and with its lid
// thrown back, and the lost coin pouch lying in the grass.
inline constexpr const char* HouseChestArt = "Chest.House";
inline constexpr const char* RewardChestClosedArt = "Chest.Closed";
inline constexpr const char* RewardChestOpenArt = "Chest.Open";
inline constexpr const char* CoinPouchArt = "Collectible.CoinPouch";
void AddChestArt(SpriteSheet& sheet);

} // namespace content::art
