#pragma once
#include "content/art/CharacterArt.h"
#include "content/art/kit/PixelCanvas.h"

namespace content::art {

// Held tools are drawn on a square with the hand's grip at its centre pixel, pointing up; a pose
// turns them about the grip.
inline constexpr int ToolCanvasSize = 25;
inline constexpr int ToolGripPixel = 12;
inline constexpr float ToolGrip = 12.5f;

PixelCanvas DrawHeldTool(HeldTool tool, bool pouring = false);

} // namespace content::art
