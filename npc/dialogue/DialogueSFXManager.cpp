/*
 * Turns typed characters into queued blips and plays them one after another. DoSound counts
 * characters and queues; if the last blip's time is over it plays at once, otherwise OnFrame plays
 * the queue later. Both go through Play, which takes one off the queue and sets timeOfNextSound.
 */
#include "npc/dialogue/DialogueSFXManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/audio/AudioManagerController.h"
#include "npc/dialogue/DialogueSFXConfiguration.h"

namespace {
engine::Ref<DialogueSFXManager>& InstanceSlot() {
    static engine::Ref<DialogueSFXManager> instance;
    return instance;
}
} // namespace

DialogueSFXManager* DialogueSFXManager::Instance() {
    return InstanceSlot().Get();
}

void DialogueSFXManager::OnCreate() {
    if (!InstanceSlot()) InstanceSlot() = engine::Ref<DialogueSFXManager>(this);
}

bool DialogueSFXManager::Disabled() {
    if (!configuration) {
        // Asked for every typed character, so the missing configuration is logged only once.
        if (!missingReported)
            engine::Log::Warning("DialogueSFXManager has no configuration; the dialogue plays no voice.",
                                 &GetObject());
        missingReported = true;
        return true;
    }
    return configuration->IsDisabled();
}

void DialogueSFXManager::InitializeNpc(std::string_view npc) {
    if (!configuration) return;
    currentNpcConfiguration = configuration->GetSFXConfigurationFromNPC(npc);
    voiceChosen = true;
}

void DialogueSFXManager::DoSound(char32_t character) {
    if (Disabled() || silentCharacters.contains(character)) return;
    ++currentCharacterCount;
    if (currentCharacterCount < 2) return;
    // Leaves 0 or -1, so the next blip needs two or three more sounding characters.
    currentCharacterCount -= engine::Random::RangeInclusive(2, 3);
    ++numberOfAudiosToPlay;
    // A line typed before any speaker was named speaks with the generic voice.
    if (!voiceChosen) {
        currentNpcConfiguration = configuration->GenericNpcConfiguration();
        voiceChosen = true;
    }
    if (engine::Time::UnscaledTime() > timeOfNextSound) Play();
}

void DialogueSFXManager::Play() {
    --numberOfAudiosToPlay;
    AudioManagerController* sounds = AudioManagerController::Instance();
    const float length = sounds ? sounds->PlaySFX(currentNpcConfiguration.Settings()) : 0.0f;
    // A clip of 0.5 s with an offset of 0.1 allows the next blip after 0.4 s. Without an audio
    // manager the length is 0 and the queued blip is lost.
    timeOfNextSound = engine::Time::UnscaledTime() + length - currentNpcConfiguration.ClipLengthOffset();
}

void DialogueSFXManager::OnFrame() {
    if (numberOfAudiosToPlay > 0 && engine::Time::UnscaledTime() >= timeOfNextSound) Play();
}

void DialogueSFXManager::Stop() {
    // The counters are cleared before the configuration test, so the queue empties even without
    // one.
    currentCharacterCount = 0;
    numberOfAudiosToPlay = 0;
    timeOfNextSound = 0.0f;
    if (!configuration) return;
    currentNpcConfiguration = configuration->GenericNpcConfiguration();
    voiceChosen = true;
}
