#pragma once
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include <vector>

namespace engine {

class AudioSource;

// The headless audio backend: moves the playing time of every active source on in real time, so a
// clip that does not loop ends at its length. A windowed backend reads the same state to mix.
class AudioSystem final : public System {
public:
    using System::System;

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void OnFrame() override;
    // Every active source that sounds now.
    std::vector<AudioSource*> PlayingSources() const;

private:
    std::vector<Ref<AudioSource>> sources;
};

} // namespace engine
