#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class Object;
class Scene;
} // namespace engine
class TowerHubController;

// The wolf Ezra in the tower's hub: once floor 17's villagers are free, a track shows him on floor
// 18 about the statue, the hero's floor comes back, and the guide speaks through the mirror.
namespace content {

void AddHubWolfCutscene(engine::Scene& scene, engine::Object& root, TowerHubController& hub,
                        engine::Vector3 statueAt);

} // namespace content
