#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include <string>

// A trigger that raises scene events as something of one tag comes in, stays and goes out.
class TriggerEnterExit final : public engine::Component {
public:
    std::string tagToCollide;
    engine::Event<> eventOnEnter;
    engine::Event<> eventOnStay;
    engine::Event<> eventOnExit;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    bool Matches(const engine::Collider2D& other) const;
};
