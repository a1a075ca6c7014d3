#pragma once
#include "engine/core/Component.h"
#include "npc/dialogue/NpcSfxConfiguration.h"
#include <memory>
#include <set>
#include <string_view>

class DialogueSFXConfiguration;

// The voice blips of the dialogue box: every two or three typed characters that are not
// punctuation or blanks, one blip of the speaker's voice, one at a time. Runs on the typewriter's
// clock (unscaled time), so a paused game still hears the lines it reads.
class DialogueSFXManager final : public engine::Component {
public:
    // The first one made; a later one does not replace it.
    static DialogueSFXManager* Instance();

    std::set<char32_t> silentCharacters = {U'!', U',', U'.', U'?', U';', U' '};
    std::shared_ptr<DialogueSFXConfiguration> configuration;
    int currentCharacterCount = 0;
    int numberOfAudiosToPlay = 0;
    float timeOfNextSound = 0.0f; // unscaled seconds
    NpcSfxConfiguration currentNpcConfiguration;

    void InitializeNpc(std::string_view npc);
    void DoSound(char32_t character);
    // The line has typed to its end: what is still queued is dropped and the generic voice returns.
    void Stop();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool Disabled();
    void Play();

    bool missingReported = false;
    bool voiceChosen = false; // currentNpcConfiguration holds a voice of the configuration
};
