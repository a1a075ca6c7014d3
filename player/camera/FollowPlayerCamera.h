#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class VirtualCamera;
}

// Points the room's virtual camera on its own object at the hero each time it is switched on.
class FollowPlayerCamera final : public engine::Component {
public:
    engine::Ref<engine::VirtualCamera> roomCamera; // taken from its own object

protected:
    void OnActivate() override;
};
