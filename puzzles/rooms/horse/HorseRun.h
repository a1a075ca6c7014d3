#pragma once
#include "engine/core/Vector2.h"
#include "foundation/core/Enums.h"

// A horse run without the scene: for its time Zad runs faster; with no input he gallops on in the
// direction he had when the run began, facing left or right by its x; input steers him. A run
// started standing still has no direction to keep. The touch controls are hidden only while he
// gallops on his own, and are back on every way the run ends.
class HorseRun {
public:
    static constexpr float Zero = 1e-10f; // a squared length below this is no direction

    void Start(engine::Vector2 moverDirection, float seconds);
    struct Frame {
        bool ended = false;     // the time ran out this frame: back to normal
        bool galloping = false; // no input: the run drives Zad's body
        Enums::Direction facing = Enums::Direction::Right;
    };
    Frame Tick(float frameSeconds, engine::Vector2 input);
    // Ends the run: speed, interaction and touch controls back, no kept direction.
    void Reset();

    bool Running() const { return running; }
    bool Galloping() const { return galloping; }
    bool TouchControlsShown() const { return !(running && galloping); }
    engine::Vector2 KeptDirection() const { return lastDirection; }
    engine::Vector2 GallopVelocity(float runSpeed) const {
        return galloping ? lastDirection * runSpeed : engine::Vector2{};
    }
    float TimeLeft() const { return currentTimer; }

private:
    engine::Vector2 lastDirection;
    float currentTimer = 0.0f;
    bool running = false;
    bool countDown = false;
    bool galloping = false;
};
