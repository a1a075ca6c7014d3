#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>
#include <string_view>

namespace engine {
class AudioMixer;
}

// Applies the stored music and effect volumes to the mixer's exposed levels. The first manager
// created keeps the static slot; a later copy stays alive but is not the instance.
class SettingsManager final : public engine::Component {
public:
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr const char* SfxVolumeKey = "SfxVolume";

    std::shared_ptr<engine::AudioMixer> mixer;

    // The stored instance, else the live manager of the loaded scenes (then stored).
    static SettingsManager* Instance();

    void RefreshMusicVolume();
    void RefreshSfxVolume();
    void RefreshAllSettings();
    // Sets the parameter to the level of a linear volume.
    void RefreshAudioMixer(std::string_view parameter, float value);

    // 20 log10 of the volume taken into 0..1 (a damaged value reads as the default); 0 is minus
    // infinity, which the mixer plays as silence.
    static float ToDecibels(float value);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static inline engine::Ref<SettingsManager> instance;
};
