#pragma once

namespace engine {
class Runtime;
class Scene;
} // namespace engine
class GameController;

namespace content {

inline constexpr const char* VillageScene = "001_Village";
inline constexpr const char* ZadHouseScene = "000_Village_ZadHouse";
inline constexpr const char* VillageRoomDataPath = "Rooms/001_Village";
inline constexpr const char* ZadHouseRoomDataPath = "Rooms/000_Village_ZadHouse";
inline constexpr const char* GateConnectorPath = "Data/GateConnector";
// Gate ids: where the gate stands, then where it leads.
inline constexpr const char* ForestToVillageGate = "Forest_Village";
inline constexpr const char* VillageToForestGate = "Village_Forest";
inline constexpr const char* VillageToHouseGate = "Village_ZadHouse";
inline constexpr const char* HouseToVillageGate = "ZadHouse_Village";

// Registers the gate network's assets, the village square north of the forest and Zad's house.
void RegisterVillageScenes(engine::Runtime& runtime);
// The forest's gate to the village.
void AddForestVillageGate(engine::Scene& forest);
// The hub's pass-the-time window, under its canvas.
void AddPassTheTimeWindow(GameController& hub);

} // namespace content
