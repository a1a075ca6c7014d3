#pragma once

namespace content::art {

class SpriteSheet;

// The tower rooms' pieces: the hanging bird cage with its door, chain and floor shadow, the reward's
// stone plinth and the room's floor lever, up and pulled.
void AddTowerArt(SpriteSheet& sheet);

} // namespace content::art
