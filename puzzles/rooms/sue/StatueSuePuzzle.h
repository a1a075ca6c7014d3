#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "puzzles/rooms/sue/SueBeams.h"

namespace engine {
class SpriteRenderer;
}

// A statue of Sue's room: it counts the beams that touch it by colour, is satisfied while it has the
// mix it wants, and shows the mix it gets in its orb.
class StatueSuePuzzle final : public engine::Component {
public:
    using LightsToActivate = SueBeams::LightsToActivate;

    LightsToActivate lightsToActivate = LightsToActivate::OnlyRed;
    bool isActive = false;
    engine::Event<> eventToInvoke; // after every change the statue reports
    engine::Ref<engine::SpriteRenderer> rend;
    bool isTouchingRed = false;
    bool isTouchingBlue = false;
    bool isTouchingYellow = false;
    bool istouchingRed2 = false;
    bool istouchingBlue2 = false;

    const SueBeams& Beams() const { return beams; }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void ReadFlags();
    void UpdateOrb();
    void Test();

    SueBeams beams;
};
