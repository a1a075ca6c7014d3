#pragma once

namespace content::sound {

class SoundSketch;
struct SoundRecipe;

// Doors, props, falls, breaks and splashes.
class ObjectSounds {
public:
    ObjectSounds() = delete;

    // Draws the recipe into the sketch; false when its kind belongs to another family.
    static bool Draw(SoundSketch& sketch, const SoundRecipe& recipe);
};

} // namespace content::sound
