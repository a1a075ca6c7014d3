#pragma once
#include "engine/core/Component.h"
#include "foundation/core/Enums.h"

// An area in the world whose first visit by the hero unlocks its zone on the map.
class UnlockZoneTrigger final : public engine::Component {
public:
    Enums::MapZones zone = Enums::MapZones::Beach;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
