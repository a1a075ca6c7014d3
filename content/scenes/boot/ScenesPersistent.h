#pragma once

namespace engine {
class Object;
class ResourceStore;
class Scene;
} // namespace engine

namespace content {

// Resource paths of the shared data assets the boot road needs.
inline constexpr const char* GameDataPath = "Data/GameData";
inline constexpr const char* CompletedQuestsDataPath = "Data/CompletedQuestsData";
inline constexpr const char* HeroInventoryPath = "Items/ItemsInventory";

// The shared data assets, registered once; a later call keeps what is there.
void RegisterSharedData(engine::ResourceStore& store);

// The persistent hub with the services it carries. It claims its singleton slot when built.
engine::Object& BuildHub(engine::Scene& scene);
// The persistent hero, tag "Player".
engine::Object& BuildHero(engine::Scene& scene);

} // namespace content
