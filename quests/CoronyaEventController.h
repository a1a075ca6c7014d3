#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CoronyaMirrorController;

// The guide character's events; the hub reaches the mirror through it.
class CoronyaEventController final : public engine::Component {
public:
    engine::Ref<CoronyaMirrorController> mirrorController; // set by the scene
};
