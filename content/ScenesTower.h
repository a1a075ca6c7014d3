#pragma once

#include "engine/core/Vector3.h"
#include <string>

namespace engine {
struct Color;
class Object;
class Runtime;
class Scene;
} // namespace engine
class CageItemPuzzles;
class ItemSource;
class PuzzleRewardController;

namespace content {

// The tower's first puzzle room: pull the lever and the caged reward comes down. Until the hub's
// portals lead here it is reached by a developer jump (`zad --scene 001_Tower_LeverPuzzle`), which
// brings the hub and the hero along when they are not there yet.
inline constexpr const char* LeverPuzzleScene = "001_Tower_LeverPuzzle";
inline constexpr const char* LeverPuzzleRoomDataPath = "Rooms/001_Tower_LeverPuzzle";
inline constexpr int LeverPuzzleRoomIndex = 14; // the first floor's save index
inline constexpr int LeverPuzzleRewardItemId = 434;

void RegisterTowerRooms(engine::Runtime& runtime);

// What every tower room shares. A room's data under its scene's name, and its scene:
void RegisterTowerRoom(engine::Runtime& runtime, const char* sceneName, void (*build)(engine::Scene&));
// The room's start: the hub and the hero when a developer jump finds none (the hero at `entry`), the
// room's cameras, and the pad home where the hub's portal sets the hero down.
void PrepareTowerRoom(engine::Scene& scene, const char* sceneName, engine::Vector3 entry,
                      engine::Color background);

// Shared by the tower's rooms: a switched-off highlight camera under `parent`, and the plinth with
// the reward, the coin and the cage hanging over them, wired to the room's reward controller.
engine::Object& AddCamera(engine::Object& parent, const std::string& name, engine::Vector3 at, float size);
CageItemPuzzles& AddCagedReward(engine::Scene& scene, PuzzleRewardController& reward,
                                engine::Vector3 plinthAt);
// The same plinth and cage for a room that wires them itself: the reward is the item of that id.
struct RewardCage {
    CageItemPuzzles& cage;
    engine::Object& item;
    engine::Object& coin;
    ItemSource& source;
};
RewardCage AddRewardCage(engine::Scene& scene, engine::Vector3 plinthAt, int itemId);

} // namespace content
