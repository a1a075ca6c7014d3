#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Color;
class Object;
class ParticleSystem;
class Runtime;
class SpriteRenderer;
class VirtualCamera;
class ResourceStore;
class Scene;
} // namespace engine
class AudioId;
class BellController;
class CollisionListener;
class Door;
class RelaxationView;
class Gate;
class HouseTimeController;
class WayPoint;
class InteractionSource;
namespace content::art {
struct GroundMap;
}

// The small building blocks the gameplay scenes share: walls, interaction spots, contact areas and
// gates with their data.
namespace content {

// The layer of what the hero can push, which his push skill's ray looks for.
inline constexpr int PushableLayer = 8;
// Half the height the gameplay cameras show, in world units: the hero, a unit and a half tall,
// stands a twelfth of the screen's height.
inline constexpr float GameplayViewSize = 9.0f;
// Close-ups (a gathering zone, the save stone) come in nearer.
inline constexpr float CloseUpViewSize = 6.0f;

std::string GatePath(const char* gateId);
// The object's look: a sprite of the art, sorted in the world by where its feet are (that far below
// its place). An object that has a sprite renderer keeps it and gets the sprite.
engine::SpriteRenderer& AddLook(engine::Object& object, std::string_view art, float feet = 0.0f);
// A tinted picture on a child of its own, drawn in a fixed order (flames, glows, emitters).
engine::SpriteRenderer& AddPicture(engine::Object& parent, const std::string& name, const char* look,
                                   engine::Vector3 local, engine::Color colour, int order,
                                   float scale = 1.0f);
// A wooden arch over the way out, standing at `base` (its feet).
void AddGateArch(engine::Scene& scene, const std::string& name, engine::Vector3 base);
void AddWall(engine::Scene& scene, const std::string& name, engine::Vector3 centre, engine::Vector2 size);
// An interactable spot the hero's interaction circle finds.
InteractionSource& AddInteractable(engine::Object& object, engine::Vector2 size);
CollisionListener& AddArea(engine::Object& parent, const std::string& name, engine::Vector3 offset,
                           engine::Vector2 size);
// A doorway facing `inward` (the way the hero walks to leave): the outer area arms it, the inner
// one, a step further, sends him; arrivals stand a step back, outside both.
Gate& AddGate(engine::Scene& scene, const std::string& name, engine::Vector3 position, engine::Vector2 inward,
              const char* gateId, const char* connectedId);
// A glowing pad on the ground that takes the hero through its gate to the connected one when used.
void AddGatePad(engine::Scene& scene, const std::string& name, engine::Vector3 at, const char* gateId,
                const char* connectedId);
// Camera, main follow rig and room, as every gameplay scene has them.
engine::VirtualCamera& AddRoomAndCameras(engine::Scene& scene, const char* roomPath,
                                         engine::Color background);
// Not listed back in the room's gates: nothing reads that list, and the two-way link would keep both
// assets alive for ever.
void AddGateData(engine::ResourceStore& store, const char* gateId, const char* roomPath);
// A scene's room record at its path, kept when one is there already.
void AddRoomData(engine::ResourceStore& store, const std::string& path, const char* sceneName);
// The one connector every gate hands its travellers through, kept when one is there already.
void AddGateConnector(engine::ResourceStore& store);

// The overworld's zones beyond the forest and the village, and the gates between them (gate ids:
// where the gate stands, then where it leads).
inline constexpr const char* LakeScene = "000_Lake";
inline constexpr const char* BeachScene = "000_Beach";
inline constexpr const char* DesertScene = "000_Desert";
inline constexpr const char* MountainScene = "000_Mountain";
inline constexpr const char* CavesScene = "001_MountainCaves";
inline constexpr const char* JungleScene = "000_Jungle";
inline constexpr const char* SwampScene = "000_Swamp";
inline constexpr const char* TowerExteriorScene = "000_TowerExterior";
std::string RoomPath(const char* sceneName);
// One gate of a zone's pair of ways, south and north, as the overworld's road runs through them.
struct ZoneWay {
    const char* gateId;
    const char* connectedId;
};
inline constexpr ZoneWay ForestToLake{"Forest_Lake", "Lake_Forest"};
inline constexpr ZoneWay LakeToForest{"Lake_Forest", "Forest_Lake"};
inline constexpr ZoneWay LakeToBeach{"Lake_Beach", "Beach_Lake"};
inline constexpr ZoneWay BeachToLake{"Beach_Lake", "Lake_Beach"};
inline constexpr ZoneWay BeachToDesert{"Beach_Desert", "Desert_Beach"};
inline constexpr ZoneWay DesertToBeach{"Desert_Beach", "Beach_Desert"};
inline constexpr ZoneWay DesertToMountain{"Desert_Mountain", "Mountain_Desert"};
inline constexpr ZoneWay MountainToDesert{"Mountain_Desert", "Desert_Mountain"};
inline constexpr ZoneWay MountainToCaves{"Mountain_Caves", "Caves_Mountain"};
inline constexpr ZoneWay CavesToMountain{"Caves_Mountain", "Mountain_Caves"};
inline constexpr ZoneWay CavesToJungle{"Caves_Jungle", "Jungle_Caves"};
inline constexpr ZoneWay JungleToCaves{"Jungle_Caves", "Caves_Jungle"};
inline constexpr ZoneWay JungleToSwamp{"Jungle_Swamp", "Swamp_Jungle"};
inline constexpr ZoneWay SwampToJungle{"Swamp_Jungle", "Jungle_Swamp"};
inline constexpr ZoneWay SwampToTower{"Swamp_Tower", "Tower_Swamp"};
inline constexpr ZoneWay TowerToSwamp{"Tower_Swamp", "Swamp_Tower"};

// A zone: its ground drawn by hand in the middle, `MiddleColumns` by `MiddleRows` cells, framed by
// `border` deep enough that the camera never looks past the world's edge. The road comes in at the
// middle's bottom centre and leaves at its top centre; the balloon lands at `Landing` cells from its
// bottom-left corner.
inline constexpr int MiddleColumns = 31;
inline constexpr int MiddleRows = 19;
inline constexpr int FrameColumns = 17;
inline constexpr int FrameRows = 10;
struct Zone {
    engine::Vector2 origin; // the centre of the middle's bottom-left cell
    // The middle's cell (counted from the left and from the bottom) in the world.
    engine::Vector3 At(float column, float row) const { return {origin.x + column, origin.y + row, 0.0f}; }
    // The column of the road, the middle's centre.
    static constexpr float RoadColumn = 15.0f;
};
// The zone whose middle has its landing cell (20, 9) at the balloon's arrival point.
Zone ZoneAroundLanding(engine::Vector2 arrival);
inline constexpr float LandingColumn = 20.0f;
inline constexpr float LandingRow = 9.0f;
art::GroundMap FramedGround(const Zone& zone, const std::vector<std::string>& middle, char border, char way,
                            std::uint32_t seed);
// Room, cameras, the sky that follows the clock, and day and night music: what every outdoor zone has.
void AddOutdoorBasics(engine::Scene& scene, const char* sceneName, engine::Color background,
                      const char* dayMusic, const char* nightMusic);
// Far from the view, animated things stop animating: one manager per scene.
void AddDistanceOptimizer(engine::Scene& scene);
// A small pointing hand over what a phone player taps.
inline constexpr const char* TapHintTemplate = "TapHint";
// The road's gates with their arches: in at the bottom (leading back) and out at the top.
void AddZoneWays(engine::Scene& scene, const Zone& zone, ZoneWay south, ZoneWay north);
void RegisterZoneRoom(engine::ResourceStore& store, const char* sceneName, ZoneWay south, ZoneWay north);
// A thing standing in the world: its look and, when `solid` has a size, a collider at its foot.
engine::Object& AddProp(engine::Scene& scene, const std::string& name, std::string_view art,
                        engine::Vector3 at, engine::Vector2 solid = {}, float feet = 0.0f);
// A trigger area that tells when the hero walks in and out of it.
CollisionListener& AddHeroArea(engine::Object& parent, const std::string& name, engine::Vector3 offset,
                               engine::Vector2 size, std::function<void()> entered,
                               std::function<void()> left = {});
// A particle system under the object: small bright specks of `color`.
engine::ParticleSystem& AddParticles(engine::Object& parent, const std::string& name, engine::Vector3 offset,
                                     engine::Color color, float rate, float speed, float lifetime,
                                     bool playing = true);
// A sound id asset for the scene sound players.
std::shared_ptr<AudioId> SoundId(const char* id);
// The loop of the place's sounds (wind, water, birds), playing from the scene's start.
void AddAmbience(engine::Scene& scene, const char* soundId);
// A relaxation view: a screen canvas (hidden until opened) holding the view's picture as its first child,
// the cover that hides the switch as its second, and the stars; opened at a spot in the world.
struct ViewParts {
    engine::Object* canvas = nullptr;
    engine::Object* picture = nullptr;
};
ViewParts AddViewCanvas(engine::Scene& scene, RelaxationView& view, engine::Object& canvas,
                        std::string_view art);
// The spot in the world that opens the view.
void AddViewSpot(engine::Scene& scene, RelaxationView& view, engine::Vector3 at, std::string_view look);
// The blockers' pieces, made as the blockers ask for them: the intact rock, the song statue (its
// first child carries the animator with "Explote") and the puff of smoke.
inline constexpr const char* BlockerRockTemplate = "BlockerRock";
inline constexpr const char* SongStatueTemplate = "SongStatue";
inline constexpr const char* SmokeTemplate = "BlockerSmoke";
void RegisterBlockerTemplates(engine::Runtime& runtime);
// A stone door shut across a way, with the lever beside it that opens it; `unlock` is called by the
// lever. Returns the door's root.
Door& AddStoneDoor(engine::Scene& scene, const std::string& name, engine::Vector3 at, engine::Vector2 solid);
// The post the balloon is called from; it stands in for the wind song, which calls it in the game.
void AddBalloonStop(engine::Scene& scene, const std::string& name, engine::Vector3 position);
// A street lamp that burns from dusk to dawn, with its light.
void AddLamp(engine::Scene& scene, engine::Vector3 position);
// A bell's swing on its object: still until "RingBell", swinging until "StopBell", and the
// controller that tolls it the given times.
BellController& AddBellSwing(engine::Object& bell, const char* name, int tolls);
// A red house whose door keeps the hours: the house and its door sort as one, the door hangs on
// its left post so it swings open from it, and the wall stands a unit up from the house's place.
// A walker's path on `holder`: one point child for each place, named after the path, in order.
WayPoint& AddWayPoints(engine::Object& holder, const std::string& name,
                       std::initializer_list<engine::Vector3> points);
// A one-step walk to `to` on a child of `parent` named after it.
WayPoint& AddWalkTo(engine::Object& parent, const std::string& name, engine::Vector3 to);
HouseTimeController& AddTimedHouse(engine::Scene& scene, const std::string& name, engine::Vector3 at,
                                   engine::Vector2 wallSize);
// The light of the sky over an outdoor scene: a global light whose colour follows the clock.
void AddDaylight(engine::Scene& scene, const std::string& name = "Daylight");

// A template of the pack, registered once; its name is kept, so whoever needs to can make one of each.
void AddTemplate(engine::Runtime& runtime, const std::string& name,
                 std::function<void(engine::Object&)> builder);
// The names of every template the pack registers.
const std::vector<std::string>& TemplateNames();

} // namespace content
