/*
 * Keeps the playback state of one main clip and a list of one-shots, without producing sound
 * itself. Play and PlayOneShot start them, Advance moves their times on by the same pitch-scaled
 * step and drops what has ended, and Stop clears everything. One paused flag covers the clip and
 * the one-shots together. Activation registers the source with the audio system before anything
 * plays, and deactivation stops it before unregistering.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::OnActivate() {
    GetRuntime().GetSystem<AudioSystem>().Register(*this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDeactivate() {
    Stop();
    if (AudioSystem* system = GetRuntime().FindSystem<AudioSystem>()) system->Unregister(*this);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source.", &GetObject());
        return;
    }
    if (!clip) {
        Log::Warning("AudioSource has no clip to play; set its clip first.", &GetObject());
        return;
    }
    if (GetRuntime().GetSystem<AudioSystem>().MakesSamples()) clip->MakeSamples();
    playing = true;
    // The flag is shared, so this also resumes one-shots that were paused.
    paused = false;
    time = 0.0f;
}

// Leaves the paused flag alone, so a one-shot added during a pause waits for UnPause or Play.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("PlayOneShot was called with no clip.", &GetObject());
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source.", &GetObject());
        return;
    }
    // A non-finite scale becomes 1; a negative one is raised to 0 below.
    if (!std::isfinite(volumeScale)) volumeScale = 1.0f;
    if (GetRuntime().GetSystem<AudioSystem>().MakesSamples()) oneShot->MakeSamples();
    oneShots.push_back({std::move(oneShot), std::max(0.0f, volumeScale), 0.0f, nextSerial++});
}

void AudioSource::Stop() {
    playing = false;
    paused = false;
    time = 0.0f;
    oneShots.clear();
}

void AudioSource::Pause() {
    // An idle source ignores Pause, so a one-shot started later is not held back.
    if (playing || !oneShots.empty()) paused = true;
}

void AudioSource::UnPause() {
    paused = false;
}

bool AudioSource::IsPlaying() const {
    return !paused && (playing || !oneShots.empty());
}

void AudioSource::SetTime(float seconds) {
    float length = clip ? clip->length : 0.0f;
    if (!std::isfinite(seconds)) seconds = 0.0f;
    time = Mathf::Clamp(seconds, 0.0f, length);
}

float AudioSource::EffectiveVolume() const {
    if (mute) return 0.0f;
    // Only the source's own volume is held to 0..1. The mixer gain multiplies it afterwards, and a
    // one-shot's volumeScale is not part of the result.
    float gain = Mathf::Clamp01(volume);
    if (outputAudioMixerGroup && outputAudioMixerGroup->Mixer())
        gain *= outputAudioMixerGroup->Mixer()->EffectiveGain(outputAudioMixerGroup);
    return gain;
}

void AudioSource::Advance(float unscaledSeconds) {
    // The negated test also turns away NaN.
    if (paused || !(unscaledSeconds > 0.0f)) return;
    // Playback rate follows pitch; a negative pitch is treated as stopped time rather than reversed.
    const float step = unscaledSeconds * std::max(0.0f, std::isfinite(pitch) ? pitch : 1.0f);
    if (playing) {
        float length = clip ? clip->length : 0.0f;
        time += step;
        if (length <= 0.0f) {
            if (!loop)
                Stop();
            else
                time = 0.0f;
        } else if (time >= length) {
            // Wrapping keeps the overshoot: at length 2, a time of 2.3 becomes 0.3, so a loop does
            // not drift.
            if (loop)
                time = std::fmod(time, length);
            else {
                // Only the main clip ends here; one-shots play on.
                playing = false;
                time = 0.0f;
            }
        }
    }
    for (OneShot& s : oneShots)
        s.time += step;
    std::erase_if(oneShots, [](const OneShot& s) { return s.time >= s.clip->length; });
}

} // namespace engine
