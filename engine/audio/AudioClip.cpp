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
    clip->length = static_cast<float>(clip->samples.size() / static_cast<size_t>(channels)) /
                   static_cast<float>(frequency);
    return clip;
}

} // namespace engine
