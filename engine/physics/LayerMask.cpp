/*
 * Translates between layer names, layer numbers and bit masks through one table of 32 names. The
 * table starts with the built-in names, and renaming or resetting it affects lookups from then on,
 * not masks already made.
 */
#include "engine/physics/LayerMask.h"
#include "engine/core/Log.h"
#include <array>

namespace engine {

namespace {

constexpr int kLayerCount = 32;

std::array<std::string, kLayerCount> DefaultNames() {
    std::array<std::string, kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, kLayerCount>& Names() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static std::array<std::string, kLayerCount> names = DefaultNames();
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // free layer, which is 3 by default.
    if (name.empty()) return -1;
    const auto& names = Names();
    // If two layers share a name, the lower number wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("LayerMask.GetMask: no layer is named \"" + std::string(name) +
                         "\"; it is left out.");
            continue;
        }
        // Unsigned, so layer 31 can set the top bit; "Default" and "UI" together give 1 | 32 = 33.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Warning("LayerMask.SetLayerName: layer " + std::to_string(layer) + " is outside 0..31.");
        return;
    }
    Names()[layer] = std::string(name);
}

void LayerMask::ResetLayerNames() {
    Names() = DefaultNames();
}

} // namespace engine
