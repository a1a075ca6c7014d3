/*
 * Forwards the sound id handed to each call to the sound service, which is looked up anew every
 * time, and keeps no state between calls.
 */
#include "foundation/audio/AudioPlayerGenericTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioId.h"
#include "foundation/audio/AudioManagerController.h"

void AudioPlayerGenericTarget::Play(std::shared_ptr<AudioId> id) {
    AudioManagerController* service = AudioManagerController::Instance();
    if (!id || !service) {
        engine::Log::Warning("AudioPlayerGenericTarget on " + GetObject().name +
                                 " got no sound id or has no sound service.",
                             &GetObject());
        return;
    }
    service->PlaySFX(id->Id());
}

void AudioPlayerGenericTarget::Stop(std::shared_ptr<AudioId> id) {
    AudioManagerController* service = AudioManagerController::Instance();
    // Without an id or a service this does nothing, silently, while Play warns.
    if (id && service) service->StopSFX(id->Id());
}
