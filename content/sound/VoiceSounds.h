#pragma once

namespace content::sound {

class SoundSketch;
struct SoundRecipe;

// Voice blips of the dialogue and the creatures.
class VoiceSounds {
public:
    VoiceSounds() = delete;

    // Draws the recipe into the sketch; false when its kind belongs to another family.
    static bool Draw(SoundSketch& sketch, const SoundRecipe& recipe);
};

} // namespace content::sound
