#pragma once
#include "engine/core/Component.h"
#include "foundation/ui/WindowSession.h"

// Holds the hero under "MenuStop" from its start for as long as its object stays active.
class ZadMenuBlocker final : public engine::Component {
protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    WindowSession hold{"MenuStop"}; // the hero alone: no panel, no map
};
