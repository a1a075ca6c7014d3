#pragma once

namespace content::art {

class SpriteSheet;

// The selfies of the hero with his friends: both smiling in a wooden frame.
inline constexpr const char* DogSelfie = "Selfie.Dog";
void AddSelfieArt(SpriteSheet& sheet);

} // namespace content::art
