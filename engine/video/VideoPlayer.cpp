/*
 * Plays a clip as a clock: Play sets the flags, and OnFrame adds scaled frame time until the
 * clip's length is reached, then wraps or ends and raises loopPointReached. Prepare only changes
 * flags, through a deferred callback, and Play marks the player prepared by itself. A clip change
 * and deactivation both go through Stop, which clears the flags and the time.
 */
#include "engine/video/VideoPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/VideoClip.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

bool VideoPlayer::SetClip(std::string_view path) {
    std::shared_ptr<VideoClip> found = GetRuntime().GetResources().Load<VideoClip>(path);
    if (!found)
        Log::Warning("VideoPlayer: no video clip \"" + std::string(path) +
                         "\" in the resources; the player has no clip.",
                     &GetObject());
    // Also reached with null, so a failed load stops the playback and drops the previous clip.
    SetClip(std::move(found));
    return clip != nullptr;
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> newClip) {
    // Setting the same clip object again leaves a running playback alone.
    if (newClip == clip) return;
    Stop();
    clip = std::move(newClip);
}

void VideoPlayer::Prepare() {
    if (!clip) {
        Log::Warning("VideoPlayer: Prepare without a clip; set one first.", &GetObject());
        return;
    }
    if (prepared || preparing) return;
    preparing = true;
    // Preparing answers a frame later, as a real decoder would.
    Ref<VideoPlayer> self(this);
    GetRuntime().RunLater([self] {
        VideoPlayer* p = self.Get();
        // The player may be gone by now. Play and Stop clear preparing, and the callback then ends
        // without raising prepareCompleted.
        if (!p || !p->preparing) return;
        p->preparing = false;
        p->prepared = true;
        p->prepareCompleted.Invoke(*p);
    });
}

void VideoPlayer::Play() {
    if (!clip) {
        Log::Warning("VideoPlayer: Play without a clip; nothing plays.", &GetObject());
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("VideoPlayer: Play on an inactive or disabled player; nothing plays.", &GetObject());
        return;
    }
    if (renderMode == VideoRenderMode::RenderTexture && !targetTexture)
        Log::Warning("VideoPlayer: render-texture mode without a target texture; the video is not drawn.",
                     &GetObject());
    // Already started: this only lifts a pause, keeps the time and raises no second started event.
    if (playing) {
        paused = false;
        return;
    }
    preparing = false;
    prepared = true;
    if (time >= Length()) time = 0.0; // a finished clip plays again from the start
    playing = true;
    paused = false;
    // Clips carry no pictures: what the video is drawn into shows a dark frame while it plays.
    if (renderMode == VideoRenderMode::RenderTexture && targetTexture) {
        targetTexture->Create();
        targetTexture->Fill(Color::Black());
    }
    started.Invoke(*this);
}

void VideoPlayer::Pause() {
    if (playing) paused = true;
}

void VideoPlayer::Stop() {
    playing = false;
    paused = false;
    prepared = false;
    preparing = false;
    time = 0.0;
}

void VideoPlayer::SetTime(double seconds) {
    time = std::clamp(seconds, 0.0, Length());
}

double VideoPlayer::Length() const {
    // Never negative, which keeps the bounds of the clamp in SetTime in order.
    return clip ? std::max(0.0, clip->length) : 0.0;
}

void VideoPlayer::OnActivate() {
    if (playOnAwake && clip) Play();
}

void VideoPlayer::OnDeactivate() {
    Stop();
}

void VideoPlayer::OnFrame() {
    if (!IsPlaying()) return;
    const TimeState& clock = GetRuntime().GetTime();
    const float dt =
        timeUpdateMode == VideoTimeUpdateMode::UnscaledGameTime ? clock.unscaledDeltaTime : clock.deltaTime;
    // A negative speed counts as 0: the clock stands still and does not run backwards.
    time += static_cast<double>(dt) * std::max(0.0f, playbackSpeed);
    const double length = Length();
    // Frame times rarely add up to the length exactly; a hair short still counts as the end.
    if (time + 1e-5 < length) return;
    if (isLooping && length > 0.0) {
        // Keeps the overshoot: with a length of 4, a time of 4.5 goes on at 0.5.
        time = std::fmod(time, length);
    } else {
        time = length;
        playing = false;
    }
    // Raised after the state is settled, so a handler can call Play on a finished clip; Play finds
    // the time at the end and starts again from 0.
    loopPointReached.Invoke(*this);
}

} // namespace engine
