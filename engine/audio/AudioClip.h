#pragma once
#include "engine/core/Resources.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound asset. Its length is in seconds at pitch 1 and never changes with a source's pitch.
// Sample data is optional: the headless backend only needs the length.
class AudioClip final : public Resource {
public:
    float length = 0.0f;
    int frequency = 44100;
    int channels = 1;
    std::vector<float> samples; // interleaved, -1..1; empty for placeholders

    // A silent clip of the given length, for content whose sound is not recorded yet.
    static std::shared_ptr<AudioClip> Placeholder(std::string clipName, float lengthSeconds);
    // A clip from samples; its length follows from their count.
    static std::shared_ptr<AudioClip> FromSamples(std::string clipName, std::vector<float> data,
                                                  int frequency, int channels = 1);
};

} // namespace engine
