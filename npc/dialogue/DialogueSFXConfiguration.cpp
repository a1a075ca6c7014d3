/*
 * Finds a speaker's voice through a map built once from the configuration list and falls back to
 * genericNpc.
 */
#include "npc/dialogue/DialogueSFXConfiguration.h"
#include "engine/core/Log.h"

const std::map<std::string, NpcSfxConfiguration, std::less<>>&
DialogueSFXConfiguration::ConfigurationDictionary() {
    if (dictionaryBuilt) return configurationDictionary;
    // Set even for an empty list; entries added to `configuration` afterwards are not picked up.
    dictionaryBuilt = true;
    for (const NpcSfxConfiguration& entry : configuration)
        // The first entry of a speaker wins.
        if (!configurationDictionary.emplace(entry.npc, entry).second)
            engine::Log::Warning("Duplicate configuration for NPC: " + entry.npc);
    return configurationDictionary;
}

// The reference points into this asset, so it must not be kept longer than the asset.
const NpcSfxConfiguration& DialogueSFXConfiguration::GetSFXConfigurationFromNPC(std::string_view id) {
    const auto& voices = ConfigurationDictionary();
    if (auto found = voices.find(id); found != voices.end()) return found->second;
    engine::Log::Warning("There is no configuration for NPC: " + std::string(id) + ", using generic sfx.");
    return genericNpc;
}
