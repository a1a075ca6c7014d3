#pragma once
#include "engine/core/Component.h"
#include <memory>

class WorldEvent;

// A zone that raises its world event each time the hero walks in.
class TriggerWorldEvent final : public engine::Component {
public:
    std::shared_ptr<WorldEvent> eventToTrigger;

    void ExecuteEvent();

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
