#pragma once

namespace content::sound {

class SoundSketch;
struct SoundRecipe;

// Menu clicks, opens, closes and refusals.
class InterfaceSounds {
public:
    InterfaceSounds() = delete;

    // Draws the recipe into the sketch; false when its kind belongs to another family.
    static bool Draw(SoundSketch& sketch, const SoundRecipe& recipe);
};

} // namespace content::sound
