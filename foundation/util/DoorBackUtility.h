#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

class TweenUtilities;

// Snaps its doors back to their initial values whenever its object is deactivated.
class DoorBackUtility : public engine::Component {
public:
    std::vector<engine::Ref<TweenUtilities>> tweenDoors;

protected:
    void OnDeactivate() override;
};
