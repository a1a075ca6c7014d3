#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class VirtualCamera;
}

// Gives a scene's virtual camera the hero to follow when the scene starts.
class GivePlayerReferenceToCamera final : public engine::Component {
public:
    engine::Ref<engine::VirtualCamera> cam;

protected:
    void OnStart() override;
};
