#pragma once

// The boot and overworld scenes by name, their room data paths and the gates between them.
namespace content {

// The boot scenes.
inline constexpr const char* ResetScene = "000_iniScene";
inline constexpr const char* SplashScene = "000_SplashControls";
inline constexpr const char* TitleScene = "000_CinematicMenu";

// Hanzo's house.
inline constexpr const char* HanzoHouseScene = "008_Village_HanzoHouse";
inline constexpr const char* HanzoHouseRoomDataPath = "Rooms/008_Village_HanzoHouse";
inline constexpr const char* VillageToHanzoHouseGate = "Village_HanzoHouse";
inline constexpr const char* HanzoHouseToVillageGate = "HanzoHouse_Village";

// The forest.
inline constexpr const char* ForestScene = "000_Forest";
inline constexpr const char* ForestRoomDataPath = "Rooms/000_Forest";

// The stage square.
// The village's stage square: a house door, a lamp, the village bell and a berry bush.
inline constexpr const char* StageScene = "000_Stage";
inline constexpr const char* StageRoomDataPath = "Rooms/000_Stage";
inline constexpr const char* ForestToStageGate = "Forest_Stage";
inline constexpr const char* StageToForestGate = "Stage_Forest";

// The village square and Zad's house.
inline constexpr const char* VillageScene = "001_Village";
inline constexpr const char* ZadHouseScene = "000_Village_ZadHouse";
inline constexpr const char* VillageRoomDataPath = "Rooms/001_Village";
inline constexpr const char* ZadHouseRoomDataPath = "Rooms/000_Village_ZadHouse";
// Gate ids: where the gate stands, then where it leads.
inline constexpr const char* ForestToVillageGate = "Forest_Village";
inline constexpr const char* VillageToForestGate = "Village_Forest";
inline constexpr const char* VillageToHouseGate = "Village_ZadHouse";
inline constexpr const char* HouseToVillageGate = "ZadHouse_Village";
inline constexpr const char* OwlName = "Owl";

} // namespace content
