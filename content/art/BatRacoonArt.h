#pragma once

namespace content::art {

class SpriteSheet;

// The bat room's sound source, echo stones, receivers and the rings of travelling sound; the racoon
// room's ball courses and the racoon.
void AddBatRacoonArt(SpriteSheet& sheet);

} // namespace content::art
