/*
 * Reads the two stored volumes, turns them into decibels and writes them to the mixer, at start
 * and again on each refresh call. The refresh methods read the store and take no value, so a new
 * setting must be saved before its refresh.
 */
#include "foundation/audio/SettingsManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "foundation/audio/Settings.h"
#include <cmath>
#include <limits>
#include <string>

SettingsManager* SettingsManager::Instance() {
    // An empty slot leads to a search of the current runtime, and the result is stored even when
    // it is null, so a later call searches again.
    if (SettingsManager* stored = instance.Get()) return stored;
    if (!engine::Runtime::HasCurrent()) return nullptr;
    SettingsManager* found = engine::Runtime::Current().FindObjectOfType<SettingsManager>();
    instance = engine::Ref<SettingsManager>(found);
    return found;
}

void SettingsManager::OnCreate() {
    if (!instance) instance = engine::Ref<SettingsManager>(this);
}

void SettingsManager::OnStart() {
    RefreshMusicVolume();
    RefreshSfxVolume();
}

void SettingsManager::RefreshMusicVolume() {
    RefreshAudioMixer(MusicVolumeKey, Settings::GetFloat(MusicVolumeKey));
}

void SettingsManager::RefreshSfxVolume() {
    RefreshAudioMixer(SfxVolumeKey, Settings::GetFloat(SfxVolumeKey));
}

void SettingsManager::RefreshAllSettings() {
    RefreshMusicVolume();
    RefreshSfxVolume();
}

void SettingsManager::RefreshAudioMixer(std::string_view parameter, float value) {
    if (!mixer) {
        engine::Log::Warning("SettingsManager has no mixer; set its mixer to apply " +
                                 std::string(parameter) + ".",
                             &GetObject());
        return;
    }
    // This only warns; ToDecibels does the correcting. A value of 1.5 is applied as 1, and NaN as
    // 0.5. The finiteness test is needed because NaN fails both comparisons.
    if (!std::isfinite(value) || value < 0.0f || value > 1.0f)
        engine::Log::Warning("Volume " + std::string(parameter) + " out of 0..1 (" + std::to_string(value) +
                                 "); using it clamped.",
                             &GetObject());
    mixer->SetFloat(parameter, ToDecibels(value));
}

float SettingsManager::ToDecibels(float value) {
    if (std::isnan(value)) value = Settings::DefaultValue;
    value = engine::Mathf::Clamp(value, 0.0f, 1.0f);
    if (value <= 0.0f) return -std::numeric_limits<float>::infinity();
    // A volume of 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB.
    return 20.0f * std::log10(value);
}
