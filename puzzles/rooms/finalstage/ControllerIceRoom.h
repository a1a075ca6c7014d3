#pragma once
#include "engine/core/Component.h"

// The final stage's ice room marker: the room is laid out by its scene and needs no behaviour.
class ControllerIceRoom final : public engine::Component {};
