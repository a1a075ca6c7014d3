#pragma once
#include "engine/core/Component.h"
#include <memory>

class AudioId;

// Plays a sound id through the sound service, optionally when shown and stopped when hidden.
class AudioPlayerOneShot final : public engine::Component {
public:
    std::shared_ptr<AudioId> audioId;
    bool playOnActivate = false;
    bool stopOnDeactivate = false;

    void Play();
    // Stops the id on every pooled source that plays it.
    void Stop();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
