#include "foundation/audio/FadeMixerGroup.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include <cmath>

engine::Routine FadeMixerGroup::StartFade(std::shared_ptr<engine::AudioMixer> mixer,
                                          std::string exposedParameter, float duration, float targetVolume) {
    float decibels = 0.0f;
    if (!mixer || !mixer->GetFloat(exposedParameter, decibels)) {
        engine::Log::Warning("FadeMixerGroup can not fade \"" + exposedParameter +
                             "\": no such mixer parameter.");
        co_return;
    }
    const float start = std::pow(10.0f, decibels / 20.0f); // minus infinity gives 0
    const float target =
        std::isnan(targetVolume) ? MinimumVolume : engine::Mathf::Clamp(targetVolume, MinimumVolume, 1.0f);
    // A fade with no length snaps; a zero division would otherwise leave the level untouched.
    if (!(duration > 0.0f)) {
        mixer->SetFloat(exposedParameter, 20.0f * std::log10(target));
        co_return;
    }
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::DeltaTime();
        // lerp is exact at its end, so the last level written is the target's.
        const float volume = std::lerp(start, target, engine::Mathf::Clamp01(elapsed / duration));
        mixer->SetFloat(exposedParameter, 20.0f * std::log10(volume));
        co_await engine::NextFrame{};
    }
}
