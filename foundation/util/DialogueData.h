#pragma once
#include "engine/core/Component.h"

// Marks an object that carries dialogue; no behaviour of its own.
class DialogueData final : public engine::Component {};
