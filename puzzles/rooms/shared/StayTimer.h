#pragma once

// A stay zone's clock: stay time adds up over every visit and is never given back, so once it has
// reached the threshold any later stay makes the zone active on its first step.
class StayTimer final {
public:
    float secondsToActivate = 1.0f;
    float timer = 0.0f;
    bool isActive = false;

    // One stay step of one tagged collider; true when the zone's event is raised for it.
    bool Stay(float stepTime);
    void Leave() { isActive = false; }
};
