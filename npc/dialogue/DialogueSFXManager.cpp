#include "npc/dialogue/DialogueSFXManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

void DialogueSFXManager::OnActivate() {
    if (!voice) voice = genericVoice;
    PickNextBlip();
}

engine::AudioSource* DialogueSFXManager::Source() const {
    return source ? source.Get() : GetComponent<engine::AudioSource>();
}

void DialogueSFXManager::InitializeNpc(std::string_view npc) {
    voice = genericVoice;
    for (const Voice& entry : voices)
        if (entry.npc == npc && entry.blip) {
            voice = entry.blip;
            break;
        }
}

bool DialogueSFXManager::IsSilent(char32_t character) {
    switch (character) {
    case U'!':
    case U',':
    case U'.':
    case U'?':
    case U';':
    case U' ':
        return true;
    default:
        return false;
    }
}

void DialogueSFXManager::PickNextBlip() {
    nextBlipAt = engine::Random::RangeInclusive(2, 3);
}

void DialogueSFXManager::DoSound(char32_t character) {
    if (IsSilent(character) || !blipsEnabled) return;
    if (++counted < nextBlipAt) return;
    counted = 0;
    PickNextBlip();
    engine::AudioSource* speaker = Source();
    if (speaker && !speaker->IsPlaying())
        PlayBlip();
    else
        ++queued;
}

void DialogueSFXManager::PlayBlip() {
    engine::AudioSource* speaker = Source();
    if (speaker && voice) speaker->PlayOneShot(voice);
}

void DialogueSFXManager::OnFrame() {
    if (queued <= 0) return;
    engine::AudioSource* speaker = Source();
    if (!speaker) {
        queued = 0; // nothing could ever play them
        return;
    }
    if (speaker->IsPlaying()) return;
    --queued;
    PlayBlip();
}

void DialogueSFXManager::Stop() {
    counted = 0;
    queued = 0;
    PickNextBlip();
    voice = genericVoice;
}
