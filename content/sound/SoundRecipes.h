#pragma once
#include "content/sound/synth/SoundRecipe.h"
#include <string>
#include <string_view>

namespace content::sound {

// Reads a sound's name (a sound id, or a named-sound field) into its recipe.
class SoundRecipes {
public:
    SoundRecipes() = delete;

    static SoundRecipe For(std::string_view name);
    // Upper case with words split by underscores: "_zadAxeHit" -> "ZAD_AXE_HIT".
    static std::string Normalize(std::string_view name);
};

} // namespace content::sound
