#pragma once

namespace engine {
class Runtime;
class Scene;
} // namespace engine
class GameController;

namespace content {

// The village's stage square: a house door, a lamp, the village bell and a berry bush.
inline constexpr const char* StageScene = "000_Stage";
inline constexpr const char* StageRoomDataPath = "Rooms/000_Stage";
inline constexpr const char* ForestToStageGate = "Forest_Stage";
inline constexpr const char* StageToForestGate = "Stage_Forest";
inline constexpr int BerryItemId = 40;

// Registers the square and its gate data.
void RegisterStageScene(engine::Runtime& runtime);
// The hub's balloon travel window, under its canvas, and the balloon under the hub.
void AddTravelWindow(GameController& hub);
// The forest's balloon stops (at the clearing and at the balloon's landing place) and its gate
// to the square.
void AddForestStageLinks(engine::Scene& forest);

} // namespace content
