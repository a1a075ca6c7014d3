#pragma once
#include "engine/core/Component.h"

// The end of a waiting companion's scene: on to the pending story scene, if any.
class CompanionsWaitingCutscene final : public engine::Component {
public:
    void GoToScene();
};
