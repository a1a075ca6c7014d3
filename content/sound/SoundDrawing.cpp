/*
 * Renders a recipe by offering one sketch to the sound families in turn until one draws it, then
 * finishes the sketch at the recipe's peak. The sketch is seeded from the recipe's seedName.
 */
#include "content/sound/SoundDrawing.h"
#include "content/sound/AmbienceSounds.h"
#include "content/sound/BodySounds.h"
#include "content/sound/InterfaceSounds.h"
#include "content/sound/MagicSounds.h"
#include "content/sound/ObjectSounds.h"
#include "content/sound/ToolSounds.h"
#include "content/sound/TuneSounds.h"
#include "content/sound/VoiceSounds.h"
#include "content/sound/synth/SoundRecipe.h"
#include "content/sound/synth/SoundSketch.h"

namespace content::sound {

std::vector<float> SoundDrawing::Draw(const SoundRecipe& recipe) {
    SoundSketch sketch(recipe.seconds, recipe.loop, SoundRandom::Hash(recipe.seedName));
    // The || chain stops at the first family that returns true, so no later one draws over it.
    const bool drawn = BodySounds::Draw(sketch, recipe) || ToolSounds::Draw(sketch, recipe) ||
                       InterfaceSounds::Draw(sketch, recipe) || TuneSounds::Draw(sketch, recipe) ||
                       AmbienceSounds::Draw(sketch, recipe) || ObjectSounds::Draw(sketch, recipe) ||
                       MagicSounds::Draw(sketch, recipe) || VoiceSounds::Draw(sketch, recipe);
    if (!drawn) {
        // Every kind has a family; this only guards a kind added without one.
        SoundRecipe fallback = recipe;
        // Only the kind changes on the copy; the sketch keeps its length, loop and seed.
        fallback.kind = SoundKind::PickItem;
        InterfaceSounds::Draw(sketch, fallback);
    }
    return sketch.Finish(recipe.peak);
}

} // namespace content::sound
