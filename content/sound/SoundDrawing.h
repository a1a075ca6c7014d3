#pragma once
#include <vector>

namespace content::sound {

struct SoundRecipe;

// Draws a recipe into samples through the family that knows its kind.
class SoundDrawing {
public:
    SoundDrawing() = delete;

    static std::vector<float> Draw(const SoundRecipe& recipe);
};

} // namespace content::sound
