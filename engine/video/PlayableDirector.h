#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TimelineAsset;

enum class PlayState { Stopped, Playing, Paused };
// At the end: hold the last moment (still playing), loop, or stop.
enum class DirectorWrapMode { Hold, Loop, None };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime };

// Plays a cutscene track: a clock over the asset's duration that raises the scene-wired events of
// each signal as playback passes its time. Activating the object starts it (playOnAwake);
// deactivating or destroying it stops it, which raises `stopped`.
class PlayableDirector final : public Component {
public:
    std::shared_ptr<TimelineAsset> playableAsset;
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;

    Event<PlayableDirector&> played;
    Event<PlayableDirector&> paused;
    // Raised once per playback that ends: at the end of a track in None mode, or by Stop.
    Event<PlayableDirector&> stopped;

    // The scene-wired events of a signal name; made on first use.
    Event<>& Signal(std::string_view signalName);

    // From the start when stopped; a paused director resumes.
    void Play();
    void Play(std::shared_ptr<TimelineAsset> asset);
    void Pause();
    void Resume();
    void Stop();

    PlayState State() const { return state; }
    double Time() const { return time; }
    // Moves playback; signals between the old and the new time are skipped.
    void SetTime(double seconds);
    double Duration() const;
    // The root playback speed: 0 holds the track where it is while it stays playing. A new
    // playback starts at 1.
    void SetSpeed(double speed);
    double Speed() const { return speed; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

private:
    // Raises every signal up to `until`; false when a handler ended or restarted this playback.
    bool RaiseSignalsUpTo(double until);
    void SkipSignalsUpTo(double until);

    std::map<std::string, Event<>, std::less<>> signalEvents;
    PlayState state = PlayState::Stopped;
    double time = 0.0;
    double speed = 1.0;
    std::size_t nextSignal = 0; // index into the asset's signals of the next one to raise
    unsigned playback = 0;      // bumped by every Play from stopped and every Stop
};

} // namespace engine
