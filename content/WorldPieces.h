#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include <string>
#include <string_view>

namespace engine {
struct Color;
class Object;
class SpriteRenderer;
class VirtualCamera;
class ResourceStore;
class Scene;
} // namespace engine
class CollisionListener;
class Gate;
class InteractionSource;

// The small building blocks the gameplay scenes share: walls, interaction spots, contact areas and
// gates with their data.
namespace content {

// Half the height the gameplay cameras show, in world units: the hero, a unit and a half tall,
// stands a twelfth of the screen's height.
inline constexpr float GameplayViewSize = 9.0f;
// Close-ups (a gathering zone, the save stone) come in nearer.
inline constexpr float CloseUpViewSize = 6.0f;

std::string GatePath(const char* gateId);
// The object's look: a sprite of the art, sorted in the world by where its feet are (that far below
// its place). An object that has a sprite renderer keeps it and gets the sprite.
engine::SpriteRenderer& AddLook(engine::Object& object, std::string_view art, float feet = 0.0f);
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
// Camera, main follow rig and room, as every gameplay scene has them.
engine::VirtualCamera& AddRoomAndCameras(engine::Scene& scene, const char* roomPath,
                                         engine::Color background);
// Not listed back in the room's gates: nothing reads that list, and the two-way link would keep both
// assets alive for ever.
void AddGateData(engine::ResourceStore& store, const char* gateId, const char* roomPath);

} // namespace content
