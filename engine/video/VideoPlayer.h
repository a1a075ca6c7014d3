#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include <memory>
#include <string_view>

namespace engine {

class VideoClip;
class RenderTexture;

enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, RenderTexture, APIOnly };
// Game time by default, so a video and a sequence waiting for its length keep step.
enum class VideoTimeUpdateMode { GameTime, UnscaledGameTime };

// Plays a video clip for the main camera or into a render texture. Headless, playing is a clock
// that runs for the clip's length. Hiding the player's object or disabling it stops the playback.
class VideoPlayer final : public Component {
public:
    std::shared_ptr<VideoClip> clip;
    bool playOnAwake = false;
    bool isLooping = false;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    Ref<Component> targetCamera;                  // the camera drawn for; kept opaque here
    std::shared_ptr<RenderTexture> targetTexture; // used with VideoRenderMode::RenderTexture
    VideoTimeUpdateMode timeUpdateMode = VideoTimeUpdateMode::GameTime;
    float playbackSpeed = 1.0f;

    Event<VideoPlayer&> prepareCompleted;
    Event<VideoPlayer&> started;
    // Raised when playback reaches the end of the clip (each round when looping).
    Event<VideoPlayer&> loopPointReached;

    // Takes the clip registered under `path` in the resources; false, logged, and no clip when absent.
    bool SetClip(std::string_view path);
    void SetClip(std::shared_ptr<VideoClip> newClip);

    // Prepared from the next frame on; Play does not need it first.
    void Prepare();
    bool IsPrepared() const { return prepared; }
    void Play();
    void Pause();
    // Back to the start, unprepared.
    void Stop();
    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }

    double Time() const { return time; }
    void SetTime(double seconds);
    double Length() const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

private:
    bool prepared = false;
    bool preparing = false;
    bool playing = false;
    bool paused = false;
    double time = 0.0;
};

} // namespace engine
