#pragma once
#include "engine/core/Component.h"
#include <memory>

class AudioId;

// Plays and stops whatever id a scene event hands it.
class AudioPlayerGenericTarget final : public engine::Component {
public:
    void Play(std::shared_ptr<AudioId> id);
    void Stop(std::shared_ptr<AudioId> id);
};
