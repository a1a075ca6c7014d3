#pragma once

namespace content::art {

class SpriteSheet;

// The tower's building blocks: the pressure plate, the pushable statue and its hole, the fire bowl
// with its flame and glow, the beam's crystal, mirror and eye target, the glass rune, the padlock
// of a locked door, and the HUD's dark meter.
void AddTowerBlocksArt(SpriteSheet& sheet);

} // namespace content::art
