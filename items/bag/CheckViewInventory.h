#pragma once
#include "engine/core/Component.h"

// Put on bag slots: an object that comes alive under the grid without a slot's view of its own is a
// stray and removes itself.
class CheckViewInventory final : public engine::Component {
protected:
    void OnActivate() override;
};
