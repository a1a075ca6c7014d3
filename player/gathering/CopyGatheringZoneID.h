#pragma once
#include "engine/core/Component.h"

// A marker on gathering-zone objects; it has no fields and no behaviour.
class CopyGatheringZoneID final : public engine::Component {};
