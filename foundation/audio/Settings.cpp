#include "foundation/audio/Settings.h"
#include "engine/platform/KeyValueStore.h"

float Settings::GetFloat(std::string_view key) {
    return engine::KeyValueStore::GetFloat(key, DefaultValue);
}

// The store writes itself at the start of the next frame, so a slider dragged over many frames
// costs one write per frame at most.
void Settings::SaveFloat(std::string_view key, float value) {
    engine::KeyValueStore::SetFloat(key, value);
}
