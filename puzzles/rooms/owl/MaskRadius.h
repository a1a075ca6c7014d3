#pragma once

// One change of the owl room's light: from its first bound to its second over a duration, shaped by
// a curve; a shrink puts the three fairies out one by one on its way. A new change always starts
// from its first bound, never from where the light stands.
class MaskRadius final {
public:
    static constexpr float FairyOut[3] = {0.3f, 0.5f, 0.9f};

    float startValue = 0.0f;
    float EndValue = 0.0f;
    float TimeToMove = 0.6f;
    bool shrinking = false;
    float t = 0.0f;

    void Start(float from, float to, float seconds, bool shrink);
    bool Ended() const { return t >= 1.0f; }
    // One frame: t moves on; the answer is the curve's time, clamped to 0 to 1. A duration of zero
    // or less ends at once instead of dividing by it.
    float Advance(float frameTime);
    float RadiusAt(float curveValue) const { return startValue + (EndValue - startValue) * curveValue; }
    // Whether the fairy of that index is out by now.
    bool FairyIsOut(int index) const;
};
