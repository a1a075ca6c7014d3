#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class AudioMixerGroup;
class AudioSource;
} // namespace engine

// Puts every audio source of the loaded scenes on one mixer group at one level, as plain 2D sound.
// Sources tagged "UIAudio" keep their own settings.
class AudioSimpleTool final : public engine::Component {
public:
    engine::AudioMixerGroup* mixerReplace = nullptr; // lives in the shared mixer asset
    float levelReplace = 0.5f;
    std::vector<engine::Ref<engine::AudioSource>> sceneSources;

    void StandarizeAudioSources();
};
