#pragma once

namespace content::art {

class SpriteSheet;

// The tower's blocker rooms: the offering statue waiting with its empty bowl and fed (its runes lit),
// and the heavy rune door the room opens.
void AddBlockerArt(SpriteSheet& sheet);

} // namespace content::art
