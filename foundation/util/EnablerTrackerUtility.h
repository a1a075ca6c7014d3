#pragma once
#include "engine/core/Component.h"

// Developer aid: logs when its object is switched on and off.
class EnablerTrackerUtility final : public engine::Component {
protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
