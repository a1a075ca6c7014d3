#pragma once

namespace content::art {

class SpriteSheet;

// The cow-and-chicken boards: the straw floor and fence of a board's pen, the nests the animals are
// herded to, a chicken of one cell and a cow of two, each board's sheet and the pedestals' rosette.
void AddCowChickenArt(SpriteSheet& sheet);

} // namespace content::art
