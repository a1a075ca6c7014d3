#pragma once

#include "content/names/WorldScenes.h"

namespace engine {
class Runtime;
}

namespace content {

// The sign's line; the English file holds it.
inline constexpr const char* ForestSignKey = "Forest_Sign_01";

// Registers the first gameplay scene: the forest clearing with its sign and its save point.
void RegisterForestScene(engine::Runtime& runtime);

} // namespace content
