/*
 * Builds sound clips whose length is set at creation, with the samples given at once, given later
 * or left out. Deferred goes through FromSamples for its checks and then stores a maker, which
 * MakeSamples uses up on its first run. Unusable lengths and rates are logged and defaults kept in
 * their place, so each factory still returns a clip.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include <cmath>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Placeholder(std::string clipName, float lengthSeconds) {
    auto clip = std::make_shared<AudioClip>();
    if (!std::isfinite(lengthSeconds) || lengthSeconds < 0.0f) {
        Log::Warning("AudioClip '" + clipName + "' needs a length of zero seconds or more; using 0.");
        lengthSeconds = 0.0f;
    }
    clip->name = std::move(clipName);
    clip->length = lengthSeconds;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string clipName, std::vector<float> data,
                                                  int frequency, int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(clipName);
    if (frequency <= 0 || channels <= 0) {
        Log::Warning("AudioClip '" + clip->name +
                     "' needs a positive frequency and channel count; it is empty.");
        return clip;
    }
    clip->frequency = frequency;
    clip->channels = channels;
    clip->samples = std::move(data);
    // Integer division counts whole frames: 88200 samples in 2 channels at 44100 Hz are 44100
    // frames, so 1 second.
    clip->length = static_cast<float>(clip->samples.size() / static_cast<size_t>(channels)) /
                   static_cast<float>(frequency);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string clipName, int frequency, std::size_t frames,
                                               std::function<std::vector<float>()> maker) {
    std::shared_ptr<AudioClip> clip = FromSamples(std::move(clipName), {}, frequency);
    // FromSamples leaves the frequency at its default of 44100 when it refuses the given one, so a
    // mismatch here means refusal, and the clip goes back without a maker.
    if (clip->frequency != frequency) return clip; // refused, with a warning
    clip->length = static_cast<float>(frames) / static_cast<float>(frequency);
    clip->sampleMaker = std::move(maker);
    return clip;
}

void AudioClip::MakeSamples() {
    if (!sampleMaker) return;
    // Cleared first: a maker that plays its own clip must not run twice.
    std::function<std::vector<float>()> maker = std::move(sampleMaker);
    sampleMaker = nullptr;
    std::vector<float> made = maker();
    // Each sample counts as one frame here, as Deferred makes mono clips. A difference of more
    // than half a frame warns, but the promised length stays.
    const float madeLength = static_cast<float>(made.size()) / static_cast<float>(frequency);
    if (std::abs(madeLength - length) > 0.5f / static_cast<float>(frequency))
        Log::Warning("AudioClip '" + name + "' made " + std::to_string(made.size()) +
                     " samples, not the length it promised; keeping its length.");
    samples = std::move(made);
}

} // namespace engine
