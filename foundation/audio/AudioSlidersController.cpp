/*
 * Keeps the two volume sliders, the stored settings and the running SettingsManager in step. Setup
 * moves stored values to the sliders; the setters move slider values to the store, then refresh
 * the manager.
 */
#include "foundation/audio/AudioSlidersController.h"
#include "engine/ui/Slider.h"
#include "foundation/audio/Settings.h"
#include "foundation/audio/SettingsManager.h"

namespace {
void Apply(bool music) {
    // Without a manager the value is only stored; the next manager to start applies it.
    if (SettingsManager* manager = SettingsManager::Instance()) {
        if (music)
            manager->RefreshMusicVolume();
        else
            manager->RefreshSfxVolume();
    }
}
} // namespace

void AudioSlidersController::Setup() {
    // Setting the value without notifying keeps the slider's event from calling setMusic and
    // saving the value just read.
    if (engine::ui::Slider* s = sliderMusic.Get())
        s->SetValueWithoutNotify(Settings::GetFloat(SettingsManager::MusicVolumeKey));
    Apply(true);
    if (engine::ui::Slider* s = sliderSfx.Get())
        s->SetValueWithoutNotify(Settings::GetFloat(SettingsManager::SfxVolumeKey));
    Apply(false);
}

void AudioSlidersController::setMusic(float value) {
    // Apply passes no value along, so the new one must be stored before the refresh.
    Settings::SaveFloat(SettingsManager::MusicVolumeKey, value);
    Apply(true);
}

void AudioSlidersController::SetSFX(float value) {
    Settings::SaveFloat(SettingsManager::SfxVolumeKey, value);
    Apply(false);
}
