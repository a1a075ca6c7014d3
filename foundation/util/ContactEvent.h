#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include <string>

// Turns solid contacts with objects of one tag into scene events.
class ContactEvent final : public engine::Component {
public:
    std::string tagToCompare;
    engine::Event<> eventOnEnter;
    engine::Event<> eventOnStay; // every physics step of a lasting contact
    engine::Event<> eventOnExit;
    bool isActive = false; // a tagged contact is going on

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

private:
    bool Counts(const engine::Collision2D& collision) const;
};
