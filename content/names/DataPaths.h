#pragma once

// Resource paths of the shared data assets.
namespace content {

// The tower's floors: the hub climbs them, the title's slot cards count a slot's level on them.
inline constexpr const char* TowerDataPath = "Tower/TowerData";

// The blocks hall.
inline constexpr const char* TowerRoomNamesPath = "Data/TowerRoomNames";

// Resource paths of the shared data assets the boot road needs.
inline constexpr const char* GameDataPath = "Data/GameData";
inline constexpr const char* CompletedQuestsDataPath = "Data/CompletedQuestsData";
inline constexpr const char* HeroInventoryPath = "Items/ItemsInventory";

// The village square and Zad's house.
inline constexpr const char* GateConnectorPath = "Data/GateConnector";

} // namespace content
