#pragma once
#include "engine/core/Resources.h"
#include "npc/dialogue/NpcSfxConfiguration.h"
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The voices of the dialogue's speakers, with a generic one for speakers who have none. Shared; the
// lookup map is built from `configuration` at its first use.
class DialogueSFXConfiguration final : public engine::DataAsset {
public:
    bool disableDialogueSfx = false;
    NpcSfxConfiguration genericNpc;
    std::vector<NpcSfxConfiguration> configuration;

    bool IsDisabled() const { return disableDialogueSfx; }
    const NpcSfxConfiguration& GenericNpcConfiguration() const { return genericNpc; }
    const std::map<std::string, NpcSfxConfiguration, std::less<>>& ConfigurationDictionary();
    // The speaker's voice, else the generic one (with a warning).
    const NpcSfxConfiguration& GetSFXConfigurationFromNPC(std::string_view id);

private:
    std::map<std::string, NpcSfxConfiguration, std::less<>> configurationDictionary;
    bool dictionaryBuilt = false;
};
