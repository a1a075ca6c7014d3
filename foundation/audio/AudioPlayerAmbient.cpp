/*
 * Starts a sound-table entry on the component's own source when the component is activated, by
 * handing that source to the sound service. A missing source, id or service ends Play with a
 * warning.
 */
#include "foundation/audio/AudioPlayerAmbient.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioId.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/AudioSourceController.h"

void AudioPlayerAmbient::OnActivate() {
    Play();
}

void AudioPlayerAmbient::Play() {
    AudioSourceController* source = audioSource.Get();
    if (!source) {
        engine::Log::Warning("AudioPlayerAmbient on " + GetObject().name + " has no audio source.",
                             &GetObject());
        return;
    }
    // Stop switches this object off, and AudioSourceController::PlayWithSettings plays nothing
    // while inactive, so the object is activated before the service is called.
    source->GetObject().SetActive(true);
    AudioManagerController* service = AudioManagerController::Instance();
    if (!audioId || !service) {
        engine::Log::Warning("AudioPlayerAmbient on " + GetObject().name +
                                 " has no sound id or no sound service.",
                             &GetObject());
        return;
    }
    service->PlaySFX(audioId->Id(), *source);
}

void AudioPlayerAmbient::Stop() {
    if (AudioSourceController* source = audioSource.Get()) source->GetObject().SetActive(false);
}
