#pragma once
#include "content/art/kit/PixelCanvas.h"
#include <string>
#include <vector>

namespace content::art {

class SpriteSheet;

// The tangram boards' pieces, in world units round their middle, y up. Each is drawn as a coloured
// piece ("Tangram.Piece.NAME") and as its dark place on the board ("Tangram.Slot.NAME").
struct TangramShape {
    std::string name;
    std::vector<Point> corners;
    float width = 0.0f;
    float height = 0.0f;
};
const std::vector<TangramShape>& TangramShapes();
const TangramShape* FindTangramShape(const std::string& name);

// The tangram room: its pedestals (and their lit rune), the boards with their pieces and places,
// the board pointer and the board's exit button.
void AddTangramArt(SpriteSheet& sheet);

} // namespace content::art
