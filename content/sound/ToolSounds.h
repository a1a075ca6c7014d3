#pragma once

namespace content::sound {

class SoundSketch;
struct SoundRecipe;

// The hero's tools and his purse.
class ToolSounds {
public:
    ToolSounds() = delete;

    // Draws the recipe into the sketch; false when its kind belongs to another family.
    static bool Draw(SoundSketch& sketch, const SoundRecipe& recipe);
};

} // namespace content::sound
