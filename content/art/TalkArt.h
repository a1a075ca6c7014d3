#pragma once
#include <string>

namespace content::art {

class SpriteSheet;

// The cafeteria's things (its counter with cups and a cake, the cup its balloon shows once it is
// open, in a balloon of its own), the bank counter's coin box, and the bold numbers of a speech balloon
// ("Count.0" to "Count.9").
inline constexpr const char* CafeCounterArt = "Cafe.Counter";
inline constexpr const char* CafeMarkArt = "Mark.Cafe";
inline constexpr const char* CafeBalloonArt = "Bubble.Cafe";
inline constexpr const char* BankCounterArt = "Bank.Counter";
std::string CountArt(int digit);
void AddTalkArt(SpriteSheet& sheet);

} // namespace content::art
