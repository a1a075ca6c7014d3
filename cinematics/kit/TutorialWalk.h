#pragma once
#include "engine/core/Ref.h"

class Movement;
class WayPoint;

// Hands the hero to a path for a tutorial: his speed and a walking villager's are remembered and
// set, his controller switched off so input neither moves nor acts, and his mover made the
// target of the paths he is led along. End gives everything back; it is safe to call on every path
// out (an arrival, a deactivation, a hub gone), and only the first call after a Take acts.
class TutorialWalk {
public:
    // The hero's speed during the walk.
    void Take(float walkingSpeed);
    // The villager walks at `walkingSpeed` until End puts its own speed back.
    void Accompany(Movement& villager, float walkingSpeed);
    // The hero's mover follows `path`; the path's end event (set by the scene) ends the step.
    void Lead(WayPoint& path);
    void End();
    bool IsTaken() const { return taken; }

private:
    bool taken = false;
    float heroSpeed = 0.0f; // the hero's normal speed before the walk
    engine::Ref<Movement> villager;
    float villagerSpeed = 0.0f;
};
