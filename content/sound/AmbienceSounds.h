#pragma once

namespace content::sound {

class SoundSketch;
struct SoundRecipe;

// Ambient loops: weather, water, fire, creatures, rooms.
class AmbienceSounds {
public:
    AmbienceSounds() = delete;

    // Draws the recipe into the sketch; false when its kind belongs to another family.
    static bool Draw(SoundSketch& sketch, const SoundRecipe& recipe);
};

} // namespace content::sound
