#pragma once
#include "cinematics/playback/VideoPictureSequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class VideoPlayer;
}
namespace engine::ui {
class Image;
}

// Draws the pictures of the video the player plays, over the video's own layer: each shot fades in,
// pans and zooms, and fades out into the next.
class VideoPictures final : public engine::Component {
public:
    static constexpr float FadeSeconds = 0.4f;

    engine::Ref<engine::VideoPlayer> player;
    engine::Ref<engine::ui::Image> picture;
    float coverHeight = 1080.0f; // canvas units a scale of 1 fills: the screen's height
    std::map<std::string, std::shared_ptr<VideoPictureSequence>, std::less<>> sequences;

    struct Frame {
        const VideoShot* shot = nullptr;
        float alpha = 0.0f;
        engine::Vector2 offset;
        float scale = 1.0f;
    };
    // What shows `time` seconds into a video of `length` seconds.
    static Frame FrameAt(const VideoPictureSequence& sequence, double time, double length);

protected:
    void OnFrame() override;
};
