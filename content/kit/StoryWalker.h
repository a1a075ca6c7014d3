#pragma once
#include "engine/core/Vector3.h"
#include <initializer_list>
#include <string>

namespace engine {
class Scene;
}
class Movement;
class NPCController;
class WayPoint;

namespace content {

// An older villager of a scripted scene: drawn by the character generator, walked by its mover
// along the scene's paths, with a feelings bubble. Made inactive; the caller switches it on.
NPCController& AddStoryWalker(engine::Scene& scene, const std::string& name, const std::string& look,
                              engine::Vector3 at, float speed);
// A walker path of the scene, walking `walker` when given (a scene may give the hero's later).
WayPoint& AddStoryPath(engine::Scene& scene, const std::string& name, Movement* walker,
                       std::initializer_list<engine::Vector3> points);

} // namespace content
