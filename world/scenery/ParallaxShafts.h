#pragma once
#include "engine/core/Component.h"

// Marks the shafts layer of a parallax scene; it has no behaviour of its own.
class ParallaxShafts final : public engine::Component {};
