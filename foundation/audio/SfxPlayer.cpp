/*
 * Plays or stops the one audio source it refers to; a missing source is logged on play and ignored
 * on stop.
 */
#include "foundation/audio/SfxPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

void SfxPlayer::PlaySFX() {
    if (engine::AudioSource* source = audioSource.Get())
        source->Play();
    else
        engine::Log::Warning("SfxPlayer on " + GetObject().name + " has no audio source.", &GetObject());
}

void SfxPlayer::StopSfx() {
    if (engine::AudioSource* source = audioSource.Get()) source->Stop();
}
