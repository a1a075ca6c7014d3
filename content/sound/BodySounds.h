#pragma once

namespace content::sound {

class SoundSketch;
struct SoundRecipe;

// The hero's steps on every floor and the sounds of his body.
class BodySounds {
public:
    BodySounds() = delete;

    // Draws the recipe into the sketch; false when its kind belongs to another family.
    static bool Draw(SoundSketch& sketch, const SoundRecipe& recipe);
};

} // namespace content::sound
