#pragma once
#include "engine/core/Component.h"

// Marks a game entity; no behaviour of its own.
class GameEntity final : public engine::Component {};
