/*
 * Ties one sound id to the component's activation and deactivation, with a flag for each, and
 * passes plays and stops to the sound service.
 */
#include "foundation/audio/AudioPlayerOneShot.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioId.h"
#include "foundation/audio/AudioManagerController.h"

void AudioPlayerOneShot::OnActivate() {
    if (playOnActivate) Play();
}

void AudioPlayerOneShot::OnDeactivate() {
    if (stopOnDeactivate) Stop();
}

void AudioPlayerOneShot::Play() {
    AudioManagerController* service = AudioManagerController::Instance();
    if (!audioId || !service) {
        engine::Log::Warning("AudioPlayerOneShot on " + GetObject().name +
                                 " has no sound id or no sound service.",
                             &GetObject());
        return;
    }
    service->PlaySFX(audioId->Id());
}

void AudioPlayerOneShot::Stop() {
    AudioManagerController* service = AudioManagerController::Instance();
    // No warning here: during deactivation the service may be absent, and then there is nothing to
    // ask.
    if (audioId && service) service->StopSFX(audioId->Id());
}
