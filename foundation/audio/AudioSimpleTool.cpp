/*
 * Adds the audio sources it finds to those already in sceneSources, then overwrites mixer group,
 * volume and spatial blend on the listed ones. A source listed twice just gets the same values
 * again.
 */
#include "foundation/audio/AudioSimpleTool.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"

void AudioSimpleTool::StandarizeAudioSources() {
    for (engine::AudioSource* source : GetRuntime().FindObjectsOfType<engine::AudioSource>())
        sceneSources.emplace_back(source);
    for (const engine::Ref<engine::AudioSource>& ref : sceneSources) {
        engine::AudioSource* source = ref.Get();
        if (!source || source->GetObject().CompareTag("UIAudio")) continue;
        source->outputAudioMixerGroup = mixerReplace;
        source->volume = levelReplace;
        source->spatialBlend = 0.0f;
    }
}
