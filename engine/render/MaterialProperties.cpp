/*
 * Hashes property names to ids and answers questions that span all five value maps.
 */
#include "engine/render/MaterialProperties.h"
#include <cstdint>

namespace engine {

int MaterialProperties::PropertyToID(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        // FNV-1a over the bytes; the cast keeps a negative char from sign-extending into the upper
        // bits.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // Ids can be negative, as the top bit becomes the sign.
    return static_cast<int>(h);
}

bool MaterialProperties::Has(int id) const {
    return floats.count(id) || ints.count(id) || colors.count(id) || vectors.count(id) || textures.count(id);
}

bool MaterialProperties::IsEmpty() const {
    return floats.empty() && ints.empty() && colors.empty() && vectors.empty() && textures.empty();
}

void MaterialProperties::Clear() {
    floats.clear();
    ints.clear();
    colors.clear();
    vectors.clear();
    textures.clear();
}

} // namespace engine
