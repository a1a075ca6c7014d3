#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Named object layers (0..31) and bit masks over them. The names are project settings shared by every
// runtime; content may name the free layers.
class LayerMask {
public:
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Unknown names are left out of the mask, with a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer; an empty name frees it. Out-of-range layers are refused with a warning.
    static void SetLayerName(int layer, std::string_view name);
    // Back to the built-in names only.
    static void ResetLayerNames();
};

} // namespace engine
