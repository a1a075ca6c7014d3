#pragma once

namespace content::sound {

class SoundSketch;
struct SoundRecipe;

// Magic, portals and the final battle.
class MagicSounds {
public:
    MagicSounds() = delete;

    // Draws the recipe into the sketch; false when its kind belongs to another family.
    static bool Draw(SoundSketch& sketch, const SoundRecipe& recipe);
};

} // namespace content::sound
