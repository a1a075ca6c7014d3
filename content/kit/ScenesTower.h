#pragma once

#include "content/names/TowerRooms.h"
#include "engine/core/Vector3.h"
#include <string>

namespace engine {
struct Color;
class Object;
class Runtime;
class Scene;
} // namespace engine
namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class VirtualCamera;
struct Vector2;
} // namespace engine
class CageItemPuzzles;
class ItemSource;
class PuzzleRewardController;

namespace content {
namespace art {
struct GroundMap;
}

// What every tower room shares. A room's data under its scene's name, and its scene:
void RegisterTowerRoom(engine::Runtime& runtime, const char* sceneName, void (*build)(engine::Scene&));
// The room's start: the hub and the hero when a developer jump finds none (the hero at `entry`), the
// room's cameras, and the pad home where the hub's portal sets the hero down. Gives the room's
// follow camera.
engine::VirtualCamera& PrepareTowerRoom(engine::Scene& scene, const char* sceneName, engine::Vector3 entry,
                                        engine::Color background);
// Frames the room's views at the rooms' common scale, each whole over its hall (see RoomFraming);
// PrepareTowerRoom adds it, a room built without it adds it itself.
void AddRoomFraming(engine::Scene& scene, engine::VirtualCamera& follow);
// The camera that shows a whole 19 by 12 hall at once, over the follow rig and under the rooms'
// highlight cameras.
void AddHallCamera(engine::Scene& scene);
// Holds the follow camera's view inside a hall's ground, so a hall smaller than the view is seen
// whole wherever the hero stands.
void ConfineView(engine::VirtualCamera& view, const art::GroundMap& ground);

// The tower's halls: a hall's global light in `tint`, and a lit lamp post, solid at its foot, whose
// foot and light are named after it.
void AddHallLight(engine::Scene& scene, engine::Color tint);
engine::Object& AddHallLamp(engine::Scene& scene, engine::Vector3 at, const std::string& name = "Lamp",
                            float reach = 4.5f);
// A picture under `parent` at a local place, and a trigger box on an object.
engine::SpriteRenderer& AddFlat(engine::Object& parent, const std::string& name, const std::string& art,
                                engine::Vector3 at, int order);
engine::BoxCollider2D& AddTrigger(engine::Object& object, engine::Vector2 size);
// A doorway in a north wall leading through the gate `gateId` to its `connectedId` in another room:
// the hero uses it to go through, and arrives a step in front of it.
engine::Object& AddNorthDoorway(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                                const char* gateId, const char* connectedId);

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
// The reward's look on `item`, its area and its source: the hero takes it from the plinth's foot.
ItemSource& AddRewardItem(engine::Object& item, int itemId);
// The coin the room shows where its reward was once taken.
void AddRewardCoinLook(engine::Object& coin);

} // namespace content
