#pragma once

#include "content/names/TowerRooms.h"

namespace engine {
class Scene;
}
class TowerHubController;

namespace content {} // namespace content
