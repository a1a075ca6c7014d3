#pragma once

// One link of a unicorn laser chain, apart from the scene: whether it shoots, the emitter it feeds
// and the one feeding it. A chain lights one link a frame and goes dark one link a frame.
struct LaserLink {
    bool enabled = false;
    bool isStartLaser = false;
    bool isInteracting = false;
    LaserLink* laserFront = nullptr;
    LaserLink* laserBack = nullptr;
};

// What an emitter's beam met this frame.
struct LaserHit {
    enum class Kind { Nothing, Goal, Emitter, Other };
    Kind kind = Kind::Nothing;
    LaserLink* emitter = nullptr; // for Kind::Emitter
};

namespace UnicornLaserRules {

// Lit (onSprite) or put out (offSprite): what an emitter's look should follow.
enum class Look { Unchanged, On, Off };

struct FrameResult {
    bool reachedGoal = false;    // the beam is on the goal this frame
    bool drawBeam = false;       // the beam's end goes to the hit point
    bool clearBeam = false;      // the beam shrinks to its start (unlit or turning)
    LaserLink* lit = nullptr;    // the emitter this frame's beam lit
    LaserLink* putOut = nullptr; // the emitter the feed check put out
};

// The start emitter shoots from the start; the others wait to be lit.
void Start(LaserLink& self);
// One frame of an emitter, given what its beam hits (ignored while it is unlit or turning).
FrameResult Frame(LaserLink& self, LaserHit hit);
// Puts out the emitter this one feeds (its feeder gone); returns it, or null.
LaserLink* SwitchOffFront(LaserLink& self);
// A click turns the emitter: it stops feeding at once; false while it is still turning.
bool BeginTurn(LaserLink& self, LaserLink*& putOut);
void EndTurn(LaserLink& self);
// The board goes: a link fed by another fed link is undone; one fed by a start emitter keeps it.
LaserLink* Deactivate(LaserLink& self);
// The board is solved when every one of its emitters is lit.
bool AllLit(const LaserLink* const* links, int count);

} // namespace UnicornLaserRules

// A goal reports the beam's arrival once, until a failed check sets it to report again.
class LaserGoal {
public:
    // True when this arrival is to be reported.
    bool Arrive() {
        if (active) return false;
        active = true;
        return true;
    }
    void Rearm() { active = false; }
    bool Active() const { return active; }

private:
    bool active = false;
};
