#pragma once

namespace content::sound {

class SoundSketch;
struct SoundRecipe;

// Fanfares, jingles, chimes and bells.
class TuneSounds {
public:
    TuneSounds() = delete;

    // Draws the recipe into the sketch; false when its kind belongs to another family.
    static bool Draw(SoundSketch& sketch, const SoundRecipe& recipe);
};

} // namespace content::sound
