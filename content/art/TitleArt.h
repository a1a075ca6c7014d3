#pragma once
#include "content/art/kit/PixelCanvas.h"

namespace content::art {

class SpriteSheet;

// The title's backdrop, by day and by night: sky, hills, the village on its hill and the tower.
inline constexpr int TitleWidth = 640;
inline constexpr int TitleHeight = 360;
PixelCanvas DrawTitleView(bool night);
void AddTitleArt(SpriteSheet& sheet);

} // namespace content::art
