#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>

class AudioId;
class AudioSourceController;

// Runs an ambience on a source of its own, outside the pool; hiding the player leaves it running.
class AudioPlayerAmbient final : public engine::Component {
public:
    std::shared_ptr<AudioId> audioId;
    engine::Ref<AudioSourceController> audioSource;

    void Play();
    void Stop();

protected:
    void OnActivate() override;
};
