#pragma once
#include "engine/core/Resources.h"
#include "engine/core/Vector2.h"
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

// One shot of a video's pictures: a still, slowly moved and zoomed across its share of the video.
struct VideoShot {
    std::shared_ptr<engine::Sprite> sprite;
    engine::Vector2 fromOffset; // canvas units from the screen's centre
    engine::Vector2 toOffset;
    float fromScale = 1.0f; // 1 covers the screen's height
    float toScale = 1.1f;
};

// The pictures of one video: its shots share the video's length equally, in order.
class VideoPictureSequence final : public engine::DataAsset {
public:
    std::vector<VideoShot> shots;
};
