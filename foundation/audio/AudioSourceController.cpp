/*
 * Plays a table entry on one audio source and later deactivates the object, which frees the
 * source. A play number shared by PlayWithSettings and DisableDelayed decides whether a waiting
 * release still applies.
 */
#include "foundation/audio/AudioSourceController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioSettings.h"

namespace {
// A one-shot source stays taken this long after its clip, so the tail is not cut.
constexpr float ReleaseMargin = 0.5f;
} // namespace

void AudioSourceController::OnCreate() {
    if (!audioSource) audioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
}

engine::AudioSource* AudioSourceController::Source() {
    // Repeats the lookup of OnCreate, so a source that was not found then can still be picked up
    // at a later play.
    if (!audioSource) audioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    return audioSource.Get();
}

float AudioSourceController::PlayWithSettings(const AudioSettings& settings) {
    currentId = settings.id;
    engine::AudioSource* source = Source();
    if (!source) {
        engine::Log::Warning("AudioSourceController has no audio source; add one to its object.",
                             &GetObject());
        return 0.0f;
    }
    std::shared_ptr<engine::AudioClip> clip = settings.RandomClip();
    if (!clip) {
        engine::Log::Warning("Audio Id: " + settings.id + " has no clip to play.", &GetObject());
        return 0.0f;
    }
    if (!IsActiveAndEnabled()) {
        engine::Log::Warning("AudioSourceController can not play " + settings.id + " while inactive.",
                             &GetObject());
        return 0.0f;
    }
    // Taken only after the checks above: a refused play leaves the number alone, and the pending
    // release of the earlier play stays valid.
    BeginPlay();
    // A taken-over source drops what it played, one-shots included.
    source->Stop();
    source->clip = clip;
    source->pitch = settings.Pitch();
    source->volume = settings.volume;
    source->loop = settings.isLoop;
    source->Play();
    const float length = clip->length;
    // A loop has no end to wait for, so a release left from an earlier one-shot is cancelled. A 2
    // second one-shot is released after 2.5 seconds, yet 2 is returned.
    if (settings.isLoop)
        release.Stop();
    else
        release = StartRoutine(DisableDelayed(length + ReleaseMargin));
    return length;
}

engine::Routine AudioSourceController::DisableDelayed(float duration) {
    const int play = playSerial;
    co_await engine::WaitForSeconds{duration};
    // If play was 4 and another play has since made playSerial 5, the object stays active for the
    // newer sound.
    if (play != playSerial) co_return;
    GetObject().SetActive(false);
}
