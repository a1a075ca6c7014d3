#pragma once
#include "engine/core/Component.h"

// A developer's empty marker on a test object; it does nothing.
class PlayerTest final : public engine::Component {};
