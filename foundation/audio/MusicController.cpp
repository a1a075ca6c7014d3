/*
 * Plays music by key on two audio sources, one active and one waiting. A key is turned into a
 * track by the track list, and Switch fades the active source out, starts the track on the other
 * one and makes that one active. currentTrack remembers the last track started through a key, so
 * drawing it again changes nothing, while currentKey outlives a stop and lets ResumeMusic draw
 * anew.
 */
#include "foundation/audio/MusicController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/tween/AudioTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioTrackList.h"
#include "foundation/faces/HubWorld.h"

void MusicController::OnStart() {
    for (const engine::Ref<engine::AudioSource>& source : audioSources)
        if (source) source->loop = true;
}

void MusicController::PlayMusic(const std::string& key) {
    Play(key, false);
}

void MusicController::PlayInstantMusic(const std::string& key) {
    Play(key, true);
}

void MusicController::Play(const std::string& key, bool instant) {
    HubWorld* hub = HubWorld::Current();
    const bool alwaysNight = hub && hub->GetIsAlwaysNightMode();
    // In always-night mode a request for a key other than the tower's is remembered as the dark
    // key, so a later ResumeMusic plays dark music.
    currentKey = (alwaysNight && key != TowerKey) ? DarkModeKey : key;
    playingSoung = true;
    // The requested key plays even when the resume key was swapped for the dark one.
    const AudioTrackSettings* track = Pick(key);
    if (!track || track == currentTrack) return;
    Switch(*track, instant);
    currentTrack = track;
}

void MusicController::ResumeMusic() {
    playingSoung = true;
    const AudioTrackSettings* track = Pick(currentKey);
    if (!track || track == currentTrack) return;
    SetMusic(*track);
    currentTrack = track;
}

void MusicController::StopMusic() {
    playingSoung = false;
    engine::AudioSource* active = Source(activeSource);
    if (!active || !active->IsPlaying()) return;
    // Only the active source: one still fading out from an earlier switch stops by itself.
    engine::Tweens::Kill(active);
    active->Stop();
    currentTrack = nullptr;
}

// Leaves currentTrack and currentKey alone; ResumeMusic records the track itself after this call.
void MusicController::SetMusic(const AudioTrackSettings& track) {
    Switch(track, false);
}

void MusicController::SetInstantMusic(const AudioTrackSettings& track) {
    Switch(track, true);
}

const AudioTrackSettings* MusicController::Pick(const std::string& key) const {
    if (!tracklist) {
        engine::Log::Warning("MusicController has no track list; no music for key: " + key, &GetObject());
        return nullptr;
    }
    return tracklist->GetTrack(key);
}

engine::AudioSource* MusicController::Source(int index) const {
    // An index outside the array and an empty slot both give null, so callers need just one test.
    if (index < 0 || index >= static_cast<int>(audioSources.size())) return nullptr;
    return audioSources[static_cast<std::size_t>(index)].Get();
}

void MusicController::Switch(const AudioTrackSettings& track, bool instant) {
    if (activeSource != 0 && activeSource != 1) {
        engine::Log::Warning("MusicController activeSource must be 0 or 1; using 0", &GetObject());
        activeSource = 0;
    }
    // The sources take turns: with 0 active the track comes in on 1, and the next switch goes back
    // to 0.
    const int incomingIndex = activeSource == 0 ? 1 : 0;
    const float fade = instant ? InstantSwitchSeconds : track.fadeDuration;

    if (engine::AudioSource* outgoing = Source(activeSource); outgoing && outgoing->IsPlaying()) {
        // A fade-in still running on this source would work against the fade to zero.
        engine::Tweens::Kill(outgoing);
        if (instant) outgoing->volume = 0.0f;
        // The callback keeps a Ref and tests it, since the source may be gone before the fade
        // ends.
        engine::Ref<engine::AudioSource> outgoingRef(outgoing);
        engine::Tweens::Volume(*outgoing, 0.0f, fade).OnComplete([outgoingRef] {
            if (outgoingRef) outgoingRef->Stop();
        });
    }

    if (engine::AudioSource* incoming = Source(incomingIndex)) {
        incoming->clip = track.audioClip;
        incoming->volume = 0.0f;
        incoming->Play();
        // Taking back a source that still fades out cancels that fade and the stop behind it.
        engine::Tweens::Kill(incoming);
        engine::Tweens::Volume(*incoming, track.volume, fade);
    } else {
        engine::Log::Warning("MusicController is missing its audio source " + std::to_string(incomingIndex),
                             &GetObject());
    }
    activeSource = incomingIndex;
}
