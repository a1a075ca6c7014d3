#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Enums.h"
#include <optional>

// The ice floor's rules without the scene: a slide starts on the first movement on the ice and keeps
// its direction at one and a half times its speed until something stops it; the slide sound starts
// once per run of slides; a stay zone stops it only after more than two seconds of accumulated stay;
// the resets choose their point by section.
class IceSlide {
public:
    static constexpr float SpeedFactor = 1.5f;
    static constexpr float StaySeconds = 2.0f;
    static constexpr float Nudge = 0.01f;
    static constexpr float SlowNudge = 0.25f; // the stop that gives control back only after a while

    struct Start {
        bool started = false;
        bool startSound = false; // the loop is not playing yet
    };

    // A physics step with Zad on the ice, moving by `movement` (direction × speed).
    Start Stay(engine::Vector2 movement);
    engine::Vector2 Velocity() const { return sliding ? direction * SpeedFactor : engine::Vector2{}; }
    // Leaving the ice, a mirror, a rock: the slide ends and its sound with it.
    void Leave() { Stop(true); }
    void StopMirror() { Stop(true); }
    // Against a rock: the answer is the nudge that takes Zad off it, against his facing.
    engine::Vector2 StopSliding(Enums::Direction facing, float distance = Nudge);
    // A zone that calls this on every stay step; true when the slide ended now. The sound plays on.
    bool StopOnStay(float frameSeconds);

    void ChangePhase(int phase) { currentPhase = phase; }
    void OnPhase3(bool inPhase3) { isOnPhase3 = inPhase3; }
    // The gap reset's point: the third section's start when Zad is in it, else the first's.
    engine::Vector3 ResetPoint(engine::Vector3 phase1, engine::Vector3 phase3) const {
        return isOnPhase3 ? phase3 : phase1;
    }
    // The current section's start; none for a section the room does not have.
    std::optional<engine::Vector3> CurrentPhasePoint(engine::Vector3 phase1, engine::Vector3 phase2,
                                                     engine::Vector3 phase3) const;

    bool IsSliding() const { return sliding; }
    bool SoundPlaying() const { return soundPlaying; }
    engine::Vector2 Direction() const { return direction; }
    float StayTimer() const { return timer; }
    int Phase() const { return currentPhase; }

private:
    void Stop(bool withSound);

    engine::Vector2 direction;
    bool sliding = false;
    bool soundPlaying = false;
    bool isOnPhase3 = false;
    float timer = 0.0f;
    int currentPhase = 0;
};
