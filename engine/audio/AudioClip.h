#pragma once
#include "engine/core/Resources.h"
#include <cstddef>
#include <functional>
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
    // Set by content that makes its sound on first need: a source's first play runs it, so a clip
    // nobody plays costs no memory. It must give exactly the frames the length promised.
    std::function<std::vector<float>()> sampleMaker;

    // A silent clip of the given length, for content whose sound is not recorded yet.
    static std::shared_ptr<AudioClip> Placeholder(std::string clipName, float lengthSeconds);
    // A clip from samples; its length follows from their count.
    static std::shared_ptr<AudioClip> FromSamples(std::string clipName, std::vector<float> data,
                                                  int frequency, int channels = 1);
    // A mono clip of `frames` frames whose samples `maker` gives on first need.
    static std::shared_ptr<AudioClip> Deferred(std::string clipName, int frequency, std::size_t frames,
                                               std::function<std::vector<float>()> maker);
    // Runs the sample maker once, if there is one.
    void MakeSamples();
};

} // namespace engine
