#pragma once
#include <string_view>

// Floats of the persistent key-value store, as the volume settings keep them.
class Settings final {
public:
    Settings() = delete;

    static constexpr float DefaultValue = 0.5f;

    // The stored float, DefaultValue when the key is absent.
    static float GetFloat(std::string_view key);
    static void SaveFloat(std::string_view key, float value);
};
