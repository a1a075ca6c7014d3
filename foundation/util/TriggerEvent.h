#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Raises its scene event when the hero walks into its trigger; stays and exits are ignored.
class TriggerEvent final : public engine::Component {
public:
    engine::Event<> eventToTrigger;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
