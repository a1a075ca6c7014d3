#pragma once
#include <string>

namespace engine {

class AudioMixer;

// A bus of a mixer that sources route to. Its volume is the mixer parameter it names (in dB),
// times that of its parent group.
class AudioMixerGroup final {
public:
    std::string name;
    std::string volumeParameter; // exposed parameter name; empty: 0 dB
    AudioMixerGroup* parent = nullptr;

    AudioMixer* Mixer() const { return mixer; }

private:
    AudioMixer* mixer = nullptr;
    friend class AudioMixer;
};

} // namespace engine
