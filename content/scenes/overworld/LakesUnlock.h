/*
 * Brings in the vector type and forward-declares the scene class.
 */
#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class Scene;
}

namespace content {} // namespace content
