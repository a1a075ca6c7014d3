/*
 * Advances a clock over a track asset and invokes the events wired to each signal's name as the
 * clock passes its time. OnFrame moves the time, lets RaiseSignalsUpTo raise what is due, and at
 * the end holds, stops or loops. nextSignal is a cursor into the time-ordered signals, so one pass
 * does not raise a signal twice. Handlers may stop or restart the director from inside an event;
 * the playback counter lets the call in progress notice and leave the new state alone.
 */
#include "engine/video/PlayableDirector.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/video/TimelineAsset.h"
#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// In seconds. With a duration of 2.0, a time of 1.999995 already counts as the end, and a signal
// at 2.0 is due then too.
constexpr double kEndSlack = 1e-5;
} // namespace

Event<>& PlayableDirector::Signal(std::string_view signalName) {
    auto it = signalEvents.find(signalName);
    // Adding to a std::map moves no other element, so references handed out earlier stay valid.
    if (it == signalEvents.end()) it = signalEvents.emplace(std::string(signalName), Event<>{}).first;
    return it->second;
}

void PlayableDirector::Play() {
    if (!playableAsset) {
        Log::Warning("PlayableDirector: Play without a track asset; nothing plays.", &GetObject());
        return;
    }
    if (state == PlayState::Playing) return;
    if (state == PlayState::Paused) {
        Resume();
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("PlayableDirector: Play on an inactive or disabled director; nothing plays.",
                     &GetObject());
        return;
    }
    ++playback;
    state = PlayState::Playing;
    time = 0.0;
    speed = 1.0;
    nextSignal = 0;
    // Raised last, so a handler that calls Stop or SetTime acts on the new playback.
    played.Invoke(*this);
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset) {
    if (asset != playableAsset) {
        // Stopped before the swap, so the handlers of stopped still see the old asset.
        Stop();
        playableAsset = std::move(asset);
    }
    Play();
}

void PlayableDirector::Pause() {
    if (state != PlayState::Playing) return;
    state = PlayState::Paused;
    paused.Invoke(*this);
}

void PlayableDirector::Resume() {
    if (state == PlayState::Paused) state = PlayState::Playing;
}

void PlayableDirector::Stop() {
    if (state == PlayState::Stopped) return;
    // Changed before the handlers run, so a RaiseSignalsUpTo further up the call stack sees that
    // its playback is over.
    ++playback;
    state = PlayState::Stopped;
    time = 0.0;
    nextSignal = 0;
    stopped.Invoke(*this);
}

void PlayableDirector::SetTime(double seconds) {
    time = std::clamp(seconds, 0.0, Duration());
    // Counting again from the first signal makes moving backwards work too. With signals at 1, 2
    // and 3, SetTime(2) leaves the one at 2 as the next to raise.
    nextSignal = 0;
    SkipSignalsUpTo(time);
}

double PlayableDirector::Duration() const {
    return playableAsset ? std::max(0.0, playableAsset->duration) : 0.0;
}

void PlayableDirector::SetSpeed(double value) {
    // Negated so that NaN, which fails every comparison, is caught as well.
    if (!(value >= 0.0)) {
        Log::Warning("PlayableDirector: a negative or invalid speed was given; 0 is used.", &GetObject());
        value = 0.0;
    }
    speed = value;
}

void PlayableDirector::SkipSignalsUpTo(double until) {
    if (!playableAsset) return;
    const auto& signals = playableAsset->Signals();
    while (nextSignal < signals.size() && signals[nextSignal].time < until)
        ++nextSignal;
}

bool PlayableDirector::RaiseSignalsUpTo(double until) {
    if (!playableAsset) return false;
    const unsigned current = playback;
    // The asset is shared content; hold it so a handler swapping assets cannot free it under us.
    std::shared_ptr<TimelineAsset> asset = playableAsset;
    const auto& signals = asset->Signals();
    while (nextSignal < signals.size() && signals[nextSignal].time <= until + kEndSlack) {
        // The cursor moves on before the handler runs, so a SetTime inside the handler has the
        // last word on it.
        const std::string& name = signals[nextSignal++].name;
        auto it = signalEvents.find(name);
        if (it != signalEvents.end()) it->second.Invoke();
        if (playback != current || state == PlayState::Stopped) return false;
    }
    return true;
}

void PlayableDirector::OnActivate() {
    if (playOnAwake && playableAsset) Play();
}

void PlayableDirector::OnDeactivate() {
    Stop();
}

void PlayableDirector::OnFrame() {
    if (state != PlayState::Playing) return;
    const TimeState& clock = GetRuntime().GetTime();
    const float dt =
        timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? clock.unscaledDeltaTime : clock.deltaTime;
    const double duration = Duration();
    time += static_cast<double>(dt) * speed;
    // Frame times rarely add up to the duration exactly; a hair short still counts as the end.
    if (time + kEndSlack < duration) {
        RaiseSignalsUpTo(time);
        return;
    }
    switch (extrapolationMode) {
    case DirectorWrapMode::Hold:
        time = duration;
        RaiseSignalsUpTo(duration);
        return;
    case DirectorWrapMode::None:
        time = duration;
        // False means a handler has already stopped or restarted the director; a Stop here would
        // end the new playback.
        if (RaiseSignalsUpTo(duration)) Stop();
        return;
    case DirectorWrapMode::Loop:
        if (duration <= 0.0) {
            // A loop of no length would spin for ever in one frame.
            time = 0.0;
            if (RaiseSignalsUpTo(0.0)) nextSignal = 0;
            return;
        }
        // Several rounds can pass in one long frame; each raises its signals once.
        while (time + kEndSlack >= duration) {
            // With a duration of 2 and a time of 5, two rounds leave 3 and then 1, and the signals
            // up to 1 follow below.
            if (!RaiseSignalsUpTo(duration)) return;
            time = std::max(0.0, time - duration);
            nextSignal = 0;
        }
        RaiseSignalsUpTo(time);
        return;
    }
}

} // namespace engine
