#pragma once

namespace engine {
class ResourceStore;
}

namespace content {

inline constexpr const char* HubSpeakersPath = "Data/NPCInfoDictionary";

// The dialogue box's speaker list: the name and the portrait of every speaker id the lines use.
// Villagers join it as they come.
void RegisterSpeakers(engine::ResourceStore& store);

} // namespace content
