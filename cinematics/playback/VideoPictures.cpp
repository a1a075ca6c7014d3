/*
 * Each frame, finds the picture sequence named after the player's clip, works out from the
 * playback time which shot shows and how, and applies that to the image. FrameAt holds all the
 * timing and touches no component, so the result depends on its arguments alone. Whenever there is
 * nothing to draw, the image is made transparent and left enabled.
 */
#include "cinematics/playback/VideoPictures.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include <algorithm>

// With 3 shots over 30 seconds each gets 10. At 12 seconds the index is 1, `into` is 2 and t is
// 0.2, so the default scales 1 to 1.1 give 1.02. At 10.1 seconds alpha is 0.1 / 0.4 = 0.25.
VideoPictures::Frame VideoPictures::FrameAt(const VideoPictureSequence& sequence, double time,
                                            double length) {
    Frame frame;
    if (sequence.shots.empty() || length <= 0.0) return frame;
    const double share = length / static_cast<double>(sequence.shots.size());
    const double clamped = std::clamp(time, 0.0, length);
    // At time == length the division gives the number of shots, one past the end; the min keeps
    // the last shot.
    const std::size_t index = std::min(static_cast<std::size_t>(clamped / share), sequence.shots.size() - 1);
    const VideoShot& shot = sequence.shots[index];
    const float into = static_cast<float>(clamped - share * static_cast<double>(index));
    const float span = static_cast<float>(share);
    const float t = span > 0.0f ? std::clamp(into / span, 0.0f, 1.0f) : 0.0f;
    // Limited to a quarter of the shot, so a one-second shot fades for 0.25 seconds at each end
    // and is still fully visible in between.
    const float fade = std::min(FadeSeconds, span / 4.0f);
    frame.shot = &shot;
    frame.alpha = fade > 0.0f ? std::clamp(std::min(into, span - into) / fade, 0.0f, 1.0f) : 1.0f;
    frame.offset = shot.fromOffset + (shot.toOffset - shot.fromOffset) * t;
    frame.scale = shot.fromScale + (shot.toScale - shot.fromScale) * t;
    return frame;
}

void VideoPictures::OnFrame() {
    engine::ui::Image* image = picture.Get();
    if (!image) return;
    const engine::VideoPlayer* video = player.Get();
    const std::shared_ptr<VideoPictureSequence>* found = nullptr;
    if (video && video->clip && video->IsActiveAndEnabled())
        if (auto it = sequences.find(video->clip->name); it != sequences.end()) found = &it->second;
    if (!found || !*found) {
        image->color.a = 0.0f;
        return;
    }
    const Frame frame = FrameAt(**found, video->Time(), video->Length());
    if (!frame.shot || !frame.shot->sprite) {
        image->color.a = 0.0f;
        return;
    }
    image->sprite = frame.shot->sprite;
    image->color.a = frame.alpha;
    const engine::Rect& pixels = frame.shot->sprite->rect;
    const float aspect = pixels.height > 0.0f ? pixels.width / pixels.height : 16.0f / 9.0f;
    if (engine::ui::RectTransform* rect = image->GetComponent<engine::ui::RectTransform>()) {
        // The scale applies to the height and the width follows the sprite's shape: 1080 at scale
        // 1.1 is 1188 high, and 2112 wide for a 16:9 picture.
        const float height = coverHeight * frame.scale;
        rect->sizeDelta = {height * aspect, height};
        rect->anchoredPosition = frame.offset;
    }
}
