#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class Object;
class Scene;
} // namespace engine
class TowerHubController;

// The wolf Ezra in the tower's hub: once floor 17's villagers are free, a track shows him on floor
// 18 about the statue and the hero's floor comes back. The guide's word through the mirror is set
// up but not called by the track: it ends in the chapter-1 badge, which has no picture in the pack
// yet and would leave the screen black.
namespace content {

void AddHubWolfCutscene(engine::Scene& scene, engine::Object& root, TowerHubController& hub,
                        engine::Vector3 statueAt);

} // namespace content
