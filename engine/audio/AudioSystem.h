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
    // Whether a play makes a clip's samples. A run that nobody hears turns it off: clips keep their
    // lengths, so whatever waits on a sound ends when it would have.
    bool MakesSamples() const { return makesSamples; }
    void SetMakesSamples(bool make) { makesSamples = make; }

private:
    std::vector<Ref<AudioSource>> sources;
    bool makesSamples = true;
};

} // namespace engine
