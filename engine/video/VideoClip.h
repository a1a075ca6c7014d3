#pragma once
#include "engine/core/Resources.h"
#include <string>

namespace engine {

// A video as content: a name and its length. The headless backend plays it as time only.
class VideoClip final : public Resource {
public:
    VideoClip() = default;
    VideoClip(std::string clipName, double lengthSeconds) : length(lengthSeconds) {
        name = std::move(clipName);
    }

    double length = 0.0; // seconds
};

} // namespace engine
